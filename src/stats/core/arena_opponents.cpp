#include "stats/core/arena_opponents.h"

#include <algorithm>
#include <vector>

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
  return rows[std::min<size_t>(static_cast<size_t>(ArenaStepOf(hard_powers, hero_power)), rows.size() - 1)];
}

}  // namespace stats
