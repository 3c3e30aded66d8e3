/*
 * Measures how resident memory grows while a late account is played hour after hour, with the
 * listed screens toured before the first hour and after each one. The names are fetched first,
 * then the account is entered, and each tour's closing reading becomes one figure.
 */
#include <set>
#include <sstream>

#include "base/files.h"
#include "bench/child.h"
#include "bench/screens.h"
#include "drive/screens.h"

namespace bench {
namespace {

constexpr int kHours = 8;

// Listed by the driver program, so that building every template leaves nothing in this process's heap.
std::set<std::string> EveryScreen(const std::filesystem::path& drive) {
  const TemporaryDirectory folder;
  const std::filesystem::path script = folder.path() / "screens.txt";
  if (!WriteFileAtomically(script, "screens\n")) throw std::runtime_error("cannot write " + script.string());
  Child lister({drive.string(), "--bare", script.string()});
  std::istringstream names(lister.ReadAll());
  std::set<std::string> screens;
  for (std::string name; std::getline(names, name);) {
    if (!name.empty()) screens.insert(name);
  }
  // An empty list is refused even on a clean exit, since a tour of no screens would still yield
  // plausible figures.
  if (lister.Wait() != 0 || screens.empty()) throw std::runtime_error("the driver listed no screens");
  return screens;
}

}  // namespace

Tour MeasureTour(const Settings& settings, const std::filesystem::path& drive) {
  const std::set<std::string> every = EveryScreen(drive);
  // As the memory run: the server's day changes two and a half hours in.
  const DateTime day_change{2025, 3, 12, 15, 0, 0, DateTimeKind::Utc};
  // With an hour of 3600 seconds, play starts at 12:30 and the change falls halfway through the
  // third hour.
  const auto driver = EnterLateAccount(settings, day_change.AddSeconds(-2.5 * settings.hour_seconds));
  const auto tour = [&] {
    drive::OpenEveryScreen(*driver, every);
    driver->Picture();
    return ResidentMegabytes();
  };
  Tour figures{.screens = static_cast<int>(every.size()), .every_screen_rss_mb = tour()};
  for (int hour = 1; hour <= kHours; ++hour) {
    PlayDrawnOnceASecond(*driver, static_cast<int64_t>(settings.hour_seconds));
    figures.hourly_rss_mb.push_back(tour());
  }
  // The reading before the first hour is left out of the base: 400 MB after hour one and 410 after
  // the last give 2.5.
  figures.growth_percent =
      (figures.hourly_rss_mb.back() - figures.hourly_rss_mb.front()) / figures.hourly_rss_mb.front() * 100;
  return figures;
}

}  // namespace bench
