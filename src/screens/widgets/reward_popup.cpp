#include "screens/widgets/reward_popup.h"

#include <algorithm>

#include "account/rewards/reward_order.h"
#include "openers/rewards.h"
#include "rules/lookup.h"
#include "screens/widgets/timed_reward_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

namespace {

// From the fifth row on, the basic popup's grid scrolls.
constexpr int kScrollingSlots = 32;
// The offline grid shows two rows of eight without scrolling.
constexpr int kOfflineRows = 2;
constexpr int kOfflineColumns = 8;

// Answers the reward popups' openers, for the whole run.
class RewardAnnouncer : public Component {
 private:
  void OnCreate() override {
    openers::RewardOpeners& rewards = openers::Rewards;
    rewards.ShowReward.Bind(this, [](const RewardData& reward) {
      if (auto* popup = PopupUIManager::OpenUI<RewardVC>(PopupEnum::Reward_Popup_UI)) popup->SetReward(reward, true);
    });
    rewards.ShowOneReward.Bind(this, [](const RewardData& reward) { REWARD_POPUP_UI_Script::ShowOne(reward); });
    rewards.ShowGuildReward.Bind(this, [](const RewardData& reward, int medals) {
      auto* popup = PopupUIManager::OpenUI<RewardVC>(PopupEnum::Reward_Popup_UI);
      if (popup) popup->SetGuildReward(reward, medals);
    });
    // The offline popup is always on the system layer, so that it outlasts the loading of the game scene.
    rewards.ShowOfflineReward.Bind(this, [](const RewardData& reward, int seconds, int stage, bool) {
      auto* popup = PopupUIManager::OpenUI<RewardVC>(PopupEnum::OfflineReward_Popup_UI);
      if (!popup) return;
      popup->OfflineData(seconds, stage);
      popup->SetReward(reward, false);
      popup->PlayAnim();
    });
  }
};

}  // namespace

REGISTER_COMPONENT(RewardAnnouncer);
REGISTER_COMPONENT(RewardVC);
REGISTER_ACTIONS(&RewardVC::OnClickClose, &RewardVC::OnClickTouch);

void RewardVC::Configure(const Attributes& attributes) {
  PopupUIBase::Configure(attributes);
  uiType = attributes.GetEnum("ui-type", uiType);
}

void RewardVC::OpenUI() {
  sort->isSkipAdd = uiType == Type::BoxOpen;
  sort->hideSlot = uiType != Type::BoxOpen;
  isNotSound = uiType == Type::Offline;
  PopupUIBase::OpenUI();
  isNotSound = false;
  ani->Restart();
  closeBox->SetActive(false);
}

void RewardVC::CloseUI() {
  if (serverDelay) return;
  StopReveal();
  sort->SlotDisEnable();
  PopupUIBase::CloseUI();
}

void RewardVC::SetReward(RewardData data, bool play) {
  if (uiType != Type::Offline) SoundManager::i().Sound_SE_Play(screens::kRewardSound);
  DataBaseSort::RewardSortOreder(data);
  sort->Sort(data);
  StopReveal();
  if (play) StartReveal();
}

void RewardVC::SetBoxReward(const RewardData& data) { SetReward(DataBaseSort::RewardCombine(data), true); }

void RewardVC::SetGuildReward(RewardData data, int medal) {
  DataBaseSort::RewardSortOreder(data);
  sort->Sort(screens::MergedEntriesOf(data), medal);
  StartReveal();
}

void RewardVC::PlayAnim() {
  OpenUI();
  if (offlineEffect) offlineEffect->SetActive(true);
  StartReveal();
}

void RewardVC::OfflineData(int time, int stage) {
  constexpr int kDay = 86400;
  timeText->SetText(screens::HoursAndMinutes(std::min(time, kDay)));
  const cMainStage& row =
      DataTables::instance().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber, stage);
  stageText->SetText(Localize::Format("UI", 591, row.ChapterIDX, row.ChapterStageIDX));
}

void RewardVC::ChangeExplain(int idx) {
  if (idx != 0 && idx != 1) return;
  if (autoBox) autoBox->SetActive(idx == 1);
  closeBox->SetActive(idx == 0);
}

void RewardVC::OnClickClose() {
  if (isAuto) {
    closeAction();
  } else {
    CloseUI();
  }
}

void RewardVC::OnClickTouch() {
  if (!isAnim) return CloseUI();
  StopReveal();
  const std::vector<Ref<ItemSlot>> slots = sort->GetList();
  for (ItemSlot* slot : slots) slot->node()->SetActive(true);
  FitGrid(CountOf(slots));
  UnlockScroll(CountOf(slots));
  // A grid that scrolls ends at its last row, as a reveal that runs its course does.
  if (uiType == Type::Basic && CountOf(slots) > kScrollingSlots) scroll->Reveal(*slots.back()->node()->rect());
  closeBox->SetActive(true);
}

void RewardVC::StartReveal() {
  StopReveal();
  // The box popup keeps where the player has scrolled to, box after box.
  if (uiType != Type::BoxOpen) scroll->SetOffset({0, 0});
  mainRoutine = StartRoutine(uiType == Type::BoxOpen ? FlashAll() : RevealOneByOne());
}

void RewardVC::StopReveal() {
  mainRoutine.Stop();
  isAnim = false;
}

Routine RewardVC::RevealOneByOne() {
  isAnim = true;
  FitGrid(1);
  // The offline grid stays still under the finger until its reveal is over.
  if (uiType == Type::Offline) scroll->SetEnabled(false);
  if (uiType == Type::Basic) co_await Seconds(0.2);
  const std::vector<Ref<ItemSlot>> slots = sort->GetList();
  for (int i = 0; i < CountOf(slots); ++i) {
    slots[i]->node()->SetActive(true);
    FitGrid(i + 1);
    scroll->Reveal(*slots[i]->node()->rect());
    co_await Seconds(0.03);
    slots[i]->Action();
    co_await Seconds(0.04);
  }
  UnlockScroll(CountOf(slots));
  isAnim = false;
  closeBox->SetActive(true);
}

Routine RewardVC::FlashAll() {
  co_await RealSeconds(0.15);
  for (ItemSlot* slot : sort->GetList()) slot->Action();
  ChangeExplain(isAuto ? 1 : 0);
}

void RewardVC::UnlockScroll(int slots) {
  if (uiType == Type::Offline && slots > kOfflineRows * kOfflineColumns) scroll->SetEnabled(true);
}

// With each further row, up to the fourth, the basic popup's cells shrink and its window grows. Then it scrolls.
void RewardVC::FitGrid(int slots) {
  if (uiType != Type::Basic) return;
  constexpr int kColumns = 8;
  constexpr int kMostExtraRows = 3;
  const auto extra_rows = static_cast<float>(std::clamp((slots - 1) / kColumns, 0, kMostExtraRows));
  const float cell = 150 - 15 * extra_rows;
  UiRect& grid = *sort->node()->rect();
  Layout layout = grid.layout();
  layout.cell = {cell, cell};
  // A grid that scrolls leaves room below its last row.
  layout.padding.bottom = slots > kScrollingSlots ? 20 : 0;
  grid.SetLayout(layout);
  scroll->viewport()->SetHeight(300 + 66 * extra_rows);
  for (ItemSlot* slot : sort->GetList()) {
    if (slot->node()->active()) slot->UpdateUI();
  }
}
