/*
 * Fills the ban notice and counts a timed ban down. BlockUser turns the remaining seconds into a
 * fixed end time, and OnUpdate compares that with the clock each frame until the ban is over. The
 * two flags differ: isRunning drives the countdown, while isBan decides what the button does, so
 * an indefinite ban has isBan without isRunning.
 */
#include "screens/social/user_block.h"

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/model_support.h"
#include "boot/title/title_manager.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/text_keys/ui.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(UserBlockVC);
REGISTER_ACTIONS(&UserBlockVC::OnClickConfirm);

namespace {

constexpr int kMostHours = 99;

using account::DeviceNow;

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

UserBlockVC* UserBlockVC::Open(const AccountBlockData& data) {
  UserBlockVC* popup = PopupUIManager::OpenUI<UserBlockVC>(PopupEnum::UserBlock_Popup_UI);
  if (popup) popup->BlockUser(data);
  return popup;
}

void UserBlockVC::BlockUser(const AccountBlockData& data) {
  switch (data.BlockType) {
    case eUserBlockType::UBT_None:
    case eUserBlockType::UBT_AbnormalPlay:
      reasonText->SetText(Localize::Format("UI", ui_text::kAbnormalPlayText));
      break;
    case eUserBlockType::UBT_Refund:
      reasonText->SetText(Localize::Format("UI", ui_text::kRefundText));
      break;
  }
  banPanel->SetActive(data.IsIndefinite);
  timePanel->SetActive(!data.IsIndefinite);
  isBan = true;
  // Puts zeros in the label at once, before the first update writes the real time.
  ShowRemaining(0);
  isRunning = !data.IsIndefinite;
  if (isRunning) endTime = DeviceNow().AddSeconds(data.RemainTime);
}

// The game stands still under the notice, so the countdown goes by the device's clock.
void UserBlockVC::OnUpdate() {
  if (!isRunning) return;
  const TimeSpan remaining = endTime - DeviceNow();
  // Part of a second is cut off, so the label can read zero for a moment while the ban still
  // holds.
  if (remaining.ticks > 0) return ShowRemaining(remaining.ticks / TimeSpan::kTicksPerSecond);
  ShowRemaining(0);
  isRunning = false;
  isBan = false;
}

void UserBlockVC::ShowRemaining(int64_t seconds) const {
  // 3725 seconds give 01, 02 and 05. Hours stop at 99, which also keeps them to two digits.
  const auto hours = static_cast<int>(std::min<int64_t>(seconds / 3600, kMostHours));
  const auto minutes = static_cast<int>(seconds / 60 % 60);
  timeText->SetText(Localize::Format("UI", ui_text::kTimeText, TwoDigits(hours), TwoDigits(minutes),
                                     TwoDigits(static_cast<int>(seconds % 60))));
}

void UserBlockVC::OnClickConfirm() {
  if (isBan) return PopupUIManager::ShutDown();
  CloseUI();
  if (!DataModelManager::Instance().isGameScene()) tfs::TitleManager::Reconnect();
}
