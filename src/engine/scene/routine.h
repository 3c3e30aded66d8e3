#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

// What a suspended routine is waiting for.
struct Wait {
  enum class Kind { Frame, EndOfFrame, FixedStep, GameSeconds, RealSeconds, Condition };
  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition;
};

}  // namespace engine

// Work that is spread over frames, written as a coroutine and run by Component::StartRoutine:
//
//   Routine Banner::FadeOut(float delay) {
//     co_await Seconds(delay);
//     co_await Shrink();  // Another Routine.
//     node()->SetActive(false);
//   }
//
// Take arguments by value, and write routines as member functions: the captures of a lambda die before it resumes.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    // Runs an awaited routine, and carries on with the awaiting one when that ends.
    struct Nested {
      std::coroutine_handle<promise_type> inner;
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> outer) const noexcept;
      void await_resume() const noexcept {}
    };
    struct Finish {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept;
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception();
    std::suspend_always await_transform(const engine::Wait& wait);
    Nested await_transform(const Routine& inner) const { return {inner.frame_}; }

    engine::RoutineState* state = nullptr;
    std::coroutine_handle<> outer;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend struct engine::RoutineState;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

// Every wait but EndOfFrame and NextFixedStep lasts at least until the next frame.
inline engine::Wait NextFrame() { return {engine::Wait::Kind::Frame}; }
inline engine::Wait EndOfFrame() { return {engine::Wait::Kind::EndOfFrame}; }
inline engine::Wait NextFixedStep() { return {engine::Wait::Kind::FixedStep}; }
inline engine::Wait Seconds(double seconds) { return {engine::Wait::Kind::GameSeconds, seconds}; }
inline engine::Wait RealSeconds(double seconds) { return {engine::Wait::Kind::RealSeconds, seconds}; }
// GCC 12 destroys temporaries of a co_await expression twice, so the lambda here captures only pointers and numbers.
inline engine::Wait Until(std::function<bool()> condition) {
  return {engine::Wait::Kind::Condition, 0, std::move(condition)};
}

// Refers to a started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<engine::RoutineState> state) : state_(std::move(state)) {}

  bool running() const;
  // A routine may stop itself: it then runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<engine::RoutineState> state_;
};
