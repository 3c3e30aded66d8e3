// What an arena battle changes in the account.
#pragma once

#include "rules/account.h"

namespace rules {

// Takes an entry ticket and counts the battle. False, with nothing changed, when there is no ticket.
[[nodiscard]] bool StartArenaBattle(const DataTables& tables, Account& account);

// The battle points for taking part, and for a win those of the win on top.
int ArenaPointsFor(const DataTables& tables, eArenaDifficultyLevelType difficulty, bool won);

}  // namespace rules
