#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/main_queue.h"

namespace platform {

// One download as the main thread sees it. It changes only between frames.
struct Download {
  bool done = false;
  bool succeeded = false;  // the whole body arrived with a 2xx status
  float progress = 0;      // 0 to 1
  int status = 0;
  bool too_large = false;  // the body was longer than the caller would read, and the rest was not read
  std::string body;
  std::string error;
};

// Asynchronous GET over HTTP and HTTPS, with certificate checks. Main thread only.
class HttpClient {
 public:
  explicit HttpClient(MainQueue& main_queue);
  ~HttpClient();

  // The body longest that anyone reads.
  static constexpr size_t kMostBodyBytes = size_t{256} << 20;

  // Stops reading, and fails, once the body would pass `most_bytes`.
  std::shared_ptr<const Download> Get(const std::string& url, size_t most_bytes = kMostBodyBytes);
  // Whether a transfer has yet to hand its result to the main queue.
  bool IsBusy() const { return running_ > 0; }

 private:
  MainQueue& main_queue_;
  std::atomic<int> running_ = 0;
  std::vector<std::jthread> transfers_;
};

}  // namespace platform
