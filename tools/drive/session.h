// Taking the driver's game through the boot, and looking at its account.
#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"

namespace drive {

// Accepts the terms and signs in as a guest, until the title screen waits for its touch.
void BootToTitle(Driver& driver);
// The same, and on past the title and the story until the game scene is being played.
void Enter(Driver& driver);
// Has the game load its account again, as after a lost connection.
void Reenter(Driver& driver);

// Steps until no request is queued or waits for its reply.
void AwaitReplies(Driver& driver);
// What entering the game again would change, once the replies are in. It should be empty.
std::vector<std::string> AccountDifferences(Driver& driver);

}  // namespace drive
