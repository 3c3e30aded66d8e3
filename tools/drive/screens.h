// The screens of the game as the driver tells them apart: a popup's template, a dialog of the main screen, or a kind
// of the popups placed in the game scene.
#pragma once

#include <set>
#include <string>

#include "drive/driver.h"

namespace drive {

// Every screen that the templates hold, found by building each on a driver that has been started bare.
std::set<std::string> EveryScreen(Driver& bare);

// Opens each of the screens in turn, as the screens' contract test does, and closes everything after each.
void OpenEveryScreen(Driver& game, const std::set<std::string>& screens);

// The screens that are shown now.
std::set<std::string> ShownScreens();

}  // namespace drive
