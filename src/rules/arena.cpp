#include "rules/arena.h"

#include "foundation/tables/data_tables.h"
#include "rules/amounts.h"
#include "rules/quest_counting.h"

namespace rules {

bool StartArenaBattle(const DataTables& tables, Account& account) {
  if (!Spend(account, eItemType::IT_ArenaEntryTicket, 1)) return false;
  CountAction(tables, account, Action::ArenaPlay);
  UpdateRecord(account, eRecordDataType::RDT_Arena_MaxPlayCount, 1);
  return true;
}

int ArenaPointsFor(const DataTables& tables, eArenaDifficultyLevelType difficulty, bool won) {
  const auto& row =
      tables.Arena_DataTable.BattlePointGet.FindOrDefault(&cBattlePointGet::ArenaDifficultyLevelType, difficulty);
  return row.StartBattlePoint + (won ? row.WinBattlePoint : 0);
}

}  // namespace rules
