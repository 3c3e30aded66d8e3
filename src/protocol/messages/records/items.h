// Items, rewards, skills, companions and decks.
#pragma once

#include "protocol/messages/records/record_list.h"

inline namespace ServerCore {

inline constexpr size_t kDeckSlotCount = 5;

// An item type with a count.
struct CommonItemData {
  eItemType ItemType{};
  int Amount{};
  FIELDS(ItemType, Amount)
};

// A currency with its amount.
struct FinanceData {
  eItemType ItemType{};
  int64_t Amount{};
  FIELDS(ItemType, Amount)
};

// What a reply pays out.
struct RewardData {
  int64_t ExpReward{};
  std::vector<FinanceData> FinanceRewards{};
  std::vector<CommonItemData> ItemRewards{};
  FIELDS(ExpReward, FinanceRewards, ItemRewards)
};

// One random option of an item, a companion or a research deck.
struct OptionEffect {
  int Idx{};
  int Rarity{};
  eEffectType EffectType{};
  float Value{};
  bool IsLocked{};
  FIELDS(Idx, Rarity, EffectType, Value, IsLocked)
};

// An owned item with its growth: equipment, rings, costumes, pets, profile items and tier items.
struct EquipItemData : CommonItemData {
  int Level{};
  int Grade{};
  int SlotLevel{};
  std::vector<ServerCore::OptionEffect> OptionEffect{};
  FIELDS_AFTER(CommonItemData, Level, Grade, SlotLevel, OptionEffect)
};

// The item mounted in one slot.
struct EquipSlotData {
  eEquipmentSlotType SlotType{};
  eItemType ItemType{};
  FIELDS(SlotType, ItemType)
};

// A timed buff.
struct BuffData {
  eItemType ItemType{};
  int Level{};
  int Exp{};
  bool IsUnlimit{};
  DateTime EndTime{};  // unused while `IsUnlimit` is set
  FIELDS(ItemType, Level, Exp, IsUnlimit, EndTime)
};

// An owned skill.
struct SkillData {
  eSkillNumberIDX SkillIdx{};
  int Grade{};
  FIELDS(SkillIdx, Grade)
};

// An owned companion. The corrections are the chance gathered by failed attempts, in percent times 100,000.
struct CompanionData {
  eCompanionType Type{};
  int Level{};
  int Grade{};
  int GradeCorrection{};
  int SkillLv{};
  int SkillLvCorrection{};
  bool IsGetReward{};
  std::vector<ServerCore::OptionEffect> OptionEffect{};
  FIELDS(Type, Level, Grade, GradeCorrection, SkillLv, SkillLvCorrection, IsGetReward, OptionEffect)
};

// A companion preset; `CT_None` marks an empty slot.
struct CompanionDeck {
  std::vector<eCompanionType> Slot = std::vector<eCompanionType>(kDeckSlotCount);
  FIELDS(Slot)
};

// A skill preset; `SN_None` marks an empty slot.
struct SkillDeck {
  std::vector<eSkillNumberIDX> Slot = std::vector<eSkillNumberIDX>(kDeckSlotCount);
  FIELDS(Slot)
};

// A pet preset; `IT_None` marks an empty slot.
struct PetDeck {
  std::vector<eItemType> Slot = std::vector<eItemType>(kDeckSlotCount);
  FIELDS(Slot)
};

}  // namespace ServerCore
