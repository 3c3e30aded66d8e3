// How a player's name travels.
#pragma once

#include <string>

namespace server {

inline constexpr int kGameChannel = 0;

// The form in which a name travels; clients drop the suffix.
inline std::string Suffixed(const std::string& name) {
  return name.empty() ? name : name + "_" + std::to_string(kGameChannel);
}

}  // namespace server
