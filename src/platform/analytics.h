#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

enum class AnalyticsService { Primary, Secondary, Attribution };

using AnalyticsValue = std::variant<int64_t, double, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEvent {
  AnalyticsService service{};
  std::string name;
  AnalyticsParameters parameters;
};

// Stands in for the analytics and attribution services: it keeps the latest events in memory, and
// nothing leaves the machine.
class Analytics {
 public:
  static constexpr size_t kKeptEvents = 1000;

  void Record(AnalyticsService service, std::string name, AnalyticsParameters parameters = {}) {
    if (events_.size() == kKeptEvents) events_.pop_front();
    events_.push_back({service, std::move(name), std::move(parameters)});
  }
  const std::deque<AnalyticsEvent>& events() const { return events_; }

 private:
  std::deque<AnalyticsEvent> events_;
};

}  // namespace platform
