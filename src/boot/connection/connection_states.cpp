// The states of the connection supervisor.
#include "account/battle_events.h"
#include "account/chat/chat_server.h"
#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "account/store.h"
#include "boot/boot_support.h"
#include "boot/connection/network_manager.h"
#include "engine/scene/clock.h"
#include "foundation/tables/game_const.h"
#include "openers/hud.h"
#include "protocol/game_network.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

namespace tfs::Connect {
namespace {

bool AwaitsReply() { return DataModelManager::Instance().isSendGame; }

// Requests go out one at a time, so nothing gets past a reply that never comes but a new connection.
void GiveUpConnection() { NEW_NETWORK_Script::Instance().Server_Disconnect(SERVER_KIND::GAME); }

void LeaveGame() {
  UI_Manager_Script::instance().Entered = false;
  boot::OpenLoading();
}

// Each state names the connection it depends on. Its loss reaches OnNeedUnmet, which falls back to
// ServerConnect for Server and to DisConnect for the rest.
class BaseState : public MachineState {
 public:
  BaseState(NetworkManager& manager, NetworkType need) : MachineState(need), main(manager) {}

 protected:
  NetworkManager& main;
};

// Normal play.
class Connect : public BaseState {
 public:
  explicit Connect(NetworkManager& manager) : BaseState(manager, NetworkType::Server) {}

 private:
  void Enter() override {
    boot::CloseLoading();
    PopupUIManager::ClosePopup(PopupEnum::Delay_UI);
    time = 0;
  }

  void Update() override {
    // Measures one unbroken wait: a step that finds no request pending sets it back to 0, so short
    // waits do not add up.
    time = AwaitsReply() ? time + RealStep() : 0;
    if (time > GameConst::CONNECTION_TIMER_OUTPUT_STANDARD_TIME) main.ChangeState(State::Delay);
  }
};

// A reply is late.
class Delay : public BaseState {
 public:
  explicit Delay(NetworkManager& manager) : BaseState(manager, NetworkType::Server) {}

 private:
  void Enter() override {
    time = 0;
    PopupUIManager::OpenPopup(PopupEnum::Delay_UI);
  }

  void Update() override {
    time += Clock::Delta();
    if (time >= GameConst::LOADINGSCREEN_OUTPUT_STANDARD_TIME) {
      // The connection goes first, because ServerConnect moves straight on to Maintenance while it
      // still finds one.
      GiveUpConnection();
      return main.ChangeState(State::ServerConnect);
    }
    if (!AwaitsReply()) main.ChangeState(State::Connect);
  }

  void Exit() override { PopupUIManager::ClosePopup(PopupEnum::Delay_UI); }
};

// The device is offline.
class DisConnect : public BaseState {
 public:
  explicit DisConnect(NetworkManager& manager) : BaseState(manager, NetworkType::Local) {}

 private:
  void Enter() override {
    LeaveGame();
    main.loadingTime = 0;
  }

  void Update() override {
    if (IsReachable()) return main.ChangeState(State::ServerConnect);
    main.LoadingUpdate();
  }
};

// First step of the way back into play, which runs through Maintenance, Login and EnterGame to
// Connect.
class ServerConnect : public BaseState {
 public:
  // Internet, not Server: the state exists to wait for the server, and losing the network sends it
  // to DisConnect.
  explicit ServerConnect(NetworkManager& manager) : BaseState(manager, NetworkType::Internet) {}

 private:
  static constexpr float kRetrySeconds = 1;

  // Leaves loadingTime running, so seconds already spent in DisConnect count towards the same
  // limit.
  void Enter() override { LeaveGame(); }

  void Update() override {
    if (IsConnected()) return main.ChangeState(State::Maintenance);
    time += RealStep();
    if (time > kRetrySeconds) {
      time = 0;
      NEW_GAME_NETWORK_Script::Instance().Server_Connect();
    }
    main.LoadingUpdate();
  }
};

// Holds back the sign-in until the server says whether it is under maintenance.
class Maintenance : public BaseState {
 public:
  explicit Maintenance(NetworkManager& manager) : BaseState(manager, NetworkType::Server) {}

 private:
  void Enter() override {
    main.loadingTime = 0;
    // SendMaintenace raises isMaintenance at once, so the first Update waits for the answer
    // instead of going on to Login.
    if (IsConnected()) main.SendMaintenace();
  }

  void Update() override {
    // True both while the answer is due and while maintenance lasts; EndMaintenance clears it.
    if (main.isMaintenance) return main.LoadingUpdate();
    main.ChangeState(State::Login);
  }
};

// Sends one request, and again after each refusal that does not end the session.
class RequestState : public BaseState {
 public:
  explicit RequestState(NetworkManager& manager) : BaseState(manager, NetworkType::Server) {}

 private:
  static constexpr float kRetrySeconds = 1.5f;

  // Must hand `on_reply` to the request, as Receive is the one place that allows a retry.
  virtual void Send(DataModelManager::ResultCallback on_reply) = 0;
  // False for a code that asks for another try.
  virtual bool Accept(ErrorCode error) = 0;

  void Enter() override {
    // Reset here and not in Try, so all retries of one visit share one loading limit.
    main.loadingTime = 0;
    if (IsConnected()) Try();
  }

  void Update() override {
    // The retry clock runs only while no request is out. With steps of 0.5 s, a refused request
    // goes out again on the fourth, as 1.5 does not yet exceed the limit.
    if (!isTry) time += RealStep();
    if (time > kRetrySeconds) Try();
    main.LoadingUpdate();
  }

  void Try() {
    // Both are set before sending, so that a refusal delivered during the call is not overwritten.
    time = 0;
    isTry = true;
    Send({visit(), [this](ErrorCode error) { Receive(error); }});
  }

  void Receive(ErrorCode error) {
    // Skips Accept and leaves isTry true, so these codes never start the retry clock.
    if (error == ErrorCode::Blocked || error == ErrorCode::FatalError) return main.EndState();
    if (!Accept(error)) isTry = false;
  }

  bool isTry = false;  // the request is on its way
};

// Signs in again with the LoginId already held, then hands over to EnterGame.
class Login : public RequestState {
 public:
  using RequestState::RequestState;

 private:
  void Send(DataModelManager::ResultCallback on_reply) override {
    DataModelManager::Instance().SendLogin(Server_Data_Info_Script::instance().LoginId, std::move(on_reply));
  }

  bool Accept(ErrorCode error) override {
    if (error == ErrorCode::Success) main.ChangeState(State::EnterGame);
    return error == ErrorCode::Success;
  }
};

// Takes a signed-in session back into the game, or returns to Login when the server asks for one.
class EnterGame : public RequestState {
 public:
  using RequestState::RequestState;

 private:
  void Send(DataModelManager::ResultCallback on_reply) override {
    DataModelManager::Instance().SendEnterGame(std::move(on_reply), false);
  }

  bool Accept(ErrorCode error) override {
    if (error == ErrorCode::Success) {
      ResumePlay();
      main.ChangeState(State::Connect);
    } else if (error == ErrorCode::NeedLogin) {
      main.ChangeState(State::Login);
    }
    // NeedLogin counts as accepted: Login sends the next request, so this one must not be
    // repeated.
    return error == ErrorCode::Success || error == ErrorCode::NeedLogin;
  }

  static void ResumePlay() {
    PopupUIManager::CloseForcePopup();
    openers::Hud.Close_PowerSave_Popup();

    DataModelManager& models = DataModelManager::Instance();
    if (Server_Data_Info_Script::instance().MainStageData->MaxClearId >= GameConst::OFFLINE_REWARD_START_STAGE) {
      models.SendOfflineReward();
    }
    DelegateManager_Script::instance().On_Change_Mode_MainStage();
    models.UpdateArenaInfo();

    GuildDataModel& guild = GuildDataModel::instance();
    // Only a guild member asks for guild data, but the guild model and the chat enter the game
    // either way.
    if (Server_Data_Info_Script::instance().isGuild) guild.SendMyGuildData(false);
    guild.EnterGame();
    ChatServer::Instance().EnterGame();
  }
};

// Nothing is tried until the player asks for it.
class LoadingStop : public BaseState {
 public:
  // Local, because Enter drops the connection itself; needing Server would send it straight back
  // to ServerConnect.
  explicit LoadingStop(NetworkManager& manager) : BaseState(manager, NetworkType::Local) {}

 private:
  void Enter() override {
    GiveUpConnection();
    PopupUIManager::OpenPopup(PopupEnum::DisConnect_Popup_UI);
  }

  void Exit() override { PopupUIManager::ClosePopup(PopupEnum::DisConnect_Popup_UI); }
};

}  // namespace

// Init calls this once per State and keeps the objects, so a field holds its value between visits
// unless something resets it.
std::unique_ptr<MachineState> MakeState(State state, NetworkManager& main) {
  switch (state) {
    case State::DisConnect:
      return std::make_unique<DisConnect>(main);
    case State::ServerConnect:
      return std::make_unique<ServerConnect>(main);
    case State::Login:
      return std::make_unique<Login>(main);
    case State::EnterGame:
      return std::make_unique<EnterGame>(main);
    case State::Connect:
      return std::make_unique<Connect>(main);
    case State::Delay:
      return std::make_unique<Delay>(main);
    case State::LoadingStop:
      return std::make_unique<LoadingStop>(main);
    case State::Maintenance:
      return std::make_unique<Maintenance>(main);
  }
  return nullptr;
}

}  // namespace tfs::Connect
