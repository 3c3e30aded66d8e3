#pragma once

#include "drive/driver.h"
#include "foundation/tables/enums.h"

namespace drive {

// Starts a run as the lobbies would, first giving the account on both sides what the run presupposes: the stages
// before this one, an arena ticket, a place in a guild. In the arena `stage` is the row of the computer opponent.
void StartMode(Driver& driver, eKlvModeType mode, int stage);
// "main", "android", "mine", "machine", "pet", "research", "upgrade", "industry", "arena" or "guildboss".
eKlvModeType ModeNamed(std::string_view name);

}  // namespace drive
