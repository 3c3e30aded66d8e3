// Turning a reply frame into a typed call.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/ref.h"
#include "protocol/messages/message.h"
#include "protocol/packet.h"

// Gets the whole reply frame, on the main thread.
using Delegate_RecvPacket = std::function<void(const RecvPacket&)>;

namespace protocol {

// The member name of a game or chat message number, or its digits.
std::string PacketName(int pid);

// Reads a reply into `fields`, of which `reply` is the start, and writes the reply log line.
// False when the body does not fit, or holds what no sound server would send (see protocol/reply_checks.h).
bool DecodeReply(const RecvPacket& packet, FieldRef fields, RspError& reply);

// The reply in a frame. A body that cannot be read or trusted gives a blank reply with `ReplyUnreadable`, so that
// whoever waits for it takes the same way out as after a refusal.
template <std::derived_from<RspError> Reply>
Reply ReadReply(const RecvPacket& packet) {
  if (Reply reply; DecodeReply(packet, FieldRef::Of(reply), reply)) return reply;
  Reply failed;
  failed.Error = ErrorCode::ReplyUnreadable;
  return failed;
}

// Tells the account layer whether the reply in `packet` could be read, before its handler runs.
void TellAnswered(const RecvPacket& packet, ErrorCode error);

// A frame callback that hands the decoded reply to `handler`. Every reply is told of first, so that one that cannot
// be read is noticed, and what was changed ahead of it put back, in one place whoever waits for it.
template <class Reply, class Handler>
Delegate_RecvPacket OnReply(Handler handler) {
  return [handler = std::move(handler)](const RecvPacket& packet) mutable {
    Reply reply = ReadReply<Reply>(packet);
    TellAnswered(packet, reply.Error);
    handler(reply);
  };
}

// Drops the reply once `owner` is gone.
Delegate_RecvPacket WhileAlive(Lifetime owner, Delegate_RecvPacket callback);

// Opens the error notice for any code but `Success`, and `ReplyUnreadable`, whose notice opened as the reply came.
void ShowRefusal(const RspError& reply);

}  // namespace protocol
