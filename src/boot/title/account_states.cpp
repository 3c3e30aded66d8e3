// The states that connect to the game server, log in and load the account.
#include <algorithm>

#include "account/ask.h"
#include "account/chat/chat_server.h"
#include "account/data_model_manager.h"
#include "account/hooks.h"
#include "account/model_support.h"
#include "account/shop/shop_model.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "boot/boot_support.h"
#include "boot/popups/inspection_popup.h"
#include "boot/services/firebase_login.h"
#include "boot/services/push_manager.h"
#include "boot/services/sdk_events.h"
#include "boot/title/title_state.h"
#include "engine/scene/clock.h"
#include "foundation/debug.h"
#include "foundation/save_data.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/error.h"
#include "foundation/text_keys/ui.h"
#include "platform/services.h"
#include "protocol/chat_network.h"
#include "protocol/game_network.h"
#include "protocol/messages/account.h"
#include "ui/popups/popup_manager.h"

namespace tfs {
namespace {

using account::Game;

// The reply's own handler has shown these to the player.
bool EndsTheSession(ErrorCode error) { return error == ErrorCode::Blocked || error == ErrorCode::FatalError; }

// Opens the connections, and asks the server about maintenance and the app's version.
class ServerConnect : public BaseState {
 public:
  ServerConnect() : BaseState(NetworkType::Internet) {}

 private:
  void Enter() override {
    title->ignoreInseption = false;
    connect = active = false;
    isTry = true;
    connectTime = lastAttempt = 0;
    if (FellBack(NetworkType::Internet)) return;
    if (IsConnected()) return Proceed();
    Game().Server_Connect();
    NEW_CHAT_NETWORK_Script::Instance().Server_Connect();
  }

  void Update() override {
    if (!IsConnected()) return WaitForConnection();
    if (!std::exchange(connect, true)) SendMaintenance();
    if (title->ignoreInseption && !std::exchange(active, true)) SendVersionCheck();
  }

  void Exit() override { ChatServer::Instance().isTryConnect = true; }

  // An attempt that fails within the wait (a server that does not listen yet, as when it starts beside the game) is
  // made again quietly; only a wait that ends without a connection is put to the player.
  void WaitForConnection() {
    if (!isTry) return;
    connectTime += RealStep();
    if (connectTime <= GameConst::LOADINGSCREEN_OUTPUT_STANDARD_TIME) {
      if (!Game().isConnecting() && connectTime >= lastAttempt + kQuietRetrySeconds) {
        lastAttempt = connectTime;
        connect = active = false;
        Game().Server_Connect();
      }
      return;
    }
    isTry = false;
    boot::OfferRetry({visit(), [this] { Reconnect(); }});
  }

  // A new connection has to be asked its questions again.
  void Reconnect() {
    connectTime = lastAttempt = 0;
    isTry = true;
    if (IsConnected()) return;
    connect = active = false;
    Game().Server_Connect();
  }

  void SendMaintenance() {
    account::AskOnly(ReqCheckMaintenance{},
                     {visit(), [this](const RspCheckMaintenance& reply) {
                        if (reply.Error == ErrorCode::Success) return SendVersionCheck();
                        boot::CloseLoading();
                        Inspection_UI::Open().Initialize(reply, {title, [this] { title->IgnoreInseption(); }});
                      }});
  }

  void SendVersionCheck() {
    if (boot::IsBuild(BuildType::Develop)) return Proceed();
    const ReqVersionCheck request{curMarket(), platform::Services::Current().device.app_version};
    account::AskOnly(request, {visit(), [this](const RspVersionCheck& reply) {
                                 if (reply.Error == ErrorCode::Success) return Proceed();
                                 title->EndState();
                                 boot::CloseLoading();
                                 PopupUIManager::OpenPopup(PopupEnum::VERSION_UPDATE_POPUP_Panel);
                               }});
  }

  bool connect = false;   // the maintenance request has gone out
  bool active = false;    // the maintenance hold was passed, and the version request has gone out
  bool isTry = true;      // false while the retry notice is up
  float lastAttempt = 0;  // when, in the wait, the last attempt was made
  static constexpr float kQuietRetrySeconds = 1;
  float connectTime = 0;
};

// Signs in the way the player did last time, or asks how.
class Login : public BaseState {
 public:
  Login() : BaseState(NetworkType::Server) {}

 private:
  static constexpr float kSignInSeconds = 60;

  void Enter() override {
    if (FellBack(NetworkType::Server)) return;
    if (Store().IsLoggedIn()) return Proceed();
    title->isPause = false;
    time = 0;
    TitleManager::loginID().clear();
    account::hooks::boot::ResultLogin.Bind(visit(), [this](ErrorCode error) { RecvLogin(error); });
    if (WouldMakeANewUser() && !std::exchange(toldOfLoss, true)) {
      return PopupUIManager::OpenNotice().Text(ui_text::kLostSignInText, Delegate_Void(), {visit(), [] { SignIn(); }});
    }
    SignIn();
  }

  static void SignIn() {
    switch (SavedLoginType()) {
      case LoginType::Guest:
        return LogInAsGuest();
      case LoginType::Google:
        return FireBaseLogin::Instance().GoogleLogin();
      case LoginType::Apple:
        return FireBaseLogin::Instance().AppleLogin();
      default:
        return boot::OpenLoginPopup();
    }
  }

  // A Google sign-in leaves the app, and may never come back with an answer.
  void Update() override {
    if (!title->isPause || !TitleManager::loginID().empty()) return;
    time += Clock::Delta();
    if (time <= kSignInSeconds) return;
    time = 0;
    title->isPause = false;
    if (SavedLoginType() == LoginType::Google) FireBaseLogin::Instance().GoogleLogin();
  }

  void Exit() override {
    PopupUIManager::ClosePopup(PopupEnum::LOGIN_POPUP_UI_Panel);
    if (!Store().IsLoggedIn()) return;
    SDKEventManager::LoginEnd();
    Server_Data_Info_Script::instance().LoginId = TitleManager::loginID();
    ChatServer::Instance().Init();
    ChatServer::Instance().SendChatLogin();
  }

  // A sign-in that the server turned down, or whose answer could not be read, is offered again with a word on why.
  void RecvLogin(ErrorCode error) {
    if (error == ErrorCode::Success) return Proceed();
    if (EndsTheSession(error)) return;
    PopupUIManager::OpenPopup(PopupEnum::LOGIN_POPUP_UI_Panel);
    PopupUIManager::OpenNotice().Text(
        "ERROR", error == ErrorCode::ReplyUnreadable ? error_text::kSignInUnreadableText : error_text::kRefusedText,
        false);
  }

  static LoginType SavedLoginType() {
    const LoginType type = SaveData_Script::Save_Data().loginType;
    Debug::LogFormat("LoginType : {0}", type);
    return type;
  }

  bool toldOfLoss = false;  // the notice of a lost sign-in record has been shown in this run

  // The sign-in record is what leads to the account, unless the save holds the guest's id.
  static bool WouldMakeANewUser() {
    if (!platform::Services::Current().sign_in.lost()) return false;
    return SavedLoginType() != LoginType::Guest || SaveData_Script::Save_Data().Guest_ID.value_or("").empty();
  }

  static void LogInAsGuest() {
    const std::string id = SaveData_Script::Save_Data().Guest_ID.value_or("");
    if (id.empty()) return FireBaseLogin::Instance().GuestLogin();
    TitleManager::loginID() = id;
    DataModelManager::Instance().SendLogin(id);
  }
};

// Has the server name a new account.
class NickName : public BaseState {
 public:
  NickName() : BaseState(NetworkType::Server) {}

 private:
  void Enter() override {
    if (FellBack(NetworkType::Server)) return;
    // The state listens for the popup's name for as long as it is visited, whether or not a name is asked.
    TitleManager::ResultName.Bind(visit(), [this] { Named(); });
    if (!TitleManager::isNeedName()) return Proceed();
    account::AskOnly(ReqMakeNickName{TitleManager::loginID()},
                     {visit(), [this](const RspMakeNickName& reply) { RecvNickName(reply); }});
  }

  void Exit() override { boot::OpenLoading(); }

  void RecvNickName(const RspMakeNickName& reply) {
    if (reply.Error != ErrorCode::Success) {
      PopupUIManager::OpenNotice().Text("Nickname settting is failed", Delegate_Void(title, &TitleManager::Reconnect));
      return;
    }
    auto& store = Server_Data_Info_Script::instance();
    store.NickName = UserDataModel::ConvertName(reply.SuffixedNickName);
    store.channelNickName = reply.SuffixedNickName;
    Named();
  }

  void Named() {
    TitleManager::isNeedName() = false;
    Proceed();
  }
};

// Enters the game behind a bar that creeps on while the reply is awaited.
class UserData : public BaseState {
 public:
  UserData() : BaseState(NetworkType::Server) {}

 private:
  static constexpr float kCreepSeconds = 9;
  static constexpr float kCreepPercent = 90;
  static constexpr double kFullBarSeconds = 0.6;
  static constexpr double kLoginAgainSeconds = 1;
  // A server that answers nothing readable is not asked for ever. A reply is waited for as long as the game
  // scene's supervisor waits before it gives the connection up.
  static constexpr int kMostTries = TitleManager::kMostAsked;
  static constexpr float kLongestWait =
      GameConst::CONNECTION_TIMER_OUTPUT_STANDARD_TIME + GameConst::LOADINGSCREEN_OUTPUT_STANDARD_TIME;

  bool WatchesItsReply() const override { return true; }

  void Enter() override {
    boot::OpenLoading();
    if (FellBack(NetworkType::Server)) return;
    if (TitleManager::isNeedName()) return title->ChangeState(State::NickName);
    SDKEventManager::StartServerData();
    isDone = false;
    waited = 0;

    PopupUIManager& popups = PopupUIManager::Instance();
    popups.LoadingPercent(0);
    popups.LoadingEnable(true);
    popups.LoadingText();
    DataModelManager::Instance().SendEnterGame({visit(), [this](ErrorCode error) { Result(error); }}, true);
  }

  void Update() override {
    if (isDone) return;
    time += Clock::Delta() / kCreepSeconds;
    PopupUIManager::Instance().LoadingPercent(kCreepPercent * std::min(time, 1.0f));
    // Requests go out one at a time, so a reply that never comes, or that answers another number, holds up all
    // until the connection goes. Losing it runs the boot again from the top.
    waited += RealStep();
    if (waited <= kLongestWait) return;
    if (++TitleManager::failedEntries() >= kMostTries) return GiveUp();
    isDone = true;
    NEW_NETWORK_Script::Instance().Server_Disconnect(SERVER_KIND::GAME);
  }

  void Exit() override {
    PopupUIManager::Instance().LoadingEnable(false);
    SDKEventManager::LoadServerData();
    PushManager::Instance().InitData();
  }

  void Result(ErrorCode error) {
    if (isDone) return;
    if (EndsTheSession(error)) return title->EndState();
    if (error != ErrorCode::Success) {
      if (++TitleManager::failedEntries() >= kMostTries) return GiveUp();
      isDone = true;
      return ChangeAfter(kLoginAgainSeconds, State::Login);
    }
    TitleManager::failedEntries() = 0;
    DataModelManager::Instance().InitPassQuest();
    isDone = true;
    PopupUIManager::Instance().LoadingPercent(100);
    ChangeAfter(kFullBarSeconds, nextState);
  }

  // After a few tries the connection goes, and the player is asked before the boot runs again.
  void GiveUp() {
    isDone = true;
    TitleManager::failedEntries() = 0;
    title->EndState();
    NEW_NETWORK_Script::Instance().Server_Disconnect(SERVER_KIND::GAME);
    PopupUIManager::Instance().LoadingEnable(false);
    boot::CloseLoading();
    boot::OfferRestart(boot::UnloadedText(PacketId::EnterGame));
  }

  void ChangeAfter(double seconds, State state) {
    title->After(seconds, Callback<void()>(visit(), [this, state] { title->ChangeState(state); }));
  }

  bool isDone = false;  // the reply is in, or is no longer waited for
  float waited = 0;     // for the reply, in real seconds
};

}  // namespace

std::unique_ptr<BaseState> MakeAccountState(State state) {
  switch (state) {
    case State::ServerConnect:
      return std::make_unique<ServerConnect>();
    case State::Login:
      return std::make_unique<Login>();
    case State::NickName:
      return std::make_unique<NickName>();
    case State::UserData:
      return std::make_unique<UserData>();
    default:
      return nullptr;
  }
}

}  // namespace tfs
