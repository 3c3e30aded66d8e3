// A column of a dungeon stage from its kind's own table, for the kinds whose stages share their first-clear columns.
#pragma once

#include "foundation/tables/data_tables.h"

// `field(row)` of the kind's stage row; 0 for a missing row and for a kind without such a table.
template <class Field>
int StageField(eKlvModeType mode, int stage, Field field) {
  const auto& stages = DataTables::instance().KlvDungeon_DataTable;
  const auto of = [&](const auto& table) {
    const auto* row = table.Find(&std::decay_t<decltype(*table.begin())>::StageNumber, stage);
    return row ? static_cast<int>(field(*row)) : 0;
  };
  switch (mode) {
    case eKlvModeType::KMT_VovMineDungeon:
      return of(stages.VovMineDungeon);
    case eKlvModeType::KMT_MachineDungeon:
      return of(stages.MachineDungeon);
    case eKlvModeType::KMT_PetDungeon:
      return of(stages.PetDungeon);
    case eKlvModeType::KMT_ResearchCenterDungeon:
      return of(stages.ResearchCenterDungeon);
    case eKlvModeType::KMT_UnjuHeavyIndustryDungeon:
      return of(stages.UnjuHeavyIndustryDungeon);
    default:
      return 0;
  }
}
