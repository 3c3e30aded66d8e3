/*
 * Queues numbered requests, sends the oldest on demand and matches replies to callbacks by request
 * number. Each frame reports a loss, then receives, then sends, so a reply can release the next
 * game request within the same frame.
 */
#include "protocol/dispatcher.h"

#include "foundation/debug.h"

namespace protocol {

void Dispatcher::Server_Connect() {
  if (Link().isConnecting.exchange(true)) return;
  Init();
  NEW_NETWORK_Script::Instance().Server_Connect(kind_);
}

CONNECT_STATE Dispatcher::Connect_State() const {
  const auto session = Link().Session();
  return session ? session->Connect_State() : CONNECT_STATE::DISCONNECT;
}

void Dispatcher::OnUpdate() {
  NEW_NETWORK_Script::Instance().ReportLoss(kind_);
  Receive_Queue_Operation();
  Send_Queue_Operation();
}

// Request numbers start over with a new connection, so an old callback left here could be given
// the reply to a new request.
void Dispatcher::Init() {
  Send_Queue.clear();
  RecvPacket_Dic.clear();
  Link().DropArrivals();
}

std::optional<int> Dispatcher::Send_Queue_Add(int pid, std::span<const uint8_t> body, Delegate_RecvPacket callback) {
  const auto session = Link().Session();
  if (!session) {
    Debug::LogErrorFormat("{0} was dropped: the {1} server has never been connected", PacketName(pid), kind_);
    return std::nullopt;
  }
  const int tid = session->TCP_ID();
  Send_Queue.push_back({pid, tid, Packet::Frame({.pid = pid, .tid = tid}, body), std::move(callback)});
  session->TCP_ID_Add();
  return tid;
}

std::optional<PacketHeader> Dispatcher::SendOldest() {
  if (Send_Queue.empty()) return std::nullopt;
  SEND_QUEUE_DATA request = std::move(Send_Queue.front());
  Send_Queue.pop_front();

  const auto session = Link().Session();
  // The session is not null: Send_Queue_Add queues nothing without one, and a link keeps its
  // latest session.
  if (session->Connect_State() == CONNECT_STATE::CONNECT) {
    session->RegSend(PacketName(request.Packet_ID), request.TCP_ID, std::move(request.Send_Data));
  }
  if (request.RecvPacket_Del) RecvPacket_Dic.try_emplace(request.TCP_ID, std::move(request.RecvPacket_Del));
  return PacketHeader{.pid = request.Packet_ID, .tid = request.TCP_ID};
}

void Dispatcher::Delegate_RecvPacket_Call(const RecvPacket& packet) {
  // The entry leaves the map before its callback runs, so the callback may itself cause Init to
  // clear the map.
  if (const auto entry = RecvPacket_Dic.extract(packet.Header.tid)) entry.mapped()(packet);
}

}  // namespace protocol
