/*
 * Answers what a collection allows: which crystal can rise, which pet set rewards are open, and
 * which grade a pet set's ability has. These queries leave the account unchanged; only
 * `SummonRecord` may add to it. Both pet queries rest on `LowestGrade`, so a set is worth as much
 * as its weakest pet, and nothing while one is missing.
 */
#include "rules/collection.h"

#include <algorithm>

#include "rules/amounts.h"
#include "rules/lookup.h"

namespace rules {
namespace {

using enum eCrystalType;

// Where the minimum starts, and so the result for a set without member rows.
constexpr int kGradeOfEmptySet = 100;

// The lowest grade among the pets of a set; nothing when one is not owned.
template <typename Rows, typename Row>
std::optional<int> LowestGrade(const Account& account, const Rows& members, int Row::*set_column, int set) {
  // `set_column` names the column that holds the set, which lets one function read both pet
  // tables. Grades 5, 3 and 7 give 3.
  int grade = kGradeOfEmptySet;
  for (const Row& member : members) {
    if (member.*set_column != set) continue;
    const auto pet = account.FindPet(member.ItemType);
    if (!pet) return std::nullopt;
    grade = std::min(grade, pet->Grade);
  }
  return grade;
}

}  // namespace

bool CrystalsAwaitVov(const Account& account) {
  const auto& levels = account.sVurAvuriData->Crystal;
  const int vov_level = levels.ValueOr(PCT_VovCrystal);
  // With the vov crystal at 4, each other crystal in the map has to stand at 5. Crystals absent
  // from the map are not asked about.
  return std::ranges::all_of(
      levels, [&](const auto& entry) { return entry.first == PCT_VovCrystal || entry.second == vov_level + 1; });
}

eItemType CrystalMaterial(eCrystalType crystal) {
  switch (crystal) {
    case PCT_VovCrystal:
      return eItemType::IT_VovCrystalMaterial;
    case PCT_BlueCrystal_1:
    case PCT_BlueCrystal_2:
      return eItemType::IT_BlueMaterial;
    case PCT_GreenCrystal_1:
    case PCT_GreenCrystal_2:
      return eItemType::IT_GreenMaterial;
    case PCT_PurpleCrystal_1:
    case PCT_PurpleCrystal_2:
      return eItemType::IT_PurpleMaterial;
    default:
      return eItemType::IT_None;
  }
}

bool CanUpgradeCrystal(const DataTables& tables, const Account& account, eCrystalType crystal) {
  const auto& levels = account.sVurAvuriData->Crystal;
  const auto level = LevelOf(levels, crystal);
  if (!level) return false;
  // The cost is on the row of the present level; without such a row there is no upgrade.
  const auto affordable = [&](const auto* row) {
    return row && CanAfford(account, CrystalMaterial(crystal), row->Enchant_Cost);
  };
  if (crystal == PCT_VovCrystal) {
    return CrystalsAwaitVov(account) && affordable(VovCrystalRow(tables, *level));
  }
  // Once the vov crystal stands at its last level, no other crystal has a level left to rise to.
  const bool vov_can_rise = *level + 1 < std::ssize(tables.VurAvuri_DataTable.VovCrystalData);
  // The others rise only from the vov crystal's own level, one step each, and then wait until it
  // catches up. With 10 vov rows, level 8 can still rise (9 < 10) and level 9 cannot. An account
  // without a vov level fails the comparison.
  return level == LevelOf(levels, PCT_VovCrystal) && vov_can_rise && affordable(CrystalRow(tables, crystal, *level));
}

std::shared_ptr<SummonSystemData> SummonRecord(Account& account, eSummonSystemType type) {
  if (auto held = FindBy(account.sSummonData, &SummonSystemData::SummonType, type)) return held;
  return account.sSummonData.emplace_back(
      std::make_shared<SummonSystemData>(SummonSystemData{.SummonType = type, .Level = 1, .LevelRewarded = 1}));
}

std::vector<int> ClaimablePetRewards(const DataTables& tables, const Account& account, int group) {
  const auto grade =
      LowestGrade(account, tables.Pet_DataTable.PetSetRewardGroup, &cPetSetRewardGroup::PetISetRewardGroupIDX, group);
  std::vector<int> rewards;
  if (!grade) return rewards;
  for (const cPetSetReward& row : tables.Pet_DataTable.PetSetReward) {
    // A lowest grade of 4 opens the rewards for grades 1 and 3 but not 5, less those already
    // taken.
    if (row.PetISetRewardGroupIDX == group && row.PurposePetGradeLevel <= *grade &&
        std::ranges::count(account.sPetRewardData, row.PetRewardIDX) == 0) {
      rewards.push_back(row.PetRewardIDX);
    }
  }
  return rewards;
}

int PetSetAbilityGrade(const DataTables& tables, const Account& account, int set) {
  const auto grade = LowestGrade(account, tables.Pet_DataTable.PetSetGroup, &cPetSetGroup::SetItemGroup, set);
  const auto applies = [&](const cPetSetAbility& row) { return row.SetItemGroup == set && row.PetGrade <= *grade; };
  // `grade` is tested first because `applies` dereferences it. The result is the set's own lowest
  // grade, not the row's: with rows for 2 and 5, a lowest grade of 4 gives 4, and one of 1 gives
  // 0.
  return grade && std::ranges::any_of(tables.Pet_DataTable.PetSetAbility, applies) ? *grade : 0;
}

}  // namespace rules
