// Another player of the world, who speaks in the normal chat.
#pragma once

#include <string>

#include "drive/driver.h"

namespace drive {

// A player of the world logs in beside the game, says the words in the first channel of the normal chat of the game's
// language and leaves; the line stays among the chat's latest. False when the line could not be said, as while the
// server is down.
bool OtherPlayerSays(Driver& driver, const std::string& words);

}  // namespace drive
