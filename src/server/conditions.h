#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "platform/device.h"

namespace server {

// The state of the service, as an operator would set it. Times are readings of the server's clock.
struct Conditions {
  DateTime maintenance_start;
  DateTime maintenance_end;
  std::vector<std::string> accepted_versions{platform::kAppVersion};
  bool service_ended = false;
  bool shows_intro = true;
  std::vector<std::string> allowed_countries;  // none means all
  std::vector<std::string> refused_countries;
};

}  // namespace server
