#include "ui/dev/example_screen.h"

#include "account/data_model_manager.h"
#include "account/store.h"
#include "foundation/debug.h"
#include "protocol/chat_network.h"
#include "protocol/game_network.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/growth.h"

REGISTER_COMPONENT(NEW_UI_EXAMPLE_Script);

namespace {

void LogReply(std::string_view message, const RspError& reply) {
  Debug::LogFormat("데이터 수신 : {0} 에러 코드 : {1}", message, reply.Error);
}

}  // namespace

void NEW_UI_EXAMPLE_Script::Send_CharLvUp(int count) {
  NEW_GAME_NETWORK_Script::Instance().Send(ReqCharLvUp{.Count = count}, this, [](const RspCharLvUp& reply) {
    LogReply("RspCharLvUp", reply);
    if (reply.Error == ErrorCode::Success) DataModelManager::Instance().LevelUP();
  });
}

void NEW_UI_EXAMPLE_Script::Send_CharStatusUp(eEffectType stat, int points) {
  NEW_GAME_NETWORK_Script::Instance().Send(ReqCharStatusUp{.EffectType = stat, .UsePoint = points}, this,
                                           [](const RspCharStatusUp& reply) { LogReply("RspCharStatusUp", reply); });
}

void NEW_UI_EXAMPLE_Script::Send_ChatLogin(uint64_t account, eChatServerType server) {
  const ReqChatLogin request{
      .Server = server, .AccId = account, .ChatTicket = Server_Data_Info_Script::instance().chatTicket};
  NEW_CHAT_NETWORK_Script::Instance().Send(request, this,
                                           [](const RspChatLogin& reply) { LogReply("RspChatLogin", reply); });
}
