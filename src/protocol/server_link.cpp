#include "protocol/server_link.h"

#include <utility>

#include "foundation/debug.h"

namespace protocol {

namespace {

// What a waiting frame costs, with its bookkeeping.
size_t Footprint(const RecvPacket& packet) { return sizeof(RecvPacket) + packet.Body.capacity(); }

bool IsPush(const RecvPacket& packet) { return packet.Header.tid == 0; }

}  // namespace

void ServerLink::Open(std::shared_ptr<platform::TcpSocket> socket, int first_request_number) {
  auto on_packet = [weak = weak_from_this()](RecvPacket packet) {
    if (const auto link = weak.lock()) link->OnRecvPacket(std::move(packet));
  };
  auto on_lost = [weak = weak_from_this()] {
    if (const auto link = weak.lock()) link->lost_ = true;
  };
  auto session = std::make_shared<NEW_SESSION_Script>(std::move(socket), first_request_number, std::move(on_packet),
                                                      std::move(on_lost));
  session->OnReceive_Init();

  const std::lock_guard lock(mutex_);
  session_ = std::move(session);
}

std::shared_ptr<NEW_SESSION_Script> ServerLink::Session() const {
  const std::lock_guard lock(mutex_);
  return session_;
}

void ServerLink::OnRecvPacket(RecvPacket packet) {
  const std::lock_guard lock(mutex_);
  const size_t room = IsPush(packet) ? kMostWaitingBytes : 2 * kMostWaitingBytes;
  const size_t footprint = Footprint(packet);
  if (waiting_bytes_ + footprint > room) {
    if (dropped_frames_++ == 0) Debug::LogWarning("The server sends faster than the game reads: frames are dropped");
    return;
  }
  waiting_bytes_ += footprint;
  Receive_Queue.push_back(std::move(packet));
  any_new_ = true;
}

RecvPacket ServerLink::PopOldest() {
  RecvPacket oldest = std::move(Receive_Queue.front());
  Receive_Queue.pop_front();
  waiting_bytes_ -= Footprint(oldest);
  // A flood leaves the queue's blocks behind; an empty queue gives them back.
  if (Receive_Queue.empty()) Receive_Queue = {};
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

ServerLink::Arrivals ServerLink::TakeArrivals() {
  const std::lock_guard lock(mutex_);
  Arrivals arrivals;
  arrivals.any_new = std::exchange(any_new_, false);
  if (!Receive_Queue.empty()) arrivals.oldest = PopOldest();
  return arrivals;
}

std::vector<RecvPacket> ServerLink::TakeWhile(const std::function<bool(const RecvPacket&)>& take) {
  const std::lock_guard lock(mutex_);
  std::vector<RecvPacket> taken;
  while (!Receive_Queue.empty() && take(Receive_Queue.front())) taken.push_back(PopOldest());
  return taken;
}

void ServerLink::DropArrivals() {
  const std::lock_guard lock(mutex_);
  Receive_Queue = {};
  waiting_bytes_ = 0;
}

}  // namespace protocol
