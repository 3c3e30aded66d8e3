/*
 * Owns the connection states and moves between them on lost connections, expired loading and hook
 * calls. It also keeps what the states share: the loading timer and the maintenance flag, which a
 * resume from pause raises again while connected. Init builds the states and starts in Connect.
 */
#include "boot/connection/network_manager.h"

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/store.h"
#include "boot/boot_support.h"
#include "boot/popups/inspection_popup.h"
#include "engine/scene/clock.h"
#include "foundation/tables/game_const.h"
#include "protocol/game_network.h"
#include "protocol/hooks.h"
#include "protocol/messages/account.h"
#include "ui/hooks.h"
#include "ui/popups/popup_manager.h"

using tfs::Connect::State;

NetworkManager& NetworkManager::Instance() {
  Ref<NetworkManager>& instance = InstanceOf<NetworkManager>();
  if (!instance) instance = Node::Create("NetworkManager")->Add<NetworkManager>();
  return *instance;
}

void NetworkManager::Init() {
  // A second call changes nothing, so states and hooks are set up once.
  if (std::exchange(isStart, true)) return;
  for (const State id : EnumValues<State>()) stateDic.emplace(id, tfs::Connect::MakeState(id, *this));
  protocol::hooks::supervisor::EndState.Bind(this, &NetworkManager::EndState);
  ui::hooks::supervisor::Login.Bind(this, [this] { ChangeState(State::Login); });
  ChangeState(State::Connect);
}

void NetworkManager::OnFixedStep() {
  if (!isExpire) StateMachine::OnFixedStep();
}

void NetworkManager::OnPause(bool paused) {
  if (!paused && tfs::IsConnected()) SendMaintenace();
}

void NetworkManager::OnNeedUnmet(tfs::NetworkType need) {
  Server_Data_Info_Script::instance().isLoginState = ServerLoginState::Disconnected;
  ChangeState(need == tfs::NetworkType::Server ? State::ServerConnect : State::DisConnect);
}

void NetworkManager::LoadingUpdate() {
  loadingTime += tfs::RealStep();
  if (loadingTime <= GameConst::LOADINGSCREEN_OUTPUT_STANDARD_TIME) return;
  loadingTime = 0;
  ChangeState(State::LoadingStop);
}

void NetworkManager::SendMaintenace() {
  // Raised before asking, because the Maintenance state reads a lowered flag as leave to log in.
  isMaintenance = true;
  account::AskOnly(ReqCheckMaintenance{}, {this, [this](const RspCheckMaintenance& reply) { RecvMaintenance(reply); }});
}

void NetworkManager::RecvMaintenance(const RspCheckMaintenance& reply) {
  // Any code but this one counts as no maintenance.
  if (reply.Error != ErrorCode::IsMaintenance) return EndMaintenance();
  // Only the first notice saves the scale. At double speed it saves 2; a second notice finds the
  // clock at 0, and saving that would leave the game frozen afterwards.
  if (!scale_before_maintenance_) scale_before_maintenance_ = Clock::Scale();
  Clock::SetScale(0);
  isMaintenance = true;
  boot::CloseLoading();
  Inspection_UI::Open().InitTime({this, [this] { EndMaintenance(); }});
}

// Undoes only its own freeze: double speed, and the freeze of a blocked account, are not this class's to change.
void NetworkManager::EndMaintenance() {
  isMaintenance = false;
  // Empty after a check that found no maintenance, or once the freeze is undone, so a second call
  // does nothing more.
  if (!scale_before_maintenance_) return;
  Clock::SetScale(*std::exchange(scale_before_maintenance_, std::nullopt));
  PopupUIManager::ClosePopup(PopupEnum::INSPECTION_POPUP_UI_Panel);
}
