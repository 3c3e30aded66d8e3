/*
 * Turns the command line into one bench::Settings, runs the chosen measurements one after another
 * and prints their figures as JSON. With --window-scene it measures that scene alone and prints
 * only its figures; otherwise it fills one Figures object. The program may also start itself: the
 * tour can run in a child whose printed JSON is read back into the same Figures type. Standard
 * output therefore has to carry the JSON and nothing else, and the message of a failed measurement
 * goes to standard error.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <utility>

#include "base/fields.h"
#include "base/json.h"
#include "bench/child.h"
#include "bench/figures.h"
#include "bench/screens.h"

namespace {

// Both the printed result and what TourApart reads back from its child. A measurement that was not
// asked for leaves its numbers at their initial values, so a zero may mean "not measured".
struct Figures {
  double sim_speed = 0;
  double frame_p99_ms = 0;
  int64_t draw_calls = 0;
  double first_frame_ms = 0;
  double stat_rebuild_us = 0;
  double rss_mb = 0;
  double rss_growth_percent = 0;
  bench::WindowFigures window;
  bench::Tour tour;
  bench::BusyScreens busy_screens;
  FIELDS(sim_speed, frame_p99_ms, draw_calls, first_frame_ms, stat_rebuild_us, rss_mb, rss_growth_percent, window, tour,
         busy_screens)
};

// A few seconds of each, to show that the benchmark still works.
void Shorten(bench::Settings& settings) {
  settings.sim_seconds = 5;
  settings.busy_frames = 60;
  settings.rebuilds = 5;
  settings.hour_seconds = 5;
  settings.launches = 1;
  settings.window_seconds = 2;
}

// "1280x720"
std::pair<int, int> SizeNamed(const std::string& text) {
  int width = 0, height = 0;
  char by = 0;
  // All three parts must be read: "1280x720" gives 1280, 'x' and 720, while "1280" gives only one
  // and is refused. The letter is read as any character and compared afterwards, so "1280:720" is
  // refused too.
  if (std::sscanf(text.c_str(), "%d%c%d", &width, &by, &height) != 3 || by != 'x' || width < 1 || height < 1) {
    throw std::invalid_argument("not a size: " + text);
  }
  return {width, height};
}

// The link names the running program itself, whatever the working directory or the name it was
// started by.
std::filesystem::path ExecutableOfThis() { return std::filesystem::read_symlink("/proc/self/exe"); }

std::filesystem::path ClientBesideThis() { return ExecutableOfThis().parent_path() / "kalvoran"; }

// The tour in a process of its own, so that what the memory run left in this one's heap is not counted as the
// game's with every screen opened.
bench::Tour TourApart(const bench::Settings& settings) {
  // Asking for the tour alone keeps the child from starting a child in turn, since main measures
  // the tour in its own process when memory is not wanted. The hour's length is passed on as it
  // stands, already shortened if --short was given.
  bench::Child child({ExecutableOfThis().string(), "--only", "tour", "--seed", std::to_string(settings.seed),
                      "--hour-seconds", std::to_string(settings.hour_seconds)},
                     {.errors_shown = true});
  // Read to the end before Wait, or a child with more to print than the pipe holds would never
  // exit.
  const std::string printed = child.ReadAll();
  // The text is parsed only after an exit status of 0; a failed child and unreadable JSON both end
  // in the exception below.
  const std::optional<Figures> figures = child.Wait() == 0 ? FromJson<Figures>(printed) : std::nullopt;
  if (!figures) throw std::runtime_error("the tour could not be measured");
  return figures->tour;
}

}  // namespace

int main(int argc, char** argv) {
  bench::Settings settings;
  // Set before parsing, so that --client can replace it and the help text shows it as the default.
  settings.client = ClientBesideThis();
  bool short_form = false;
  CLI::App app("Measures Kalvoran's speed and memory, and prints the figures as one JSON object.");
  app.add_flag("--short", short_form, "Run each measurement for a moment only");
  app.add_option("--client", settings.client, "The client program, for the time to its first frame")
      ->capture_default_str();
  app.add_option("--busy-mode", settings.busy_mode, "The mode of the busy battle")->capture_default_str();
  app.add_option("--busy-stage", settings.busy_stage, "Its stage; 0 for the account's own main stage");
  app.add_option("--seed", settings.seed, "The seed of all chance");
  app.add_option("--sim-seconds", settings.sim_seconds, "Game seconds simulated for the speed")->capture_default_str();
  app.add_option("--busy-frames", settings.busy_frames, "Frames timed in the busy battle")->capture_default_str();
  app.add_option("--hour-seconds", settings.hour_seconds, "Game seconds in an hour of the memory run")
      ->capture_default_str();
  app.add_option("--window-seconds", settings.window_seconds, "Real seconds that each scene is shown in a window")
      ->capture_default_str();
  app.add_option("--display", settings.display, "The X display of the windows; by default one of its own under Xvfb");
  std::string window_scene, window_size = "1280x720";
  app.add_option("--window-scene", window_scene,
                 "Shows only this scene (main, offer or busy) on the display, and measures it")
      ->check(CLI::IsMember({"main", "offer", "busy"}));
  app.add_option("--window-size", window_size, "The window's size for --window-scene")->capture_default_str();
  app.add_option("--window-quality", settings.window_quality,
                 "The screen quality for --window-scene, from 0 (half the window's height) to 3 (all of it)")
      ->check(CLI::Range(0, bench::Settings::kBestQuality))
      ->capture_default_str();
  app.add_option("--window-account", settings.window_account, "The seeded account for --window-scene")
      ->check(CLI::IsMember({"new", "mid", "late"}))
      ->capture_default_str();
  std::vector<std::string> only;
  app.add_option("--only", only, "Measure only these (sim, frame, first, stats, memory, window, tour, screens)")
      ->check(CLI::IsMember({"sim", "frame", "first", "stats", "memory", "window", "tour", "screens"}));
  // On a wrong option or a request for help this macro returns from main with CLI11's own exit
  // code, before anything is measured.
  CLI11_PARSE(app, argc, argv);
  // Applied after parsing, so --short wins over lengths given beside it: with --sim-seconds 100
  // the speed is still taken over 5 seconds.
  if (short_form) Shorten(settings);

  try {
    if (!window_scene.empty()) {
      const auto [width, height] = SizeNamed(window_size);
      std::cout << ToJson(bench::MeasureWindowScene(settings, window_scene, width, height), 2) << '\n';
      return 0;
    }
    // Without --only the list is empty and everything is wanted.
    const auto wanted = [&](std::string_view name) { return only.empty() || std::ranges::count(only, name) > 0; };
    Figures figures;
    // Memory first, while the heap holds nothing of other games.
    if (wanted("memory")) {
      const bench::Memory memory = bench::MeasureMemory(settings);
      figures.rss_mb = memory.rss_mb;
      figures.rss_growth_percent = memory.rss_growth_percent;
    }
    if (wanted("tour")) {
      // After a memory run in this process the tour goes to a child; with --only tour it is
      // measured right here.
      figures.tour = wanted("memory")
                         ? TourApart(settings)
                         : bench::MeasureTour(settings, ExecutableOfThis().parent_path() / "kalvoran-drive");
    }
    if (wanted("screens")) figures.busy_screens = bench::MeasureBusyScreens(settings);
    if (wanted("frame")) {
      const bench::BusyFrame busy = bench::MeasureBusyFrame(settings);
      figures.frame_p99_ms = busy.frame_p99_ms;
      figures.draw_calls = busy.draw_calls;
    }
    if (wanted("sim")) figures.sim_speed = bench::SimSpeed(settings);
    if (wanted("stats")) figures.stat_rebuild_us = bench::StatRebuildMicroseconds(settings);
    if (wanted("first")) figures.first_frame_ms = bench::FirstFrameMilliseconds(settings);
    // Gets this program's own path, from which the processes for the single scenes can be started.
    if (wanted("window")) figures.window = bench::MeasureWindows(settings, ExecutableOfThis());
    // Printed once at the very end, so a measurement that throws leaves no partial JSON behind,
    // only the message and exit status 1.
    std::cout << ToJson(figures, 2) << '\n';
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
