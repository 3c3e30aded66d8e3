/*
 * Answers GET requests on the loopback interface from a map held in memory. The constructor binds
 * the port, starts the listening thread and returns only once its loop runs; the destructor stops
 * the loop and joins the thread. Connections are handed to the workers of GrowingPool, and a
 * matching request ends in Fetch, which looks the file up under the same mutex as the setters, so
 * files can be changed while requests are being answered.
 */
#include "server/content_host.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
// A connection holds its worker while it is read, however slowly its peer sends, so there are enough workers that
// hundreds of slow peers leave others served at once.
constexpr size_t kFirstWorkers = 4;
constexpr size_t kMostWorkers = 1024;
// No silence in the middle of a request or a reply lasts longer.
constexpr time_t kLongestSilenceSeconds = 5;
constexpr size_t kLargestRequestBody = 1024;
constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr int kUnavailable = 503;

// Starts a worker whenever a connection comes that no idle worker can take, up to a bound.
class GrowingPool final : public httplib::TaskQueue {
 public:
  GrowingPool() {
    const std::lock_guard lock(mutex_);
    while (workers_.size() < kFirstWorkers) workers_.emplace_back([this] { Work(); });
  }
  ~GrowingPool() override = default;

  void enqueue(std::function<void()> task) override {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    // A worker that was notified but has not woken yet still counts as idle, so the queue's length
    // is compared, not just whether anyone is idle. With one idle worker and two tasks in quick
    // succession, the second finds 1 < 2 and starts another worker. At the bound the task stays
    // queued until a worker comes back for it.
    if (idle_ < tasks_.size() && workers_.size() < kMostWorkers) {
      workers_.emplace_back([this] { Work(); });
    } else {
      more_.notify_one();
    }
  }

  void shutdown() override {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    more_.notify_all();
    // Joined without the mutex, which the workers need in order to leave.
    for (std::thread& worker : workers_) worker.join();
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      ++idle_;
      more_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      --idle_;
      // The wait ends with an empty queue only when stopping, so tasks already queued are still
      // run before the workers leave.
      if (tasks_.empty()) return;
      std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      // The task runs unlocked; otherwise one slow connection would hold up the whole pool.
      lock.unlock();
      task();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable more_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::thread> workers_;
  size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace

ContentHost::ContentHost(uint16_t port) : http_(std::make_unique<httplib::Server>()), port_(port) {
  http_->new_task_queue = [] { return new GrowingPool(); };
  // One request per connection, so that a worker is not kept by a client that stays connected.
  http_->set_keep_alive_max_count(1);
  http_->set_tcp_nodelay(true);
  http_->set_payload_max_length(kLargestRequestBody);
  http_->set_read_timeout(kLongestSilenceSeconds, 0);
  http_->set_write_timeout(kLongestSilenceSeconds, 0);
  http_->Get("/(Version|DataTable)/.{1,200}", [this](const httplib::Request& request, httplib::Response& response) {
    std::string body;
    // Only what follows the last slash counts: "/DataTable/7/Server.json" asks for "Server.json".
    // On an error status the body stays empty.
    response.status = Fetch(request.path.substr(request.path.rfind('/') + 1), body);
    response.set_content(body, "application/octet-stream");
  });

  // Port 0 lets the system choose. A failure comes back as a negative number, which is why port_
  // is an int.
  if (port == 0) port_ = http_->bind_to_any_port(kLoopback);
  if (port_ < 0 || (port != 0 && !http_->bind_to_port(kLoopback, port))) {
    throw std::runtime_error("Cannot listen on the content port " + std::to_string(port));
  }
  listener_ = std::thread([this] { http_->listen_after_bind(); });
  // A stop that came before the loop has started would be lost.
  while (!http_->is_running()) std::this_thread::yield();
}

ContentHost::~ContentHost() {
  http_->stop();
  listener_.join();
}

std::string ContentHost::Address() const { return std::string("http://") + kLoopback + ":" + std::to_string(port_); }

void ContentHost::SetFile(const std::string& name, std::string contents) {
  const std::lock_guard lock(mutex_);
  files_[name].contents = std::move(contents);
}

void ContentHost::FailFile(const std::string& name, int times) {
  const std::lock_guard lock(mutex_);
  // Creates the entry if need be, so a failure can be ordered before the file has contents.
  files_[name].failures_left = times;
}

int ContentHost::RequestCount(const std::string& name) const {
  const std::lock_guard lock(mutex_);
  const auto found = files_.find(name);
  return found == files_.end() ? 0 : found->second.requests;
}

int ContentHost::Fetch(const std::string& name, std::string& body) {
  const std::lock_guard lock(mutex_);
  const auto found = files_.find(name);
  if (found == files_.end()) return kNotFound;
  File& file = found->second;
  // Refused requests count too, but those for a name that was never set or failed do not.
  ++file.requests;
  if (file.failures_left > 0) {
    --file.failures_left;
    return kUnavailable;
  }
  if (!file.contents) return kNotFound;
  body = *file.contents;
  return kOk;
}

}  // namespace server
