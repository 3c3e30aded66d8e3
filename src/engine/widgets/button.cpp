/*
 * Connects buttons and triggers to their listeners. Configure stores the action strings, OnStart
 * checks them, and each pointer event runs its string before it raises the matching event for
 * code.
 */
#include "engine/widgets/button.h"

#include "engine/templates/attributes.h"
#include "engine/widgets/actions.h"

void Button::Configure(const Attributes& attributes) {
  click_action_ = attributes.GetString("click");
  interactable_ = attributes.GetBool("interactable", true);
  reacts_ = attributes.GetBool("reacts", true);
  greys_ = attributes.GetBool("greys", true);
  // Both are found by name below the button, so those children must exist before Configure runs.
  label_ = node()->Find<Text>(attributes.GetString("label-id", "Label"));
  icon_ = node()->Find<Image>(attributes.GetString("icon-id", "Icon"));
}

// Copies just the state that code can change through SetInteractable.
void Button::CopyFrom(const Component& original) { interactable_ = static_cast<const Button&>(original).interactable_; }

void Button::OnStart() { engine::CheckActions(*node(), click_action_); }

// Does not test interactable_, so code can click a button that ignores taps; OnClick holds the
// tests for real taps.
void Button::Click() {
  engine::RunActions(*node(), click_action_);
  clicked();
}

void Button::OnClick() {
  if (interactable_ && running() && GroupsAllowInput()) Click();
}

void Trigger::Configure(const Attributes& attributes) {
  press_action_ = attributes.GetString("press");
  release_action_ = attributes.GetString("release");
  exit_action_ = attributes.GetString("exit");
}

void Trigger::OnStart() {
  for (const std::string* calls : {&press_action_, &release_action_, &exit_action_})
    engine::CheckActions(*node(), *calls);
}

void Trigger::OnPress(Vec2) {
  engine::RunActions(*node(), press_action_);
  pressed();
}

void Trigger::OnRelease() {
  engine::RunActions(*node(), release_action_);
  released();
}

void Trigger::OnExit() {
  engine::RunActions(*node(), exit_action_);
  exited();
}
