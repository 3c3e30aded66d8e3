// Random play: presses on whatever is on screen, mixed with waits and trouble on the line.
#pragma once

#include <string>

#include "drive/driver.h"

namespace drive {

// Does `actions` seeded things, from the driver's seed, to the game that has been entered: taps, holds and drags on
// visible controls, back presses and waits, delayed, dropped and refused replies, cut connections and a restarted
// server. Nothing that quits the game, signs in or out is pressed. A failure names the action and those before it.
// Settles afterwards, and returns a line on what was done.
std::string Monkey(Driver& driver, int actions);

// Checks that the game has come through: back presses close everything down to the HUD, the battle goes on, and the
// client's account is the server's. Faults fail it on the way, as everywhere.
void Settle(Driver& driver);

}  // namespace drive
