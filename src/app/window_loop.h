#pragma once

#include <functional>

#include "app/game.h"

class DrawList;
namespace engine {
class Window;
}

namespace app {

struct WindowRun {
  // The window's size when it opens.
  int width = 1280;
  int height = 720;
  // Prints "first frame" on standard output once a frame has been shown, and quits.
  bool first_frame_only = false;
  // Called with each list that has just been shown and the window it was shown in; false ends the run.
  std::function<bool(const DrawList&, const engine::Window&)> shown;
};

// Opens the window and runs the game in real time until it quits or the window is closed. The game goes on while the
// window is unfocused or minimised; only the drawing stops.
void RunInWindow(Game& game, const WindowRun& run = {});

}  // namespace app
