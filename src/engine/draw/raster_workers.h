#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace engine {

// A few threads that rasterise pictures while the frame goes on. The costliest job waiting is started first, so that
// a frame that waits for all of them waits least.
class RasterWorkers {
 public:
  explicit RasterWorkers(int thread_count);
  RasterWorkers(const RasterWorkers&) = delete;
  // Drops the jobs not yet started and waits for those that are.
  ~RasterWorkers();

  // Shared by every atlas of the process; its threads start on first use.
  static RasterWorkers& Shared();

  // `cost` is any measure that orders jobs by the time they take.
  void Submit(std::function<void()> job, int64_t cost);
  // Runs part(0) to part(count - 1) on this thread and on any workers that are free, and returns when all have run.
  // A job may share its work this way, since it never waits for a part that no thread has begun.
  void Share(int count, const std::function<void(int)>& part, int64_t cost);
  int thread_count() const { return static_cast<int>(threads_.size()); }

 private:
  struct Job {
    int64_t cost;
    // Among equals, the earlier comes first.
    uint64_t order;
    std::function<void()> run;

    bool operator<(const Job& other) const { return cost != other.cost ? cost < other.cost : order > other.order; }
  };

  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::priority_queue<Job> jobs_;
  uint64_t submitted_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
