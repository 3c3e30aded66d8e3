#include "ui/widgets/hold_button.h"

#include "engine/input/input.h"
#include "engine/templates/attributes.h"
#include "engine/widgets/button.h"

REGISTER_COMPONENT(HoldButton);

namespace {

// There is one pointer, so at most one press is under way.
Ref<HoldButton>& LastPressed() { return InstanceOf<HoldButton>(); }

}  // namespace

void HoldButton::Configure(const Attributes& attributes) {
  delay_ = attributes.GetFloat("hold-delay", delay_);
  interval_ = attributes.GetFloat("hold-interval", interval_);
  tap_before_repeat_ = attributes.GetBool("tap-before-repeat", tap_before_repeat_);
  first_at_delay_ = attributes.GetBool("first-at-delay", first_at_delay_);
  carry_wait_ = attributes.GetBool("carry-wait", carry_wait_);
  keep_on_leave_ = attributes.GetBool("keep-on-leave", keep_on_leave_);
}

void HoldButton::ReleasePress() {
  if (HoldButton* button = LastPressed()) button->Finish();
}

void HoldButton::DropPress() {
  HoldButton* button = LastPressed();
  if (!button) return;
  button->phase_ = Phase::Idle;
  if (std::exchange(button->steps_, 0) > 0) button->dropped();
}

void HoldButton::OnPress(Vec2) {
  ReleasePress();
  const Button* button = node()->Get<Button>();
  if (!GroupsAllowInput() || (button && !button->interactable())) return;
  LastPressed() = this;
  phase_ = Phase::Pressed;
  waited_ = 0;
  repeated_ = false;
  pressed();
}

void HoldButton::OnRelease() {
  // No click follows a release away from the button, so the short press takes its step here. While the pointer is
  // still down a drag has begun: one that this button keeps lets go in its place, and one that went to a list around
  // it ends the press before it has bought anything.
  if (keep_on_leave_) {
    if (Input::PointerHeld()) {
      if (steps_ == 0) Finish();
      return;
    }
    if (phase_ == Phase::Pressed) TakeStep();
    return Finish();
  }
  if (phase_ == Phase::Pressed || (tap_before_repeat_ && phase_ == Phase::Repeating && !repeated_)) {
    phase_ = Phase::Tapped;
  } else {
    Finish();
  }
}

void HoldButton::OnClick() {
  if (phase_ == Phase::Tapped) TakeStep();
  Finish();
}

void HoldButton::OnUpdate() {
  if (phase_ != Phase::Pressed && phase_ != Phase::Repeating) return;
  if (paused && paused()) return;
  waited_ += Clock::Delta();
  if (first_at_delay_) {
    if (waited_ < (phase_ == Phase::Pressed ? delay_ : interval_)) return;
    if (std::exchange(phase_, Phase::Repeating) == Phase::Pressed) repeating(true);
  } else {
    if (phase_ == Phase::Pressed) {
      if (waited_ <= delay_) return;
      // The repeat begins with this frame, whose time counts towards its first step.
      phase_ = Phase::Repeating;
      waited_ = (carry_wait_ ? *carried_ : 0) + Clock::Delta();
      repeating(true);
      if (phase_ != Phase::Repeating) return;
    }
    if (waited_ <= interval_) return;
  }
  waited_ = 0;
  repeated_ = true;
  if (!TakeStep()) Finish();
}

bool HoldButton::TakeStep() {
  // A step may hide its own button. The report then waits until the step has been counted.
  const int before = std::exchange(steps_, 0);
  const bool taken = step();
  steps_ = before + (taken ? 1 : 0);
  return taken && phase_ != Phase::Idle;
}

void HoldButton::Finish() {
  const bool repeated = phase_ == Phase::Repeating;
  if (repeated) *carried_ = waited_;
  phase_ = Phase::Idle;
  if (repeated) repeating(false);
  if (const int steps = std::exchange(steps_, 0); steps > 0) finished(steps);
}
