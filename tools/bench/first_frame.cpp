#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/files.h"
#include "bench/child.h"
#include "bench/figures.h"

namespace bench {
namespace {

using Steady = std::chrono::steady_clock;

// The time to the first frame, or nothing when the client could not show one.
std::optional<double> LaunchOnce(const std::filesystem::path& client, const std::string& video) {
  const TemporaryDirectory data;
  const Steady::time_point start = Steady::now();
  Child child({client.string(), "--data-dir", data.path().string(), "--first-frame"},
              {.defaults = {"SDL_VIDEODRIVER=" + video, "SDL_AUDIODRIVER=dummy"}});
  std::string printed;
  child.ReadLine(printed);
  const Steady::time_point shown = Steady::now();
  child.ReadAll();
  child.Wait();
  if (printed != "first frame") return std::nullopt;
  return std::chrono::duration<double, std::milli>(shown - start).count();
}

}  // namespace

double FirstFrameMilliseconds(const Settings& settings) {
  // A window drawn through a graphics driver without a display, or else drawn in software.
  std::vector<double> times;
  for (const char* video : {"offscreen", "dummy"}) {
    for (int i = 0; i < settings.launches; ++i) {
      if (const auto time = LaunchOnce(settings.client, video)) times.push_back(*time);
    }
    if (!times.empty()) break;
  }
  if (times.empty()) throw std::runtime_error(settings.client.string() + " showed no frame");
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace bench
