#pragma once

#include <memory>

#include "base/callback.h"
#include "engine/widgets/control.h"

// Makes a button act once on a tap and again and again while it is held, and reports each press once when it ends.
//
//   <button id="Active_Button" component="HoldButton" hold-delay="0.5" hold-interval="0.05"/>
//
// A press ends when the pointer lets go or leaves, when a step fails, and when the button is hidden. With
// `tap-before-repeat="true"`, letting go after the delay but before the first repeated step still takes one step, as a
// tap does. With `first-at-delay="true"` the first repeated step comes when the delay is up, and each later one a
// whole interval after the one before. With `carry-wait="true"`, the time gathered towards the next repeated step
// outlives the press and counts towards the first repeated step of the next one (of this button, or of any button that
// shares that time with it). With `keep-on-leave="true"`, the
// pointer leaving the button ends nothing: the press goes on until it lets go, and a short one still takes its step.
// A drag that a list around such a button takes before the press has taken a step is a scroll, not a purchase: the
// press ends with nothing taken. Once it has taken a step, the button keeps the drag and the list stays where it is.
class HoldButton : public Control {
 public:
  void Configure(const Attributes& attributes) override;

  // Ends the press that is under way, if any, as letting go would.
  static void ReleasePress();
  // Forgets it without a report: entering the game again has undone its steps.
  static void DropPress();

  // The time between the steps of a held press.
  void SetInterval(float seconds) { interval_ = seconds; }
  // From now on the time that a press leaves towards its next repeated step is one with `other`'s, whichever of the
  // two buttons the next press is on.
  void ShareCarriedTime(const HoldButton& other) { carried_ = other.carried_; }

  void OnPress(Vec2) override;
  void OnRelease() override;
  void OnExit() override {
    if (!keep_on_leave_) Finish();
  }
  void OnClick() override;
  bool TakesDrag(Vec2) const override { return keep_on_leave_ && phase_ != Phase::Idle && steps_ > 0; }
  void OnDragEnd() override { Finish(); }

  // A press has been taken up, before any step.
  Callback<void()> pressed;
  // True as the hold delay ends and the press begins to repeat, before its first repeated step; false as a press that
  // repeated ends.
  Callback<void(bool)> repeating;
  // Takes one step; false when it cannot.
  Callback<bool()> step;
  // While it answers true, the held time stands still.
  Callback<bool()> paused;
  // A press has ended after this many steps, at least one. The place to send the request.
  Callback<void(int steps)> finished;
  // A press was dropped after at least one step.
  Callback<void()> dropped;

 private:
  // `Tapped` lies between the release of a short press and its click, which a drag never brings.
  enum class Phase { Idle, Pressed, Tapped, Repeating };

  void OnUpdate() override;
  void OnDisable() override { Finish(); }
  bool TakeStep();
  void Finish();

  float delay_ = 0.5f;
  float interval_ = 0.05f;
  bool tap_before_repeat_ = false;
  bool first_at_delay_ = false;
  bool carry_wait_ = false;
  bool keep_on_leave_ = false;
  // The time towards a repeated step that the last press left, with `carry-wait`.
  std::shared_ptr<float> carried_ = std::make_shared<float>(0.0f);
  bool repeated_ = false;  // a repeated step has been taken in this press
  Phase phase_ = Phase::Idle;
  float waited_ = 0;
  int steps_ = 0;
};
