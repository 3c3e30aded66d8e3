// The main screen as its popups see it.
#pragma once

#include "screens/hud/main_ui.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/screen_contract.h"

namespace screens {

// Null outside the game scene.
inline MAIN_R_UI_Script* Hud() { return MAIN_R_UI_Script::Instance(); }

// For whatever has just stopped covering the main screen.
inline void RestoreEffectsIfUncovered() {
  if (UI_Manager_Script::NothingCoversMainScreen()) UI_Manager_Script::DisturbEffect_ON();
}

// Closes what is open and takes the player to the screen that a quest, an offer or an item's explanation points to.
void Navigation_Move(eNaviPositionType target);

// Calls that duty on the UI hub's popups that are showing, and with `kept_too` on every one that has been made.
void TellHubPopups(ScreenDuty duty, bool kept_too);

}  // namespace screens
