// The chat service.

#include <algorithm>

#include "account/chat/chat_line.h"
#include "base/log.h"
#include "base/strings.h"
#include "foundation/tables/game_const.h"
#include "rules/lookup.h"
#include "rules/names.h"
#include "server/accounts/directory.h"
#include "server/accounts/player.h"
#include "server/accounts/profiles.h"
#include "server/chat_ticket.h"
#include "server/handlers/handlers.h"
#include "server/play/days.h"
#include "server/play/guilds.h"

namespace server {
namespace {

using enum eChatServerType;

// Basic channels are numbered from here up to CHAT_CHANNEL_COUNT. A login to any server but the
// guild one starts in this channel.
constexpr int kFirstChannel = 1;
// What a player shows who has mounted nothing.
constexpr eItemType kBasicProfile = eItemType::IT_ProfileItemBase;
constexpr eItemType kBasicFrame = eItemType::IT_ProfileFrame_Bronze;
constexpr eItemType kBasicTitle = eItemType::IT_TitleItem_Beginner;
// So many lines of the greatest length still fit one frame.
constexpr size_t kKeptLines = 30;

// The latest lines of one room, oldest first.
struct ChatLog {
  static constexpr char kKind[] = "chat";
  std::vector<RspChatRecv> lines;
  FIELDS(lines)
};

// The server is part of the key, so the log of guild 7 and that of channel 7 on another server
// stay apart.
std::string NameOf(ChatRoom room) { return EnumName(room.server) + "/" + std::to_string(room.channel); }

// A session has one seat for the guild and one shared by all other servers, so joining a second of
// those replaces the first. The reference lets callers fill or empty the seat in place.
std::optional<ChatRoom>& SeatOf(Session& session, eChatServerType server) {
  return server == CST_Guild ? session.guild_chat : session.basic_chat;
}

const Account& Speaker(Context& context, uint64_t account_id) {
  const Account* account = context.store.Read<Account>(account_id);
  Require(account != nullptr, ErrorCode::NeedLogin);
  // A block ends at the very moment it names: an account blocked until now may speak again.
  Require(account->blocked_until <= context.now, ErrorCode::Blocked);
  return *account;
}

// The seat alone is not enough. Basic servers share a seat, so the server must match, and the
// guild is compared with the account on each call because a player may have left it since the chat
// login.
ChatRoom JoinedRoom(Context& context, eChatServerType server) {
  const std::optional<ChatRoom> room = SeatOf(context.session, server);
  Require(room && room->server == server, ErrorCode::FailedEnterChannel);
  Require(server != CST_Guild || Speaker(context, context.session.account_id).guild_id == room->channel,
          ErrorCode::FailedEnterChannel);
  return *room;
}

// A chat login speaks for a player only with the ticket of that player's live game session. The refusal is one that
// the client tries again after a while, by when a game session that has just been renewed has given it the new one.
RspChatLogin Handle(Context& context, const ReqChatLogin& request) {
  const Account* account = request.AccId != 0 ? context.store.Read<Account>(request.AccId) : nullptr;
  Require(account != nullptr, ErrorCode::NeedLogin);
  const auto holds_ticket = [&](const Session* other) {
    // The login number must equal the account's current one, so a game session left from an
    // earlier login no longer vouches for the player, even if its ticket matches.
    return other->service == Service::Game && other->account_id == request.AccId &&
           other->login_number == account->login_number && IsSameTicket(other->chat_ticket, request.ChatTicket);
  };
  Require(std::ranges::any_of(context.sessions, holds_ticket), ErrorCode::NeedLogin);
  // This adds the check for a block, made only once the ticket has been proved.
  const Account& speaker = Speaker(context, request.AccId);
  Require(request.Server != CST_None && IsEnumMember(request.Server));
  const int guild_id = speaker.guild_id;
  const bool for_guild = request.Server == CST_Guild;
  // Guild 0 means no guild. The client's guild must also agree with the account's, so a client
  // with an outdated guild is refused and not seated in another room.
  Require(!for_guild || (guild_id != 0 && guild_id == request.GuildId), ErrorCode::FailedEnterChannel);

  // A second login of the same account keeps the session, so its guild and basic seats can both be
  // filled. A login for another account starts the session anew, which drops the seats of the
  // former one.
  if (context.session.account_id != request.AccId) {
    context.session = {.service = Service::Chat, .account_id = request.AccId};
  }
  const ChatRoom room{request.Server, for_guild ? guild_id : kFirstChannel};
  SeatOf(context.session, request.Server) = room;
  return {{}, room.channel};
}

// Falls back to the basic item when the slot yields no row. The result is still null if the tables
// lack that one too, so callers test it.
const cItem* Worn(const DataTables& tables, const rules::Account& player, eEquipmentSlotType slot, eItemType basic) {
  const cItem* row = rules::ItemRow(tables, player.Equipped(slot));
  return row ? row : rules::ItemRow(tables, basic);
}

// A line's text names its speaker as the sending client wrote it; all but the words are written again from the
// server's own records, so that nobody speaks as another, and the words lose whatever could break the line, sound, or
// turn the text around them.
std::optional<std::string> InTheSpeakersName(Context& context, const Account& speaker, const std::string& text) {
  std::optional<ChatPlayerData> line = ChatPlayerData::DeSerialize(text);
  if (!line) return std::nullopt;
  const rules::Account player = PlayerOf(speaker);
  const cItem* image = Worn(context.tables, player, eEquipmentSlotType::EST_ProfileItem, kBasicProfile);
  const cItem* frame = Worn(context.tables, player, eEquipmentSlotType::EST_ProfileFrameItem, kBasicFrame);
  const cItem* title = Worn(context.tables, player, eEquipmentSlotType::EST_TitleItem, kBasicTitle);
  line->profileIdx = image ? image->ItemImg : "";
  line->profileRarity = image ? image->ItemBackGroundColorCode : "";
  line->frameIdx = frame ? frame->ItemImg : "";
  line->title = title ? title->ItemName : 0;
  line->mainRanking = StageRankOf(context.store, speaker.id);
  line->pvpRanking = ArenaRankOf(context.store, speaker.id, ArenaSeason(context.now));
  line->message = rules::PlayerText(line->message);
  // Tested after the cleaning, which can leave nothing of a message that had text. The sender then
  // gets FailedSendChat.
  if (line->message.empty()) return std::nullopt;
  line->nickName = speaker.nickname;
  // Both guild fields go back to their defaults first. Otherwise a speaker with no guild, or whose
  // guild or mark is not found, would keep what the client wrote there.
  line->guildName = ChatPlayerData{}.guildName;
  line->guildIdx = ChatPlayerData{}.guildIdx;
  if (const StoredGuild* guild = speaker.guild_id != 0 ? context.store.Read<StoredGuild>(speaker.guild_id) : nullptr) {
    line->guildName = guild->info.GuildName;
    const auto& marks = context.tables.GuildSystemTable.Guild_Mark;
    if (const cGuild_Mark* mark = marks.Find(&cGuild_Mark::GuildMarkName, guild->info.Mark)) {
      line->guildIdx = mark->GuildMarkimage;
    }
  }
  return line->Serialize();
}

// Empties one seat only; the session and its other seat stay.
RspChatLogout Handle(Context& context, const ReqChatLogout& request) {
  SeatOf(context.session, request.Server).reset();
  return {};
}

RspChatPing Handle(Context&, const ReqChatPing& request) { return {{}, request.tick}; }

RspChatSend Handle(Context& context, const ReqChatSend& request) {
  const ChatRoom room = JoinedRoom(context, request.Server);
  // The limit applies to the whole serialized text, speaker's fields included, and a text of
  // exactly CHATTING_MAX_TEXT_COUNT units is already refused.
  Require(!request.Message.empty() && Utf16Length(request.Message) < GameConst::CHATTING_MAX_TEXT_COUNT,
          ErrorCode::FailedSendChat);
  const Account& speaker = Speaker(context, context.session.account_id);
  // The limit is kept by account, so guild and basic lines count together. Lines refused above
  // never reach it, while one that turns out empty below has already been counted.
  Require(context.limits.chat_lines.Take(std::to_string(speaker.id), context.now), ErrorCode::Restriction);
  const std::optional<std::string> text = InTheSpeakersName(context, speaker, request.Message);
  Require(text.has_value(), ErrorCode::FailedSendChat);
  // Every room takes its line numbers from the one "chat" sequence.
  const RspChatRecv line{{},         room.server, kGameChannel, room.channel, context.store.NextNumber("chat"),
                         speaker.id, context.now, *text};

  std::vector<RspChatRecv>& lines = context.store.EditOrCreate<ChatLog>(NameOf(room)).lines;
  lines.push_back(line);
  // Each call adds one line, so removing one is enough: the 31st line pushes out the oldest and 30
  // remain.
  if (lines.size() > kKeptLines) lines.erase(lines.begin());
  // The filter holds its own copy of the room, as the push outlives this call. It matches either
  // seat, and an empty seat equals no room.
  context.pushes.push_back(
      Push::ChatLine(line, [room](const Session& to) { return to.basic_chat == room || to.guild_chat == room; }));
  return {};
}

// Reading does not create a log, so a room where nobody has spoken gives an empty list.
RspGetRecentChat Handle(Context& context, const ReqGetRecentChat& request) {
  const ChatLog* log = context.store.Read<ChatLog>(NameOf(JoinedRoom(context, request.Server)));
  return {{}, log ? log->lines : std::vector<RspChatRecv>{}};
}

RspMoveChannel Handle(Context& context, const ReqMoveChannel& request) {
  // Both ends of the range are allowed. The seat is tested first because the line below
  // dereferences it; the guild seat has no channels to move between.
  Require(context.session.basic_chat && request.ChannelId >= kFirstChannel &&
              request.ChannelId <= GameConst::CHAT_CHANNEL_COUNT,
          ErrorCode::FailedEnterChannel);
  context.session.basic_chat->channel = request.ChannelId;
  return {};
}

// A report leaves only this warning in the log. The line's number is the client's own and is not
// looked up.
RspChatReport Handle(Context& context, const ReqChatReport& request) {
  LogWarning("Server: account " + std::to_string(context.session.account_id) + " reports chat line " +
             std::to_string(request.ChatData.ChatId));
  return {};
}

}  // namespace

void AddChatHandlers(Router& router) {
  // Login is open to anyone because it is what gives the session its account.
  router.Add<ReqChatLogin>(Handle, Access::Anyone);
  router.Add<ReqChatPing>(Handle, Access::Anyone);
  router.Add<ReqChatLogout>(Handle);
  router.Add<ReqChatSend>(Handle);
  router.Add<ReqGetRecentChat>(Handle);
  router.Add<ReqMoveChannel>(Handle);
  router.Add<ReqChatReport>(Handle);
}

}  // namespace server
