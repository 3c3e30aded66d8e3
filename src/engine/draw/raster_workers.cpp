#include "engine/draw/raster_workers.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>

#include "base/log.h"

namespace engine {
namespace {

// The main thread keeps a core of its own, and the machine is shared with other programs.
constexpr int kMostThreads = 6;

}  // namespace

RasterWorkers::RasterWorkers(int thread_count) {
  for (int i = 0; i < std::max(thread_count, 1); ++i) threads_.emplace_back([this] { Work(); });
}

RasterWorkers::~RasterWorkers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_ = {};
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

RasterWorkers& RasterWorkers::Shared() {
  // SDL shares a pixel format among the surfaces that use it, and frees it with the last of them. The formats that
  // fonts and drawings are rasterised in are made before the workers start and kept, so that no worker frees one that
  // another is reading.
  [[maybe_unused]] static const bool formats_kept = [] {
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) SDL_AllocFormat(format);
    return true;
  }();
  static RasterWorkers workers(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostThreads));
  return workers;
}

void RasterWorkers::Submit(std::function<void()> job, int64_t cost) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push({cost, submitted_++, std::move(job)});
  }
  wake_.notify_one();
}

void RasterWorkers::Share(int count, const std::function<void(int)>& part, int64_t cost) {
  struct Parts {
    const std::function<void(int)>* part;
    int count;
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable all_done;
    int done = 0;
    std::exception_ptr error;
  };
  const auto parts = std::make_shared<Parts>(&part, count);
  // A helper that starts after every part is taken does nothing, so `part` is not used once this returns.
  const auto take_parts = [parts] {
    for (int index; (index = parts->next++) < parts->count;) {
      std::exception_ptr error;
      try {
        (*parts->part)(index);
      } catch (...) {
        error = std::current_exception();
      }
      const std::lock_guard lock(parts->mutex);
      if (error && !parts->error) parts->error = error;
      if (++parts->done == parts->count) parts->all_done.notify_all();
    }
  };
  for (int helper = 1; helper < std::min(count, thread_count() + 1); ++helper) Submit(take_parts, cost);
  take_parts();
  std::unique_lock lock(parts->mutex);
  parts->all_done.wait(lock, [&] { return parts->done == count; });
  if (parts->error) std::rethrow_exception(parts->error);
}

void RasterWorkers::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    const std::function<void()> job = jobs_.top().run;
    jobs_.pop();
    lock.unlock();
    Guarded("rasterising", job);
    lock.lock();
  }
}

}  // namespace engine
