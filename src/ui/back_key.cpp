#include "ui/back_key.h"

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/widgets/canvas.h"

namespace {

struct Listener {
  Ref<Component> panel;
  std::function<void()> on_back;
};

struct BackKeyState {
  std::vector<Listener> listeners;
  int64_t taken_frame = -1;
};

// Compares greater for a node that is drawn later: the canvas's order, then the sibling indices from the root.
std::vector<int> DrawPosition(const Node& node) {
  std::vector<int> position;
  for (const Node* step = &node; step->parent(); step = step->parent()) position.push_back(step->sibling_index());
  const Canvas* canvas = node.GetAbove<Canvas>();
  position.push_back(canvas ? canvas->sort_order : 0);
  std::ranges::reverse(position);
  return position;
}

bool InFront(const Node& node, const Node* other) { return !other || DrawPosition(node) >= DrawPosition(*other); }

}  // namespace

void BackKey::Listen(Component* panel, std::function<void()> on_back) {
  std::vector<Listener>& listeners = RunLocal<BackKeyState>().listeners;
  std::erase_if(listeners, [panel](const Listener& listener) { return !listener.panel || listener.panel == panel; });
  listeners.push_back({panel, std::move(on_back)});
}

bool BackKey::Offer(const Node* rival) {
  std::function<void()> on_back;
  for (const Listener& listener : RunLocal<BackKeyState>().listeners) {
    if (!listener.panel || !listener.panel->running() || !InFront(*listener.panel->node(), rival)) continue;
    rival = listener.panel->node();
    on_back = listener.on_back;
  }
  if (!on_back) return false;
  on_back();
  return true;
}

bool BackKey::Take() {
  return Input::BackPressed() && std::exchange(RunLocal<BackKeyState>().taken_frame, Clock::Frame()) != Clock::Frame();
}

void OBJECT_SIBLING_Script::OJ_View(Node* panel, bool front) {
  if (front) {
    panel->MoveToLast();
  } else {
    panel->MoveToFirst();
  }
}

bool OBJECT_SIBLING_Script::ESC_Key_Event(Node* panel, bool resource) {
  if (!Input::BackPressed()) return false;
  // The panel is the front-most when bringing it to the front moves it past no sibling, hidden ones included; with
  // the resource popup above it, past exactly that one.
  const int before = panel->sibling_index();
  panel->MoveToLast();
  if (panel->sibling_index() - before == (resource ? 1 : 0)) return true;
  panel->SetSiblingIndex(before);
  return false;
}
