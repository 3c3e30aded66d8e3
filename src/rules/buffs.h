// Timed buffs, and the advert removal that keeps the advert buffs running.
#pragma once

#include "rules/account.h"

namespace rules {

// Goes by the end time alone; an unlimited buff counts for the stats whatever this says.
bool IsBuffRunning(const Account& account, eItemType buff, DateTime now);

// The account owns advert removal, or its trial runs.
bool SkipsAdverts(const Account& account, DateTime now);

// With advert removal owned, makes every advert buff unlimited at its top level.
void ApplyAdvertPackage(const DataTables& tables, Account& account);

// Starts the advert-removal trial, and runs every advert buff for as long.
void StartAdvertTrial(const DataTables& tables, Account& account, DateTime now);

// Counts one more use of a held buff towards its next level.
void AddBuffExp(const DataTables& tables, Account& account, eItemType buff);

// Starts a buff, or adds its duration to what is left of it. False when the item is no buff.
bool UseBuffItem(const DataTables& tables, Account& account, eItemType buff, DateTime now);

// Starts the buff of each entry that uses itself on arrival.
void UseAutomaticBuffs(const DataTables& tables, Account& account, const RewardData& reward, DateTime now);

}  // namespace rules
