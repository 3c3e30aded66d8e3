// What the HUD's buttons share: opening a screen, and saying why one is locked.
#pragma once

#include <string>
#include <string_view>

namespace hud {

// Opens a popup by the name of its template. One that this build does not have is passed over.
void OpenScreen(std::string_view name);

// Says which main stage has to be cleared first.
std::string StageLockText(int stage);
void ShowLevelLock(int level);

}  // namespace hud
