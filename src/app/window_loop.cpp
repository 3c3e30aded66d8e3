#include "app/window_loop.h"

#include <chrono>
#include <iostream>
#include <thread>
#include <utility>
#include <vector>

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/draw/screen.h"
#include "engine/draw/window.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"

namespace app {
namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A gap this long means that the machine slept or the process was stopped.
constexpr Seconds kSuspension{5};

// Sleeps between frames to keep the target frame rate.
class Pacer {
 public:
  // Returns the time since the previous frame began.
  Seconds WaitForFrame() {
    const auto period = std::chrono::duration_cast<Steady::duration>(Seconds(1.0 / Clock::TargetFrameRate()));
    due_ = std::max(due_ + period, Steady::now());
    std::this_thread::sleep_until(due_);
    const Steady::time_point now = Steady::now();
    const auto wall_now = std::chrono::system_clock::now();
    suspended_ = wall_now - std::exchange(wall_, wall_now) > kSuspension;
    return now - std::exchange(began_, now);
  }

  bool suspended() const { return suspended_; }

 private:
  Steady::time_point began_ = Steady::now();
  // Long past, so that the first frame is due at once.
  Steady::time_point due_{};
  // The steady clock stands still while the machine sleeps.
  std::chrono::system_clock::time_point wall_ = std::chrono::system_clock::now();
  bool suspended_ = false;
};

}  // namespace

void RunInWindow(Game& game, const WindowRun& run) {
  DrawList list;
  Pacer pacer;
  bool drawn = false;
  bool shown_before = false;
  // The first picture shows everything; later ones go on while pictures are rasterised.
  const auto step = [&](Seconds elapsed, bool visible) {
    game.Step(elapsed.count());
    drawn = visible && Clock::IsDrawnFrame();
    if (!drawn) return;
    Guarded("drawing", [&] { shown_before ? engine::DrawFrame(list) : engine::DrawCompleteFrame(list); });
  };

  // The first frame is stepped and drawn on another thread while this one starts the window's renderer, and the
  // game is handed back before anything else touches it. No scene is there yet to be told about the focus.
  const Seconds first_elapsed = pacer.WaitForFrame();
  Vec2 drawn_size{0, 0};
  engine::Window window("Kalvoran", run.width, run.height, [&](Vec2 size) {
    engine::ResizeScreen(drawn_size = size);
    step(first_elapsed, true);
  });
  bool focused = window.focused();
  if (drawn && window.PixelSize() != drawn_size) {
    engine::ResizeScreen(window.PixelSize());
    Guarded("drawing", [&] { engine::DrawCompleteFrame(list); });
  }
  // Whether to quit now.
  const auto show = [&] {
    if (!drawn || window.minimised()) return false;
    window.Show(list, game.engine.scene_number());
    shown_before = true;
    if (run.first_frame_only) std::cout << "first frame" << std::endl;
    return run.first_frame_only || (run.shown && !run.shown(list, window));
  };
  bool done = show();
  // Sound waits for the first picture.
  if (!done) Audio::Get().OpenDevice();

  while (!done && !game.engine.quitting() && !window.close_requested()) {
    const Seconds elapsed = pacer.WaitForFrame();
    if (pacer.suspended()) {
      game.engine.SetPaused(true);
      game.engine.SetPaused(false);
    }
    std::vector<InputEvent> events = window.Poll();
    engine::ResizeScreen(window.PixelSize());
    // The window's pixels, as points of the picture that is scaled up to fill it.
    for (InputEvent& event : events) {
      event.position = Screen::Get().FromDisplay(event.position);
      Input::Post(std::move(event));
    }
    if (std::exchange(focused, window.focused()) != window.focused()) game.engine.SetFocused(focused);
    step(elapsed, !window.minimised());
    done = show();
  }
  game.engine.Quit();
}

}  // namespace app
