#pragma once

#include "foundation/tables/rows/columns.h"

inline namespace nDataTables {

// One row per ring.
struct cRingBase {
  eItemType ItemType{};
  eItemGroupType ItemGroupType{};
  eEquipmentRarity EquipmentRarity{};
  eEffectType MT_BasicAbility1{};
  float MT_BasicAbilityValue1{};
  eEffectType Owned_BasicAbility1{};
  float Owned_BasicAbilityValue1{};
  eEffectType MT_GradeAbility1{};
  float MT_GradeAbilityValue1{};  // grade term G of the equipped effect
  eEffectType Owned_OptionAbility{};
  float Owned_OptionAbilityValue{};
  int32_t RandomOption_ID{};  // RandomOption_ID of the option rows the ring rolls from
  int32_t ChangeCost{};
  int32_t IncreaseCost{};

  FIELDS(ItemType, ItemGroupType, EquipmentRarity, MT_BasicAbility1, MT_BasicAbilityValue1, Owned_BasicAbility1,
         Owned_BasicAbilityValue1, MT_GradeAbility1, MT_GradeAbilityValue1, Owned_OptionAbility,
         Owned_OptionAbilityValue, RandomOption_ID, ChangeCost, IncreaseCost)
};

// One row per ring.
struct cRingEnchant {
  eItemType ItemType{};
  int32_t StartCost{};           // enchant cost at level 0
  float LevelIncreaseCost{};     // cost growth per level
  float LevelAddIncreaseCost{};  // cost growth base
  eEffectType MT_BasicAbility1{};
  float MT_BasicIncreaseValue1{};  // per-level rate of the equipped effect
  eEffectType Owned_BasicAbility1{};
  float Owned_IncreaseValue1{};  // per-level rate of the owned effect
  eEffectType MT_GradeAbility1{};
  float MT_GradeIncreaseValue1{};  // per-grade rate of the equipped effect

  FIELDS(ItemType, StartCost, LevelIncreaseCost, LevelAddIncreaseCost, MT_BasicAbility1, MT_BasicIncreaseValue1,
         Owned_BasicAbility1, Owned_IncreaseValue1, MT_GradeAbility1, MT_GradeIncreaseValue1)
};

// One row per rarity and grade.
struct cRingGradeLevel {
  eEquipmentRarity EquipmentRarity{};
  int32_t RingGrade{};
  int32_t MaxLevel{};             // highest enchant level at this grade
  int32_t GradeUpMaterialCost{};  // material cost of the grade-up from this grade
  int32_t OptionSlotCount{};      // random-option slots at this grade

  FIELDS(EquipmentRarity, RingGrade, MaxLevel, GradeUpMaterialCost, OptionSlotCount)
};

// Set membership: one row per ring.
struct cRingSetGroup {
  int32_t SetItemGroup{};  // set number
  eItemType ItemType{};
  int32_t SetName{};

  FIELDS(SetItemGroup, ItemType, SetName)
};

// Set effects by set, number of equipped set rings and grade.
struct cRingSetAbility {
  int32_t SetItemGroup{};   // the set
  int32_t MountingCount{};  // number of the set's rings equipped
  int32_t RingGrade{};      // grade the set effect is for
  std::array<EffectValue, 3> MT_SetAbility{};

  FIELDS(SetItemGroup, MountingCount, RingGrade, MT_SetAbility)
};

// The chance of each merge group when rings of a rarity are merged.
struct cRingMergeGroupRate {
  eEquipmentRarity RingRarity{};
  eItemMergeGroupType ItemMergeGroupType{};
  int32_t MergeGroupRate{};

  FIELDS(RingRarity, ItemMergeGroupType, MergeGroupRate)
};

// A ring that a merge group can give.
struct cRingMergeGetRate {
  eItemMergeGroupType ItemMergeGroupType{};
  eItemType ItemType{};
  int32_t GetProb{};

  FIELDS(ItemMergeGroupType, ItemType, GetProb)
};

struct cRing_DataTable {
  Table<cRingBase> RingBase;
  Table<cRingEnchant> RingEnchant;
  Table<cRingGradeLevel> RingGradeLevel;
  Table<cRingSetGroup> RingSetGroup;
  Table<cRingSetAbility> RingSetAbility;
  Table<cRingMergeGroupRate> RingMergeGroupRate;
  Table<cRingMergeGetRate> RingMergeGetRate;

  FIELDS(RingBase, RingEnchant, RingGradeLevel, RingSetGroup, RingSetAbility, RingMergeGroupRate, RingMergeGetRate)
};

// One row per relic (per antiquity relic).
struct cRelicDisplay {
  eItemType ItemType{};
  eEffectType EffectType{};
  eEquipmentRarity RelicRarity{};
  int32_t MaxLv{};  // highest level
  int32_t RelicExchangeDiaAmount{};
  int32_t OderID{};

  FIELDS(ItemType, EffectType, RelicRarity, MaxLv, RelicExchangeDiaAmount, OderID)
};

// One row per relic and level.
struct cRelicLevelup {
  eEffectType EffectType{};
  int32_t RelicLv{};
  float AbilityValue{};  // value of the effect at this level
  eItemType ConsumableItem{};
  int32_t ConsumableItemCount{};
  int32_t LevelUpProb{};  // chance of success of that level-up, out of 10,000,000

  FIELDS(EffectType, RelicLv, AbilityValue, ConsumableItem, ConsumableItemCount, LevelUpProb)
};
using cAntiquityRelicDisplay = cRelicDisplay;
using cAntiquityRelicLevelup = cRelicLevelup;

struct cRelic_DataTable {
  Table<cRelicDisplay> RelicDisplay;
  Table<cRelicLevelup> RelicLevelup;
  Table<cAntiquityRelicDisplay> AntiquityRelicDisplay;
  Table<cAntiquityRelicLevelup> AntiquityRelicLevelup;

  FIELDS(RelicDisplay, RelicLevelup, AntiquityRelicDisplay, AntiquityRelicLevelup)
};

}  // namespace nDataTables
