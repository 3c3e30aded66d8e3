#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Carries completions from any thread to the main thread's next frame.
class MainQueue {
 public:
  void Post(std::function<void()> completion);
  // Runs what was posted before this call. A completion that throws is logged and ends only itself.
  void Drain();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace platform
