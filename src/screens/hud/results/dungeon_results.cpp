/*
 * Fills the popups that end a dungeon run and counts each of them down to leaving. A UI_Init
 * writes its popup's lines and then calls StartCountdown; from there the base class adds up frame
 * time and calls OnTimeUp at the end, which the cleared-stage popup overrides so that automatic
 * play goes on to the next stage. Mode and stage number come from the shared Store, both when the
 * cleared-stage popup is filled and when its button is pressed, so the Store must still describe
 * the finished run until then.
 */
#include "screens/hud/results/dungeon_results.h"

#include <algorithm>

#include "account/battle_events.h"
#include "account/dungeon_model.h"
#include "account/model_support.h"
#include "account/shorthand.h"
#include "foundation/number_text.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "screens/widgets/item_display.h"
#include "ui/back_key.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(Dungeon_Clear_Popup_UI_Script);
REGISTER_COMPONENT(RecordLine);
REGISTER_COMPONENT(Android_Dungeon_result_Popup_UI_Script);
REGISTER_COMPONENT(Guild_Dungeon_result_Popup_UI_Script);
REGISTER_ACTIONS(&DungeonResultPopup::OnClick_Exit, &Dungeon_Clear_Popup_UI_Script::OnClick_Next);

namespace {

// 0 for the modes whose stages do not follow one another.
int StageCount(eKlvModeType mode) {
  const cKlvDungeon_DataTable& dungeons = Tables().KlvDungeon_DataTable;
  switch (mode) {
    case eKlvModeType::KMT_VovMineDungeon:
      return CountOf(dungeons.VovMineDungeon);
    case eKlvModeType::KMT_MachineDungeon:
      return CountOf(dungeons.MachineDungeon);
    case eKlvModeType::KMT_PetDungeon:
      return CountOf(dungeons.PetDungeon);
    case eKlvModeType::KMT_ResearchCenterDungeon:
      return CountOf(dungeons.ResearchCenterDungeon);
    case eKlvModeType::KMT_UnjuHeavyIndustryDungeon:
      return CountOf(dungeons.UnjuHeavyIndustryDungeon);
    default:
      return 0;
  }
}

// In a mode with 10 table rows, stage 9 has a next one (9 < 10) and stage 10 has none. Modes that
// StageCount answers with 0 have none from stage 1 on.
bool HasNextStage() { return Store().NowDungeonID < StageCount(Store().NowDungeonModeType); }

// The first step that the damage has not yet got through.
int GuildBossStep(const BigInteger& damage) {
  // The rows must stand in rising order of damage, since the first match wins. With steps at 100,
  // 200 and 300, a damage of 100 already gives the second row, because the comparison is strict,
  // and 300 or more matches no row and gives the row count, 3.
  const auto& steps = Tables().KlvDungeon_DataTable.GuildBossRecommendedPower;
  const auto* step = steps.FindIf([&](const auto& row) { return row.StepDamage_BigInteger() > damage; });
  return step ? step->StepNumber : CountOf(steps);
}

}  // namespace

void DungeonResultPopup::OnCreate() {
  BackKey::Listen(this, [this] { OnClick_Exit(); });
}

// Hiding the popup leaves the timer as it was, so each showing has to set it back. The text is
// written here as well, or the old one would stand until the first update. That calls
// CountdownKey, so whatever an override reads must be set before this.
void DungeonResultPopup::StartCountdown() {
  timer = 0;
  Effect_OJ->SetActive(!UI_Manager_Script::instance().Powersavemode);
  ShowCountdown();
}

int DungeonResultPopup::CountdownKey() const { return ui_text::kLeavingText; }

void DungeonResultPopup::ShowCountdown() {
  const float left = GameConst::DUNGEON_CLEAR_UI_HOLDING_TIME - timer;
  Auto_Text->SetText(Localize::Format("UI", CountdownKey(), String_Script::Format(STRING_FORMAT::INTEGER_1, left)));
}

void DungeonResultPopup::OnUpdate() {
  timer += Clock::Delta();
  // Returns before the text is written, so the remainder on show stays above zero.
  if (timer >= GameConst::DUNGEON_CLEAR_UI_HOLDING_TIME) return OnTimeUp();
  ShowCountdown();
}

// The button, the back key and the countdown all end here. The check keeps a popup that is not
// running from asking for the mode change.
void DungeonResultPopup::OnClick_Exit() {
  if (!running()) return;
  SetActive(false);
  DelegateManager_Script::instance().On_Change_Mode_MainStage();
}

void Dungeon_Clear_Popup_UI_Script::UI_Init(const RewardData& reward) {
  const eKlvModeType mode = Store().NowDungeonModeType;
  // Must be set before StartCountdown, since CountdownKey and OnTimeUp both go by it. The next
  // button depends on the next stage alone, so a player without automatic play can still go on by
  // hand.
  continuous = HasNextStage() && DungeonDataModel::instance().GetDungeonAuto(mode);
  NextButton->SetActive(HasNextStage());
  Clear_Text->SetText(Localize::Format("UI", 581, Store().NowDungeonID));
  if (mode == eKlvModeType::KMT_UpgradeDungeon) {
    ShowUpgradeItems(reward);
  } else {
    ShowRewards(reward);
  }
  StartCountdown();
}

void Dungeon_Clear_Popup_UI_Script::ShowRewards(const RewardData& reward) {
  int used = 0;
  // The pool keeps its rows between showings. After five rewards last time and three now, `used`
  // ends at 3 and HideFrom clears away the two left over; an empty reward hides them all.
  for (const auto& [item, amount] : screens::MergedEntriesOf(reward)) Reward_List[used++].Show(item, amount);
  Reward_List.HideFrom(used);
}

void Dungeon_Clear_Popup_UI_Script::ShowUpgradeItems(const RewardData& reward) {
  const auto& badges = Tables().UpgradeDungeonItem_DataTable.UpgradeDungeonItem;
  int used = 0;
  // Entries are listed as they come, not merged as in ShowRewards, and each row gets the
  // background of its item's rarity.
  for (const auto& [item, amount] : reward.ItemRewards) {
    REWARD_LIST_Script& row = Reward_List[used++];
    row.Show(item, amount);
    const cUpgradeDungeonItem* badge = badges.Find(&cUpgradeDungeonItem::UpgradeDungeonItemType, item);
    // An item without a row in the badge table keeps the background that Show left.
    if (badge) row.Icon_Background->SetSprite(badge->RarityImage);
  }
  Reward_List.HideFrom(used);
}

int Dungeon_Clear_Popup_UI_Script::CountdownKey() const {
  return continuous ? ui_text::kContinuingText : ui_text::kLeavingText;
}

void Dungeon_Clear_Popup_UI_Script::OnTimeUp() {
  if (continuous) {
    OnClick_Next();
  } else {
    OnClick_Exit();
  }
}

void Dungeon_Clear_Popup_UI_Script::OnClick_Next() {
  // The stage is checked again here because the countdown and the button both lead to this call.
  // Without a next stage it becomes an exit, and OnClick_Exit in turn does nothing for a popup
  // that is not running.
  if (!running() || !HasNextStage()) return OnClick_Exit();
  SetActive(false);
  // The Store moves on before the mode change is announced, so that listeners find the new stage
  // there.
  Store().NextDungeonStage();
  DelegateManager_Script::instance().OnChangeGameMode();
  PopupUIManager::Instance().serverDelay = false;
  UI_Manager_Script::DisturbEffect_ON();
}

// The callers pass strict comparisons, so a figure equal to the record shows neither mark.
void RecordLine::Show(std::string text, bool above, bool below) {
  Value->SetText(std::move(text));
  Above->SetActive(above);
  Below->SetActive(below);
}

void Android_Dungeon_result_Popup_UI_Script::UI_Init(int Step, int KillCount, int tempKill) {
  const int record = DungeonDataModel::GetDungeonData(eKlvModeType::KMT_AndroidDungeon)->MaxClearId;
  const bool finished = record == CountOf(Tables().KlvDungeon_DataTable.AndroidDungeon);
  // `record` already includes this run, while `Step` is from before it. With a record of 20 and
  // Android_SetValue at 15, min(14, 20) shows 14 with the lower mark. With Android_SetValue at 21
  // and a `Step` of 18, it shows 20 with the upper mark. Once the last stage is cleared the record
  // itself is shown, and the lower mark stays off.
  const int reached = finished ? record : std::min(Store().Android_SetValue - 1, record);
  Step_Text->Show(Localize::Format("UI", ui_text::kStepText, reached), Step < record, reached < record);
  Kill_Text->Show(Localize::Format("UI", 578, KillCount), KillCount > tempKill, KillCount < tempKill);
  StartCountdown();
}

void Guild_Dungeon_result_Popup_UI_Script::UI_Init(const BigInteger& Value_Before, const BigInteger& Value_After) {
  // Two damages can fall in the same step: with steps at 100 and 200, both 110 and 150 give the
  // second. The step line then has no mark while the damage line still has one.
  const int before = GuildBossStep(Value_Before);
  const int after = GuildBossStep(Value_After);
  Step_Text->Show(Localize::Format("UI", ui_text::kStepText, std::max(before, after)), after > before, after < before);
  Damage_Text->Show(BigInteger_Script::BigInteger_Text_1(Value_After), Value_After > Value_Before,
                    Value_After < Value_Before);
  StartCountdown();
}
