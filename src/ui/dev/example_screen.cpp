/*
 * Sends two growth requests through account::Ask and logs the error code of each reply. Only a
 * successful level-up reply does more: it calls LevelUP on the data model.
 */
#include "ui/dev/example_screen.h"

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "foundation/debug.h"
#include "protocol/messages/growth.h"
#include "rules/growth.h"

REGISTER_COMPONENT(NEW_UI_EXAMPLE_Script);

namespace {

// Takes the part that the replies share, so one function serves both types.
void LogReply(std::string_view message, const RspError& reply) {
  Debug::LogFormat("데이터 수신 : {0} 에러 코드 : {1}", message, reply.Error);
}

}  // namespace

// The rule raises the level at once; the reply only confirms it.
void NEW_UI_EXAMPLE_Script::Send_CharLvUp(int count) {
  account::Ask(ReqCharLvUp{.Count = count}, {this, [](const RspCharLvUp& reply) {
                                               LogReply("RspCharLvUp", reply);
                                               // The log comes first, so failures show as well.
                                               // LevelUP runs once per successful reply, whatever
                                               // count was asked for.
                                               if (reply.Error == ErrorCode::Success)
                                                 DataModelManager::Instance().LevelUP();
                                             }});
}

void NEW_UI_EXAMPLE_Script::Send_CharStatusUp(eEffectType stat, int points) {
  account::Ask(ReqCharStatusUp{.EffectType = stat, .UsePoint = points},
               {this, [](const RspCharStatusUp& reply) { LogReply("RspCharStatusUp", reply); }});
}
