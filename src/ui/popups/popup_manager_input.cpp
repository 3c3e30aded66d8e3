// The back key, and the idle time that starts power saving.
#include "account/battle_events.h"
#include "account/store.h"
#include "engine/input/input.h"
#include "foundation/save_data.h"
#include "foundation/text_keys/ui.h"
#include "openers/hud.h"
#include "ui/back_key.h"
#include "ui/hooks.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

// A guild boss run that is left records nothing, so its question says that its damage is lost.
void PopupUIManager::AskToLeaveMode(Lifetime owner) {
  const bool guild_boss = Server_Data_Info_Script::instance().NowDungeonModeType == eKlvModeType::KMT_GuildBossDungeon;
  NoticePopup& notice = OpenNotice();
  notice.InitContent(NoticePopup::kTitleText, guild_boss ? ui_text::kLeaveGuildBossText : ui_text::kLeaveModeText);
  notice.ButtonMode(true);
  notice.InitAction({}, {std::move(owner), [] { DelegateManager_Script::instance().OnExit_Dungeon(); }});
}

void PopupUIManager::OnUpdate() {
  if (isCloseStop) return;
  if (BackKey::Take()) OnBackKey();
  CountIdleTime();
}

void PopupUIManager::OnBackKey() {
  const UI_Manager_Script& hub = UI_Manager_Script::instance();
  ForgetDestroyed();
  // While the main screen is hidden (an intro, power saving), only a panel that lies over it takes the key.
  if (hub.Main_UI && !hub.Main_UI->node()->active()) {
    BackKey::Offer(nullptr);
    return;
  }
  if (!systemList.empty()) return CloseLast();
  if (BackKey::Offer(popupList.empty() ? nullptr : popupList.back()->node())) return;
  if (!popupList.empty()) return CloseLast();
  OnBackKeyWithNothingOpen();
}

void PopupUIManager::OnBackKeyWithNothingOpen() {
  const UI_Manager_Script& hub = UI_Manager_Script::instance();
  if (hub.Main_UI && (hub.Return_PopupCount() > 0 || hub.Resource_On)) return;
  if (ui::hooks::hud::Return_MenuStatus()) return ui::hooks::hud::CloseMenu();
  if (ui::hooks::hud::Upgrade_UI_Open_Check()) return ui::hooks::hud::Close_Upgrade();

  const eKlvModeType mode = Server_Data_Info_Script::instance().NowDungeonModeType;
  if (!hub.Main_UI || mode == eKlvModeType::KMT_MainMode) {
    OpenPopup("Exit_Popup_UI");
  } else if (mode != eKlvModeType::KMT_Arena) {
    AskToLeaveMode(this);
  }
}

void PopupUIManager::CountIdleTime() {
  const int limit = SaveData_Script::Save_Data().Power_Saving_Time;
  if (!isMainScene || isSavingMode || limit == 0) return;
  time = Input::PointerHeld() || Input::PointerPressed() ? 0 : time + Clock::RealDelta();
  if (time <= static_cast<float>(limit)) return;
  SavingOn();
  if (!UI_Manager_Script::instance().Powersavemode) {
    openers::Hud.PowerSave_Popup_Init({this, [this] { SavingOff(); }});
  }
}

void PopupUIManager::SavingOn() {
  Instance().isSavingMode = true;
  Instance().time = 0;
}
