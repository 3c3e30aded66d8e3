#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/random.h"
#include "foundation/tables/data_tables.h"
#include "protocol/messages/account.h"
#include "protocol/messages/chat.h"
#include "protocol/packet.h"
#include "rules/account.h"
#include "rules/request.h"
#include "server/account.h"
#include "server/conditions.h"
#include "server/rate_limit.h"
#include "server/storage/store.h"

namespace server {

enum class Service { Game, Chat };

struct ChatRoom {
  eChatServerType server{};
  int channel = 0;  // in the guild chat, the guild

  bool operator==(const ChatRoom&) const = default;
};

// What the server knows of one connection.
struct Session {
  Service service{};
  uint64_t account_id = 0;  // 0 until a login has succeeded
  uint64_t login_number = 0;
  // Given to a game session at its login, and shown by the chat logins of its player. Kept nowhere else.
  std::string chat_ticket{};
  bool entered = false;
  int android_step = 0;  // the step that the android run under way has reached
  // The chats joined on a chat connection.
  std::optional<ChatRoom> basic_chat{};
  std::optional<ChatRoom> guild_chat{};
  std::string address{};  // of the peer
};

using SessionFilter = std::function<bool(const Session&)>;

// Thrown by a handler to answer with an error code. All that the request changed is undone.
struct Refusal {
  ErrorCode code;
};

inline void Require(bool condition, ErrorCode otherwise = ErrorCode::InvalidRequest) {
  if (!condition) throw Refusal{otherwise};
}

// For the verdict of a request's rule.
inline void Require(ErrorCode verdict) {
  if (verdict != ErrorCode::Success) throw Refusal{verdict};
}

// A frame that answers no request, and the connections it is for.
struct Push {
  static Push Notice(const RspNoticeMessage& notice, SessionFilter to) {
    return {Service::Game, std::move(to), Packet::MakePacket({static_cast<int>(PacketId::NoticeMessage), 0}, notice)};
  }
  static Push ChatLine(const RspChatRecv& line, SessionFilter to) {
    return {Service::Chat, std::move(to), Packet::MakePacket({static_cast<int>(ChatPacketId::ChatRecv), 0}, line)};
  }

  Service service;
  SessionFilter to;
  std::vector<uint8_t> frame;
};

// What a handler works with. Its changes to the store and the session, and its pushes, take effect only
// if it answers with Success.
struct Context {
  // The account that is logged in on this connection, to be changed in place.
  Account& account();
  // Its snapshot as the shared rules take it. Once this has been called, change the snapshot only through it.
  rules::Account& player();
  // Rechecks the quests, as the client does after every action, puts the player back into its record, and publishes
  // the combat power that it now has.
  void Finish();
  // What the rules of the requests read beside the account.
  rules::Asking asking();

  Store& store;
  Session session;
  const Conditions& conditions;
  const DateTime now;  // UTC+9
  Random& random;
  Limits& limits;
  const std::vector<const Session*> sessions;  // of every open connection
  std::vector<Push> pushes;                    // sent after the reply
  const DataTables& tables = DataTables::BuiltIn();
  std::optional<rules::Account> loaded_player{};
};

}  // namespace server
