/*
 * Runs summons and reveals what they bring, cell by cell. SummonItem or a summon button starts
 * SummonSequence, which sends a request through Summon and AskSummon and then waits on isShow.
 * RecvSummon applies the reply, and ResultRoutine opens the cells and lowers isShow, upon which
 * the sequence repeats in automatic mode or ends. isSummon marks a running sequence, while isLock
 * also keeps the box from closing. The level and experience on display are counted up during the
 * reveal and taken from the record again at the end.
 */
#include "screens/collection/summon_box.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "account/item_model.h"
#include "account/rewards/reward_order.h"
#include "account/shorthand.h"
#include "base/log.h"
#include "boot/services/sdk_events.h"
#include "engine/scene/clock.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "openers/hud.h"
#include "rules/summons.h"
#include "screens/hooks.h"
#include "screens/hud/badges.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"
#include "ui/sound_manager.h"

REGISTER_COMPONENT(SummonButton);
REGISTER_COMPONENT(SummonSlot);
REGISTER_COMPONENT(SummonBoxVC);
REGISTER_ACTIONS(&SummonBoxVC::OnClickAutoSummon, &SummonBoxVC::OnClickSkipEffect, &SummonBoxVC::OnClickLockedAuto,
                 &SummonBoxVC::OnClickLockedSkip, &SummonBoxVC::OnClickReward, &SummonBoxVC::OpenFinance,
                 &SummonBoxVC::DisableEffect, &SummonBoxVC::CloseUI);

namespace {

using enum eSummonSystemType;
using enum eSummonEffectDisplayType;

constexpr int kSummonTutorial = 12;
constexpr float kAutoPause = 0.4f;
// Seconds put back into effectTime once a countdown has ended; the next reveal overwrites them.
constexpr float kEffectRest = 3;

// Numbers of the box's title in the "UI" texts; a kind without a title gives 0.
int TitleKey(eSummonSystemType kind) {
  switch (kind) {
    case SST_Weapon:
      return 384;
    case SST_Armor:
      return 385;
    case SST_Relic:
      return 386;
    case SST_Ring:
      return 387;
    case SST_Stone:
      return 640;
    case SST_AntiquityRelic:
      return 908;
    default:
      return 0;
  }
}

// What the summon level opens: the effect skip, the automatic summon, and the fourth and fifth buttons.
struct Unlocks {
  int skip, automatic, fourth, fifth;
};
// A level no record reaches, so a test of the form level >= kNever keeps the feature closed.
constexpr int kNever = std::numeric_limits<int>::max();

Unlocks UnlocksOf(eSummonSystemType kind) {
  using namespace GameConst;
  switch (kind) {
    case SST_Weapon:
      return {WEAPON_SUMMON_DIRECTING_SKIP_OPEN_LEVEL, WEAPON_CONTINUOUS_SUMMON_FUNCTION_OPEN_LEVEL,
              WEAPON_SUMMON_100TIMES_BUTTON_OPEN_LEVEL, WEAPON_SUMMON_300TIMES_BUTTON_OPEN_LEVEL};
    case SST_Armor:
      return {ARMOR_SUMMON_DIRECTING_SKIP_OPEN_LEVEL, ARMOR_CONTINUOUS_SUMMON_FUNCTION_OPEN_LEVEL,
              ARMOR_SUMMON_100TIMES_BUTTON_OPEN_LEVEL, ARMOR_SUMMON_300TIMES_BUTTON_OPEN_LEVEL};
    case SST_Ring:
      return {RING_SUMMON_DIRECTING_SKIP_OPEN_LEVEL, RING_CONTINUOUS_SUMMON_FUNCTION_OPEN_LEVEL,
              RING_SUMMON_100TIMES_BUTTON_OPEN_LEVEL, RING_SUMMON_300TIMES_BUTTON_OPEN_LEVEL};
    case SST_Stone:
      return {STONE_SUMMON_DIRECTING_SKIP_OPEN_LEVEL, STONE_CONTINUOUS_SUMMON_FUNCTION_OPEN_LEVEL,
              STONE_SUMMON_100TIMES_BUTTON_OPEN_LEVEL, STONE_SUMMON_300TIMES_BUTTON_OPEN_LEVEL};
    case SST_Relic:
    case SST_AntiquityRelic:
      // Relic kinds have no level that opens a fourth or fifth button, so InitType keeps both
      // hidden however many options the table lists.
      return {RELIC_SUMMON_DIRECTING_SKIP_OPEN_LEVEL, RELIC_CONTINUOUS_SUMMON_FUNCTION_OPEN_LEVEL, kNever, kNever};
    default:
      return {kNever, kNever, kNever, kNever};
  }
}

// How long the rarest results hold the end of the reveal back, and which effect and sound they bring.
struct BigResult {
  eSummonEffectDisplayType effect;
  float seconds;
  std::string_view sound;
};
// The order matters: SummonSlot lights effectObj[i] for entry i of this table, so the effects in
// the layout must follow the same order.
constexpr BigResult kBigResults[] = {{SEDT_Hero, 1.28f, "Sound_Summon_Hero"},
                                     {SEDT_Legend, 1.6f, "Sound_Summon_Legend"},
                                     {SEDT_Ancient, 2.08f, "Sound_Summon_Ancient"},
                                     {SEDT_Antiquity, 2.6f, "Sound_Summon_Ancient"}};

// Returns a pointer into kBigResults, which SummonSlot::InitUI compares by address to find the
// matching effect. Null means an ordinary result with no extra effect, sound or hold.
const BigResult* BigResultOf(eSummonEffectDisplayType effect) {
  for (const BigResult& big : kBigResults) {
    if (big.effect == effect) return &big;
  }
  return nullptr;
}

}  // namespace

// ---- A summon button ----

void SummonButton::InitUI() {
  // The options of level 1 serve as the base: their amount stays in minAmount for the label, while
  // UpdateUI takes the count and cost from the options of the current level.
  const auto first = DataModelManager::GetSummonBase(data, 1);
  if (idx >= std::ssize(first)) return;
  const cSummonBase& option = *first[static_cast<size_t>(idx)];
  minAmount = option.SummonAmount;
  if (const cItem* item = ItemDataModel::ItemTable(option.ConsumItemType)) itemImage->SetSprite(item->ItemImg);
  curSummon = DataModelManager::GetSummonData(data);
  UpdateUI();
}

void SummonButton::UpdateUI() {
  if (!curSummon) return;
  const auto options = DataModelManager::GetSummonBase(data, curSummon->Level);
  // A level may offer fewer options than there are buttons; the button then keeps its last texts,
  // and the box decides whether it is shown.
  if (idx >= std::ssize(options)) return;
  const cSummonBase& option = *options[static_cast<size_t>(idx)];
  countText->SetText(SummonCountLabel(option, minAmount));
  costText->SetText(std::to_string(option.ItemAmount));
}

void SummonButton::SetLackDia(bool value) {
  // Green and blue drop to 0 when diamonds are short, which leaves red; otherwise the colour is
  // white. Only the look changes, the button stays as tappable as it was.
  const float c = value ? 0.f : 1.f;
  costText->SetColor({1, c, c, 1});
}

Button& SummonButton::button() const { return *sendButton().at(0); }

// ---- One result ----

void SummonSlot::InitUI() {
  iconImage->SetSprite(data.icon);
  rarityImage->SetSprite(data.rarity);
  gradeText->SetText(data.grade);
  amountText->SetText(std::to_string(data.amount));
  SoundManager::i().Sound_SE_Play("Sound_Summon_Base");
  basicEffect->SetActive(true);
  // With the skip on, a rare result is drawn like an ordinary one, so neither its effect nor its
  // sound plays.
  const BigResult* big = isSkip ? nullptr : BigResultOf(data.effect);
  for (size_t i = 0; i < effectObj.size(); ++i) {
    effectObj[i]->SetActive(big && big == &kBigResults[i]);
  }
  if (big) SoundManager::i().Sound_SE_Play(big->sound);
}

void SummonSlot::EffectOff() {
  basicEffect->SetActive(false);
  for (Node* effect : effectObj) effect->SetActive(false);
}

// ---- The box ----

void SummonBoxVC::OnCreate() {
  PopupUIBase::OnCreate();
  for (SummonButton* button : summonButton) button->SetIndexAction([this](int idx) { OnClickSummon(idx); });
  // The watch is registered by its address, so OnDestroy has to take it out again before the box
  // is gone.
  DataModelManager::Instance().AddUpdateReward(&watch);
  goldSlot->Initialize(eItemType::IT_Gold, 0);
  diaSlot->Initialize(eItemType::IT_Dia, 1);
}

void SummonBoxVC::OnDestroy() { DataModelManager::Instance().RemoveUpdateReawrd(&watch); }

void SummonBoxVC::OpenUI() {
  PopupUIBase::OpenUI();
  RefreshCounters();
  // Clears the state of the run, so this has to come before SummonItem, which sets isLock and
  // starts the sequence.
  isSummon = isShow = isLock = false;
  goldSlot->isStop = diaSlot->isStop = false;
  AutoButton(false);
  SkipButton(false);
}

void SummonBoxVC::RefreshCounters() {
  if (!node()->active_in_hierarchy()) return;
  goldSlot->UpdateUI();
  diaSlot->UpdateUI();
}

void SummonBoxVC::OnEvent() {
  // During a sequence the claim stays dark; SummonSequence looks at its readiness again when it
  // ends.
  if (!isSummon && curData) ShowLevelReward(SummonRewardReady(kind));
}

void SummonBoxVC::OnLanguage() {
  if (!curData) return;
  summonTypeText->SetText(Localize::Format("UI", TitleKey(kind)));
  UpdateSummonData();
  // While a sequence runs, the level on display is a running count that a redraw from the record
  // would overwrite.
  if (!isSummon) UpdateLevel();
}

void SummonBoxVC::CloseUI() {
  // A summon in progress refuses the close. Code that wants to close from inside must clear isLock
  // first, as SummonItem and the end of SummonSequence do.
  if (isLock) return;
  EraseItem();
  if (menuUI) menuUI->OnEvent();
  if (kind == SST_Weapon) VovDotManager::SkillVovDot();
  if (kind == SST_Relic) PopupUIManager::UpdateRelicUI();
  PopupUIBase::CloseUI();
}

// Sets the box up for one kind and starts the first summon at once with option idx. The caller
// passed as itr is told through OnEvent when the box closes.
void SummonBoxVC::SummonItem(eSummonSystemType summon_kind, int idx, Ref<IEvent> itr) {
  kind = summon_kind;
  curData = DataModelManager::GetSummonData(kind);
  menuUI = std::move(itr);
  summonTypeText->SetText(Localize::Format("UI", TitleKey(kind)));
  InitType();
  UpdateLevel();
  summonData = DataModelManager::GetSummonBase(kind, curData->Level);
  if (summonData.empty()) {
    isLock = false;
    return CloseUI();
  }
  consumeType = summonData[0]->ConsumItemType;
  for (size_t i = 0; i < summonButton.size(); ++i) {
    summonButton[i]->node()->SetActive(i < summonData.size());
    if (i < summonData.size()) summonButton[i]->Initialize(kind, static_cast<int>(i));
  }
  // Has to follow the loop, which shows a button for each option there is; this hides the fourth
  // and fifth again where the summon level has not opened them.
  InitType();
  summonIdx = idx;
  isLock = true;
  CheckSummon();
  if (node()->active_in_hierarchy()) sequence = StartRoutine(SummonSequence());
}

void SummonBoxVC::OnClickSummon(int idx) {
  if (isLock || isSummon || !DataModelManager::CanSummon(kind, idx)) return;
  // Taken before the routine starts, so a second tap cannot start another sequence beside it.
  isLock = true;
  summonIdx = idx;
  sequence = StartRoutine(SummonSequence());
}

void SummonBoxVC::AutoButton(bool on) {
  isAutoSummon = on;
  autoCheckImage->SetActive(on);
}

void SummonBoxVC::SkipButton(bool on) {
  isSkipEffect = on;
  // ResultRoutine reads delay on each step, so a toggle in the middle of a reveal changes the pace
  // of the cells still to come.
  delay = on ? SKIP_SPEED : BASIC_SPEED;
  skipCheckImage->SetActive(on);
}

void SummonBoxVC::OnClickAutoSummon() {
  // The first two options don't repeat, so automatic mode can't be switched during their run.
  // Outside a run, switching it on disables their two buttons instead. From the third option on, a
  // tap during the run turns the repetition off or on.
  if (isSummon && summonIdx < 2) return;
  AutoButton(!isAutoSummon);
  if (!isSummon) {
    for (size_t i = 0; i < 2 && i < summonButton.size(); ++i) summonButton[i]->button().SetInteractable(!isAutoSummon);
  }
}

void SummonBoxVC::OnClickSkipEffect() { SkipButton(!isSkipEffect); }

void SummonBoxVC::OnClickLockedAuto() const {
  PopupUIManager::Notice().Text("UI", ui_text::kOpensAtSummonLevelText, UnlocksOf(kind).automatic);
}

void SummonBoxVC::OnClickLockedSkip() const {
  PopupUIManager::Notice().Text("UI", ui_text::kOpensAtSummonLevelText, UnlocksOf(kind).skip);
}

// The claim stays tappable between summons; one not ready says what it needs instead of doing nothing.
void SummonBoxVC::OnClickReward() {
  if (isSummon) return;
  if (!SummonRewardReady(kind)) return SayWhatSummonRewardNeeds(kind);
  DataModelManager::Instance().SummonReward(kind, this);
}

void SummonBoxVC::OpenFinance() {
  if (!isSummon) openers::Hud.Resource_Popup_Init({});
}

void SummonBoxVC::InitType() {
  const Unlocks unlocks = UnlocksOf(kind);
  // Uses the level on display rather than the record's, so a button or toggle opens at the moment
  // the reveal reaches the level.
  const int level = curLevel;
  if (summonButton.size() > 3) summonButton[3]->node()->SetActive(level >= unlocks.fourth && summonData.size() > 3);
  if (summonButton.size() > 4) summonButton[4]->node()->SetActive(level >= unlocks.fifth && summonData.size() > 4);
  skipButton->SetInteractable(level >= unlocks.skip);
  skipDisableImage->SetActive(level < unlocks.skip);
  autoButton->SetInteractable(level >= unlocks.automatic);
  autoDisableImage->SetActive(level < unlocks.automatic);
}

void SummonBoxVC::UpdateLevel() {
  curExp = curData->Exp;
  curLevel = curData->Level;
  ShowSummonLevel(*summonLevelText, *summonExpText, *summonExpSlider, kind, curLevel, curExp);
}

// Adds the amount of one revealed result to the experience on display. With 95 held, 100 needed
// and 10 added, the level rises by one and 5 remain. A call raises at most one level and leaves
// any further excess for the next. Where the need is 0 the level stays and the experience just
// grows.
void SummonBoxVC::UpdateLevel(int plus) {
  const int need = DataModelManager::GetSummonLevel(kind, curLevel);
  curExp += plus;
  if (need > 0 && curExp >= need) {
    curExp -= need;
    ++curLevel;
    UpdateSummonData();
    InitType();
  }
  ShowSummonLevel(*summonLevelText, *summonExpText, *summonExpSlider, kind, curLevel, curExp);
}

void SummonBoxVC::CheckSummon() {
  const int64_t diamonds = Store().Get_Currency(eItemType::IT_Dia);
  const auto options = DataModelManager::GetSummonBase(kind, curLevel);
  for (size_t i = 0; i < options.size() && i < summonButton.size(); ++i) {
    summonButton[i]->SetLackDia(diamonds < options[i]->ItemAmount);
  }
}

void SummonBoxVC::UpdateSummonData() {
  for (SummonButton* button : summonButton) button->UpdateUI();
  if (!summonData.empty()) consumeType = summonData[0]->ConsumItemType;
}

// The claim looks ready only while it is, as on the summon popup's page.
void SummonBoxVC::ShowLevelReward(bool shown) {
  rewardEffect->SetActive(shown);
  rewardButton->image()->SetGrey(!shown);
  if (Image* icon = rewardButton->icon()) icon->SetGrey(!shown);
}

void SummonBoxVC::SetButtonsInteractable(bool value) {
  for (SummonButton* button : summonButton) button->button().SetInteractable(value);
  closeButton->SetInteractable(value);
}

// The loop makes one summon a round, and its exits are breaks, so whatever is switched off at the
// top is restored by the shared tail. A new exit must go through that tail too, or the box stays
// locked with its buttons dead.
Routine SummonBoxVC::SummonSequence() {
  isSummon = true;
  PopupUIManager::SavingOn();
  // The claim waits for the sequence; with nothing to claim, a tap on it after the sequence claims nothing.
  rewardButton->SetInteractable(false);
  ShowLevelReward(false);
  goldSlot->isStop = diaSlot->isStop = true;
  SetButtonsInteractable(false);
  while (true) {
    // Tested on each round, as an automatic run spends currency every time. The index comes first
    // because it guards the lookup of the cost after it.
    if (summonIdx >= std::ssize(summonData) ||
        Store().Get_Currency(consumeType) < summonData[static_cast<size_t>(summonIdx)]->ItemAmount) {
      PopupUIManager::Notice().Text(ui_text::kNotEnoughCurrencyText);
      break;
    }
    if (!Summon()) break;
    // Lowered by ResultRoutine when the reveal is over, or by RecvSummon when there is nothing to
    // reveal; until then the sequence goes no further.
    isShow = true;
    while (isShow) co_await NextFixedStep();
    if (!isAutoSummon) break;
    if (summonIdx < 2) {
      isAutoSummon = false;
      break;
    }
    co_await RealSeconds(kAutoPause);
    // Asked again because the player may have switched automatic mode off during the pause.
    if (!isAutoSummon) break;
  }
  rewardButton->SetInteractable(true);
  ShowLevelReward(SummonRewardReady(kind));
  SetButtonsInteractable(true);
  goldSlot->isStop = diaSlot->isStop = false;
  // An automatic run that ended with the mode still on, for lack of currency for instance, keeps
  // the first two buttons disabled, so this must come after SetButtonsInteractable(true).
  for (size_t i = 0; i < 2 && i < summonButton.size(); ++i) summonButton[i]->button().SetInteractable(!isAutoSummon);
  // Replaces the running count of the reveal with the record's own level and experience.
  UpdateLevel();
  PopupUIManager::Instance().SavingOff();
  isSummon = false;
  isLock = false;
  // CloseUI returns early while isLock is set, so the close comes after both flags are cleared.
  // The exchange resets the wish, so it closes the box only once.
  if (std::exchange(closeAfter, false)) CloseUI();
}

// Sends the summon of the chosen option at the record's level, which the last reply may have raised.
bool SummonBoxVC::Summon() {
  if (!DataModelManager::CanSummon(kind, summonIdx)) return false;
  // Stored in the member because RecvSummon reads the count for its error log from the same list.
  summonData = DataModelManager::GetSummonBase(kind, curData->Level);
  if (summonIdx >= std::ssize(summonData)) return false;
  return AskSummon(kind, summonData[static_cast<size_t>(summonIdx)]->SummonAmount, this) == ErrorCode::Success;
}

// The two requests have different reply types, hence the generic parameter of the callback. A box
// destroyed before the reply arrives is skipped.
ErrorCode SummonBoxVC::AskSummon(eSummonSystemType kind, int count, Ref<SummonBoxVC> box) {
  auto settled = [box](ErrorCode verdict, const rules::Paid& paid, const auto& reply) {
    if (box) box->RecvSummon(verdict, paid, reply.Error);
  };
  return rules::IsRelicSummon(kind) ? account::AskThenApply(ReqSummonRelic{.SummonType = kind, .Count = count}, settled)
                                    : account::AskThenApply(ReqSummonItem{.SummonType = kind, .Count = count}, settled);
}

// A reply that says Success and brings nothing that was drawn changes nothing, and the box closes once its run ends.
void SummonBoxVC::RecvSummon(ErrorCode verdict, const rules::Paid& paid, ErrorCode answered) {
  const int count = summonIdx < std::ssize(summonData) ? summonData[static_cast<size_t>(summonIdx)]->SummonAmount : 0;
  if (verdict != ErrorCode::Success) {
    // With automatic mode off and isShow lowered, the waiting sequence wakes, leaves its loop and
    // restores the buttons.
    AutoButton(false);
    isShow = false;
    closeAfter = answered == ErrorCode::Success;
    LogError(fmt::format("[Summon Error] Type : {0} Level : {1}  Amount : {2}", EnumName(kind), curData->Level, count));
    return;
  }
  Store().Show_Paid(paid, false);
  if (!rules::IsRelicSummon(kind)) GuildDataModel::instance().AddMedal(paid.guild_medals);
  // The event carries the option's amount at level 1, even if the current level draws another
  // number.
  const auto first = DataModelManager::GetSummonBase(kind, 1);
  if (summonIdx < std::ssize(first))
    SDKEventManager::SummonItem(kind, first[static_cast<size_t>(summonIdx)]->SummonAmount);
  BuildResults(paid.reward);
  if (node()->active_in_hierarchy()) {
    StartRoutine(ResultRoutine());
  } else {
    // With the box inactive no reveal is started, so the wait of the sequence is released here.
    isShow = false;
  }
  New_Attribute_Script& hero = New_Attribute_Script::instance();
  if (kind == SST_Weapon || kind == SST_Armor) hero.Get_EquipmentPossession();
  if (kind == SST_Ring) hero.Get_RingPossession();
  CheckSummon();
  hero.SetPLSData();
}

void SummonBoxVC::BuildResults(const RewardData& rewards) {
  // A copy, since sorting would otherwise need to reorder the rewards of the reply, which are
  // passed as const.
  RewardData sorted = rewards;
  DataBaseSort::ItemSortSummon(sorted.ItemRewards, false);
  DataBaseSort::FinanSortSummon(sorted.FinanceRewards, false);
  rewardData.clear();
  const auto add = [this](eItemType type, int64_t amount) {
    const cItem* item = ItemDataModel::ItemTable(type);
    const cSummonItemGet* get =
        DataTables::instance().Summon_DataTable.SummonItemGet.Find(&cSummonItemGet::ItemType, type);
    // A reward without an item row or a summon row gets no cell, and so adds nothing to the
    // experience counted during the reveal.
    if (!item || !get) return;
    rewardData.push_back({.icon = item->ItemImg,
                          .rarity = item->ItemBackGroundColorCode,
                          .grade = ItemDataModel::IsEquipItem(type) ? Localize::Format("ETC", item->ItemGrade) : "",
                          .amount = static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int>::max())),
                          .effect = get->SummonEffectDisplayType});
  };
  for (const CommonItemData& entry : sorted.ItemRewards) add(entry.ItemType, entry.Amount);
  for (const FinanceData& entry : sorted.FinanceRewards) add(entry.ItemType, entry.Amount);
}

// One cell a step, once the reveal interval has passed; the rarest results hold the end back for their effect.
Routine SummonBoxVC::ResultRoutine() {
  scroll->SetOffset({0, 0});
  scroll->SetEnabled(false);
  EraseItem();
  isEffect = true;
  // Starts the countdown of OnFixedStep at one interval for each result: 30 results at a delay of
  // 0.1 give 3 seconds. It runs while the cells open, not after them.
  effectTime = delay * static_cast<float>(rewardData.size());
  float t = 0;
  for (size_t i = 0; i < rewardData.size();) {
    co_await NextFixedStep();
    t += Clock::kFixedStep;
    // The index moves only when a cell opens. Even a delay of 0 takes one fixed step for each
    // cell.
    if (t <= delay) continue;
    if (!isSkipEffect) {
      // A rare result can lengthen the time left but not shorten it: with 0.5 seconds left a
      // Legend raises it to 1.6, with 2 seconds left nothing changes.
      if (const BigResult* big = BigResultOf(rewardData[i].effect)) effectTime = std::max(effectTime, big->seconds);
    }
    InputItem(rewardData[i], static_cast<int>(i));
    UpdateLevel(rewardData[i].amount);
    ++i;
    t = 0;
  }
  if (screens::hooks::tutorial::Running() == kSummonTutorial) screens::hooks::tutorial::Exit_Tutorial();
  while (isEffect) co_await NextFixedStep();
  scroll->SetEnabled(true);
  isShow = false;
}

void SummonBoxVC::OnFixedStep() {
  if (!isEffect) return;
  effectTime -= Clock::kFixedStep;
  // Ending the countdown is what lets ResultRoutine past its wait, after which the list scrolls
  // again and the sequence goes on.
  if (effectTime < 0) {
    isEffect = false;
    effectTime = kEffectRest;
  }
}

void SummonBoxVC::InputItem(const SummonSlotData& data, int idx) {
  SummonSlot& cell = slotList.Show(idx);
  // Goes before Initialize, because InitUI consults the skip setting when it picks the effect and
  // the sound.
  cell.SetSkipEffect(isSkipEffect);
  cell.Initialize(data, idx);
  // Cells from maxEffect on keep their picture and lose their effects. This has to follow
  // Initialize, which has just switched them on.
  if (idx >= maxEffect) cell.EffectOff();
}

void SummonBoxVC::EraseItem() { slotList.HideFrom(0); }

// Only the effects of the cells go dark; effectTime is untouched, so a reveal in progress keeps
// its length.
void SummonBoxVC::DisableEffect() {
  for (int i = 0; i < slotList.size(); ++i) slotList[i].EffectOff();
}
