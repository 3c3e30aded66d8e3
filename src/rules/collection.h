// Questions about crystals, summon levels and pet sets.
#pragma once

#include "rules/account.h"

namespace rules {

// Every other crystal stands one level above the vov crystal, which may then follow, up to its own last level: the
// others stop there, so holding the vov crystal back a level short of it would leave it there for good.
bool CrystalsAwaitVov(const Account& account);
// The currency that a crystal's upgrade costs; `IT_None` for no crystal.
eItemType CrystalMaterial(eCrystalType crystal);
// It is the crystal's turn, it has a level left to rise to, and that level can be paid.
bool CanUpgradeCrystal(const DataTables& tables, const Account& account, eCrystalType crystal);

// The record of a summon kind; a missing one is added at level 1 with nothing to claim.
std::shared_ptr<SummonSystemData> SummonRecord(Account& account, eSummonSystemType type);

// The rewards of a pet set that its pets' grades have earned and that are not taken yet.
std::vector<int> ClaimablePetRewards(const DataTables& tables, const Account& account, int group);
// The grade at which a pet set's ability applies; 0 while it does not.
int PetSetAbilityGrade(const DataTables& tables, const Account& account, int set);

}  // namespace rules
