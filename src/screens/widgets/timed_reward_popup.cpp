/*
 * Runs a reward popup through two phases. OpenUI resets it and locks it against closing;
 * Initialize then brings the reward, lifts that lock and starts either a countdown or the offline
 * display. OnUpdate advances the clocks and closes the popup when the countdown ends.
 */
#include "screens/widgets/timed_reward_popup.h"

#include <algorithm>

#include "account/hooks.h"
#include "rules/rewards.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

REGISTER_COMPONENT(REWARD_POPUP_UI_Script);

namespace {

constexpr float kOpenLockSeconds = 0.3f;
constexpr float kFlashDelay = 0.4f;
// Twelve hours; a longer absence is shown as this much.
constexpr int kLongestOfflineSeconds = 43200;

}  // namespace

void REWARD_POPUP_UI_Script::ShowOne(const RewardData& reward) {
  auto* popup = dynamic_cast<REWARD_POPUP_UI_Script*>(PopupUIManager::OpenPopup("ONE_REWARD_POPUP_UI_Panel"));
  if (popup) popup->Initialize(reward, 0);
}

void REWARD_POPUP_UI_Script::Configure(const Attributes& attributes) {
  PopupUIBase::Configure(attributes);
  durationTime = attributes.GetFloat("duration", durationTime);
}

void REWARD_POPUP_UI_Script::OpenUI() {
  timer = 0;
  lockTime = 0;
  receiveLock = true;
  counts_down_ = false;
  showIntTime = SaturateCast<int>(durationTime);
  ShowCountdown();
  titleText->SetText(Localize::Format("UI", 322));
  timeText->SetActive(false);
  effect->SetActive(false);
  if (sort) sort->SortInit();
  PopupUIBase::OpenUI();
}

// A refused call is simply dropped. The countdown repeats its call on each update once time is up,
// so it gets through when the locks are gone.
void REWARD_POPUP_UI_Script::CloseUI() {
  if (lockTime < kOpenLockSeconds || receiveLock || isLock) return;
  PopupUIBase::CloseUI();
}

void REWARD_POPUP_UI_Script::Initialize(const RewardData& reward, float time) {
  // Closes through the base class, because the popup's own CloseUI would refuse while receiveLock
  // is still set.
  if (rules::IsEmpty(reward)) return PopupUIBase::CloseUI();
  account::hooks::badges::SkillVovDot();
  SoundManager::i().Sound_SE_Play(screens::kRewardSound);
  receiveLock = false;
  if (slot) ShowFirstEntry(reward);
  if (sort) sort->SortReward(reward, true);
  if (scrollRect) scrollRect->SetOffset({0, 0});
  // Switched off and on so that the effect is enabled afresh even if it was already showing.
  effect->SetActive(false);
  effect->SetActive(true);

  const bool offline = time != 0;
  counts_down_ = !offline;
  titleText->SetText(Localize::Format("UI", offline ? 377 : 322));
  clockImage->SetActive(!offline);
  explainText->SetActive(!offline);
  timeText->SetActive(offline);
  timeText->SetText(screens::HoursAndMinutes(std::min(SaturateCast<int>(time), kLongestOfflineSeconds)));
}

// Finance rewards come before items, and experience is the fallback when both lists are empty.
void REWARD_POPUP_UI_Script::ShowFirstEntry(const RewardData& reward) {
  FinanceData first{eItemType::IT_Exp, reward.ExpReward};
  if (!reward.FinanceRewards.empty()) {
    first = reward.FinanceRewards.front();
  } else if (!reward.ItemRewards.empty()) {
    first = {reward.ItemRewards.front().ItemType, reward.ItemRewards.front().Amount};
  }
  slot->node()->SetActive(true);
  slot->Initialize({.amount = first.Amount, .itemType = first.ItemType, .gradeTop = true}, 0);
  After(kFlashDelay, [this] { slot->Action(); });
}

void REWARD_POPUP_UI_Script::ShowCountdown() { explainText->SetText(Localize::Format("UI", 376, showIntTime)); }

void REWARD_POPUP_UI_Script::OnUpdate() {
  lockTime += Clock::Delta();
  if (!counts_down_) return;
  timer += Clock::Delta();
  // With a duration of 5 and 1.2 seconds gone, 5 - 1 leaves 4. The text is rewritten just when
  // this whole number changes.
  const int left = std::max(SaturateCast<int>(durationTime) - FloorToInt(timer), 0);
  if (std::exchange(showIntTime, left) != left) ShowCountdown();
  if (timer >= durationTime) CloseUI();
}
