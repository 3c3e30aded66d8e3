/*
 * Picks the computer opponent for a hero and the span of player powers that a difficulty may
 * offer. The hero's step comes from the hard rows whatever the difficulty, and then serves as an
 * index into that difficulty's own rows. The offer ranges are cut at the opponents of that same
 * step, so where those rows exist one range ends at the power where the next begins.
 */
#include "stats/core/arena_opponents.h"

#include <algorithm>
#include <vector>

#include "stats/core/recommended_power.h"

namespace stats {
namespace {

std::vector<const cAIPlayer*> RowsOf(const DataTables& tables, eArenaDifficultyLevelType difficulty) {
  std::vector<const cAIPlayer*> rows;
  for (const cAIPlayer& row : tables.AIPlayer_DataTable.AIPlayer) {
    if (row.ArenaDifficultyLevelType == difficulty) rows.push_back(&row);
  }
  return rows;
}

}  // namespace

// Goes through the whole list rather than stopping at the first opponent out of reach: powers of
// 10, 50 and 30 give a hero of 40 step 2.
int ArenaStepOf(std::span<const BigInteger> hard_powers, const BigInteger& hero_power) {
  int step = 0;
  for (size_t i = 0; i < hard_powers.size(); ++i) {
    if (hard_powers[i] <= hero_power) step = static_cast<int>(i);
  }
  return step;
}

const cAIPlayer* ArenaComputerOpponent(const DataTables& tables, eArenaDifficultyLevelType difficulty,
                                       const BigInteger& hero_power) {
  std::vector<BigInteger> hard_powers;
  for (const cAIPlayer* row : RowsOf(tables, eArenaDifficultyLevelType::ADLT_Hard)) {
    hard_powers.push_back(BigNumberOf(row->BST_Power));
  }
  const std::vector<const cAIPlayer*> rows = RowsOf(tables, difficulty);
  if (rows.empty()) return nullptr;
  // The rows are not empty here, so the size less 1 cannot wrap. Step 7 among five rows gives row
  // 4.
  return rows[std::min<size_t>(static_cast<size_t>(ArenaStepOf(hard_powers, hero_power)), rows.size() - 1)];
}

bool ArenaPowerRange::Holds(const BigInteger& power) const {
  return power >= least && (!beyond || power < *beyond) && (!hero_power || !IsOutmatched(power, *hero_power));
}

ArenaPowerRange ArenaOfferRange(const DataTables& tables, eArenaDifficultyLevelType difficulty,
                                const BigInteger& hero_power) {
  using enum eArenaDifficultyLevelType;
  const auto power_of = [&](eArenaDifficultyLevelType of) -> std::optional<BigInteger> {
    const cAIPlayer* row = ArenaComputerOpponent(tables, of, hero_power);
    if (!row) return std::nullopt;
    return BigNumberOf(row->BST_Power);
  };
  ArenaPowerRange range;
  switch (difficulty) {
    case ADLT_Normal:
      range.beyond = power_of(ADLT_Hard);
      break;
    case ADLT_Hard:
      range.least = power_of(ADLT_Hard).value_or(BigInteger());
      range.beyond = power_of(ADLT_Hell);
      range.hero_power = hero_power;
      break;
    case ADLT_Hell:
      range.least = power_of(ADLT_Hell).value_or(BigInteger());
      range.hero_power = hero_power;
      break;
    default:
      // `least` holds the same default value, so no power can be at least the one and below the
      // other.
      range.beyond = BigInteger();  // nobody
      break;
  }
  return range;
}

}  // namespace stats
