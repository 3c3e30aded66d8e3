#include "protocol/game_network.h"

#include <algorithm>

#include "base/log.h"
#include "foundation/debug.h"
#include "foundation/hooks.h"
#include "protocol/hooks.h"
#include "protocol/messages/account.h"

namespace {

void RecvGameNotce(const RspGameNoti& reply) {
  if (reply.Error == ErrorCode::Success) protocol::hooks::data_model::Notice(reply.GameNotiData);
}

}  // namespace

NEW_GAME_NETWORK_Script& NEW_GAME_NETWORK_Script::Instance() {
  return *EnsureInstance<NEW_GAME_NETWORK_Script>("NEW_GAME_NETWORK_Script");
}

void NEW_GAME_NETWORK_Script::OnCreate() {
  foundation::hooks::game_network::Send_SaveData.Bind(this, [this](const std::string& savedata) {
    // The reply is ignored: the next upload carries the whole record again.
    if (IsConnect()) Send_Data(PacketId::SaveData, ReqSaveData{{.ConfigData = savedata}}, {});
  });
}

void NEW_GAME_NETWORK_Script::Init() {
  Dispatcher::Init();
  awaiting_.reset();
  protocol::hooks::data_model::RepliesDropped();
}

void NEW_GAME_NETWORK_Script::Receive_Queue_Operation() {
  const auto oldest = Link().TakeOldest();
  if (!oldest) return;
  if (!protocol::IsGamePush(*oldest)) return Guarded("a frame of the game server", [&] { Receive_Packet(*oldest); });
  std::vector<RecvPacket> pushes = Link().TakeWhile(protocol::IsGamePush);
  pushes.insert(pushes.begin(), *oldest);
  ReceivePushes(pushes);
}

// Pushes that came together are acted on once for each kind, with the latest message of that kind. A pushed
// offline reward is a reward of its own each time, so each is acted on.
void NEW_GAME_NETWORK_Script::ReceivePushes(const std::vector<RecvPacket>& packets) {
  std::vector<RspNoticeMessage> latest;
  for (const RecvPacket& packet : packets) {
    Guarded("a push of the game server", [&] {
      const auto push = FromMessagePack<RspNoticeMessage>(packet.Body);
      const auto same_kind = std::ranges::find(latest, push.NotiType, &RspNoticeMessage::NotiType);
      if (same_kind == latest.end() || push.NotiType == NotiType::OfflineRewardCheat) {
        latest.push_back(push);
      } else {
        same_kind->Message = push.Message;
      }
    });
  }
  for (const RspNoticeMessage& push : latest) {
    Debug::LogFormat("<color=#00FF00>[서버 노티] {0} {1}</color>", push.NotiType, push.Message);
    Guarded("a push of the game server", [&] { ActOnPush(push.NotiType, push.Message); });
  }
}

void NEW_GAME_NETWORK_Script::Queue(PacketId pid, std::span<const uint8_t> body, Delegate_RecvPacket callback) {
  const bool answered = static_cast<bool>(callback);
  const std::optional<int> tid = Send_Queue_Add(static_cast<int>(pid), body, std::move(callback));
  if (tid && answered) protocol::hooks::data_model::Queued(*tid);
}

void NEW_GAME_NETWORK_Script::Send_Queue_Operation() {
  if (awaiting_) return;
  const auto sent = SendOldest();
  if (!sent) return;
  awaiting_ = sent->tid;
  protocol::hooks::data_model::SendData(PacketId{sent->pid}, sent->tid);
}

// Only the reply to the request that went out lets the next one go: a push, or a reply to a request that no longer
// waits, says nothing of it.
void NEW_GAME_NETWORK_Script::Receive_Packet(const RecvPacket& packet) {
  if (awaiting_ == packet.Header.tid) {
    awaiting_.reset();
    protocol::hooks::data_model::RecvData();
  }
  Delegate_RecvPacket_Call(packet);
}

void NEW_GAME_NETWORK_Script::Send_GameNotice() { Send(ReqGameNoti{}, &RecvGameNotce); }

void NEW_GAME_NETWORK_Script::ActOnPush(NotiType kind, const std::string& message) {
  namespace hooks = protocol::hooks;
  switch (kind) {
    case NotiType::Expired:
      hooks::supervisor::EndState();
      hooks::popups::PushNotice(kind, message);
      break;
    case NotiType::GameNoti:
      Send_GameNotice();
      break;
    case NotiType::NewMail:
      hooks::user_model::MailNoti();
      break;
    case NotiType::ChangeGuildInfo:
      hooks::guild_model::SendMyGuildData(false);
      break;
    case NotiType::OfflineRewardCheat:
      if (!message.empty()) hooks::data_model::RecvOfflineCheat(message);
      break;
  }
}
