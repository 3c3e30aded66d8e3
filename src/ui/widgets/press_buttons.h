#pragma once

#include <string>

#include "base/named_enum.h"
#include "engine/widgets/button.h"

NAMED_ENUM(SOUND_BUTTON_TYPE, UP_EVENT = 0, DOWN_EVENT = 1, NO_SOUND = 2)

// A panel that hears the `Button_Script`s below it by their names.
class ButtonPanel {
 public:
  virtual ~ButtonPanel() = default;
  virtual void Button_Down_Event(const std::string& /*name*/) {}
  virtual void Button_Up_Event(const std::string& name) = 0;
};

// Reports presses to the nearest `ButtonPanel` above it. Its attributes are `sound`, `sound-type` and `shrinks`.
class Button_Script : public Control {
 public:
  void Configure(const Attributes& attributes) override;
  void Change_OJ_Name(std::string name) { Transform_Name = std::move(name); }

  void OnPress(Vec2) override;
  // Also when the pointer has left the button meanwhile, but not when a drag took the pointer away.
  void OnRelease() override;

 private:
  void OnCreate() override { Transform_Name = node()->name(); }
  void OnEnable() override { node()->local_scale = {1, 1, 1}; }
  void OnUpdate() override;

  std::string Transform_Name;
  std::string Sound_Name;
  SOUND_BUTTON_TYPE Sound_Button_Type = SOUND_BUTTON_TYPE::UP_EVENT;
  bool Button_Down_Ani_Use = false;
  bool OnPointerDown_Check = false;
};

// Fires on release, unless the pointer has left it since the press. The template wires it with `action`.
class MainButton : public Control {
 public:
  void Configure(const Attributes& attributes) override;

  void OnPress(Vec2) override;
  void OnExit() override;
  void OnRelease() override;

  Event<> action;

 private:
  std::string wired_action_;
  bool isCancel = false;
};

// The engine's trigger already reports the press, the exit and the release.
using TButton = Trigger;
