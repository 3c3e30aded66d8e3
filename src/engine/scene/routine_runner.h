#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"
#include "engine/scene/routine.h"

class Component;

namespace engine {

// One started routine, with those it is awaiting.
struct RoutineState {
  RoutineState(Component& owner, Routine routine);
  bool IsRunning() const;

  Ref<Component> owner;
  unsigned owner_epoch;
  Routine root;
  std::coroutine_handle<> innermost;
  Wait wait;
  double wait_ends = 0;
  int64_t wait_frame = 0;
  bool ended = false;
};

// Resumes routines when their waits are over, in the order they were started.
class RoutineRunner {
 public:
  enum class Phase { FixedStep, Frame, EndOfFrame };

  RoutineHandle Start(Component& owner, Routine routine);
  void Resume(Phase phase);
  void Clear() { routines_.clear(); }

 private:
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
