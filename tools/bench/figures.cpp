/*
 * Plays games inside this process through a drive::Driver and reads CPU clocks or resident memory
 * around the work. Each measurement enters an account of its own and finishes its untimed
 * preparation before the first reading. For the busy battle, InBusyBattle tells whether the wanted
 * state holds, and ToBusyBattle starts, taps and steps until it does, both at the beginning and
 * whenever a run ends between timed frames. Times are CPU time, so a thread that sleeps or is
 * preempted adds nothing to them.
 */
#include "bench/figures.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

#include "battle/hub/gameplay.h"
#include "battle/modes/mode_controller.h"
#include "drive/driver.h"
#include "drive/modes.h"
#include "drive/session.h"
#include "engine/draw/screen.h"
#include "engine/scene/clock.h"
#include "engine/widgets/canvas.h"
#include "server/server.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"

namespace bench {
namespace {

constexpr double kSettleSeconds = 5;
constexpr double kPatienceSeconds = 60;
constexpr int kFramesPerSecond = 60;
constexpr int kSecondsPerPicture = 60;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

const ModeController* RunningController() {
  const GAMEPLAY_Script* hub = GAMEPLAY_Script::Instance();
  return hub ? hub->controller() : nullptr;
}

// The mode's battle is being fought: its opening is over and its end not yet decided.
bool Fighting(eKlvModeType mode) {
  const ModeController* controller = RunningController();
  return controller && controller->mode() == mode && controller->state() == RUN_STATE::GAME_PLAY;
}

bool Uncovered(const drive::Driver& driver, std::string_view id) {
  const Node* node = driver.Find(id);
  return node && drive::Driver::PointOn(*node);
}

bool GrowthPanelShown(const drive::Driver& driver) { return Uncovered(driver, "Upgrade_Close_Button_OJ"); }

// Whole seconds and nanoseconds are joined into one number: 2 s and 500,000,000 ns give 2.5. Only
// the difference of two readings of the same clock means anything to the callers.
double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double ThreadSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }
double ProcessSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  // The kernel counts in pages here, and the second number is the resident part. With pages of
  // 4096 bytes, 25,600 of them make 100 MB.
  long total_pages = 0, resident_pages = 0;
  statm >> total_pages >> resident_pages;
  return static_cast<double>(resident_pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

std::unique_ptr<drive::Driver> EnterLateAccount(const Settings& settings, DateTime start, Vec2 screen_size) {
  return EnterAccount(settings, "late", start, screen_size);
}

std::unique_ptr<drive::Driver> EnterAccount(const Settings& settings, const std::string& account, DateTime start,
                                            Vec2 screen_size) {
  auto driver = std::make_unique<drive::Driver>(
      drive::Options{.account = account, .seed = settings.seed, .start = start, .screen_size = screen_size});
  drive::Enter(*driver);
  PopupUIManager::CloseForcePopup();
  driver->Wait(kSettleSeconds);
  return driver;
}

bool InBusyBattle(const drive::Driver& driver, eKlvModeType mode) {
  // A growth panel that exists but is covered does not count as open. Only when neither its close
  // button nor the button that opens it exists is the mode taken to offer none, and the battle
  // alone is enough.
  return Fighting(mode) &&
         (GrowthPanelShown(driver) || (!driver.Find("Open_button_OJ") && !driver.Find("Upgrade_Close_Button_OJ")));
}

void ToBusyBattle(drive::Driver& driver, eKlvModeType mode, int stage) {
  // The limit is 60 * 60 = 3600 passes. Each pass takes one action and looks at the state again,
  // so starting a mode or tapping uses up a pass just as a single step does.
  for (int frames_left = static_cast<int>(kPatienceSeconds * kFramesPerSecond); !InBusyBattle(driver, mode);
       --frames_left) {
    if (frames_left <= 0) throw drive::Failure("waited in vain for the busy battle");
    // With no controller yet, or with the right mode still in its opening, neither branch applies
    // and the game is only stepped on.
    if (const ModeController* controller = RunningController(); controller && controller->mode() != mode) {
      drive::StartMode(driver, mode, stage);
    } else if (Fighting(mode) && Uncovered(driver, "Open_button_OJ")) {
      driver.Tap("Open_button_OJ");
    } else {
      driver.Step();
    }
  }
}

void PlayDrawnOnceASecond(drive::Driver& driver, int64_t seconds) {
  // The software picture, whose pages follow the atlas, is made once a minute, and at the end.
  for (int64_t second = 1; second <= seconds; ++second) {
    driver.Step(kFramesPerSecond);
    // Picture() comes on each full minute and on the last second, Draw() on the others: for 150
    // seconds the pictures fall at 60, 120 and 150.
    second % kSecondsPerPicture == 0 || second == seconds ? static_cast<void>(driver.Picture())
                                                          : static_cast<void>(driver.Draw());
  }
}

double SimSpeed(const Settings& settings) {
  const auto driver = EnterLateAccount(settings);
  const double game_start = Clock::Now();
  // Read after the account has been entered, so that loading is left out. The result is game
  // seconds per CPU second of all threads: 600 game seconds that cost 3 give 200.
  const double cpu_start = ProcessSeconds();
  driver->Wait(settings.sim_seconds);
  return (Clock::Now() - game_start) / (ProcessSeconds() - cpu_start);
}

eKlvModeType EnterBusyBattle(drive::Driver& driver, const Settings& settings) {
  const eKlvModeType mode = drive::ModeNamed(settings.busy_mode);
  // The account is already playing its own main stage once entered, so nothing is started then;
  // any other mode or a stage above 0 needs a run of its own.
  const bool own_main_stage = mode == eKlvModeType::KMT_MainMode && settings.busy_stage <= 0;
  if (!own_main_stage) drive::StartMode(driver, mode, settings.busy_stage);
  ToBusyBattle(driver, mode, settings.busy_stage);
  return mode;
}

BusyFrame MeasureBusyFrame(const Settings& settings) {
  const auto driver = EnterLateAccount(settings);
  const eKlvModeType mode = EnterBusyBattle(*driver, settings);
  // Drawn as the window draws, without waiting for pictures being rasterised; what the battle shows first is
  // rasterised before the timing starts.
  DrawList& list = driver->draw_list();
  for (int i = 0; i < kWarmFrames; ++i) {
    driver->Step();
    engine::DrawFrame(list);
    list.atlas().TakeUploads();
  }
  engine::DrawCompleteFrame(list);

  std::vector<double> frames;
  BusyFrame busy;
  while (std::ssize(frames) < settings.busy_frames) {
    // A run that is over is started again, so that every timed frame is one of the battle.
    if (!InBusyBattle(*driver, mode)) {
      ToBusyBattle(*driver, mode, settings.busy_stage);
      continue;
    }
    // The server's work is settled before the clock is read, which keeps it out of the frame's
    // time.
    driver->server().Settle(driver->game().services);
    const double start = ThreadSeconds();
    driver->game().Step(drive::Driver::kFrameSeconds);
    engine::DrawFrame(list);
    const auto batches = std::ssize(list.batches());
    frames.push_back((ThreadSeconds() - start) * 1000);
    // The most batches that any one timed frame needed, not an average.
    busy.draw_calls = std::max<int64_t>(busy.draw_calls, batches);
    // What a renderer would upload.
    list.atlas().TakeUploads();
  }
  std::ranges::sort(frames);
  // Of 3600 sorted times this takes index 3564, which leaves 35 slower frames above it. Of the
  // short form's 60 it takes index 59, the slowest.
  busy.frame_p99_ms = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  return busy;
}

double StatRebuildMicroseconds(const Settings& settings) {
  const auto driver = EnterLateAccount(settings);
  New_Attribute_Script& hero = New_Attribute_Script::instance();
  std::vector<double> times;
  for (int i = 0; i < settings.rebuilds; ++i) {
    const double start = ThreadSeconds();
    hero.All_Status_Set();
    times.push_back((ThreadSeconds() - start) * 1e6);
  }
  std::ranges::sort(times);
  // The median, so that a few slow rebuilds do not move it: index 100 of 200 sorted times, or the
  // middle one of 5.
  return times[times.size() / 2];
}

Memory MeasureMemory(const Settings& settings) {
  // The server's day (UTC+9) changes at 15:00 UTC and a few minutes, here two and a half hours in.
  const DateTime day_change{2025, 3, 12, 15, 0, 0, DateTimeKind::Utc};
  // Counted in the run's own hours, so the day changes within the later seven hours however long
  // an hour is. With hours of 5 seconds the game starts 12.5 seconds before the change.
  const auto driver = EnterLateAccount(settings, day_change.AddSeconds(-2.5 * settings.hour_seconds));
  const auto play_hours = [&](int hours) {
    PlayDrawnOnceASecond(*driver, static_cast<int64_t>(hours * settings.hour_seconds));
  };
  play_hours(1);
  // The first hour is played before this reading, so that what the game loads early on belongs to
  // the base and not to the growth.
  Memory memory{.rss_mb = ResidentMegabytes()};
  play_hours(7);
  // Relative to the first reading: 200 MB that become 210 MB are a growth of 5 percent.
  memory.rss_growth_percent = (ResidentMegabytes() - memory.rss_mb) / memory.rss_mb * 100;
  return memory;
}

}  // namespace bench
