/*
 * Plays out advert loads and shows as tasks on the main queue, reading the chosen outcome when the
 * task runs rather than when it is posted.
 */
#include "platform/adverts.h"

namespace platform {
namespace {

template <class... Args>
void Raise(const std::function<void(const Args&...)>& event, const Args&... args) {
  if (event) event(args...);
}

}  // namespace

void Adverts::Load(const std::string& unit) {
  main_queue_.Post([this, unit] {
    if (outcome == AdvertOutcome::LoadFails) return Raise(events.load_failed);
    loaded_unit_ = unit;
    Raise(events.loaded);
  });
}

void Adverts::Show(const std::string& unit) {
  // Readiness is taken before the unit is cleared, so one load serves one show, even a failed one.
  const bool ready = IsReady(unit);
  loaded_unit_.clear();
  main_queue_.Post([this, unit, ready] {
    const bool displays = outcome == AdvertOutcome::Watched || outcome == AdvertOutcome::ClosedEarly;
    if (!ready || !displays) return Raise(events.display_failed);
    Raise(events.revenue_paid, AdvertImpression{"local", unit, "REWARDED", "", 0});
    if (outcome == AdvertOutcome::Watched) Raise(events.rewarded);
    Raise(events.hidden);
  });
}

}  // namespace platform
