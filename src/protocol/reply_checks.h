// Whether a decoded reply could have come from a sound server. One that could not is handled as unreadable, so a
// broken or hostile server can show the player nothing that the game could never hold.
#pragma once

#include <optional>
#include <string>

#include "base/reflection.h"

namespace protocol {

// What makes the reply impossible, naming the field, or nothing when it could be so: a count, amount, level or id
// below zero, a member that its enumeration lacks (a result code excepted), a number that is not finite, a list longer
// than any the game keeps, or a guild whose level or size its table does not allow.
std::optional<std::string> DoubtAbout(FieldRef reply);

}  // namespace protocol
