// The messages of the chat server.
#pragma once

#include "protocol/messages/message.h"

inline namespace ServerCore {

struct RspChatLogin : RspError {
  int ChannelId{};
  FIELDS_AFTER(RspError, ChannelId)
};

struct ReqChatLogin {
  CHAT_REQUEST(ChatLogin)
  eChatServerType Server{};
  uint64_t AccId{};
  int GameChannelId{};
  int GuildId{};
  std::string ChatTicket{};  // of the game login, which proves that the player of `AccId` asks
  FIELDS(Server, AccId, GameChannelId, GuildId, ChatTicket)
};

struct RspChatLogout : RspError {};

struct ReqChatLogout {
  CHAT_REQUEST(ChatLogout)
  eChatServerType Server{};
  FIELDS(Server)
};

struct RspChatPing : RspError {
  int64_t tick{};
  FIELDS_AFTER(RspError, tick)
};

struct ReqChatPing {
  CHAT_REQUEST(ChatPing)
  int64_t tick{};
  FIELDS(tick)
};

struct RspChatSend : RspError {};

struct ReqChatSend {
  CHAT_REQUEST(ChatSend)
  eChatServerType Server{};
  std::string Message{};
  FIELDS(Server, Message)
};

// A chat line: pushed with request number 0, and also listed and reported as a record.
struct RspChatRecv : RspError {
  eChatServerType Server{};
  int GameChannelId{};
  int ChannelId{};
  uint64_t ChatId{};
  uint64_t AccId{};
  DateTime RecTime{};
  std::string Message{};
  FIELDS_AFTER(RspError, Server, GameChannelId, ChannelId, ChatId, AccId, RecTime, Message)
};

struct RspGetRecentChat : RspError {
  std::vector<RspChatRecv> Recent{};
  FIELDS_AFTER(RspError, Recent)
};

struct ReqGetRecentChat {
  CHAT_REQUEST(GetRecentChat)
  eChatServerType Server{};
  FIELDS(Server)
};

struct RspMoveChannel : RspError {};

struct ReqMoveChannel {
  CHAT_REQUEST(MoveChannel)
  int ChannelId{};
  FIELDS(ChannelId)
};

struct RspChatReport : RspError {};

struct ReqChatReport {
  CHAT_REQUEST(ChatReport)
  RspChatRecv ChatData{};
  FIELDS(ChatData)
};

}  // namespace ServerCore
