/*
 * Runs the android dungeon's lobby panel, its daily reward popup and its kill reward popup. They
 * read progress from the dungeon model and quest states from the server data, and measure time by
 * the server's clock. Claims go out as requests: the daily reward comes back through Claimed,
 * while kill quests go through the data model manager, which answers by OnLock and OnEvent. In
 * both popups `serverDelay` keeps a second claim from starting while one is under way.
 */
#include "screens/dungeons/android_dungeon.h"

#include <algorithm>

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/dungeon_model.h"
#include "account/model_support.h"
#include "account/store.h"
#include "engine/scene/clock.h"
#include "engine/templates/templates.h"
#include "engine/widgets/actions.h"
#include "foundation/text_keys/ui.h"
#include "rules/dungeons.h"
#include "screens/hud/shorthand.h"
#include "screens/widgets/reward_sort.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(DungeonAndroidInfoUI);
REGISTER_COMPONENT(DungeonDailyRewardUI);
REGISTER_COMPONENT(KillRewardSlotUI);
REGISTER_COMPONENT(DungeonKillReward_Popup_UI);
REGISTER_ACTIONS(&DungeonAndroidInfoUI::OnClickDungeonInfo, &DungeonAndroidInfoUI::OnClickKillReward);
REGISTER_ACTIONS(&DungeonDailyRewardUI::OnClickReward);
REGISTER_ACTIONS(&KillRewardSlotUI::OnClickClaim);
REGISTER_ACTIONS(&DungeonKillReward_Popup_UI::ClearAllQuest);

using enum eKlvModeType;
using account::ServerNow;
using hud::Store;
using hud::Tables;
using hud::UiText;

namespace {

constexpr float kTimerSeconds = 60;
constexpr float kButtonSeconds = 1;
constexpr float kBubbleSeconds = 2;
constexpr std::string_view kRowTemplate = "KillRewardSlot";
constexpr std::string_view kFallbackIcon = "icon_dia";

// Puts the top of `row` at the top of the window, as far as the list reaches; the first row opens the list at its top,
// padding included.
void ScrollToFirst(ScrollView& scroll, const UiRect& row, bool first) {
  // Expresses the row's box in the viewport's own coordinates, so box.y is how far the row's top
  // lies from the window's top. With the list at offset 100 and the row 250 further down, the new
  // offset is 350.
  const Rect box = (scroll.viewport()->ToScreen().Inverse() * row.ToScreen()).Bounds({0, 0, row.width(), row.height()});
  // A list still gliding from a swipe would otherwise move on from the new offset.
  scroll.StopMovement();
  scroll.SetOffset(first ? Vec2{0, 0} : scroll.offset() + Vec2{0, box.y});
}

std::shared_ptr<const DungeonData> Android() { return DungeonDataModel::GetDungeonData(KMT_AndroidDungeon); }

// Zero or negative once the daily reward is due.
TimeSpan Left() { return Android()->AndroidDailyRewardTime - ServerNow(); }

}  // namespace

// ---- the lobby's part

bool DungeonAndroidInfoUI::ShowInfo(int stage) {
  const auto android = Android();
  const bool claimable = DungeonDataModel::instance().isVovDot;
  rewardParticle->SetActive(claimable);
  historyText->SetText(UiText(ui_text::kHistoryText, android->MaxKillCount));
  const cAndroidDungeon* step = rules::AndroidRow(Tables(), stage);
  // A stage without a row shows 0 kills.
  stageCondiText->SetText(UiText(ui_text::kConditionText, step ? step->ClearConditionKill : 0));

  // The reminder shows at most once a server day, and only once a step is cleared.
  SAVE_DATA& saved = SaveData_Script::Save_Data();
  const DateTime now = ServerNow();
  // AndroidPopup holds the earliest time at which the reminder may show again, so all three must
  // hold: the reward is due, that time has come, and at least one step is cleared.
  const bool remind = Left().TotalSeconds() <= 0 && saved.AndroidPopup <= now && android->MaxClearId > 0;
  popupObj->SetActive(remind);
  bubbleTime = remind ? kBubbleSeconds : 0;
  if (remind) {
    // Midnight at the start of the next server day: a reminder at 15:00 on the 3rd blocks others
    // until 00:00 on the 4th. It is saved at once so that a restart does not repeat it.
    saved.AndroidPopup = now.AddDays(1).Date();
    SaveData_Script::Save(true);
  }
  rewardTime = kTimerSeconds;
  ShowTimer();
  return remind;
}

void DungeonAndroidInfoUI::HideInfo() {
  popupObj->SetActive(false);
  rewardParticle->SetActive(false);
}

void DungeonAndroidInfoUI::OnUpdate() {
  // The countdown runs inside the condition: the bubble is hidden in the one frame that takes it
  // to zero or below, and after that the first test skips it.
  if (bubbleTime > 0 && (bubbleTime -= Clock::RealDelta()) <= 0) popupObj->SetActive(false);
  rewardTime += Clock::RealDelta();
  // The text shows no seconds, so a redraw once a minute is enough.
  if (rewardTime >= kTimerSeconds) ShowTimer();
}

// Shows hours and minutes left, or clears the text once the reward is due. Total hours are used so
// that more than a day still reads right: 25 and a half hours give "25 : 30". In the last minute
// it reads "00 : 00" while the timer image stays on.
void DungeonAndroidInfoUI::ShowTimer() {
  rewardTime = 0;
  const TimeSpan left = Left();
  const bool waiting = left.TotalSeconds() > 0;
  timerImage->SetActive(waiting);
  rewardDelayText->SetText(
      waiting
          ? UiText(ui_text::kDelayText, Format("{0:00} : {1:00}", static_cast<int>(left.TotalHours()), left.Minutes()))
          : std::string());
}

void DungeonAndroidInfoUI::OnClickDungeonInfo() { PopupUIManager::OpenPopup(PopupEnum::DungeonNotice_Popup_UI); }

void DungeonAndroidInfoUI::OnClickKillReward() { DungeonKillReward_Popup_UI::Open(); }

// ---- the daily reward

DungeonDailyRewardUI* DungeonDailyRewardUI::Open() {
  auto* popup = PopupUIManager::OpenUI<DungeonDailyRewardUI>(PopupEnum::DungeonDailyReward_Popup_UI);
  if (popup) popup->Initialize(KMT_AndroidDungeon);
  return popup;
}

void DungeonDailyRewardUI::Initialize(eKlvModeType type) {
  type_ = type;
  // Starts at the full interval, so the first update checks the button without waiting a second.
  time = kButtonSeconds;
  const auto dungeon = DungeonDataModel::GetDungeonData(type);
  const cDungeon* row = Tables().Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, type);
  if (row) dungeonNameText->SetLocalize("NAME", row->DungeonName);
  curStepText->SetText(UiText(ui_text::kRewardStepText, dungeon->MaxClearId));
  const cMainStage* stage = rules::AndroidRewardStage(Tables(), Store());
  curStageText->SetText(stage ? UiText(ui_text::kRewardStageText, stage->ChapterIDX, stage->ChapterStageIDX)
                              : std::string());
  // What the claim will pay, as the rule reckons it now.
  sort->SortInit();
  const cAndroidDungeon* step = rules::AndroidRewardStep(Tables(), Store());
  // The payout depends on both the stage and the step; if either is missing, the list stays empty
  // after SortInit.
  if (stage && step) {
    sort->SortAndroid(*stage, *step, true);
    sort->SortReward(step->DailyRewardIDX, RewardType::Fix, false);
  }
  rewardButton->SetInteractable(Due());
}

// Needs a cleared step as well as the time, since before the first clear there is no step to pay
// for.
bool DungeonDailyRewardUI::Due() const {
  const auto dungeon = DungeonDataModel::GetDungeonData(type_);
  return dungeon->MaxClearId != 0 && dungeon->AndroidDailyRewardTime <= ServerNow();
}

// Checks once a second, so the button comes on by itself when the reward falls due while the popup
// is open.
void DungeonDailyRewardUI::OnUpdate() {
  time += Clock::RealDelta();
  if (time < kButtonSeconds) return;
  time = 0;
  // A claim under way is held off by `serverDelay`, so the button keeps to whether the reward is due.
  rewardButton->SetInteractable(Due());
}

void DungeonDailyRewardUI::OnClickReward() {
  if (serverDelay) return;
  // Set before asking and cleared in one of two places: below if the request is refused at once,
  // or in Claimed when the reply arrives.
  serverDelay = true;
  rewardButton->SetInteractable(false);
  const ErrorCode verdict = AskReward(this);
  if (verdict != ErrorCode::Success) {
    serverDelay = false;
    PopupUIManager::ErrorNotice(verdict);
  }
}

ErrorCode DungeonDailyRewardUI::AskReward(Ref<DungeonDailyRewardUI> view) {
  // The popup may be closed before the reply comes; the reference is then empty and nothing is
  // shown.
  return account::AskThenApply(ReqAndroidDailyReward{}, [view](ErrorCode code, const rules::Paid& paid) {
    if (view) view->Claimed(code, paid);
  });
}

// A refusal has opened its notice already, and the popup stays for another try.
void DungeonDailyRewardUI::Claimed(ErrorCode verdict, const rules::Paid& paid) {
  serverDelay = false;
  if (verdict != ErrorCode::Success) return;
  // Shown as every reward is, which tells the badges and the counters of what it paid.
  account::ShowPaid(paid);
  DungeonDataModel::instance().UpdateUI();
  CloseUI();
}

// ---- the kill rewards

void KillRewardSlotUI::Initialize(int quest, DungeonKillReward_Popup_UI& owner) {
  // Follows the quest to its reward and on to the item, and a gap at any point still draws: no
  // reward hides the icon and counts 0, while a reward without an item row gets the fallback icon.
  // Only the first item of the reward is shown.
  quest_ = quest;
  owner_ = &owner;
  const cQuestBase* row = rules::QuestRow(Tables(), quest);
  const cFixReward* reward = row ? rules::FixRewardRow(Tables(), row->RewardIDX) : nullptr;
  const cItem* item = reward ? rules::ItemRow(Tables(), reward->RewardItem[0].Item) : nullptr;
  iconImage->node()->SetActive(reward != nullptr);
  if (reward)
    iconImage->SetSprite(
        UI_Manager_Script::Load(SPRITE_LINK::ICONS, item ? item->ItemImg : std::string(kFallbackIcon)));
  countText->SetText(std::to_string(reward ? reward->RewardItem[0].Count : 0));
  explainText->SetText(UiText(ui_text::kKillText, row ? row->PurposeCount : 0));
  UpdateUI();
}

// Redraws only what depends on the quest's state, so it can run after each claim without a new
// Initialize. Exactly one of the three panels is on: ready, done or in progress.
void KillRewardSlotUI::UpdateUI() {
  const auto state = Server_Data_Info_Script::instance().GetQuestData(quest_)->State;
  const bool ready = state == eQuestStatusType::QST_ActiveQuestAchieve;
  const bool done = state == eQuestStatusType::QST_Questcomplete;
  buttonText->SetText(UiText(ready ? ui_text::kClaimText : done ? ui_text::kDoneText : ui_text::kInProgressText));
  isReadyPanel->node()->SetActive(ready);
  isDonePanel->SetActive(done);
  inProgressPanel->SetActive(!ready && !done);
}

void KillRewardSlotUI::OnClickClaim() {
  // Goes through the popup, because the lock that holds off a second claim is kept there and not
  // in the slot.
  if (owner_) owner_->ClearQuest(quest_);
}

DungeonKillReward_Popup_UI* DungeonKillReward_Popup_UI::Open() {
  return PopupUIManager::OpenUI<DungeonKillReward_Popup_UI>(PopupEnum::DungeonKillReward_Popup_UI);
}

// Makes one slot for each android kill quest, in table order, a single time; later openings only
// refresh them.
void DungeonKillReward_Popup_UI::OnCreate() {
  PopupUIBase::OnCreate();
  for (const cQuestBase& quest : Tables().Quest_DataTable.QuestBase) {
    if (quest.QuestGroupType != eQuestGroupType::QGT_AndroidDungeonKillQuest) continue;
    auto* slot = Instantiate<KillRewardSlotUI>(kRowTemplate, rows.get());
    slot->Initialize(quest.QuestIDX, *this);
    slots_.emplace_back(slot);
  }
}

void DungeonKillReward_Popup_UI::OpenUI() {
  PopupUIBase::OpenUI();
  CalcQuest();
  for (const auto& slot : slots_) slot->UpdateUI();
  // curQuest counts in the model's quest list but picks a slot here, so both lists must keep the
  // same order. The range check also covers the -1 of an empty list.
  if (curQuest >= 0 && curQuest < std::ssize(slots_))
    ScrollToFirst(*scroll, *slots_[curQuest]->node()->rect(), curQuest == 0);
}

// Finds the quest to scroll to and those ready to claim. With the states complete, achieved and in
// progress, curQuest becomes 1 and questClear holds the second quest's id alone.
void DungeonKillReward_Popup_UI::CalcQuest() {
  questClear.clear();
  curQuest = -1;
  const auto& quests = DungeonDataModel::instance().androidKillQuest;
  for (int i = 0; i < std::ssize(quests); ++i) {
    const auto state = Server_Data_Info_Script::instance().GetQuestData(quests[i].questIdx)->State;
    if (state != eQuestStatusType::QST_Questcomplete && curQuest < 0) curQuest = i;
    if (state == eQuestStatusType::QST_ActiveQuestAchieve) questClear.push_back(quests[i].questIdx);
  }
  // With every quest complete the list opens at the last one; with no quests this gives -1.
  if (curQuest < 0) curQuest = static_cast<int>(quests.size()) - 1;
  vovDot->SetActive(!questClear.empty());
  allClearButton->SetInteractable(!questClear.empty());
}

void DungeonKillReward_Popup_UI::ClearQuest(int idx) {
  // The lock is not set here: serverDelay changes through OnLock.
  if (!serverDelay) DataModelManager::Instance().SendQuestReward(idx, Ref<IQuestable>(this));
}

void DungeonKillReward_Popup_UI::ClearAllQuest() {
  if (serverDelay) return;
  // CalcQuest sets the button again from the quests that are left to claim.
  allClearButton->SetInteractable(false);
  DataModelManager::Instance().SendQuestReward(questClear, Ref<IQuestable>(this));
}

// Recounts before redrawing, so the badge and the claim-all button match the new states. Unlike
// OpenUI it does not scroll, and the list stays where the player left it.
void DungeonKillReward_Popup_UI::OnEvent() {
  CalcQuest();
  for (const auto& slot : slots_) slot->UpdateUI();
  DungeonDataModel::instance().ClearAndroid();
  DungeonDataModel::instance().UpdateUI();
}
