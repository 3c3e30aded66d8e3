#pragma once

#include "protocol/messages/records/social.h"
#include "stats/core/finals.h"
#include "stats/core/item_effects.h"

// An opponent has no blocks by source: everything it has adds into one block, and counts for every stat.
namespace stats {

Finals ArenaPlayerFinals(const DataTables& tables, const Baseline& baseline, const ArenaPlayerInfoData& player);

// The passives of a loadout that have a row.
Records<SkillData> PassivesOf(const DataTables& tables, const cEquipment& loadout);
Finals ArenaComputerFinals(const DataTables& tables, const Baseline& baseline, const cAIPlayer& row,
                           const cEquipment& loadout);
Finals UpgradeDungeonFinals(const DataTables& tables, const Baseline& baseline, const cAIPlayer& row,
                            const cEquipment& loadout);

}  // namespace stats
