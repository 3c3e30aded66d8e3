// What the growth tabs have in common.
#pragma once

#include "protocol/game_network.h"
#include "screens/hud/main_screen_calls.h"
#include "screens/hud/shorthand.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

namespace growth {

using hud::Store;
using hud::Tables;
using hud::UiText;

// The main screen, which the panel stands on.
inline hud::MainScreen Hud() { return {}; }
inline New_Attribute_Script& Hero() { return New_Attribute_Script::instance(); }
inline NEW_GAME_NETWORK_Script& Network() { return NEW_GAME_NETWORK_Script::Instance(); }
inline void PlaySound(std::string_view name) { SoundManager::i().Sound_SE_Play(name); }

std::string LevelText(int level);
// What is owned against what is needed, marked when it is short.
std::string CostText(int64_t owned, int64_t cost);
// A text that takes the chapter and the number of a main stage.
std::string StageText(std::string_view sheet, int key, int stage);
void ShowShortageToast();

// Plays an effect from its start, also when it is showing already.
void Replay(Node* effect);

}  // namespace growth
