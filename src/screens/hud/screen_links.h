// What the HUD's buttons share: saying why a screen is locked, opening the screens that the menu and the quests'
// links both reach, and opening a web page.
#pragma once

#include <string>
#include <string_view>

namespace hud {

// Says which main stage has to be cleared first.
std::string StageLockText(int stage);
void ShowLevelLock(int level);
// The arena, once its stage is cleared and while nothing covers the main screen; before that stage, its introduction.
void GoToArena();
// Whether the guild may open. If not, its introduction shows before its stage, or a notice while it is under
// maintenance.
bool GuildOpens();
// Opens a page in the browser; a toast says so where it cannot be opened, at once or once the browser has failed.
void OpenWebPage(const std::string& url);

}  // namespace hud
