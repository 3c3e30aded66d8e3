// The figures that the benchmark reports, each measured on a game of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace bench {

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
};

struct Memory {
  double rss_mb = 0;
  double rss_growth_percent = 0;
};

struct BusyFrame {
  double frame_p99_ms = 0;
  int64_t draw_calls = 0;
};

double SimSpeed(const Settings& settings);
BusyFrame MeasureBusyFrame(const Settings& settings);
double StatRebuildMicroseconds(const Settings& settings);
Memory MeasureMemory(const Settings& settings);
// Starts the client and times it from the start of the process to its first drawn frame.
double FirstFrameMilliseconds(const Settings& settings);

}  // namespace bench
