// The main screen as its popups see it.
#pragma once

#include "screens/hud/main_ui.h"
#include "ui/hub/ui_manager.h"

namespace screens {

// Null outside the game scene.
inline MAIN_R_UI_Script* Hud() { return MAIN_R_UI_Script::Instance(); }

// For whatever has just stopped covering the main screen.
inline void RestoreEffectsIfUncovered() {
  if (UI_Manager_Script::NothingCoversMainScreen()) UI_Manager_Script::DisturbEffect_ON();
}

}  // namespace screens
