// What the screens cost: every screen opened over a long day, and the busiest screens over the busiest battle.
#pragma once

#include <vector>

#include "base/fields.h"
#include "bench/figures.h"

namespace bench {

// A late account played for eight hours, drawn once a second, with every screen opened once before the first hour
// and again at the end of each.
struct Tour {
  int screens = 0;
  // With every screen opened once, before the first hour.
  double every_screen_rss_mb = 0;
  // At the end of each hour, after its tour.
  std::vector<double> hourly_rss_mb;
  // From the first hour's end to the last's.
  double growth_percent = 0;
  FIELDS(screens, every_screen_rss_mb, hourly_rss_mb, growth_percent)
};

// A screen opened over the busiest battle.
struct BusyScreen {
  // The game thread's CPU time from the press to the first frame that shows it, the server's work left out.
  double open_ms = 0;
  // Its frames once it is open, drawn as the window draws.
  double frame_p99_ms = 0;
  // The same battle's frames just before, with the growth panel open, for comparison on a machine under load.
  double battle_p99_ms = 0;
  // What it shows: cells, results, rows, or the lines received.
  int shown = 0;
  FIELDS(open_ms, frame_p99_ms, battle_p99_ms, shown)
};

struct BusyScreens {
  BusyScreen equipment;
  BusyScreen summon_thirty;
  BusyScreen guild_ranking;
  BusyScreen chat;
  FIELDS(equipment, summon_thirty, guild_ranking, chat)
};

// `drive` is the driver program, which lists the screens in a process of its own.
Tour MeasureTour(const Settings& settings, const std::filesystem::path& drive);
BusyScreens MeasureBusyScreens(const Settings& settings);

}  // namespace bench
