// The store's badge checks for costumes and crystals.
#include "account/store.h"
#include "foundation/tables/data_tables.h"
#include "rules/collection.h"

// Each of the two groups has its own list, so a new weapon costume does not mark the costume
// group. Any other group gives false.
bool Server_Data_Info_Script::Return_New_Costume_Check(eItemGroupType group) const {
  if (group == eItemGroupType::IGT_WeaponCostume) return !New_WeaponCostume_List.empty();
  return group == eItemGroupType::IGT_Costume && !New_Costume_List.empty();
}

bool Server_Data_Info_Script::Pristine_Check() const { return rules::CrystalsAwaitVov(*this); }

bool Server_Data_Info_Script::Vov_Dot_Check(eCrystalType crystal) const {
  return rules::CanUpgradeCrystal(DataTables::instance(), *this, crystal);
}
