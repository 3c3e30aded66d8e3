/*
 * Lets coroutines of components run across frames. Start runs a routine up to its first wait,
 * await_transform stores that wait in the shared RoutineState, and the engine calls Resume at each
 * phase to continue those that are due. Nested routines share one state, whose innermost handle
 * says which of them to resume.
 */
#include "engine/scene/routine.h"

#include "base/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/routine_runner.h"

using engine::Wait;

std::coroutine_handle<> Routine::promise_type::Nested::await_suspend(
    std::coroutine_handle<promise_type> outer) const noexcept {
  inner.promise().state = outer.promise().state;
  inner.promise().outer = outer;
  // Returning the handle starts the inner routine at once, without waiting for a frame.
  return inner.promise().state->innermost = inner;
}

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(
    std::coroutine_handle<promise_type> ended) const noexcept {
  const promise_type& promise = ended.promise();
  // The outer routine goes on in the same phase, unless the whole routine was stopped meanwhile.
  if (promise.outer && promise.state->IsRunning()) return promise.state->innermost = promise.outer;
  promise.state->ended = true;
  return std::noop_coroutine();
}

// An exception in a nested routine ends the whole chain and does not reach the outer one. The bare
// throw is valid because this runs while the exception is being handled.
void Routine::promise_type::unhandled_exception() {
  state->ended = true;
  Guarded("a routine of " + (state->owner ? state->owner->Describe() : "a destroyed component"), [] { throw; });
}

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) {
  state->wait = wait;
  state->wait_frame = Clock::Frame();
  state->wait_ends = wait.seconds + (wait.kind == Wait::Kind::RealSeconds ? Clock::RealNow() : Clock::Now());
  return {};
}

bool RoutineHandle::running() const {
  const auto state = state_.lock();
  return state && state->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto state = state_.lock()) state->ended = true;
}

namespace engine {
namespace {

bool IsDue(const RoutineState& routine, RoutineRunner::Phase phase) {
  using Phase = RoutineRunner::Phase;
  // A routine that starts to wait during OnUpdate of frame 10 meets the Frame phase of that same
  // frame; the comparison holds it until frame 11.
  const bool later_frame = phase == Phase::Frame && Clock::Frame() > routine.wait_frame;
  switch (routine.wait.kind) {
    case Wait::Kind::FixedStep:
      return phase == Phase::FixedStep;
    case Wait::Kind::EndOfFrame:
      return phase == Phase::EndOfFrame;
    case Wait::Kind::Frame:
      return later_frame;
    case Wait::Kind::GameSeconds:
      return later_frame && Clock::Now() + Clock::kSlack >= routine.wait_ends;
    case Wait::Kind::RealSeconds:
      return later_frame && Clock::RealNow() + Clock::kSlack >= routine.wait_ends;
    case Wait::Kind::Condition:
      return later_frame && routine.wait.condition();
  }
  return false;
}

}  // namespace

RoutineState::RoutineState(Component& owner, Routine routine)
    : owner(&owner), owner_epoch(owner.routine_epoch_), root(std::move(routine)), innermost(root.frame_) {
  // The coroutine reaches its state through this pointer, so the state has to stay at one address,
  // as the shared object made in Start does.
  root.frame_.promise().state = this;
}

// Once the owner's epoch moves on, every routine started under the old number has ended, without a
// visit to the list.
bool RoutineState::IsRunning() const { return !ended && owner && owner->routine_epoch_ == owner_epoch; }

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  const auto state = std::make_shared<RoutineState>(owner, std::move(routine));
  routines_.push_back(state);
  state->innermost.resume();
  return RoutineHandle(state);
}

void RoutineRunner::Resume(Phase phase) {
  // Routines started during this pass have already run to their first wait, so the fixed count
  // leaves them for a later call.
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    RoutineState& routine = *routines_[i];
    try {
      if (routine.IsRunning() && IsDue(routine, phase)) routine.innermost.resume();
    } catch (const std::exception& error) {
      routine.ended = true;
      ReportException("the condition of a routine", error);
    }
  }
  // Ended routines are erased after the loop, so one that stops itself is not deleted while it is
  // still running.
  if (phase == Phase::EndOfFrame) std::erase_if(routines_, [](const auto& routine) { return !routine->IsRunning(); });
}

}  // namespace engine
