#include "protocol/server_link.h"

#include <utility>

namespace protocol {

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
  Receive_Queue.push_back(std::move(packet));
  any_new_ = true;
}

ServerLink::Arrivals ServerLink::TakeArrivals() {
  const std::lock_guard lock(mutex_);
  Arrivals arrivals;
  arrivals.any_new = std::exchange(any_new_, false);
  if (!Receive_Queue.empty()) {
    arrivals.oldest = std::move(Receive_Queue.front());
    Receive_Queue.pop_front();
  }
  return arrivals;
}

std::vector<RecvPacket> ServerLink::TakeWhile(const std::function<bool(const RecvPacket&)>& take) {
  const std::lock_guard lock(mutex_);
  std::vector<RecvPacket> taken;
  while (!Receive_Queue.empty() && take(Receive_Queue.front())) {
    taken.push_back(std::move(Receive_Queue.front()));
    Receive_Queue.pop_front();
  }
  return taken;
}

void ServerLink::DropArrivals() {
  const std::lock_guard lock(mutex_);
  Receive_Queue.clear();
}

}  // namespace protocol
