/*
 * Runs the summon popup: six pages of one class, one per kind, with a manager that shows a single
 * page at a time and remembers it in `prevTab`. OnCreate hands each page its callbacks, so a tap
 * on a page returns to the manager, which checks the summon and opens the result box with itself
 * as listener. OnEvent redraws levels, locks and dots, while RefreshCounters handles the
 * currencies and the price colours of the page shown. Both do nothing while the popup is inactive,
 * so OnEnable runs them again.
 */
#include "screens/collection/summon_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "account/data_model_manager.h"
#include "account/shorthand.h"
#include "base/log.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "openers/hud.h"
#include "rules/summons.h"
#include "screens/collection/summon_box.h"
#include "screens/collection/summon_rates.h"
#include "screens/hooks.h"
#include "screens/hud/badges.h"
#include "screens/hud/shorthand.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(SummonWeaponSlotUI);
REGISTER_COMPONENT(SummonWeaponUIManager);
REGISTER_ACTIONS(&SummonWeaponSlotUI::OpenRatePopup, &SummonWeaponSlotUI::OnClickReward,
                 &SummonWeaponSlotUI::OnClickRewardLocked, &SummonWeaponUIManager::OnClickTab,
                 &SummonWeaponUIManager::OpenFinance);

namespace {

using enum eSummonSystemType;

constexpr int kSummonTutorial = 12;
constexpr int kFirstSummonStep = 2;
// Both tab numbers are positions in kTabKinds and must move with it: 3 is SST_Relic, 5 is
// SST_AntiquityRelic.
constexpr int kRelicTab = 3;
constexpr int kAntiquityTab = 5;
constexpr int kMostRelicLevel = 100;
constexpr std::array kTabKinds{SST_Weapon, SST_Armor, SST_Stone, SST_Relic, SST_Ring, SST_AntiquityRelic};

bool SummonTutorialRuns() { return screens::hooks::tutorial::Running() == kSummonTutorial; }

int OpenStage(eSummonSystemType kind, int configured) {
  switch (kind) {
    case SST_Armor:
      return GameConst::ARMOR_SUMMON_OPEN_STAGE;
    case SST_Relic:
      return GameConst::RELIC_SUMMON_OPEN_STAGE;
    case SST_Ring:
      return GameConst::RING_SUMMON_OPEN_STAGE;
    case SST_Stone:
      return GameConst::STONE_SUMMON_OPEN_STAGE;
    case SST_AntiquityRelic:
      return GameConst::ANTIQUITY_RELIC_OPEN_STAGE;
    default:
      // A kind without its own constant, such as SST_Weapon, keeps the stage set through the
      // page's attributes.
      return configured;
  }
}

// (1, 0, 0, 1) while short, white otherwise.
Color PriceColour(bool short_of) { return short_of ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1}; }

// True when no entry is below 100: levels 100 and 100 pass, 100 and 99 do not. An empty map passes
// too.
bool AllAtMost(const OrderedMap<eEffectType, int>& levels) {
  return std::ranges::none_of(levels, [](const auto& entry) { return entry.second < kMostRelicLevel; });
}

}  // namespace

// ---- One page ----

void SummonWeaponSlotUI::Configure(const Attributes& attributes) {
  ButtonSlotUI::Configure(attributes);
  stage = attributes.GetInt("stage", stage);
}

void SummonWeaponSlotUI::InitUI() {
  if (data == SST_None) return node()->SetActive(false);
  stage = OpenStage(data, stage);
  const cMainStage& row =
      DataTables::instance().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber, stage);
  lockedText->SetText(Localize::Format("UI", ui_text::kLockedText, row.ChapterIDX, row.ChapterStageIDX));
  // Level one is read here whatever the present level is, because its second option is the base
  // that the bonus in the count label is measured from.
  const auto first = DataModelManager::GetSummonBase(data, 1);
  if (first.size() < 2) {
    LogError(fmt::format("테이블 에러 발생 : {0} 테이블 없음", EnumName(data)));
    return node()->SetActive(false);
  }
  minAmount = first[1]->SummonAmount;
  for (size_t i = 0; i < 2 && i < costIcon.size(); ++i) {
    if (const cItem* item = DataTables::instance().Item_DataTable.Item.Find(&cItem::ItemType, first[i]->ConsumItemType))
      costIcon[i]->SetSprite(item->ItemImg);
  }
  UpdateUI();
}

void SummonWeaponSlotUI::UpdateUI() {
  if (data == SST_None) return;
  // The best stage has to reach `stage`: with 50, a player at 49 sees the lock and one at 50 does
  // not. The antiquity page is left out because its tab is shown or hidden by CheckAntiquityRelic.
  if (data != SST_AntiquityRelic) lockedObj->SetActive(BestMainStage() < stage);
  const auto record = DataModelManager::GetSummonData(data);
  // Prices and counts belong to the present summon level, so they are read again on every update.
  const auto options = DataModelManager::GetSummonBase(data, record->Level);
  if (options.size() < 2)
    return LogError(fmt::format("no summon options of {} at level {}", EnumName(data), record->Level));
  for (size_t i = 0; i < 2 && i < costText.size(); ++i) costText[i]->SetText(std::to_string(options[i]->ItemAmount));
  buttonText->SetText(SummonCountLabel(*options[1], minAmount));
  // One answer drives the button, its lock, its image and the dot, so they cannot disagree.
  const bool claimable = Claimable();
  rewardButton->SetInteractable(claimable);
  rewardLock->SetActive(!claimable);
  rewardImage->SetActive(claimable);
  SetVovDot(claimable);
  ShowSummonLevel(*summonLevelText, *summonEXPText, *expSlideImage, data, record->Level, record->Exp);
}

bool SummonWeaponSlotUI::Claimable() const { return SummonRewardReady(data); }

void SummonWeaponSlotUI::OnClickRewardLocked() const { SayWhatSummonRewardNeeds(data); }

void SummonWeaponSlotUI::OnClickReward() {
  if (rewardAction) rewardAction(data, idx);
}

void SummonWeaponSlotUI::CheckButton() {
  const auto options = DataModelManager::GetSummonBase(data, DataModelManager::GetSummonData(data)->Level);
  const int64_t diamonds = Store().Get_Currency(eItemType::IT_Dia);
  for (size_t i = 0; i < options.size() && i < costText.size(); ++i) {
    // Holding exactly the price stays white; one diamond less turns it red.
    costText[i]->SetColor(PriceColour(diamonds < options[i]->ItemAmount));
  }
}

// Passing true makes the buttons react, so callers pass the negated "complete". Only the first two
// are touched; the reward button follows Claimable instead.
void SummonWeaponSlotUI::ButtonLock(bool on) {
  const auto buttons = sendButton();
  for (size_t i = 0; i < 2 && i < buttons.size(); ++i) buttons[i]->SetInteractable(on);
}

void SummonWeaponSlotUI::OpenRatePopup() {
  const auto held = rules::FindBy(Store().sSummonData, &SummonSystemData::SummonType, data);
  // With no record of the kind yet, the rates open at level 1.
  SummonRate_Popup_UI::Open(data, held ? held->Level : 1);
}

// ---- The popup ----

void SummonWeaponUIManager::Open(eSummonSystemType kind, const Delegate_Void& close) {
  auto* popup = PopupUIManager::OpenUI<SummonWeaponUIManager>(PopupEnum::SummonWeapon_Popup_UI);
  if (!popup) return;
  if (close) popup->SetCloseAction(close);
  // The weapon page is tab 0, which the popup already starts on, so only other kinds need a
  // switch.
  if (kind != SST_Weapon) popup->OpenSummon(kind);
}

void SummonWeaponUIManager::OnCreate() {
  PopupUIBase::OnCreate();
  DataModelManager::Instance().AddUpdateReward(&watch);
  DataModelManager::Instance().AddStageClear(this);
  // The order matters: the first action is the single summon and the second the multiple one,
  // matching options 0 and 1 of the tables.
  const std::vector<SummonWeaponSlotUI::Action> actions{
      [this](eSummonSystemType kind, int idx) { SummonOnce(kind, idx); },
      [this](eSummonSystemType kind, int idx) { SummonAmount(kind, idx); }};
  for (size_t i = 0; i < slotUI.size() && i < kTabKinds.size(); ++i) {
    slotUI[i]->SetAction(actions);
    slotUI[i]->rewardAction = [this](eSummonSystemType kind, int idx) { GetReward(kind, idx); };
    slotUI[i]->Initialize(kTabKinds[i], static_cast<int>(i));
  }
  goldSlot->Initialize(eItemType::IT_Gold, 0);
  diaSlot->Initialize(eItemType::IT_Dia, 1);
  // OnClickTab(0) would return early here, since `prevTab` starts at 0, so the first page is shown
  // directly.
  ShowTab(0);
}

void SummonWeaponUIManager::OnDestroy() {
  // The manager was given pointers to this popup and its `watch`; both are withdrawn before they
  // die with it.
  DataModelManager::Instance().RemoveStageClear(this);
  DataModelManager::Instance().RemoveUpdateReawrd(&watch);
}

void SummonWeaponUIManager::OnEnable() {
  OnEvent();
  RefreshCounters();
}

void SummonWeaponUIManager::OpenUI() {
  PopupUIBase::OpenUI();
  CheckRing();
  CheckAntiquityRelic();
  CheckAntiquityRelicCondition();
  // Comes after the checks because OnClickTab reads the AntiquityCondition they set. A popup last
  // left on another tab returns to the first.
  OnClickTab(0);
}

void SummonWeaponUIManager::CloseUI() {
  VovDotManager::SummonVovDot();
  PopupUIBase::CloseUI();
}

void SummonWeaponUIManager::OnEvent() {
  if (!node()->active_in_hierarchy()) return;
  for (SummonWeaponSlotUI* slot : slotUI) slot->UpdateUI();
  // Dots are set for all tabs, so a claimable reward shows even on a page that is not open.
  for (size_t i = 0; i < slotUI.size() && i < tabDot.size(); ++i) tabDot[i]->SetActive(slotUI[i]->Claimable());
  CheckRing();
  CheckAntiquityRelic();
  CheckAntiquityRelicCondition();
}

void SummonWeaponUIManager::RefreshCounters() {
  if (!node()->active_in_hierarchy()) return;
  goldSlot->UpdateUI();
  diaSlot->UpdateUI();
  // Only the visible page is recoloured; ShowTab does the same for a page as it comes up.
  if (prevTab < std::ssize(slotUI)) slotUI[prevTab]->CheckButton();
}

void SummonWeaponUIManager::CheckRing() { ringTab->SetActive(BestMainStage() >= GameConst::RING_SUMMON_OPEN_STAGE); }

// Once every held relic is at 100 there is nothing left to raise, so relic summons are switched
// off. The antiquity tab also needs its stage, and AntiquityCondition keeps the joint result for
// OnClickTab.
void SummonWeaponUIManager::CheckAntiquityRelic() {
  const bool complete = AllAtMost(Store().sRelicData);
  slotUI[kRelicTab]->ButtonLock(!complete);
  RelicLock->SetActive(complete);
  AntiquityCondition = complete && BestMainStage() >= GameConst::ANTIQUITY_RELIC_OPEN_STAGE;
  AntiquityTab->SetActive(AntiquityCondition);
}

void SummonWeaponUIManager::CheckAntiquityRelicCondition() {
  const bool complete = AllAtMost(Store().sAntiquityRelicData);
  slotUI[kAntiquityTab]->ButtonLock(!complete);
  AntiquityRelicLock->SetActive(complete);
}

void SummonWeaponUIManager::OnClickTab(int i) {
  if (i < 0 || i >= std::ssize(slotUI)) return;
  // Handled before the early return below, so tapping the first tab moves the tutorial on even
  // when that page is already shown. Another tab pauses it only if unlocked.
  if (SummonTutorialRuns()) {
    if (i == 0) {
      screens::hooks::tutorial::Move_Tutorial(kFirstSummonStep);
    } else if (!slotUI[i]->GetLock()) {
      screens::hooks::tutorial::Pause_Tutorial();
    }
  }
  if (i == prevTab || slotUI[i]->GetLock()) return;
  // The old page is hidden first, while `prevTab` still names it; ShowTab overwrites that.
  slotUI[prevTab]->node()->SetActive(false);
  if (prevTab < std::ssize(tabMark)) tabMark[prevTab]->SetActive(false);
  // With the condition met, the relic tab toggles: from page 0 a tap on 3 shows page 5, and a
  // second tap, now with `prevTab` 5, shows page 3.
  const bool antiquity = i == kRelicTab && AntiquityCondition && prevTab != kAntiquityTab;
  ShowTab(antiquity ? kAntiquityTab : i);
}

void SummonWeaponUIManager::ShowTab(int i) {
  slotUI[i]->node()->SetActive(true);
  // The page shown lights its own tab, the antiquity one too when the relic tab led there.
  for (size_t t = 0; t < tabMark.size(); ++t) tabMark[t]->SetActive(static_cast<int>(t) == i);
  slotUI[i]->UpdateUI();
  slotUI[i]->CheckButton();
  prevTab = i;
}

void SummonWeaponUIManager::OpenSummon(eSummonSystemType kind) {
  for (SummonWeaponSlotUI* slot : slotUI) {
    // Going through OnClickTab keeps its redirect, so a request for the relic kind can land on the
    // antiquity page. A locked or unknown kind falls back to the first tab.
    if (slot->data == kind && !slot->GetLock()) return OnClickTab(slot->idx);
  }
  OnClickTab(0);
}

void SummonWeaponUIManager::OpenFinance() {
  if (!serverDelay) openers::Hud.Resource_Popup_Init({});
}

void SummonWeaponUIManager::SummonOnce(eSummonSystemType kind, int) { Summon(kind, 0); }
void SummonWeaponUIManager::SummonAmount(eSummonSystemType kind, int) { Summon(kind, 1); }

void SummonWeaponUIManager::Summon(eSummonSystemType kind, int option) {
  // Stops here when the summon is refused, so neither the box opens nor the tutorial pauses.
  if (!DataModelManager::CanSummon(kind, option)) return;
  if (auto* box = PopupUIManager::OpenUI<SummonBoxVC>(PopupEnum::SummonResult_Popup_UI)) {
    box->SummonItem(kind, option, this);
  }
  if (SummonTutorialRuns()) screens::hooks::tutorial::Pause_Tutorial();
}

void SummonWeaponUIManager::GetReward(eSummonSystemType kind, int) {
  DataModelManager::Instance().SummonReward(kind, this);
}
