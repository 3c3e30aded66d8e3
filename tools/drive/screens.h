// The screens of the game as the driver tells them apart: a popup's template, a dialog of the main screen, or a kind
// of the popups placed in the game scene.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "drive/driver.h"

namespace drive {

// The screens that random play leaves out on purpose, each with its reason: they show before play, or end it.
struct LeftOutScreen {
  std::string_view screen;
  std::string_view reason;
};
inline constexpr LeftOutScreen kLeftOutScreens[] = {
    {"CDN_Popup_UI", "asks for the data download during the boot, before play"},
    {"GDPR_UI_Panel_R", "asks for the terms of use at the first boot, before play"},
    {"LOGIN_POPUP_UI_Panel", "the choice of sign-in, before play or after signing out"},
    {"INSPECTION_POPUP_UI_Panel", "maintenance: shown at the boot, and its button quits"},
    {"VERSION_UPDATE_POPUP_Panel", "an outdated version at the boot: it sends the player to the store"},
    {"ServiceEnd_Popup_UI", "the service has ended: shown at the boot, its only way is out"},
    {"UserBlock_Popup_UI", "a banned account: its button quits the game"},
};

// Every screen that the templates hold, found by building each on a driver that has been started bare.
std::set<std::string> EveryScreen(Driver& bare);

// Opens each of the screens in turn, as the screens' contract test does, and closes everything after each.
void OpenEveryScreen(Driver& game, const std::set<std::string>& screens);

// The screens that are shown now.
std::set<std::string> ShownScreens();

}  // namespace drive
