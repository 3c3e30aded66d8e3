#include "protocol/game_network.h"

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
  awaiting_reply_ = false;
}

void NEW_GAME_NETWORK_Script::Receive_Queue_Operation() {
  const auto arrivals = Link().TakeArrivals();
  if (arrivals.any_new) protocol::hooks::data_model::RecvData();
  if (arrivals.oldest) Guarded("a frame of the game server", [&] { Receive_Packet(*arrivals.oldest); });
}

void NEW_GAME_NETWORK_Script::Send_Queue_Operation() {
  if (awaiting_reply_) return;
  const auto sent = SendOldest();
  if (!sent) return;
  awaiting_reply_ = true;
  protocol::hooks::data_model::SendData(PacketId{sent->pid}, sent->tid);
}

void NEW_GAME_NETWORK_Script::Receive_Packet(const RecvPacket& packet) {
  if (PacketId{packet.Header.pid} != PacketId::NoticeMessage) {
    awaiting_reply_ = false;
    Delegate_RecvPacket_Call(packet);
    return;
  }
  const auto push = FromMessagePack<RspNoticeMessage>(packet.Body);
  ActOnPush(push.NotiType, push.Message);
  Debug::LogFormat("<color=#00FF00>[서버 노티] {0} {1}</color>", push.NotiType, push.Message);
}

void NEW_GAME_NETWORK_Script::ActOnPush(NotiType kind, const std::string& message) {
  namespace hooks = protocol::hooks;
  switch (kind) {
    case NotiType::Expired:
      hooks::supervisor::EndState();
      hooks::popups::PushNotice(kind, message);
      break;
    case NotiType::GameNoti:
      Send_GameNotice(ReqGameNoti{}, &RecvGameNotce);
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
