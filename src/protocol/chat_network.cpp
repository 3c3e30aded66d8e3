#include "protocol/chat_network.h"

#include <chrono>

#include "base/log.h"
#include "protocol/hooks.h"
#include "protocol/messages/chat.h"
#include "protocol/reply.h"

namespace {

constexpr std::chrono::microseconds kFrameShare{2000};

}  // namespace

NEW_CHAT_NETWORK_Script& NEW_CHAT_NETWORK_Script::Instance() {
  return *EnsureInstance<NEW_CHAT_NETWORK_Script>("NEW_CHAT_NETWORK_Script");
}

// Chat does not wait for its replies, so many lines may come together: as many are handled in a frame as fit its
// share of the frame's time, and at least one.
void NEW_CHAT_NETWORK_Script::Receive_Queue_Operation() {
  const auto until = std::chrono::steady_clock::now() + kFrameShare;
  do {
    const auto oldest = Link().TakeOldest();
    if (!oldest) return;
    Guarded("a frame of the chat server", [&] { Receive_Packet(*oldest); });
  } while (std::chrono::steady_clock::now() < until);
}

void NEW_CHAT_NETWORK_Script::Receive_Packet(const RecvPacket& packet) {
  if (protocol::IsChatPush(packet)) {
    // A pushed line that cannot be read or trusted is left out.
    const auto line = protocol::ReadReply<RspChatRecv>(packet);
    if (line.Error != ErrorCode::ReplyUnreadable) protocol::hooks::chat::Recv_Chat(line);
  } else {
    Delegate_RecvPacket_Call(packet);
  }
}
