#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Threads kept for painting, so that a frame neither starts nor ends any, nor gives them new room.
class PaintingThreads {
 public:
  PaintingThreads() = default;
  PaintingThreads(const PaintingThreads&) = delete;
  PaintingThreads& operator=(const PaintingThreads&) = delete;
  ~PaintingThreads();

  // Runs job(index) for each index below `count`, each on a thread of its own, and returns once all are done.
  void Run(int count, const std::function<void(int)>& job);

 private:
  void Work(int index);

  std::mutex mutex_;
  // One for each thread, so that a round wakes only the threads that it runs on.
  std::vector<std::unique_ptr<std::condition_variable>> wake_;
  std::condition_variable done_;
  std::vector<std::thread> threads_;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0;
  int running_ = 0;
  uint64_t round_ = 0;
  bool stopping_ = false;
};

// The processor time of the calling thread.
int64_t ThreadNanoseconds();

}  // namespace engine
