/*
 * Runs the tweens that have been started. StartTween puts a shared state into a run-local list;
 * AdvanceTweens moves the running ones on and then drops those that have ended or lost their
 * owner. Handles hold weak references, so a tween that has left the list reads as not running.
 */
#include "engine/scene/tween.h"

#include <vector>

#include "base/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"

namespace engine {

struct TweenState {
  Lifetime owner;
  float seconds;
  std::function<void(float)> apply;
  TweenOptions options;
  double elapsed = 0;
  bool ended = false;

  bool IsRunning() const { return !ended && owner.alive(); }

  // `ended` is set before the callbacks, so a handle's Complete called from inside them does
  // nothing. An even number of back-and-forth plays ends at 0, the start.
  void Complete() {
    ended = true;
    apply(options.back_and_forth && options.plays % 2 == 0 ? 0 : 1);
    if (options.on_complete) options.on_complete();
  }

  void Advance() {
    elapsed += options.real_time ? Clock::RealDelta() : Clock::Delta();
    if (elapsed < options.delay) return;
    // With 2 seconds, 2 plays and `back_and_forth`, 3.5 seconds after the delay make 1.75 plays:
    // progress 0.75, backwards, so 0.25 is eased. At 4 seconds the tween completes.
    const double played = (elapsed - options.delay) / seconds;
    if (seconds <= 0 || (options.plays >= 0 && played >= options.plays)) return Complete();
    const auto progress = static_cast<float>(played - std::floor(played));
    const bool backwards = options.back_and_forth && std::fmod(played, 2) >= 1;
    apply(Eased(options.ease, backwards ? 1 - progress : progress));
  }
};

namespace {

using TweenList = std::vector<std::shared_ptr<TweenState>>;

}  // namespace

void AdvanceTweens() {
  TweenList& tweens = RunLocal<TweenList>();
  // Callbacks may start tweens and so reallocate the list. The index and the state on the heap
  // stay valid, and new tweens wait for the next pass.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (tween.IsRunning()) Guarded("a tween", [&] { tween.Advance(); });
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace engine

bool TweenHandle::running() const {
  const auto state = state_.lock();
  return state && state->IsRunning();
}

void TweenHandle::Stop() {
  if (const auto state = state_.lock()) state->ended = true;
}

void TweenHandle::Complete() {
  if (running()) state_.lock()->Complete();
}

TweenHandle StartTween(Lifetime owner, float seconds, std::function<void(float)> apply, TweenOptions options) {
  engine::TweenState tween{std::move(owner), seconds, std::move(apply), std::move(options)};
  return TweenHandle(
      RunLocal<engine::TweenList>().emplace_back(std::make_shared<engine::TweenState>(std::move(tween))));
}

TweenHandle TweenScale(Node* node, Vec3 to, float seconds, TweenOptions options) {
  const auto set = [node](Vec3 scale) { node->local_scale = scale; };
  return TweenValue(node, node->local_scale, to, seconds, set, std::move(options));
}
