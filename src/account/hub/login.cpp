// Logging in and entering the game.
#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/hooks.h"
#include "account/journal.h"
#include "account/model_support.h"
#include "account/server_clock.h"
#include "account/shop/shop_model.h"
#include "account/store.h"
#include "account/ui_state.h"
#include "account/user/user_model.h"
#include "base/json.h"
#include "engine/scene/clock.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"
#include "foundation/localize.h"
#include "foundation/text_keys/error.h"
#include "openers/social.h"
#include "protocol/game_network.h"
#include "protocol/messages/account.h"

namespace hooks = account::hooks;
using account::Store;

namespace {

// After either of these the game stands still until the player quits it.
void EndWithFatalError() {
  hooks::popups::OpenShutDownNotice(Localize::Format("Error", error_text::kServerErrorText));
  Clock::SetScale(0);
}

void EndWithBan(const AccountBlockData& ban) {
  openers::Social.BlockUser(ban);
  Clock::SetScale(0);
}

void RememberLoginType(LoginType type) {
  if (type != LoginType::None) SaveData_Script::Save_Data().loginType = type;
  SaveData_Script::Save(true);
}

SaveData_Script::Server_Data ReadConfiguration(const std::shared_ptr<SaveData>& saved) {
  using Configuration = SaveData_Script::Server_Data;
  return saved ? FromJson<Configuration>(saved->ConfigData).value_or(Configuration{}) : Configuration{};
}

}  // namespace

void DataModelManager::SendLogin(const std::string& uid, ResultCallback action) {
  if (Store().isLoginState == ServerLoginState::Ready) return;
  if (Store().IsLoggedIn()) return action(ErrorCode::Success);

  Store().isLoginState = ServerLoginState::Ready;
  account::AskOnly(ReqLogin{uid, curMarket()}, {this, [this, action](const RspLogin& reply) {
                                                  RecvLogin(reply);
                                                  action(reply.Error);
                                                  if (!isGameScene()) hooks::boot::ResultLogin(reply.Error);
                                                }});
}

void DataModelManager::RecvLogin(const RspLogin& reply) {
  if (reply.Error == ErrorCode::Success) return AcceptLogin(reply);
  Store().isLoginState = ServerLoginState::Disconnected;
  if (reply.Error == ErrorCode::FatalError) EndWithFatalError();
  if (reply.Error == ErrorCode::Blocked)
    EndWithBan(reply.BlockData ? *reply.BlockData : AccountBlockData{.IsIndefinite = true});
}

void DataModelManager::AcceptLogin(const RspLogin& reply) {
  Store().isLoginState = ServerLoginState::Connected;
  Store().isLogined = true;

  auto& store = Store();
  store.AccId = reply.AccId;
  store.NickName = UserDataModel::ConvertName(reply.NickName);
  store.channelNickName = reply.NickName;
  store.gameChannel = reply.GameChannelId;
  store.chatTicket = reply.ChatTicket;
  Debug::LogFormat("[ Account ID ] {0}", reply.AccId);
  Debug::LogFormat("[ GameChannel ID ] {0}", reply.GameChannelId);

  if (!isGameScene()) {
    hooks::boot::SetNeedName(reply.NickNameRequired);
    RememberLoginType(store.LoginType);
  }
  hooks::ui_hub::TE_ReLogin();
}

void DataModelManager::SendEnterGame(ResultCallback action, bool isFirst) {
  account::AskOnly(ReqEnterGame{}, {this, [this, action, isFirst](const RspEnterGame& reply) {
                                      // What was asked for after the snapshot had been taken was done here at once, and
                                      // the snapshot undoes it: the game is entered once more behind those requests, so
                                      // that it ends with what the server made of them.
                                      const bool asked_since =
                                          NEW_GAME_NETWORK_Script::Instance().Send_Queue_Count_Return() > 0;
                                      const bool reload = !action && !isFirst;
                                      RecvEnterGame(reply, isFirst);
                                      action(reply.Error);
                                      if (reply.Error == ErrorCode::Success && asked_since) SendEnterGame({}, false);
                                      if (reload) RetryEnterGame(reply.Error);
                                    }});
}

// A reload that nobody waits for undoes what the server did not accept. Refused, it is asked for again, so that the
// account in play does not stay apart from the server's; a lost login or a ban ends that, as does a run of refusals.
void DataModelManager::RetryEnterGame(ErrorCode error) {
  constexpr int kMostRefusals = 5;
  constexpr double kSecondsBetween = 2;
  const bool refused = error != ErrorCode::Success && error != ErrorCode::NeedLogin && error != ErrorCode::FatalError &&
                       error != ErrorCode::Blocked;
  if (!refused || ++refused_reloads_ > kMostRefusals) {
    refused_reloads_ = 0;
    return;
  }
  After(kSecondsBetween, [this] {
    if (Store().IsLoggedIn()) SendEnterGame({}, false);
  });
}

void DataModelManager::RecvEnterGame(const RspEnterGame& reply, bool isFirst) {
  EnterGame();
  hooks::popups::EnterInit();
  if (reply.Error == ErrorCode::NeedLogin) Store().isLoginState = ServerLoginState::Disconnected;
  if (reply.Error == ErrorCode::FatalError) EndWithFatalError();
  if (reply.Error == ErrorCode::Blocked)
    EndWithBan({.BlockType = eUserBlockType::UBT_AbnormalPlay, .IsIndefinite = true});
  if (reply.Error != ErrorCode::Success) return;

  InitServerData(reply);
  hooks::stats::All_Status_Set();
  hooks::stats::SetReady();
  SharedUiState::instance().Entered = true;
  if (!isFirst) {
    hooks::hud::Reconnect_Init();
    hooks::ui_hub::Reconnect();
  }
  ShopDataModel::instance().Enter();
  if (const auto& arena = Store().arenaInfo) arena->bNeedReMatching = true;
}

// Replies that were lost with a connection never come, so nothing may wait for them any more.
void DataModelManager::EnterGame() {
  SharedUiState::instance().Delay_Stage = false;
  summonType = eSummonSystemType::SST_None;
  reqAttendance.clear();
  reqUlong.clear();
  if (questItr) questItr->OnLock(false);
  UserDataModel::instance().EnterGame();
}

void DataModelManager::InitServerData(const RspEnterGame& data) {
  UpdateInfo::SetAccessTime(data.ServerTime);
  SharedUiState::instance().Online_Status_Timer = data.ServerTime;
  account::Journal::instance().Clear();
  Store().Enter(data);
  SaveData_Script::Send_Data() = ReadConfiguration(data.SaveData);
  if (ClientBuildSetting::Instance().buildType == BuildType::Develop) hooks::stats::Devel_Dataset();
}
