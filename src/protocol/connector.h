#pragma once

#include <memory>
#include <string>

#include "base/named_enum.h"
#include "protocol/server_link.h"

NAMED_ENUM(SERVER_KIND, GAME = 0, CHAT = 1)

namespace protocol {
// What each server sends unasked: the game server's notices, whatever request number they carry, and the chat
// server's lines, which carry number 0. The game server numbers its replies from 0.
bool IsGamePush(const RecvPacket& packet);
bool IsChatPush(const RecvPacket& packet);
}  // namespace protocol

// Knows where the two servers are and opens connections to them. It never retries.
class NEW_NETWORK_Script {
 public:
  static NEW_NETWORK_Script& Instance();

  // Starts an attempt, which clears the link's `isConnecting` however it ends. Features connect through the
  // dispatchers, which guard against a second attempt.
  void Server_Connect(SERVER_KIND Server_Kind);

  // Ends the current session of that server, if there is one.
  void Server_Disconnect(SERVER_KIND Server_Kind);

  // Tells the login state, or the chat, of a session that has ended since the last call.
  void ReportLoss(SERVER_KIND Server_Kind);

  // Null before the first connection; afterwards the latest session, connected or not.
  std::shared_ptr<NEW_SESSION_Script> Game_Session_Sript() const { return game_->Session(); }
  std::shared_ptr<NEW_SESSION_Script> Chat_Session_Sript() const { return chat_->Session(); }

  protocol::ServerLink& Link(SERVER_KIND kind) const { return kind == SERVER_KIND::GAME ? *game_ : *chat_; }

  std::string Game_Server_IP;
  int Game_Server_Port = 0;
  std::string Chat_Server_IP;
  int Chat_Server_Port = 0;

 private:
  const std::shared_ptr<protocol::ServerLink> game_ = std::make_shared<protocol::ServerLink>(&protocol::IsGamePush);
  const std::shared_ptr<protocol::ServerLink> chat_ = std::make_shared<protocol::ServerLink>(&protocol::IsChatPush);
};
