#include "protocol/chat_network.h"

#include "base/log.h"
#include "protocol/hooks.h"
#include "protocol/messages/chat.h"

namespace {

constexpr int kPushedLineNumber = 0;

}  // namespace

NEW_CHAT_NETWORK_Script& NEW_CHAT_NETWORK_Script::Instance() {
  return *EnsureInstance<NEW_CHAT_NETWORK_Script>("NEW_CHAT_NETWORK_Script");
}

void NEW_CHAT_NETWORK_Script::Receive_Queue_Operation() {
  const auto arrivals = Link().TakeArrivals();
  if (arrivals.oldest) Guarded("a frame of the chat server", [&] { Receive_Packet(*arrivals.oldest); });
}

void NEW_CHAT_NETWORK_Script::Receive_Packet(const RecvPacket& packet) {
  if (packet.Header.tid == kPushedLineNumber) {
    protocol::hooks::chat::Recv_Chat(FromMessagePack<RspChatRecv>(packet.Body));
  } else {
    Delegate_RecvPacket_Call(packet);
  }
}
