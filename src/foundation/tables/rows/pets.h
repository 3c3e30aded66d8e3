#pragma once

#include "foundation/tables/rows/columns.h"

inline namespace nDataTables {

// One row per pet and grade level.
struct cPetBase {
  eItemType ItemType{};
  eItemGroupType ItemGroupType{};
  eEquipmentRarity EquipmentRarity{};
  int32_t PetGradeLevel{};
  eItemType ConsumItemType{};
  int32_t GradeUpPetPieceCost{};  // pieces a grade-up from this grade costs
  int32_t OptionSlotCount{};      // number of random-option slots at this grade
  std::array<EffectValue, 3> MT_GradeAbility{};
  int32_t ConditionExplain{};

  FIELDS(ItemType, ItemGroupType, EquipmentRarity, PetGradeLevel, ConsumItemType, GradeUpPetPieceCost, OptionSlotCount,
         MT_GradeAbility, ConditionExplain)
};

// One row per pet.
struct cPetOptionConversion {
  eItemType ItemType{};
  eEffectType Owned_OptionAbility{};
  float Owned_OptionAbilityValue{};
  int32_t RandomOption_ID{};  // RandomOption_ID of the option rows the pet rolls from
  int32_t ChangeCost{};
  int32_t IncreaseCost{};

  FIELDS(ItemType, Owned_OptionAbility, Owned_OptionAbilityValue, RandomOption_ID, ChangeCost, IncreaseCost)
};

// Membership of pets in sets: one row per pet and set.
struct cPetSetGroup {
  int32_t SetItemGroup{};  // set
  eItemType ItemType{};

  FIELDS(SetItemGroup, ItemType)
};

// Set effects by set, number of set pets and lowest grade.
struct cPetSetAbility {
  int32_t SetItemGroup{};
  int32_t MountingCount{};  // number of the set's pets counted
  int32_t PetGrade{};       // lowest grade among those pets
  std::array<EffectValue, 2> MT_SetAbility{};

  FIELDS(SetItemGroup, MountingCount, PetGrade, MT_SetAbility)
};

// The chance of each merge group when pet pieces of a rarity are merged.
struct cPetMergeGroupRate {
  eEquipmentRarity PetRarity{};
  eItemMergeGroupType ItemMergeGroupType{};
  int32_t MergeGroupRate{};

  FIELDS(PetRarity, ItemMergeGroupType, MergeGroupRate)
};

// For each merge group, the pieces a merge can give, one row per piece.
struct cPetMergeGetRate {
  eItemMergeGroupType ItemMergeGroupType{};
  eItemType ItemType{};
  int32_t GetProb{};

  FIELDS(ItemMergeGroupType, ItemType, GetProb)
};

// The pets of each collection-reward group.
struct cPetSetRewardGroup {
  int32_t PetISetRewardGroupIDX{};  // collection-reward group
  eItemType ItemType{};

  FIELDS(PetISetRewardGroupIDX, ItemType)
};

// The rewards of each group, one row per reward step.
struct cPetSetReward {
  int32_t PetRewardIDX{};           // id of the reward, kept by the account once claimed
  int32_t PetISetRewardGroupIDX{};  // collection-reward group
  int32_t PetISetItemGroupStep{};
  int32_t PurposePetGradeLevel{};  // grade every pet of the group must have reached
  int32_t RewardIDX{};             // RewardIDX of the FixReward row paid

  FIELDS(PetRewardIDX, PetISetRewardGroupIDX, PetISetItemGroupStep, PurposePetGradeLevel, RewardIDX)
};

// Where each pet is obtained.
struct cPetAcquisitionInfor {
  eItemType ItemType{};
  int32_t Chapter{};       // chapter shown as where the pet is obtained
  int32_t ChapterStage{};  // stage inside that chapter

  FIELDS(ItemType, Chapter, ChapterStage)
};

struct cPet_DataTable {
  Table<cPetBase> PetBase;
  Table<cPetOptionConversion> PetOptionConversion;
  Table<cPetSetGroup> PetSetGroup;
  Table<cPetSetAbility> PetSetAbility;
  Table<cPetMergeGroupRate> PetMergeGroupRate;
  Table<cPetMergeGetRate> PetMergeGetRate;
  Table<cPetSetRewardGroup> PetSetRewardGroup;
  Table<cPetSetReward> PetSetReward;
  Table<cPetAcquisitionInfor> PetAcquisitionInfor;

  FIELDS(PetBase, PetOptionConversion, PetSetGroup, PetSetAbility, PetMergeGroupRate, PetMergeGetRate,
         PetSetRewardGroup, PetSetReward, PetAcquisitionInfor)
};

}  // namespace nDataTables
