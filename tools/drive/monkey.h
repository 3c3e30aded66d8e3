// Random play: presses on whatever is on screen, mixed with waits and trouble on the line.
#pragma once

#include <set>
#include <string>

#include "drive/driver.h"

namespace drive {

// Does `actions` seeded things, from the driver's seed, to the game that has been entered: taps, holds and drags on
// visible controls, back presses and waits, delayed, dropped and refused replies, cut connections and a restarted
// server. Nothing that quits the game, signs in or out is pressed. A failure names the action and those before it.
// Settles afterwards, and returns a line on what was done.
std::string Monkey(Driver& driver, int actions);

// What the world is like when the game is closed and started again: as it was, or in a state that the boot shows.
enum class World { AsItWas, Maintenance, OldVersion, ServiceEnded, Blocked, TermsCountry, CacheDropped, SignedOut };

// Closes the game and starts it again on its data folder while the world is in that state for so many seconds (the
// terms are asked in a country of their own, signing out and dropping the data cache last until the next boot), and
// comes back into play as a player does. Returns the screens shown on the way.
std::set<std::string> CloseAndStartAgain(Driver& driver, World world, double seconds);

// Checks that the game has come through: back presses close everything down to the HUD, the battle goes on, and the
// client's account is the server's. Faults fail it on the way, as everywhere.
void Settle(Driver& driver);

}  // namespace drive
