// The hub's life, and the news it passes on.
#include "account/data_model_manager.h"

#include "account/hooks.h"
#include "account/model_hooks.h"
#include "account/server_clock.h"
#include "account/store.h"
#include "engine/scene/engine.h"
#include "foundation/build_settings.h"
#include "foundation/local_debug.h"
#include "foundation/tables/game_const.h"
#include "protocol/hooks.h"

namespace hooks = account::hooks;

REGISTER_COMPONENT(DataModelManager);

DataModelManager& DataModelManager::Instance() { return *EnsureInstance<DataModelManager>("DataModelManager"); }

void DataModelManager::OnCreate() {
  if (!ClaimInstance(this)) return;
  namespace dispatcher = protocol::hooks::data_model;
  dispatcher::SendData.Bind(this, &DataModelManager::SendData);
  dispatcher::RecvData.Bind(this, [this] { isSendGame = false; });
  dispatcher::ConnectionLost.Bind(this, [this] { isLoginState = ServerLoginState::Disconnected; });
}

void DataModelManager::InitEvent() {
  stageClear.Clear();
  levelUP.Clear();
  updateReward.Clear();
  blockChat.Clear();
  petUI = nullptr;
  attendUI = nullptr;
  newAttendUI = nullptr;
  bagUI = nullptr;
}

void DataModelManager::InitScene() { hooks::models::InitScene(); }

void DataModelManager::InitEventData() { Server_Data_Info_Script::instance().eventData.clear(); }

bool DataModelManager::isGameScene() const { return Engine::Current().scene_name() == "1_GamePlay_Scene"; }

void DataModelManager::SendData(PacketId packet, int tid) {
  isSendGame = true;
  if (ClientBuildSetting::Instance().isRecordServerLog) logData = {UpdateInfo::ServerTime(), packet, tid};
}

void DataModelManager::SendDelay() {
  if (!logData) return;
  LocalDebug::Log(
      {logData->time, Server_Data_Info_Script::instance().AccId, logData->tid, static_cast<int>(logData->packet)});
  logData.reset();
}

void DataModelManager::StageClear() {
  const int best = Server_Data_Info_Script::instance().MainStageData->MaxClearId;
  hooks::badges::StageClear();
  hooks::models::StageClear();
  stageClear.Notify(&IEvent::OnEvent);
  if (best == GameConst::ARENA_MODE_OPEN_STAGE_NUMBER) hooks::models::ArenaOpened();
  hooks::screens::SpecailPackageCalc(best);
}

void DataModelManager::LevelUP() {
  hooks::models::LevelUP();
  levelUP.Notify(&IEvent::OnEvent);
}

void DataModelManager::GetBagItem(const CommonItemData& item) const {
  if (bagUI) bagUI->OnAdd(item);
}

void DataModelManager::UseBagItem(const CommonItemData& item) const {
  if (bagUI) bagUI->OnRemove(item);
}
