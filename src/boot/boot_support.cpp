/*
 * Gives the boot code its shared helpers: the server-zone clock, the loading and login screens,
 * the retry notices and the return to the first scene. OfferRestart builds on OfferRetry, and
 * LogOutToTitle ends, in order, the state that outlives a scene.
 */
#include "boot/boot_support.h"

#include "account/data_model_manager.h"
#include "account/user/user_model.h"
#include "boot/services/firebase_login.h"
#include "boot/title/title_manager.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "foundation/tables/data_tables.h"
#include "platform/services.h"
#include "protocol/connector.h"
#include "protocol/hooks.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

namespace boot {

platform::Services& Services() { return platform::Services::Current(); }

DateTime DeviceServerTime() {
  // The offset is fixed at nine hours: 23:00 UTC reads as 08:00 on the next day.
  constexpr int kServerZoneHours = 9;
  return Clock::UtcNow().AddHours(kServerZoneHours);
}

std::vector<DeviceLanguage> UsableLanguages() {
  std::vector<DeviceLanguage> languages;
  for (const auto& row : DataTables::instance().GameOption_DataTable.UsableLanguageList) {
    languages.push_back(row.UsableLanguage);
  }
  return languages;
}

void OpenLoading() { PopupUIManager::OpenPopup(PopupEnum::Loading_UI); }

void CloseLoading() { PopupUIManager::ClosePopup(PopupEnum::Loading_UI); }

void OpenLoginPopup() {
  CloseLoading();
  PopupUIManager::OpenPopup(PopupEnum::LOGIN_POPUP_UI_Panel);
}

void OfferRetry(Callback<void()> retry, int text) {
  PopupUIManager::OpenNotice().Text(text, Delegate_Void(), std::move(retry));
}

int UnloadedText(PacketId request) {
  using enum PacketId;
  // Login and EnterGame share one text, as do the maintenance and version checks; a request
  // without its own case gets the general network notice.
  switch (request) {
    case GetMainStageRanking:
      return 9742;
    case Login:
    case EnterGame:
      return 9743;
    case MakeNickName:
      return 9744;
    case CheckMaintenance:
    case VersionCheck:
      return 9745;
    case GetArenaInfo:
      return 9746;
    case GetMyGuildInfo:
      return 9747;
    default:
      return kUnreachableText;
  }
}

void OfferRestart(int text) { OfferRetry({Lifetime::Forever(), &tfs::TitleManager::Reconnect}, text); }

void LogOutToTitle() {
  FireBaseLogin::Instance().LogOut(true);
  // The supervisor ends before the disconnects, since a lost game connection otherwise makes
  // OnNeedUnmet start a reconnect.
  protocol::hooks::supervisor::EndState();
  NEW_NETWORK_Script::Instance().Server_Disconnect(SERVER_KIND::GAME);
  NEW_NETWORK_Script::Instance().Server_Disconnect(SERVER_KIND::CHAT);
  DataModelManager::Instance().InitData();
  New_Attribute_Script::instance().Ready = false;
  UserDataModel::InitProfileData();
  SoundManager::i().Sound_BG_ALL_Stop();
  PopupUIManager::CloseForcePopup();
  // The clock scale outlives the scene, so a freeze or double speed would carry over into the next
  // one.
  Clock::SetScale(1);
  Engine::Current().LoadScene(kFirstScene);
}

}  // namespace boot
