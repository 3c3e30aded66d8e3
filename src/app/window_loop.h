#pragma once

#include "app/game.h"

namespace app {

// Opens the window and runs the game in real time until it quits or the window is closed. The game goes on while the
// window is unfocused or minimised; only the drawing stops.
void RunInWindow(Game& game);

}  // namespace app
