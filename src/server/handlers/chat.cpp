// The chat service.

#include <algorithm>

#include "base/log.h"
#include "base/strings.h"
#include "foundation/tables/game_const.h"
#include "server/accounts/directory.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

using enum eChatServerType;

constexpr int kFirstChannel = 1;
// So many lines of the greatest length still fit one frame.
constexpr size_t kKeptLines = 30;

// The latest lines of one room, oldest first.
struct ChatLog {
  static constexpr char kKind[] = "chat";
  std::vector<RspChatRecv> lines;
  FIELDS(lines)
};

std::string NameOf(ChatRoom room) { return EnumName(room.server) + "/" + std::to_string(room.channel); }

std::optional<ChatRoom>& SeatOf(Session& session, eChatServerType server) {
  return server == CST_Guild ? session.guild_chat : session.basic_chat;
}

const Account& Speaker(Context& context, uint64_t account_id) {
  const Account* account = context.store.Read<Account>(account_id);
  Require(account != nullptr, ErrorCode::NeedLogin);
  Require(account->blocked_until <= context.now, ErrorCode::Blocked);
  return *account;
}

ChatRoom JoinedRoom(Context& context, eChatServerType server) {
  const std::optional<ChatRoom> room = SeatOf(context.session, server);
  Require(room && room->server == server, ErrorCode::FailedEnterChannel);
  Require(server != CST_Guild || Speaker(context, context.session.account_id).guild_id == room->channel,
          ErrorCode::FailedEnterChannel);
  return *room;
}

// A chat login carries no credential, so it is believed only of an account that is logged in to the game.
RspChatLogin Handle(Context& context, const ReqChatLogin& request) {
  const auto plays = [&](const Session* other) {
    return other->service == Service::Game && other->account_id == request.AccId;
  };
  Require(request.AccId != 0 && std::ranges::any_of(context.sessions, plays), ErrorCode::NeedLogin);
  Require(request.Server != CST_None && IsEnumMember(request.Server));
  const int guild_id = Speaker(context, request.AccId).guild_id;
  const bool for_guild = request.Server == CST_Guild;
  Require(!for_guild || (guild_id != 0 && guild_id == request.GuildId), ErrorCode::FailedEnterChannel);

  if (context.session.account_id != request.AccId) context.session = {Service::Chat, request.AccId};
  const ChatRoom room{request.Server, for_guild ? guild_id : kFirstChannel};
  SeatOf(context.session, request.Server) = room;
  return {{}, room.channel};
}

RspChatLogout Handle(Context& context, const ReqChatLogout& request) {
  SeatOf(context.session, request.Server).reset();
  return {};
}

RspChatPing Handle(Context&, const ReqChatPing& request) { return {{}, request.tick}; }

RspChatSend Handle(Context& context, const ReqChatSend& request) {
  const ChatRoom room = JoinedRoom(context, request.Server);
  Require(!request.Message.empty() && Utf16Length(request.Message) < GameConst::CHATTING_MAX_TEXT_COUNT,
          ErrorCode::FailedSendChat);
  const uint64_t speaker = Speaker(context, context.session.account_id).id;
  const RspChatRecv line{{},      room.server, kGameChannel,   room.channel, context.store.NextNumber("chat"),
                         speaker, context.now, request.Message};

  std::vector<RspChatRecv>& lines = context.store.EditOrCreate<ChatLog>(NameOf(room)).lines;
  lines.push_back(line);
  if (lines.size() > kKeptLines) lines.erase(lines.begin());
  context.pushes.push_back(
      Push::ChatLine(line, [room](const Session& to) { return to.basic_chat == room || to.guild_chat == room; }));
  return {};
}

RspGetRecentChat Handle(Context& context, const ReqGetRecentChat& request) {
  const ChatLog* log = context.store.Read<ChatLog>(NameOf(JoinedRoom(context, request.Server)));
  return {{}, log ? log->lines : std::vector<RspChatRecv>{}};
}

RspMoveChannel Handle(Context& context, const ReqMoveChannel& request) {
  Require(context.session.basic_chat && request.ChannelId >= kFirstChannel &&
              request.ChannelId <= GameConst::CHAT_CHANNEL_COUNT,
          ErrorCode::FailedEnterChannel);
  context.session.basic_chat->channel = request.ChannelId;
  return {};
}

RspChatReport Handle(Context& context, const ReqChatReport& request) {
  LogWarning("Server: account " + std::to_string(context.session.account_id) + " reports chat line " +
             std::to_string(request.ChatData.ChatId));
  return {};
}

}  // namespace

void AddChatHandlers(Router& router) {
  router.Add<ReqChatLogin>(Handle, Access::Anyone);
  router.Add<ReqChatPing>(Handle, Access::Anyone);
  router.Add<ReqChatLogout>(Handle);
  router.Add<ReqChatSend>(Handle);
  router.Add<ReqGetRecentChat>(Handle);
  router.Add<ReqMoveChannel>(Handle);
  router.Add<ReqChatReport>(Handle);
}

}  // namespace server
