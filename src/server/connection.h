#pragma once

#include <atomic>
#include <chrono>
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
  using Clock = std::chrono::steady_clock;

  Connection(std::shared_ptr<platform::TcpSocket> socket, Service service);

  // The frame goes out once the clock has reached `due`: a delayed reply holds back no push. Frames that are due
  // together keep their order.
  void Queue(std::vector<uint8_t> frame, DateTime due);
  // Returns whether anything went out.
  bool SendDue(DateTime now);
  void Close();
  bool IsOpen() const { return open_; }

  // The bytes queued or handed to the socket that the peer has not taken yet.
  size_t UnsentBytes() const { return queued_bytes_ + *in_flight_bytes_; }
  // When the peer last sent anything, on the real clock.
  Clock::time_point LastHeard() const { return Clock::time_point(Clock::duration(last_heard_.load())); }
  void Heard() { last_heard_ = Clock::now().time_since_epoch().count(); }

  Session session;
  const std::string address;  // of the peer, which the session keeps whatever a handler makes of it

 private:
  friend class Inbox;

  struct Outgoing {
    std::vector<uint8_t> frame;
    DateTime due;
  };

  std::shared_ptr<platform::TcpSocket> socket_;
  std::deque<Outgoing> outgoing_;
  size_t queued_bytes_ = 0;
  std::shared_ptr<std::atomic<size_t>> in_flight_bytes_ = std::make_shared<std::atomic<size_t>>(0);
  std::atomic<Clock::rep> last_heard_;
  bool open_ = true;
  std::function<void()> read_next_;  // set by the Inbox
};

// Reads all connections on the socket thread and holds what happens for the serving thread.
//
// A connection's frames are handed on one at a time: the next is read only once the one before has been served, so
// that a peer that sends without waiting holds no more than one frame's buffer and waits its turn among the others.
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
  // Serving thread: the connection's last request has been served, so its next may come.
  static void ReadNext(Connection& connection);

  std::vector<Arrival> Take();
  void Wait(std::chrono::milliseconds longest);

 private:
  struct Source {
    std::shared_ptr<platform::TcpSocket> socket;
    std::weak_ptr<Connection> connection;
    std::mutex mutex;  // the reader and the frames, which the two threads take turns with
    FrameReader reader;
    std::deque<RecvPacket> frames;  // read and not yet handed on
    bool broken = false;            // the stream held something that is not a frame after them
  };

  void HandOnOrRead(const std::shared_ptr<Source>& source);
  void Read(const std::shared_ptr<Source>& source);
  void End(const std::shared_ptr<Source>& source);
  void Add(Arrival arrival);

  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<Arrival> arrivals_;
};

}  // namespace server
