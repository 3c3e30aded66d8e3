// What the HUD's buttons share: saying why a screen is locked, and opening a web page.
#pragma once

#include <string>
#include <string_view>

namespace hud {

// Says which main stage has to be cleared first.
std::string StageLockText(int stage);
void ShowLevelLock(int level);
// Opens a page in the browser; a toast says so where it cannot be opened, at once or once the browser has failed.
void OpenWebPage(const std::string& url);

}  // namespace hud
