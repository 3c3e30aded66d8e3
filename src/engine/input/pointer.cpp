/*
 * Turns pointer positions into calls on the controls of one node at a time. A press picks the
 * nearest node, from the hit one upwards, that has an enabled control, and remembers its controls.
 * Later moves either start a drag, which takes the press away from those controls, or tell them
 * once that the pointer has left. The release ends whichever is under way; without a press before
 * it, it tells no control anything.
 */
#include "engine/input/pointer.h"

#include "base/log.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text_input.h"

namespace engine {
namespace {

using Controls = std::vector<Ref<Control>>;

Controls EnabledControls(const Node* node) {
  Controls controls;
  if (!node) return controls;
  for (const std::unique_ptr<Component>& component : node->components()) {
    if (auto* control = dynamic_cast<Control*>(component.get()); control && control->enabled())
      controls.emplace_back(control);
  }
  return controls;
}

// Takes a copy, because a handler may change anything.
template <class Call>
void Tell(Controls controls, Call call) {
  // Each reference is tested just before its call, because an earlier handler may have destroyed a
  // later control.
  for (const Ref<Control>& control : controls) {
    if (control) Guarded(control->Describe(), [&] { call(*control); });
  }
}

template <class Test>
Control* FindUpwards(const Node* node, Test test) {
  for (; node; node = node->parent()) {
    for (const Ref<Control>& control : EnabledControls(node)) {
      if (test(*control)) return control;
    }
  }
  return nullptr;
}

}  // namespace

Node* Pointer::ReceiverAt(Vec2 point) {
  const Control* control = FindUpwards(Canvas::NodeAt(point), [](Control&) { return true; });
  return control ? control->node() : nullptr;
}

void Pointer::Press(Vec2 point) {
  // A second press with no release between them first ends the old one at its last position, so
  // that its controls still get their OnRelease.
  if (held_) Release(position_);
  held_ = inside_ = true;
  position_ = press_position_ = point;
  if (TextInput* input = TextInput::Focused(); input && input->node() != ReceiverAt(point)) input->EndEditing();
  // Looked up again after EndEditing, which may have changed what lies under the point.
  receiver_ = ReceiverAt(point);
  pressed_ = EnabledControls(receiver_);
  Tell(pressed_, [&](Control& control) { control.OnPress(point); });
}

void Pointer::Move(Vec2 point) {
  // Stored even when nothing is held, so that position() also follows a hovering pointer.
  const Vec2 from = std::exchange(position_, point);
  if (!held_ || from == point) return;
  // A control that is switched off during a drag lets go of it.
  if (dragged_) {
    if (dragged_->enabled()) Tell({dragged_}, [&](Control& control) { control.OnDrag(from, point); });
    return;
  }
  // Must precede the check for leaving: a drag that starts here empties `pressed_`, so no OnExit
  // follows.
  TryDrag();
  if (pressed_.empty() || !inside_ || ReceiverAt(point) == receiver_) return;
  // Stays false until the next press, so OnExit comes once, yet a release back on the receiver
  // still clicks.
  inside_ = false;
  Tell(pressed_, [](Control& control) { control.OnExit(); });
}

void Pointer::TryDrag() {
  const Vec2 direction = position_ - press_position_;
  // With a threshold of 18, a move by (12, 12) is about 17 long and remains a press.
  if (direction.Length() < static_cast<float>(Input::DragThreshold())) return;
  dragged_ = FindUpwards(receiver_, [&](Control& control) { return control.TakesDrag(direction); });
  if (!dragged_) return;
  ReleaseControls();
  // The first drag starts at the press position, so the distance covered below the threshold is
  // not lost.
  Tell({dragged_}, [&](Control& control) { control.OnDrag(press_position_, position_); });
}

void Pointer::Release(Vec2 point) {
  Move(point);
  held_ = false;
  // Decided before ReleaseControls empties `pressed_`. After a drag the list is already empty, so
  // nothing is clicked.
  const Controls clicked = receiver_ && ReceiverAt(point) == receiver_ ? pressed_ : Controls();
  ReleaseControls();
  Tell(clicked, [](Control& control) { control.OnClick(); });
  Tell({std::exchange(dragged_, nullptr)}, [](Control& control) { control.OnDragEnd(); });
  receiver_ = nullptr;
}

void Pointer::ReleaseControls() {
  Tell(std::exchange(pressed_, {}), [](Control& control) { control.OnRelease(); });
}

void Pointer::Wheel(Vec2 point, float notches) {
  // Goes upwards until a control returns true from OnWheel; the control found is of no further
  // use.
  FindUpwards(Canvas::NodeAt(point), [&](Control& control) { return control.OnWheel(notches); });
}

}  // namespace engine
