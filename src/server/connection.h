#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "base/date_time.h"
#include "platform/tcp.h"
#include "protocol/frame_reader.h"
#include "server/context.h"

namespace server {

// One client's socket, as the serving thread sees it.
class Connection {
 public:
  Connection(std::shared_ptr<platform::TcpSocket> socket, Service service)
      : session{service}, socket_(std::move(socket)) {}

  // The frame goes out once the clock has reached `due`: a delayed reply holds back no push. Frames that are due
  // together keep their order.
  void Queue(std::vector<uint8_t> frame, DateTime due) { outgoing_.push_back({std::move(frame), due}); }
  // Returns whether anything went out.
  bool SendDue(DateTime now);
  void Close();
  bool IsOpen() const { return open_; }

  Session session;

 private:
  struct Outgoing {
    std::vector<uint8_t> frame;
    DateTime due;
  };

  std::shared_ptr<platform::TcpSocket> socket_;
  std::deque<Outgoing> outgoing_;
  bool open_ = true;
};

// Reads all connections on the socket thread and holds what happens for the serving thread.
class Inbox {
 public:
  enum class Kind { Opened, Request, Ended };

  struct Arrival {
    Kind kind;
    std::shared_ptr<Connection> connection;
    RecvPacket request;
  };

  // Socket thread. A stream that is not made of frames ends after the frames before the fault.
  void Accept(std::shared_ptr<platform::TcpSocket> socket, Service service);

  std::vector<Arrival> Take();
  void Wait(std::chrono::milliseconds longest);

 private:
  struct Source {
    std::shared_ptr<platform::TcpSocket> socket;
    std::shared_ptr<Connection> connection;
    FrameReader reader;
  };

  void Read(const std::shared_ptr<Source>& source);
  void Add(Arrival arrival);

  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<Arrival> arrivals_;
};

}  // namespace server
