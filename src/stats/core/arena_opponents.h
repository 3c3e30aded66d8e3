// The arena's computer opponents, as the opponent selection shows them and the server judges a win over them.
#pragma once

#include <optional>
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

// The powers of the players that a difficulty may offer a hero of `hero_power`: from `least`, and below `beyond`
// where it is set. The ranges are cut at the computer opponents of the hero's step, which stand in where nobody
// fits, so that each difficulty's opponent is stronger than the easier one's, player or computer alike: Normal below
// the step's Hard opponent, Hard from it to below its Hell opponent, Hell from that on. The difficulties that are
// fought offer no player whom the hero could not beat.
struct ArenaPowerRange {
  BigInteger least;
  std::optional<BigInteger> beyond;
  std::optional<BigInteger> hero_power;  // of the hero who must be able to beat the player, where one must

  bool Holds(const BigInteger& power) const;
};
ArenaPowerRange ArenaOfferRange(const DataTables& tables, eArenaDifficultyLevelType difficulty,
                                const BigInteger& hero_power);

}  // namespace stats
