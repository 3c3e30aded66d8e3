#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "protocol/session.h"

namespace protocol {

// All that the main thread and the socket's worker share about one server: the current session and what it
// has received. Workers touch nothing else, so they need not know when the game's objects go away.
class ServerLink : public std::enable_shared_from_this<ServerLink> {
 public:
  // What came in since the last look.
  struct Arrivals {
    bool any_new = false;
    std::optional<RecvPacket> oldest;
  };

  // Builds a session on a connected socket, and makes it the current one once it is complete.
  void Open(std::shared_ptr<platform::TcpSocket> socket, int first_request_number);

  // Null before the first connection; afterwards the latest session, connected or not.
  std::shared_ptr<NEW_SESSION_Script> Session() const;

  // Removes one frame at most.
  Arrivals TakeArrivals();
  // Removes the oldest frames for as long as `take` accepts them.
  std::vector<RecvPacket> TakeWhile(const std::function<bool(const RecvPacket&)>& take);
  void DropArrivals();

  // True once for each session that has ended.
  bool TakeLoss() { return lost_.exchange(false); }

  std::atomic<bool> isConnecting = false;

 private:
  void OnRecvPacket(RecvPacket packet);

  std::atomic<bool> lost_ = false;
  mutable std::mutex mutex_;
  std::shared_ptr<NEW_SESSION_Script> session_;
  std::deque<RecvPacket> Receive_Queue;
  bool any_new_ = false;
};

}  // namespace protocol
