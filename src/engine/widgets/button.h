#pragma once

#include "base/callback.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

// Sinks in while it is pressed, and turns grey while it is not interactable. A disabled button looks normal and
// ignores taps.
class Button : public Control {
 public:
  void Configure(const Attributes& attributes) override;
  void CopyFrom(const Component& original) override;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  // The button's own panel, and the children made by the template's `text`, `key` and `icon` (null without them).
  Image* image() const { return node()->Get<Image>(); }
  Text* label() const { return label_; }
  Image* icon() const { return icon_; }

  // Does what a tap does: the template's listeners first, then the code's.
  void Click();

  // How it is to be drawn.
  bool LooksPressed() const { return held_ && reacts_ && interactable_; }
  bool LooksGrey() const { return !interactable_ && greys_; }

  void OnPress(Vec2) override { held_ = true; }
  void OnRelease() override { held_ = false; }
  void OnExit() override { held_ = false; }
  void OnClick() override;

  // The code's listeners. Clearing them leaves the template's click="Method".
  Event<> clicked;

 private:
  void OnStart() override;

  Ref<Text> label_;
  Ref<Image> icon_;
  std::string click_action_;
  bool interactable_ = true;
  bool reacts_ = true;
  bool greys_ = true;
  bool held_ = false;
};

// Reports the press and the release themselves, for controls that act while they are held.
class Trigger : public Control {
 public:
  void Configure(const Attributes& attributes) override;

  void OnPress(Vec2 point) override;
  void OnRelease() override;
  void OnExit() override;

  Event<> pressed;
  Event<> released;
  Event<> exited;

 private:
  void OnStart() override;

  std::string press_action_;
  std::string release_action_;
  std::string exit_action_;
};
