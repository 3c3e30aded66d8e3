// What the HUD's buttons share: saying why a screen is locked.
#pragma once

#include <string>
#include <string_view>

namespace hud {

// Says which main stage has to be cleared first.
std::string StageLockText(int stage);
void ShowLevelLock(int level);

}  // namespace hud
