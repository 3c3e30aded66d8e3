// The chat client's connection, logins and channels.
#include "account/chat/chat_server.h"

#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "platform/services.h"
#include "protocol/chat_network.h"
#include "protocol/hooks.h"

using namespace account;
using enum ServerLoginState;

namespace {

constexpr float kReconnectSeconds = 60;
constexpr double kLoginRetrySeconds = 5;
constexpr TextKey kCannotMove{"ERROR", 15};

NEW_CHAT_NETWORK_Script& Chat() { return NEW_CHAT_NETWORK_Script::Instance(); }

eChatServerType ServerOfLanguage() {
  const bool korean = SaveData_Script::Save_Data().Language_Index == DeviceLanguage::Korean;
  return korean ? eChatServerType::CST_Korea : eChatServerType::CST_Global;
}

}  // namespace

REGISTER_COMPONENT(ChatServer);

ChatServer& ChatServer::Instance() { return *EnsureInstance<ChatServer>("ChatServer"); }

void ChatServer::OnCreate() {
  // An instance that fails the claim binds no hooks, so it gets no chat through them.
  if (!ClaimInstance(this)) return;
  protocol::hooks::chat::Recv_Chat.Bind(this, &ChatServer::Recv_Chat);
  protocol::hooks::chat::DisConnect.Bind(this, &ChatServer::DisConnect);
}

// Drops the registered views along with the lines, so views have to be added after this call.
void ChatServer::Init() {
  chating.Clear();
  chatUI = nullptr;
  chatUpdate = nullptr;
  lobbyChatUI = nullptr;
  normalChat = {};
  guildChat = {};
  curServer = basicChatServer = ServerOfLanguage();
}

void ChatServer::OnUpdate() {
  // Both timers below run on the connected side only, and the reconnect timer only while the
  // connection is down.
  if (Chat().IsConnect()) {
    KeepAlive();
    AgeAbuseRecord();
  } else if (isTryConnect) {
    Reconnect();
  }
}

void ChatServer::KeepAlive() {
  for (const bool isGuild : {false, true}) {
    // This runs on each connected update. SendLogin itself ignores a chat that is not
    // Disconnected, so the flag can stay set and bring the login back after a lost connection.
    if (Record(isGuild).isCanLogin && Clock::RealNow() >= Record(isGuild).next_login) SendLogin(isGuild);
  }
  pingTime += Clock::RealDelta();
  if (pingTime <= HEART_TIME) return;
  pingTime = 0;
  Chat().Send(ReqChatPing{}, this, IgnoreReply);
}

void ChatServer::Reconnect() {
  serverReconnectTime += Clock::RealDelta();
  // The timer is not reset while the device is offline, so once the wait is over the first update
  // with a network connects at once.
  if (serverReconnectTime <= kReconnectSeconds || !platform::Services::Current().device.reachable) return;
  serverReconnectTime = 0;
  Chat().Server_Connect();
}

// Leaves isCanLogin alone, so KeepAlive logs both chats in again when the connection returns. The
// report flag is cleared here because a set flag makes ReportChating refuse every further report.
void ChatServer::DisConnect() {
  normalChat.loginState = guildChat.loginState = Disconnected;
  isDelay = false;
}

bool ChatServer::CheckServer(bool isGuild) {
  if (Chat().IsConnect()) return Record(isGuild).loginState == Connected;
  // The call that asks for the connection still answers false; callers have to try again later.
  Chat().Server_Connect();
  return false;
}

void ChatServer::SendLogin(bool isGuild) {
  const GuildDataModel& guild = GuildDataModel::instance();
  Data& record = Record(isGuild);
  if (record.loginState != Disconnected || !Server_Data_Info_Script::instance().isLogined) return;
  if (isGuild && !Store().isGuild) return;
  // Set even while the connection is down, so that the login follows once it is up.
  record.isCanLogin = true;
  if (!Chat().IsConnect()) return;

  // Ready marks a login under way and keeps KeepAlive from sending a second one before the reply.
  record.loginState = Ready;
  // Must come before the request is built, since ServerOf reads this value for the normal chat.
  if (basicChatServer == eChatServerType::CST_None) basicChatServer = ServerOfLanguage();
  const ReqChatLogin request{.Server = ServerOf(isGuild),
                             .AccId = Store().AccId,
                             .GameChannelId = isGuild ? 0 : Store().gameChannel,
                             .GuildId = isGuild ? guild.info->GuildId : 0,
                             .ChatTicket = Store().chatTicket};
  Chat().Send(request, this, [this, isGuild](const RspChatLogin& reply) { RecvChatLogin(isGuild, reply); });
}

void ChatServer::RecvChatLogin(bool isGuild, const RspChatLogin& reply) {
  using enum ErrorCode;
  Data& record = Record(isGuild);
  if (Succeeded(reply)) {
    record.id = reply.ChannelId;
    // Has to be set before the recent lines are requested, because ReqChatingList gives up unless
    // CheckServer finds the chat Connected.
    record.loginState = Connected;
    ReqChatingList(isGuild);
  } else {
    const bool for_good = reply.Error == Blocked || reply.Error == Expired || reply.Error == FatalError;
    // Stop ends the retries, as SendLogin acts only on Disconnected. Any other refusal is tried
    // again: one received at second 100 leads to a new login from second 105.
    record.loginState = for_good ? Stop : Disconnected;
    record.next_login = Clock::RealNow() + kLoginRetrySeconds;
  }
  TellPopup();
}

void ChatServer::SendLogout(bool isGuild) {
  // Cleared before the request goes out, so that KeepAlive does not log the chat straight back in
  // after the logout.
  Record(isGuild).isCanLogin = false;
  Chat().Send_Data(ReqChatLogout{ServerOf(isGuild)}, this, [this, isGuild](const RspChatLogout& reply) {
    if (Succeeded(reply)) RecvLogout(isGuild);
  });
}

void ChatServer::RecvLogout(bool isGuild) {
  // Wipes the lines, the channel id and the login state together.
  Record(isGuild) = {};
  if (!isGuild) {
    curServer = eChatServerType::CST_None;
  } else if (std::exchange(curServer, basicChatServer) != basicChatServer) {
    ResetViews();
  }
  TellPopup();
}

void ChatServer::ReqChatingList(bool isGuild) {
  if (!CheckServer(isGuild)) return;
  Chat().Send(ReqGetRecentChat{ServerOf(isGuild)}, this, [this, isGuild](const RspGetRecentChat& reply) {
    if (Succeeded(reply)) RecvChatingList(isGuild, reply);
  });
}

void ChatServer::Send_MoveChannel(int i) {
  // A move already under way blocks only its own channel: while 3 is pending, another request for
  // 3 is dropped but one for 4 goes out. As both fields start at 0, channel 0 is ignored at first.
  if (!CheckServer(ShowsGuild()) || i == curChannel || i == tempChannel) return;
  tempChannel = i;
  Chat().Send(ReqMoveChannel{i}, this, [this, i](const RspMoveChannel& reply) {
    // Whatever the answer, the same channel may be asked for again.
    tempChannel = 0;
    if (Succeeded(reply)) {
      curChannel = i;
    } else {
      ShowDialog(kCannotMove);
    }
    if (!chatUI) return;
    // After a refusal this is still the old channel, which puts the popup back to where the player
    // really is.
    chatUI->OnChannel(curChannel);
    ReqChatingList(ShowsGuild());
  });
}

void ChatServer::ChangeServerTab(bool isGuild) {
  // Set before the views are reset, because the lines they are then given are picked by curServer.
  curServer = ServerOf(isGuild);
  ResetViews();
  TellPopup();
}

void ChatServer::SetLineChating(bool value) const {
  if (lobbyChatUI) lobbyChatUI->OnEnabled(value);
}

void ChatServer::TellPopup() const {
  if (chatUpdate) chatUpdate->OnEvent();
}
