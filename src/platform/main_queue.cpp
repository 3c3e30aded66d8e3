/*
 * Collects completions under a mutex and runs them outside it, so that one may post another, which
 * waits for the next drain.
 */
#include "platform/main_queue.h"

#include "base/log.h"

namespace platform {

void MainQueue::Post(std::function<void()> completion) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(completion));
}

void MainQueue::Drain() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(mutex_);
    due.swap(waiting_);
  }
  for (const auto& completion : due) Guarded("A platform completion", completion);
}

}  // namespace platform
