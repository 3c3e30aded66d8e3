// The arena's computer opponents, as the opponent selection shows them and the server judges a win over them.
#pragma once

#include <span>

#include "base/big_integer.h"
#include "foundation/tables/data_tables.h"

namespace stats {

// The computer opponents stand in power steps: entry `i` of each difficulty's rows, in table order, belongs to step
// `i`. The step is that of the last hard opponent, in table order, whose power the hero reaches; 0 when none.
int ArenaStepOf(std::span<const BigInteger> hard_powers, const BigInteger& hero_power);

// The computer opponent that a hero of `hero_power` meets at `difficulty`; the last of its rows where the difficulty
// has fewer steps, and null where it has none.
const cAIPlayer* ArenaComputerOpponent(const DataTables& tables, eArenaDifficultyLevelType difficulty,
                                       const BigInteger& hero_power);

}  // namespace stats
