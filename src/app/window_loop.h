#pragma once

#include "app/game.h"

namespace app {

// Opens the window and runs the game in real time until it quits or the window is closed. The game goes on while the
// window is unfocused or minimised; only the drawing stops. `first_frame_only` prints "first frame" on standard output
// once a frame has been shown, and quits.
void RunInWindow(Game& game, bool first_frame_only = false);

}  // namespace app
