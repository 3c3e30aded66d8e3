#pragma once

#include <functional>
#include <memory>

#include "base/ref.h"
#include "engine/math.h"
#include "engine/scene/curve.h"

class Node;

struct TweenOptions {
  Ease ease = Ease::OutQuad;
  float delay = 0;
  bool real_time = false;
  // Below 0 the tween never ends. With `back_and_forth` every second play runs backwards.
  int plays = 1;
  bool back_and_forth = false;
  std::function<void()> on_complete;
};

namespace engine {
struct TweenState;
void AdvanceTweens();
}  // namespace engine

// Refers to a started tween. Dropping the handle does not stop it.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<engine::TweenState> state) : state_(std::move(state)) {}

  bool running() const;
  // Leaves the value where it is, without the completion call.
  void Stop();
  // Jumps to the end, with the completion call.
  void Complete();

 private:
  std::weak_ptr<engine::TweenState> state_;
};

// Calls `apply` with the eased progress once a frame. A tween goes on while its owner is hidden and ends with it.
TweenHandle StartTween(Lifetime owner, float seconds, std::function<void(float)> apply, TweenOptions options = {});

// For a float, a vector or a colour.
template <class Value, class Setter>
TweenHandle TweenValue(Lifetime owner, Value from, Value to, float seconds, Setter set, TweenOptions options = {}) {
  const auto apply = [=](float t) { set(t == 1 ? to : Mix(from, to, t)); };
  return StartTween(std::move(owner), seconds, apply, std::move(options));
}

// These start from the present value, and their owner is the node or widget itself.
TweenHandle TweenLocalPosition(Node* node, Vec3 to, float seconds, TweenOptions options = {});
TweenHandle TweenScale(Node* node, Vec3 to, float seconds, TweenOptions options = {});

// For a pointer or Ref to anything that has alpha() and SetAlpha().
template <class Pointer>
TweenHandle TweenAlpha(const Pointer& pointer, float to, float seconds, TweenOptions options = {}) {
  auto* widget = &*pointer;
  const auto set = [widget](float alpha) { widget->SetAlpha(alpha); };
  return TweenValue(widget, widget->alpha(), to, seconds, set, std::move(options));
}
