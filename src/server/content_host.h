#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

// Serves the boot files and the data archive over HTTP, from memory. A file is known by its bare name
// ("Server.json"), so every store and version gets the same archive and no path reaches the disk.
class ContentHost {
 public:
  static constexpr int kAlways = std::numeric_limits<int>::max();

  explicit ContentHost(uint16_t port);
  ~ContentHost();

  // "http://127.0.0.1:P"
  std::string Address() const;
  uint16_t port() const { return static_cast<uint16_t>(port_); }

  void SetFile(const std::string& name, std::string contents);
  // Answers the next requests for the file with an error; 0 mends it.
  void FailFile(const std::string& name, int times = kAlways);
  int RequestCount(const std::string& name) const;

 private:
  struct File {
    std::optional<std::string> contents;
    int failures_left = 0;
    int requests = 0;
  };

  // Returns the HTTP status.
  int Fetch(const std::string& name, std::string& body);

  mutable std::mutex mutex_;
  std::map<std::string, File> files_;
  std::unique_ptr<httplib::Server> http_;
  int port_;
  std::thread listener_;
};

}  // namespace server
