#include "engine/input/input.h"

#include <set>
#include <vector>

#include "base/log.h"
#include "base/numbers.h"
#include "base/run_local.h"
#include "engine/draw/screen.h"
#include "engine/input/pointer.h"
#include "engine/scene/engine.h"
#include "engine/widgets/text_input.h"

namespace {

struct Edges {
  bool back = false;
  bool key = false;
  bool pressed = false;
  bool released = false;
};

struct InputState : Tracked {
  InputState();

  std::vector<InputEvent> queue;
  engine::Pointer pointer;
  std::set<int64_t> fingers;
  int drag_threshold = 0;
  Edges frame;
  Edges fixed_step;

  void Raise(bool Edges::*edge) { frame.*edge = fixed_step.*edge = true; }
  const Edges& Current() const { return Clock::InFixedStep() ? fixed_step : frame; }
};

InputState& State() { return RunLocal<InputState>(); }

void Dispatch(const InputEvent& event) {
  InputState& state = State();
  switch (event.kind) {
    case InputEvent::Kind::PointerMove:
      return state.pointer.Move(event.position);
    case InputEvent::Kind::PointerDown:
      // A press made on the picture of a scene that has gone since was meant for that scene, and would land on
      // whatever the new one has in its place: a tap that ends the story must not open a popup of the game.
      if (event.scene != 0 && event.scene != Engine::Current().scene_number()) return;
      state.Raise(&Edges::pressed);
      return state.pointer.Press(event.position);
    case InputEvent::Kind::PointerUp:
      state.Raise(&Edges::released);
      return state.pointer.Release(event.position);
    case InputEvent::Kind::TouchDown:
      state.fingers.insert(event.finger);
      return;
    case InputEvent::Kind::TouchUp:
      state.fingers.erase(event.finger);
      return;
    case InputEvent::Kind::Wheel:
      return state.pointer.Wheel(event.position, event.wheel);
    case InputEvent::Kind::Key:
      state.Raise(&Edges::key);
      [[fallthrough]];
    case InputEvent::Kind::Text:
    case InputEvent::Kind::Composition:
      if (TextInput* input = TextInput::Focused()) return input->Handle(event);
      if (event.key == InputKey::Back) state.Raise(&Edges::back);
  }
}

void BeginFrame() {
  State().frame = {};
  // No fixed step runs while time stands still, and the first one afterwards must not see stale edges.
  if (Clock::Scale() == 0) State().fixed_step = {};
  for (const InputEvent& event : std::exchange(State().queue, {})) Guarded("input", [&] { Dispatch(event); });
}

int HalfACentimetre(float dpi) {
  constexpr float kCentimetresPerInch = 2.54f;
  return SaturateCast<int>(dpi * 0.5f / kCentimetresPerInch);
}

InputState::InputState() : drag_threshold(HalfACentimetre(Screen::Get().dpi)) {
  Engine::Current().frame_began.Add(this, BeginFrame);
  Engine::Current().fixed_step_ended.Add(this, [this] { fixed_step = {}; });
}

}  // namespace

bool Input::BackPressed() { return State().Current().back; }
bool Input::KeyPressed() { return State().Current().key; }
bool Input::PointerPressed() { return State().Current().pressed; }
bool Input::PointerReleased() { return State().Current().released; }
bool Input::PointerHeld() { return State().pointer.held(); }
int Input::TouchCount() { return static_cast<int>(State().fingers.size()); }
void Input::Post(InputEvent event) { State().queue.push_back(std::move(event)); }
int Input::DragThreshold() { return State().drag_threshold; }
void Input::ResetDragThreshold() { State().drag_threshold = HalfACentimetre(Screen::Get().dpi); }
