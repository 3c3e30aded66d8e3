/*
 * Gives buttons their reactions to a press and its release. `Button_Script` tells the panel above
 * it, plays its sound and eases its scale, while `MainButton` runs its wired actions and then its
 * event. Each carries one flag from the press to the later calls.
 */
#include "ui/widgets/press_buttons.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/templates/attributes.h"
#include "engine/widgets/actions.h"
#include "foundation/debug.h"
#include "ui/sound_manager.h"

REGISTER_COMPONENT(Button_Script);
REGISTER_COMPONENT(MainButton);

void Button_Script::Configure(const Attributes& attributes) {
  Sound_Name = attributes.GetString("sound");
  Sound_Button_Type = attributes.GetEnum("sound-type", Sound_Button_Type);
  Button_Down_Ani_Use = attributes.GetBool("shrinks");
}

void Button_Script::OnPress(Vec2) {
  OnPointerDown_Check = true;
  if (ButtonPanel* panel = node()->GetAbove<ButtonPanel>()) panel->Button_Down_Event(Transform_Name);
  if (Sound_Button_Type == SOUND_BUTTON_TYPE::DOWN_EVENT) SoundManager::i().Sound_SE_Play(Sound_Name);
}

void Button_Script::OnRelease() {
  // Cleared before the drag check, so a button that loses the pointer to a drag still grows back.
  OnPointerDown_Check = false;
  // The pointer is still held when a drag takes it away from the button.
  if (Input::PointerHeld()) return;
  if (ButtonPanel* panel = node()->GetAbove<ButtonPanel>()) panel->Button_Up_Event(Transform_Name);
  if (Sound_Button_Type == SOUND_BUTTON_TYPE::UP_EVENT) SoundManager::i().Sound_SE_Play(Sound_Name);
}

void Button_Script::OnUpdate() {
  constexpr float kPressedScale = 0.85f;
  constexpr float kRate = 15;
  if (!Button_Down_Ani_Use) return;
  // Real time takes over while game time stands still, so the button keeps moving.
  const float seconds = Clock::Delta() > 0 ? Clock::Delta() : Clock::RealDelta();
  const float target = OnPointerDown_Check ? kPressedScale : 1;
  // Covers a share of the remaining way: at 0.02 seconds that is 0.3, so a scale of 1 goes to
  // 0.955. The cap stops long frames from overshooting.
  node()->local_scale = Mix(node()->local_scale, Vec3{target, target, target}, std::min(seconds * kRate, 1.f));
}

void MainButton::Configure(const Attributes& attributes) { wired_action_ = attributes.GetString("action"); }

void MainButton::OnPress(Vec2) {
  isCancel = false;
  Debug::Log(node()->name() + " Down");
}

void MainButton::OnExit() {
  isCancel = true;
  Debug::Log(node()->name() + " Exit");
}

void MainButton::OnRelease() {
  if (isCancel) return;
  Debug::Log(node()->name() + " Up");
  if (!wired_action_.empty()) engine::RunActions(*node(), wired_action_);
  action();
}
