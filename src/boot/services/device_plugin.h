#pragma once

#include <string>

#include "base/run_local.h"

// What the game asks of the device itself.
class HWP_PLUGIN_Script {
 public:
  static HWP_PLUGIN_Script& i() { return RunLocal<HWP_PLUGIN_Script>(); }

  // In lower case; empty when the device names none.
  const std::string& Get_Country();
  // Whether the country is one of those under the European data-protection rules.
  bool GDPR_Country_Check();

  std::string Country = "Empty";  // the last answer
};
