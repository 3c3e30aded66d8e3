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
//
// A server that sends faster than the game takes its frames cannot grow the game without end: pushes hold a megabyte
// at most, and once they would pass it the oldest waiting pushes make room for the new one, so that a flood of chat
// lines leaves the latest of them. Dropped frames are counted. Replies are never dropped for a push: they get through
// while all that waits stays within twice that, so that a reply behind a flood of pushes is not lost, and a flood of
// replies is bounded too.
class ServerLink : public std::enable_shared_from_this<ServerLink> {
 public:
  static constexpr size_t kMostWaitingBytes = size_t{1} << 20;

  // `is_push` tells the frames that the server sends unasked from its replies.
  explicit ServerLink(bool (*is_push)(const RecvPacket&)) : is_push_(is_push) {}

  // Builds a session on a connected socket, and makes it the current one once it is complete.
  void Open(std::shared_ptr<platform::TcpSocket> socket, int first_request_number);

  // Null before the first connection; afterwards the latest session, connected or not.
  std::shared_ptr<NEW_SESSION_Script> Session() const;

  // Removes the oldest frame received, if there is one.
  std::optional<RecvPacket> TakeOldest();
  // Removes the oldest frames for as long as `take` accepts them.
  std::vector<RecvPacket> TakeWhile(const std::function<bool(const RecvPacket&)>& take);
  void DropArrivals();

  // The memory held by the frames received and not yet taken, and the frames dropped for want of room.
  size_t WaitingBytes() const;
  int64_t DroppedFrames() const;

  // True once for each session that has ended.
  bool TakeLoss() { return lost_.exchange(false); }

  std::atomic<bool> isConnecting = false;

 private:
  // A frame with its place in the order of arrival.
  struct Waiting {
    uint64_t order = 0;
    RecvPacket packet;
  };

  void OnRecvPacket(RecvPacket packet);
  // Under the lock: whether anything waits, the queue whose front came first, and taking that front off and
  // counting it out.
  bool AnyWaiting() const { return !Receive_Queue.pushes.empty() || !Receive_Queue.replies.empty(); }
  std::deque<Waiting>& OldestQueue();
  RecvPacket PopFront(std::deque<Waiting>& queue);
  void CountDrop();

  bool (*const is_push_)(const RecvPacket&);
  std::atomic<bool> lost_ = false;
  mutable std::mutex mutex_;
  std::shared_ptr<NEW_SESSION_Script> session_;
  // The frames received and not yet taken, first in first out by `order`. Pushes and replies wait apart, so that
  // the oldest push is found at once however many replies wait.
  struct {
    std::deque<Waiting> pushes;
    std::deque<Waiting> replies;
  } Receive_Queue;
  uint64_t next_order_ = 0;
  size_t waiting_bytes_ = 0;
  size_t push_bytes_ = 0;
  int64_t dropped_frames_ = 0;
};

}  // namespace protocol
