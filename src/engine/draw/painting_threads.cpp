/*
 * Runs one round of work at a time on threads that stay alive between rounds. Run posts the job
 * under the mutex and wakes the threads it wants, each Work loop calls the job unlocked, and the
 * last to finish wakes Run. Calls to Run must not overlap, since they would share the job and the
 * counters.
 */
#include "engine/draw/painting_threads.h"

#include <time.h>

namespace engine {

PaintingThreads::~PaintingThreads() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  for (const std::unique_ptr<std::condition_variable>& wake : wake_) wake->notify_one();
  for (std::thread& thread : threads_) thread.join();
}

void PaintingThreads::Run(int count, const std::function<void(int)>& job) {
  {
    const std::lock_guard lock(mutex_);
    while (std::ssize(threads_) < count) {
      wake_.push_back(std::make_unique<std::condition_variable>());
      threads_.emplace_back([this, index = static_cast<int>(threads_.size())] { Work(index); });
    }
    job_ = &job;
    count_ = count;
    running_ = count;
    ++round_;
  }
  // The threads kept beyond `count` sleep on.
  for (int index = 0; index < count; ++index) wake_[index]->notify_one();
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return running_ == 0; });
  job_ = nullptr;
}

void PaintingThreads::Work(int index) {
  // A new thread gets the lock only after Run has raised the round above 0, so it joins its first
  // round even if the notification came before it waited.
  uint64_t seen = 0;
  std::unique_lock lock(mutex_);
  std::condition_variable& wake = *wake_[index];
  while (true) {
    // A round that runs on fewer threads than this one's index passes it by.
    wake.wait(lock, [&] { return stopping_ || (round_ != seen && index < count_); });
    if (stopping_) return;
    seen = round_;
    const std::function<void(int)>& job = *job_;
    lock.unlock();
    job(index);
    lock.lock();
    if (--running_ == 0) done_.notify_one();
  }
}

int64_t ThreadNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

}  // namespace engine
