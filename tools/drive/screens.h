// The screens of the game as the driver tells them apart: a popup's template, a dialog of the main screen, or a kind
// of the popups placed in the game scene.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "drive/driver.h"

namespace drive {

// The screens that nothing in the game opens, each with its reason; play by taps cannot meet them.
struct UnreachedScreen {
  std::string_view screen;
  std::string_view reason;
};
inline constexpr UnreachedScreen kUnreachedScreens[] = {
    {"CDN_Popup_UI", "the boot downloads the data archive under the loading screen, and nothing opens this one"},
    {"NickNameTitle_Popup_UI", "the boot names a new account after its sign-in itself, and nothing asks for a name"},
    {"REWARD_POPUP_UI_Panel",
     "the list form of the timed reward: offline rewards show in their own popup, and no claim opens this form"},
};

// Every screen that the templates hold, found by building each on a driver that has been started bare.
std::set<std::string> EveryScreen(Driver& bare);

// Opens each of the screens in turn, as the screens' contract test does, and closes everything after each.
void OpenEveryScreen(Driver& game, const std::set<std::string>& screens);

// The screens that are shown now.
std::set<std::string> ShownScreens();

}  // namespace drive
