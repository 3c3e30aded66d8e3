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
#include "engine/draw/window.h"
#include "screens/shop/offers.h"
#include "server/server.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

namespace bench {
namespace {

constexpr double kSettleSeconds = 3;
constexpr int64_t kFramesCountedApart = 8;
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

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
  int64_t counted = 0;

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

void KeepOfferOpen() {
  if (PopupUIManager::Contains(EnumName(PopupEnum::TimeLimitPackage_Popup_UI))) return;
  if (PackageMainIconVC* icons = PackageMainIconVC::Instance()) icons->OpenLimitPackage(PackageType::Special);
}

}  // namespace

WindowScene MeasureWindowScene(const Settings& settings, std::string_view scene, int width, int height) {
  const auto driver = EnterAccount(settings, settings.window_account, drive::Options{}.start,
                                   {static_cast<float>(width), static_cast<float>(height)});
  const bool busy = scene == "busy", offer = scene == "offer";
  if (!busy && !offer && scene != "main") throw std::runtime_error("no scene " + std::string(scene));
  const eKlvModeType mode = busy ? EnterBusyBattle(*driver, settings) : eKlvModeType::KMT_MainMode;
  Game& game = driver->game();
  // Kept when the window opens and the game takes its size.
  UI_Manager_Script::instance().Screen_Resolution = settings.window_quality;
  UI_Manager_Script::instance().Screen_Resolution_Resize();
  game.engine.frame_ended.Add(driver.get(), [&] { driver->server().Settle(game.services); });

  WindowScene figures{.headless_rss_mb = ResidentMegabytes()};
  Tally tally;
  std::optional<Tally::Mark> since;
  const double settled = Clock::RealNow() + kSettleSeconds;
  const auto shown = [&](const DrawList& list, const engine::Window& window) {
    if (!since) {
      if (Clock::RealNow() >= settled) since = Tally::Now();
      return true;
    }
    // Counting is not the game's work.
    tally.Add(*since);
    ++tally.frames;
    // Counting the pixels filled costs as much as a good part of a frame's painting, and the process's time is also
    // measured from outside, so a frame in so many is counted.
    if (tally.frames % kFramesCountedApart == 1) {
      tally.filled += window.ScreensFilled(list);
      ++tally.counted;
    }
    if (tally.wall >= settings.window_seconds) {
      figures.rss_mb = ResidentMegabytes();
      return false;
    }
    // Looking for what covers the battle walks the whole interface, which would cost the process as much as a good
    // part of the game's own frame, so a frame in so many looks.
    if (busy && tally.frames % kFramesCountedApart == 0 && !InBusyBattle(*driver, mode)) {
      ToBusyBattle(*driver, mode, settings.busy_stage);
    }
    // The special offer opens by itself as the stage goes on, and a player closes it; its own scene keeps it open.
    if (offer) {
      KeepOfferOpen();
    } else if (!busy && !UI_Manager_Script::NothingCoversMainScreen()) {
      PopupUIManager::CloseForcePopup();
    }
    since = Tally::Now();
    return true;
  };
  app::RunInWindow(game, {.width = width, .height = height, .shown = shown});
  if (tally.frames == 0) throw std::runtime_error("the window showed no frame");
  figures.cpu_ms_per_frame = tally.cpu / static_cast<double>(tally.frames) * 1000;
  figures.cores = tally.cpu / tally.wall;
  figures.game_thread_cores = tally.game_thread / tally.wall;
  figures.frames_per_second = static_cast<double>(tally.frames) / tally.wall;
  figures.screens_filled = tally.filled / static_cast<double>(std::max<int64_t>(tally.counted, 1));
  return figures;
}

WindowFigures MeasureWindows(const Settings& settings, const std::filesystem::path& benchmark) {
  std::optional<VirtualDisplay> own;
  std::string display = settings.display;
  if (display.empty()) display = own.emplace().name();
  const auto measure = [&](std::string_view scene, int width, int height, int quality = Settings::kFirstStartQuality) {
    Child child({benchmark.string(), "--window-scene", std::string(scene), "--window-size",
                 std::to_string(width) + "x" + std::to_string(height), "--window-quality", std::to_string(quality),
                 "--window-seconds", std::to_string(settings.window_seconds), "--seed", std::to_string(settings.seed),
                 "--busy-mode", settings.busy_mode, "--busy-stage", std::to_string(settings.busy_stage)},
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
          .main_720p_best = measure("main", 1280, 720, Settings::kBestQuality),
          .offer_720p = measure("offer", 1280, 720),
          .busy_720p = measure("busy", 1280, 720),
          .main_1080p = measure("main", 1920, 1080),
          .main_1080p_best = measure("main", 1920, 1080, Settings::kBestQuality)};
}

}  // namespace bench
