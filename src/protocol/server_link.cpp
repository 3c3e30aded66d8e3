/*
 * Holds the frames that a session's worker delivers until the game takes them in their order of
 * arrival. `Open` wires a session's callbacks to this link; arrivals then go through
 * `OnRecvPacket`, which makes room or drops, and leave through `PopFront`, which keeps the byte
 * totals in step. The queues, totals and session pointer are touched only under `mutex_`, while
 * the loss flag is atomic and needs no lock.
 */
#include "protocol/server_link.h"

#include <utility>

#include "foundation/debug.h"

namespace protocol {

namespace {

// What a waiting frame costs, with its bookkeeping.
size_t Footprint(const RecvPacket& packet) { return sizeof(RecvPacket) + packet.Body.capacity(); }

}  // namespace

// The callbacks hold the link weakly because the link owns the session and the session owns the
// callbacks: a strong pointer would close a cycle, and neither would be freed. Once the link is
// gone they do nothing.
void ServerLink::Open(std::shared_ptr<platform::TcpSocket> socket, int first_request_number) {
  auto on_packet = [weak = weak_from_this()](RecvPacket packet) {
    if (const auto link = weak.lock()) link->OnRecvPacket(std::move(packet));
  };
  auto on_lost = [weak = weak_from_this()] {
    if (const auto link = weak.lock()) link->lost_ = true;
  };
  auto session = std::make_shared<NEW_SESSION_Script>(std::move(socket), first_request_number, std::move(on_packet),
                                                      std::move(on_lost));
  // Runs before the lock is taken, since `OnRecvPacket` locks the same non-recursive mutex. Frames
  // may therefore be queued before `Session` returns the new session.
  session->OnReceive_Init();

  const std::lock_guard lock(mutex_);
  session_ = std::move(session);
}

std::shared_ptr<NEW_SESSION_Script> ServerLink::Session() const {
  const std::lock_guard lock(mutex_);
  return session_;
}

// A push evicts older pushes until it fits; a reply evicts nothing. With 1,000,000 bytes of pushes
// waiting, a push of 100,000 would pass 1,048,576, so the oldest go until at most 948,576 remain.
void ServerLink::OnRecvPacket(RecvPacket packet) {
  const std::lock_guard lock(mutex_);
  // `PopFront` measures the frame again, so the body's capacity must stay the same while it waits,
  // or the totals drift.
  const size_t footprint = Footprint(packet);
  const bool push = is_push_(packet);
  if (push) {
    // The player wants the latest lines, so the oldest pushes give way, and never a reply.
    while (!Receive_Queue.pushes.empty() &&
           (push_bytes_ + footprint > kMostWaitingBytes || waiting_bytes_ + footprint > 2 * kMostWaitingBytes)) {
      PopFront(Receive_Queue.pushes);
      CountDrop();
    }
  }
  // Still true for a push that is too large even with no other push waiting, and for any frame
  // that would take the total past 2,097,152 bytes.
  if ((push && push_bytes_ + footprint > kMostWaitingBytes) || waiting_bytes_ + footprint > 2 * kMostWaitingBytes) {
    return CountDrop();
  }
  waiting_bytes_ += footprint;
  if (push) push_bytes_ += footprint;
  (push ? Receive_Queue.pushes : Receive_Queue.replies).push_back({next_order_++, std::move(packet)});
}

void ServerLink::CountDrop() {
  // The count is never reset, so a link warns once, at its first drop.
  if (dropped_frames_++ == 0) Debug::LogWarning("The server sends faster than the game reads: frames are dropped");
}

// Each queue is in ascending order, so comparing the fronts is enough: a push numbered 7 yields to
// a reply numbered 5. Callers check `AnyWaiting` first, because with both empty this returns an
// empty queue.
std::deque<ServerLink::Waiting>& ServerLink::OldestQueue() {
  if (Receive_Queue.pushes.empty()) return Receive_Queue.replies;
  if (Receive_Queue.replies.empty()) return Receive_Queue.pushes;
  return Receive_Queue.pushes.front().order < Receive_Queue.replies.front().order ? Receive_Queue.pushes
                                                                                  : Receive_Queue.replies;
}

RecvPacket ServerLink::PopFront(std::deque<Waiting>& queue) {
  RecvPacket oldest = std::move(queue.front().packet);
  queue.pop_front();
  const size_t footprint = Footprint(oldest);
  waiting_bytes_ -= footprint;
  // The queue is recognised by its address, so callers must pass the member itself, not a copy.
  if (&queue == &Receive_Queue.pushes) push_bytes_ -= footprint;
  // A flood leaves the queue's blocks behind; an empty queue gives them back.
  if (queue.empty()) queue = {};
  return oldest;
}

size_t ServerLink::WaitingBytes() const {
  const std::lock_guard lock(mutex_);
  return waiting_bytes_;
}

int64_t ServerLink::DroppedFrames() const {
  const std::lock_guard lock(mutex_);
  return dropped_frames_;
}

std::optional<RecvPacket> ServerLink::TakeOldest() {
  const std::lock_guard lock(mutex_);
  if (!AnyWaiting()) return std::nullopt;
  return PopFront(OldestQueue());
}

// `take` runs under the lock and must not call the link's locking methods. The first refusal ends
// the loop, even if later frames would be accepted.
std::vector<RecvPacket> ServerLink::TakeWhile(const std::function<bool(const RecvPacket&)>& take) {
  const std::lock_guard lock(mutex_);
  std::vector<RecvPacket> taken;
  while (AnyWaiting() && take(OldestQueue().front().packet)) taken.push_back(PopFront(OldestQueue()));
  return taken;
}

void ServerLink::DropArrivals() {
  const std::lock_guard lock(mutex_);
  Receive_Queue.pushes = {};
  Receive_Queue.replies = {};
  waiting_bytes_ = push_bytes_ = 0;
}

}  // namespace protocol
