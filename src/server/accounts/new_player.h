#pragma once

#include "rules/account.h"

namespace server {

inline constexpr size_t kPresetCount = 3;

// A hero before the first stage, with the starting items and no quests yet.
rules::Account NewPlayer(const DataTables& tables);

// Adds what the tables name and the account lacks, so that an older account follows new content.
void AddMissingRecords(const DataTables& tables, rules::Account& player);

// Opens the first quest of every chain that is open from the start.
void OpenStandingQuests(const DataTables& tables, rules::Account& player);

// Mounts an item in the slot of its group.
void Mount(const DataTables& tables, rules::Account& player, eItemType item);

}  // namespace server
