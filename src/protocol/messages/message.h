// What all messages share. On the wire a message is the array of its fields, so their order must never change.
#pragma once

#include "protocol/messages/ids.h"
#include "protocol/messages/records.h"

// Ties a request to its message number (`kId`) and its reply (`Reply`), which is declared before it.
#define GAME_REQUEST(Name)                        \
  static constexpr PacketId kId = PacketId::Name; \
  using Reply = Rsp##Name;

#define CHAT_REQUEST(Name)                                \
  static constexpr ChatPacketId kId = ChatPacketId::Name; \
  using Reply = Rsp##Name;

inline namespace ServerCore {

// The start of every reply.
struct RspError {
  ErrorCode Error = ErrorCode::Success;
  FIELDS(Error)
};

// The whole option list after a re-roll. Where the server sends none, the owner keeps the options it has.
using RerolledOptions = std::optional<std::vector<OptionEffect>>;

}  // namespace ServerCore
