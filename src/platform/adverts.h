#pragma once

#include <functional>
#include <string>

#include "platform/main_queue.h"

namespace platform {

enum class AdvertOutcome { Watched, ClosedEarly, DisplayFails, LoadFails };

struct AdvertImpression {
  std::string network;
  std::string unit;
  std::string format;
  std::string placement;
  double revenue = 0;
};

// Any of these may be left empty.
struct AdvertEvents {
  std::function<void()> loaded;
  std::function<void()> load_failed;
  std::function<void()> display_failed;
  std::function<void(const AdvertImpression&)> revenue_paid;
  std::function<void()> rewarded;
  std::function<void()> hidden;
};

// Stands in for the rewarded-advert service. Nothing is drawn: a show plays out on the next frame as
// `outcome` says, a watched one as revenue_paid, rewarded, hidden.
class Adverts {
 public:
  explicit Adverts(MainQueue& main_queue) : main_queue_(main_queue) {}

  void Start(std::function<void()> started) { main_queue_.Post(std::move(started)); }
  void Load(const std::string& unit);
  bool IsReady(const std::string& unit) const { return !unit.empty() && unit == loaded_unit_; }
  void Show(const std::string& unit);

  AdvertEvents events;
  AdvertOutcome outcome = AdvertOutcome::Watched;

 private:
  MainQueue& main_queue_;
  std::string loaded_unit_;
};

}  // namespace platform
