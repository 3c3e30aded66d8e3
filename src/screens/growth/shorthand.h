// What the growth tabs have in common.
#pragma once

#include "protocol/game_network.h"
#include "screens/hud/main_screen_calls.h"
#include "screens/hud/shorthand.h"
#include "screens/widgets/cost_text.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

namespace growth {

using hud::Store;
using hud::Tables;
using hud::UiText;

// The main screen, which the panel stands on.
inline hud::MainScreen Hud() { return {}; }
using hud::Hero;
using hud::PlaySound;

using screens::CostText;
using screens::LevelText;
using screens::Replay;
using screens::ShowShortageToast;

// A text that takes the chapter and the number of a main stage.
std::string StageText(std::string_view sheet, int key, int stage);
}  // namespace growth
