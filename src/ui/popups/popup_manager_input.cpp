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
  // While an enchantment runs on the pet or guild page, the key leaves that page alone; a panel of its own may take it.
  const bool enchanting = hub.Main_UI && hub.Enchant_Progress && popupList.size() == 1 &&
                          (Contains("PET_POPUP_UI_Panel") || Contains("Guild_Popup_UI"));
  if (enchanting) return static_cast<void>(BackKey::Offer(nullptr));
  if (!systemList.empty()) return CloseLast();
  if (BackKey::Offer(popupList.empty() ? nullptr : popupList.back()->node())) return;
  if (!popupList.empty()) return CloseLast();
  OnBackKeyWithNothingOpen();
}

// Outside the game scene the key asks to quit. In it, the first of these that fits: an open menu closes when the
// growth panel is open too or the mode is not the main one (else the key would do nothing while the menu shows); the
// growth panel closes unless the menu is open too; in main mode, unless the resource popup is up, the menu closes or
// the player is asked to quit; in a dungeon with the menu shut, asked to leave it (the arena has no way out here).
void PopupUIManager::OnBackKeyWithNothingOpen() {
  const UI_Manager_Script& hub = UI_Manager_Script::instance();
  if (!hub.Main_UI) return static_cast<void>(OpenPopup("Exit_Popup_UI"));
  if (hub.Return_PopupCount() > 0) return;
  const bool menu = ui::hooks::hud::Return_MenuStatus();
  const bool growth = ui::hooks::hud::Upgrade_UI_Open_Check();
  const bool main_mode = Server_Data_Info_Script::instance().NowDungeonModeType == eKlvModeType::KMT_MainMode;
  if (menu && (growth || !main_mode)) return ui::hooks::hud::CloseMenu();
  if (growth) return ui::hooks::hud::Close_Upgrade();
  if (main_mode) {
    if (hub.Resource_On) return;
    if (menu) return ui::hooks::hud::CloseMenu();
    OpenPopup("Exit_Popup_UI");
  } else if (Server_Data_Info_Script::instance().NowDungeonModeType != eKlvModeType::KMT_Arena) {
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
