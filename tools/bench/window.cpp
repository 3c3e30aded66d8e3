#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/window_loop.h"
#include "base/json.h"
#include "bench/child.h"
#include "bench/figures.h"
#include "engine/draw/draw_list.h"
#include "server/server.h"

namespace bench {
namespace {

constexpr double kSettleSeconds = 3;
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// The area of a triangle's part that lies inside the clip, by clipping it to each side in turn.
double ClippedArea(std::array<Vec2, 3> triangle, const Rect& clip) {
  std::vector<Vec2> polygon(triangle.begin(), triangle.end()), next;
  const auto cut = [&](auto inside, auto crossing) {
    next.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) next.push_back(a);
      if (inside(a) != inside(b)) next.push_back(crossing(a, b));
    }
    polygon.swap(next);
  };
  const auto at_x = [](float x) {
    return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  const auto at_y = [](float y) {
    return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  const float left = clip.x, right = clip.x + clip.width, top = clip.y, bottom = clip.y + clip.height;
  cut([left](Vec2 p) { return p.x >= left; }, at_x(left));
  cut([right](Vec2 p) { return p.x <= right; }, at_x(right));
  cut([top](Vec2 p) { return p.y >= top; }, at_y(top));
  cut([bottom](Vec2 p) { return p.y <= bottom; }, at_y(bottom));
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

// Pixels that the list's triangles cover, each layer counted.
double FilledPixels(const DrawList& list) {
  const std::vector<DrawList::Vertex>& vertices = list.vertices();
  const std::vector<int>& indices = list.indices();
  double filled = 0;
  for (const DrawList::Batch& batch : list.batches()) {
    const DrawList::Vertex* base = vertices.data() + batch.first_vertex;
    for (int i = 0; i + 2 < batch.index_count; i += 3) {
      const int* corner = &indices[batch.first_index + i];
      filled += ClippedArea({base[corner[0]].position, base[corner[1]].position, base[corner[2]].position}, batch.clip);
    }
  }
  return filled;
}

// Xvfb on a free display, for as long as this lives.
class VirtualDisplay {
 public:
  VirtualDisplay()
      : server_({"Xvfb", "-displayfd", "1", "-screen", "0",
                 std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24", "-nolisten", "tcp"}) {
    std::string number;
    if (!server_.ReadLine(number) || number.empty()) throw std::runtime_error("Xvfb did not start");
    name_ = ":" + number;
  }
  const std::string& name() const { return name_; }

 private:
  Child server_;
  std::string name_;
};

// The sums over the frames measured, which pause while a battle is started again.
struct Tally {
  double cpu = 0;
  double game_thread = 0;
  double wall = 0;
  int64_t frames = 0;
  double filled = 0;

  struct Mark {
    double cpu;
    double game_thread;
    double wall;
  };
  static Mark Now() { return {ProcessSeconds(), ThreadSeconds(), Clock::RealNow()}; }
  void Add(const Mark& from) {
    const Mark to = Now();
    cpu += to.cpu - from.cpu;
    game_thread += to.game_thread - from.game_thread;
    wall += to.wall - from.wall;
  }
};

}  // namespace

WindowScene MeasureWindowScene(const Settings& settings, std::string_view scene, int width, int height) {
  const auto driver =
      EnterLateAccount(settings, drive::Options{}.start, {static_cast<float>(width), static_cast<float>(height)});
  const bool busy = scene == "busy";
  if (!busy && scene != "main") throw std::runtime_error("no scene " + std::string(scene));
  const eKlvModeType mode = busy ? EnterBusyBattle(*driver, settings) : eKlvModeType::KMT_MainMode;
  Game& game = driver->game();
  game.engine.frame_ended.Add(driver.get(), [&] { driver->server().Settle(game.services); });

  WindowScene figures{.headless_rss_mb = ResidentMegabytes()};
  Tally tally;
  std::optional<Tally::Mark> since;
  const double settled = Clock::RealNow() + kSettleSeconds;
  const auto shown = [&](const DrawList& list) {
    if (!since) {
      if (Clock::RealNow() >= settled) since = Tally::Now();
      return true;
    }
    // Counting is not the game's work.
    tally.Add(*since);
    ++tally.frames;
    tally.filled += FilledPixels(list) / (static_cast<double>(list.size().x) * list.size().y);
    if (tally.wall >= settings.window_seconds) {
      figures.rss_mb = ResidentMegabytes();
      return false;
    }
    if (busy && !InBusyBattle(*driver, mode)) ToBusyBattle(*driver, mode, settings.busy_stage);
    since = Tally::Now();
    return true;
  };
  app::RunInWindow(game, {.width = width, .height = height, .shown = shown});
  if (tally.frames == 0) throw std::runtime_error("the window showed no frame");
  figures.cpu_ms_per_frame = tally.cpu / static_cast<double>(tally.frames) * 1000;
  figures.cores = tally.cpu / tally.wall;
  figures.game_thread_cores = tally.game_thread / tally.wall;
  figures.frames_per_second = static_cast<double>(tally.frames) / tally.wall;
  figures.screens_filled = tally.filled / static_cast<double>(tally.frames);
  return figures;
}

WindowFigures MeasureWindows(const Settings& settings, const std::filesystem::path& benchmark) {
  std::optional<VirtualDisplay> own;
  std::string display = settings.display;
  if (display.empty()) display = own.emplace().name();
  const auto measure = [&](std::string_view scene, int width, int height) {
    Child child({benchmark.string(), "--window-scene", std::string(scene), "--window-size",
                 std::to_string(width) + "x" + std::to_string(height), "--window-seconds",
                 std::to_string(settings.window_seconds), "--seed", std::to_string(settings.seed), "--busy-mode",
                 settings.busy_mode, "--busy-stage", std::to_string(settings.busy_stage)},
                {.overrides = {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                               // The system's GL driver keeps a few allocations until the process ends, which a leak
                               // check in a sanitized build would take for ours.
                               "LSAN_OPTIONS=detect_leaks=0", "ASAN_OPTIONS=detect_leaks=0"},
                 .errors_shown = true});
    const std::string printed = child.ReadAll();
    const std::optional<WindowScene> figures = child.Wait() == 0 ? FromJson<WindowScene>(printed) : std::nullopt;
    if (!figures) throw std::runtime_error("the window could not be measured: " + std::string(scene));
    return *figures;
  };
  return {.main_720p = measure("main", 1280, 720),
          .busy_720p = measure("busy", 1280, 720),
          .main_1080p = measure("main", 1920, 1080)};
}

}  // namespace bench
