/*
 * Shows the maintenance popup, with or without a countdown, and watches for a secret tap sequence
 * that runs the caller's action. Open gives the popup, and then Initialize sets an end time or
 * InitTime removes it. The fixed step redraws the time left while there is an end, and the tap
 * buttons feed one shared string that is compared with the gesture.
 */
#include "boot/popups/inspection_popup.h"

#include <algorithm>

#include "boot/boot_support.h"
#include "engine/scene/clock.h"
#include "engine/templates/attributes.h"
#include "foundation/localize.h"
#include "foundation/text_keys/ui.h"
#include "protocol/messages/account.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(Inspection_UI);
REGISTER_ACTIONS(&Inspection_UI::ChoiceAgree, &Inspection_UI::FirstButton, &Inspection_UI::SecondButton,
                 &Inspection_UI::ThirdButton);

namespace {
// Past the redraw's second, so that the first step after opening draws the countdown.
constexpr float kRedrawAtOnce = 10;
}  // namespace

Inspection_UI& Inspection_UI::Open() {
  return *Ref(PopupUIManager::OpenUI<Inspection_UI>(PopupEnum::INSPECTION_POPUP_UI_Panel));
}

void Inspection_UI::Configure(const Attributes& attributes) {
  PopupUIBase::Configure(attributes);
  gesture_ = attributes.GetString("gesture");
  gesture_seconds_ = attributes.GetFloat("gesture-seconds", gesture_seconds_);
}

void Inspection_UI::Initialize(DateTime end, Delegate_Void action) {
  insepTime = end;
  clickAction = std::move(action);
  timeObj->SetActive(true);
  time2 = kRedrawAtOnce;
}

void Inspection_UI::Initialize(const RspCheckMaintenance& reply, Delegate_Void action) {
  // The reply gives seconds left, not a date. Adding them to the same clock that the countdown
  // subtracts makes the two cancel out, leaving the true remainder.
  Initialize(boot::DeviceServerTime().AddSeconds(reply.RemainSec), std::move(action));
}

void Inspection_UI::InitTime(Delegate_Void action) {
  insepTime.reset();
  clickAction = std::move(action);
  timeObj->SetActive(false);
}

void Inspection_UI::OnFixedStep() {
  if (!insepTime) return;
  time2 += Clock::Delta();
  if (time2 <= 1) return;
  time2 = 0;
  // Once the end has passed the difference is negative, and the clamp holds the text at zero.
  remainTime->SetText(TimeLeftText(std::max(*insepTime - boot::DeviceServerTime(), TimeSpan{})));
}

// Hours while they are few, then days, and past a season no figure at all: a stop that long has no end in sight.
std::string Inspection_UI::TimeLeftText(TimeSpan left) {
  constexpr int64_t kMostHours = 99;
  constexpr int64_t kMostDays = 99;
  constexpr int64_t kTicksPerDay = 24 * TimeSpan::kTicksPerHour;
  // Whole hours decide the form: 99 h 59 min 59 s still reads "99:59:59", while 100 h becomes 4
  // days and a rest of "04:00:00". From 100 days on, the text without a figure is used.
  const int64_t hours = left.ticks / TimeSpan::kTicksPerHour;
  if (hours <= kMostHours) return Format("{0:D2}:{1}", hours, left.ToString("mm\\:ss"));
  const int64_t days = left.ticks / kTicksPerDay;
  if (days > kMostDays) return Localize::Format("UI", ui_text::kNoEndText);
  const TimeSpan rest{left.ticks % kTicksPerDay};
  return Localize::Format("UI", ui_text::kDaysText, days, rest.ToString("hh\\:mm\\:ss"));
}

void Inspection_UI::ChoiceAgree() {
  CloseUI();
  PopupUIManager::ShutDown();
}

// Real time, because the game is frozen during maintenance.
void Inspection_UI::Tap(char button) {
  // The time runs from the first tap, not the latest. A tap that comes too late clears the string
  // and starts a new sequence itself.
  if (Clock::RealNow() - first_tap_ > gesture_seconds_) taps_.clear();
  if (taps_.empty()) first_tap_ = Clock::RealNow();
  taps_ += button;
  // Only the end of the string has to match, so a wrong tap before the sequence does no harm: with
  // the gesture "1123", the taps "21123" pass.
  if (!clickAction || !taps_.ends_with(gesture_)) return;
  taps_.clear();
  CloseUI();
  clickAction();
}
