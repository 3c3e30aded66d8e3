// What the HUD's buttons share: opening a screen, and saying why one is locked.
#pragma once

#include <string>
#include <string_view>

#include "screens/hud/popups/scene_popup.h"

namespace hud {

// Whether the game scene has that popup, which an entry's badge needs: a badge on an entry whose screen the game
// does not have yet stays off.
bool ScenePopupExists(POPUP_ENUM kind);

// Opens a popup by the name of its template. One that this build does not have is passed over.
void OpenScreen(std::string_view name);

// Says which main stage has to be cleared first.
std::string StageLockText(int stage);
void ShowLevelLock(int level);

}  // namespace hud
