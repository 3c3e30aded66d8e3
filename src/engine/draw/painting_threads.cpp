#include "engine/draw/painting_threads.h"

#include <time.h>

namespace engine {

PaintingThreads::~PaintingThreads() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void PaintingThreads::Run(int count, const std::function<void(int)>& job) {
  {
    const std::lock_guard lock(mutex_);
    while (std::ssize(threads_) < count) {
      threads_.emplace_back([this, index = static_cast<int>(threads_.size())] { Work(index); });
    }
    job_ = &job;
    count_ = count;
    running_ = count;
    ++round_;
  }
  wake_.notify_all();
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return running_ == 0; });
  job_ = nullptr;
}

void PaintingThreads::Work(int index) {
  uint64_t seen = 0;
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
    if (stopping_) return;
    seen = round_;
    if (index >= count_) continue;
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
