// The figures that the benchmark reports, each measured on a game of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "base/date_time.h"
#include "base/fields.h"
#include "drive/driver.h"
#include "engine/draw/screen.h"
#include "foundation/tables/enums.h"

namespace bench {

// Frames played in the busiest battle before any is timed, so that what it shows first has been rasterised.
inline constexpr int kWarmFrames = 120;

struct Settings {
  // Game seconds simulated for the speed.
  double sim_seconds = 600;
  // Frames timed in the busy battle: a minute of play.
  int busy_frames = 3600;
  // Full stat rebuilds timed.
  int rebuilds = 200;
  // The length of an "hour" of the memory run, in game seconds.
  double hour_seconds = 3600;
  // Times the client is started for its first frame.
  int launches = 5;
  // The mode and stage of the busiest battle: the endless waves of the android dungeon, at the last stage that the
  // late account is strong enough for. A stage of 0 in the main mode is the account's own main stage.
  std::string busy_mode = "android";
  int busy_stage = 37;
  std::filesystem::path client;
  uint64_t seed = 1;
  // Real seconds that each scene is shown for in a window, after a few to settle in.
  double window_seconds = 60;
  // The display of the window; empty for one of the benchmark's own.
  std::string display;
  // The screen quality of the window's game, from 0 (half the window's height) to 3 (the window's own); a first
  // start's unless given.
  int window_quality = kFirstStartQuality;
  // The account of the window's game.
  std::string window_account = "late";
  static constexpr int kFirstStartQuality = 2;
  static constexpr int kBestQuality = 3;
};

struct Memory {
  double rss_mb = 0;
  double rss_growth_percent = 0;
};

struct BusyFrame {
  double frame_p99_ms = 0;
  int64_t draw_calls = 0;
};

// What a scene costs shown in a window at 60 frames a second. CPU time is that of all the process's threads, the
// graphics driver's among them.
struct WindowScene {
  double cpu_ms_per_frame = 0;
  double cores = 0;
  double game_thread_cores = 0;
  double frames_per_second = 0;
  // Pixels covered by the triangles drawn, counting each layer, over the pixels of the screen.
  double screens_filled = 0;
  double rss_mb = 0;
  // The same process before it opened the window.
  double headless_rss_mb = 0;
  FIELDS(cpu_ms_per_frame, cores, game_thread_cores, frames_per_second, screens_filled, rss_mb, headless_rss_mb)
};

// The scenes at a first start's screen quality, and the main stage at the best one too.
struct WindowFigures {
  WindowScene main_720p;
  WindowScene main_720p_best;
  // The main stage under the special offer that opens by itself there, which the main stage's figures leave closed.
  WindowScene offer_720p;
  WindowScene busy_720p;
  WindowScene main_1080p;
  WindowScene main_1080p_best;
  FIELDS(main_720p, main_720p_best, offer_720p, busy_720p, main_1080p, main_1080p_best)
};

// Shared by the measurements.
double ThreadSeconds();
double ProcessSeconds();
double ResidentMegabytes();
// A game of the driver's seeded account that has been entered, with nothing over the main screen and the main stage
// running.
std::unique_ptr<drive::Driver> EnterAccount(const Settings& settings, const std::string& account, DateTime start,
                                            Vec2 screen_size);
// The same for the late account.
std::unique_ptr<drive::Driver> EnterLateAccount(const Settings& settings, DateTime start = drive::Options{}.start,
                                                Vec2 screen_size = Screen::kDesignSize);
// Starts the busiest battle and opens the growth panel over it; gives the battle's mode.
eKlvModeType EnterBusyBattle(drive::Driver& driver, const Settings& settings);
// The battle is on with the growth panel open, unless the mode offers none, as the arena does.
bool InBusyBattle(const drive::Driver& driver, eKlvModeType mode);
// Starts a run of the mode whenever the game has gone back to another, and opens the growth panel once the battle can
// be seen.
void ToBusyBattle(drive::Driver& driver, eKlvModeType mode, int stage);

// Plays on for so many game seconds, drawing once a second.
void PlayDrawnOnceASecond(drive::Driver& driver, int64_t seconds);

double SimSpeed(const Settings& settings);
BusyFrame MeasureBusyFrame(const Settings& settings);
double StatRebuildMicroseconds(const Settings& settings);
Memory MeasureMemory(const Settings& settings);
// Starts the client and times it from the start of the process to its first drawn frame.
double FirstFrameMilliseconds(const Settings& settings);
// Each scene in a process of its own, under Xvfb unless a display is given.
WindowFigures MeasureWindows(const Settings& settings, const std::filesystem::path& benchmark);
// In this process, on the display that it has: "main" for the main stage, "busy" for the busiest battle.
WindowScene MeasureWindowScene(const Settings& settings, std::string_view scene, int width, int height);

}  // namespace bench
