// How the store keeps who holds a name.
#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace server {

// Stored under the look of the name, so that no two accounts have names that read alike.
struct NameLook {
  static constexpr char kKind[] = "name_look";
  uint64_t account_id = 0;
  FIELDS(account_id)
};

// Stored under the name in lower case, by older servers; each is kept under its look at start.
struct Nickname : NameLook {
  static constexpr char kKind[] = "nickname";
};

}  // namespace server
