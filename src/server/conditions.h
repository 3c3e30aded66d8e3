#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "platform/device.h"
#include "protocol/messages/records.h"

namespace server {

struct Coupon {
  std::string code;
  int reward_idx = 0;
  int required_stage = 0;
  DateTime expires = DateTime::Max();
};

// The state of the service, as an operator would set it. Times are readings of the server's clock.
struct Conditions {
  DateTime maintenance_start;
  DateTime maintenance_end;
  std::vector<std::string> accepted_versions{platform::kAppVersion};
  bool service_ended = false;
  bool shows_intro = true;
  std::vector<std::string> allowed_countries;  // none means all
  std::vector<std::string> refused_countries;
  std::vector<GameNotiData> notices{};
  std::vector<HotTimeScheduleData> hot_times{};
  // A win by a hero far weaker than the stage recommends is not believed.
  bool refuses_overwhelmed_wins = true;
  // How far a client's clock may run ahead of the server's in a check of a waiting time.
  TimeSpan clock_tolerance{5 * TimeSpan::kTicksPerSecond};
  std::vector<Coupon> coupons{{"WELCOME", 901}, {"KALVORAN", 902, 50}, {"PIONEER", 903, 0, DateTime(2020, 1, 1)}};
};

}  // namespace server
