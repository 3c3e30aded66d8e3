// Equipment, rings, costumes and upgrade-dungeon items.
#pragma once

#include "protocol/messages/message.h"

// Covers wearing, upgrading, rerolling and merging of items in four families: equipment, rings,
// costumes and upgrade-dungeon items. Requests for a single item share `eItemType`, so the family
// is chosen by the message and not by a field; passing a ring's type to an equipment request still
// compiles. The families offer different steps, and the same step can differ in its reply, so
// check the pair in use instead of copying from a neighbour. Rerolls return the new options, while
// locks return the result alone.
inline namespace ServerCore {

struct RspEquipmentMount : RspError {};

// Names the item but no slot, so the place it goes to is not part of the message.
struct ReqEquipmentMount {
  GAME_REQUEST(EquipmentMount)
  eItemType ItemType{};
  FIELDS(ItemType)
};

struct RspEquipmentLvUp : RspError {};

struct ReqEquipmentLvUp {
  GAME_REQUEST(EquipmentLvUp)
  eItemType ItemType{};
  int Count{};
  FIELDS(ItemType, Count)
};

struct RspEquipmentSlotLvUp : RspError {};

// Carries no count, unlike `ReqEquipmentLvUp`: raising a slot and raising an item are separate
// requests even though both name an `eItemType`.
struct ReqEquipmentSlotLvUp {
  GAME_REQUEST(EquipmentSlotLvUp)
  eItemType ItemType{};
  FIELDS(ItemType)
};

struct RspEquipmentOptionChange : RspError {
  RerolledOptions OptionEffect{};
  FIELDS_AFTER(RspError, OptionEffect)
};

struct ReqEquipmentOptionChange {
  GAME_REQUEST(EquipmentOptionChange)
  eItemType ItemType{};
  FIELDS(ItemType)
};

struct RspEquipmentOptionLock : RspError {};

struct ReqEquipmentOptionLock {
  GAME_REQUEST(EquipmentOptionLock)
  eItemType ItemType{};
  int OptionSlotIdx{};
  FIELDS(ItemType, OptionSlotIdx)
};

// Adds no rewards, unlike `RspRingMerge`, so a caller cannot learn from this reply what the merge
// made.
struct RspEquipmentMerge : RspError {};

struct ReqEquipmentMerge {
  GAME_REQUEST(EquipmentMerge)
  eItemType ItemType{};
  int Count{};
  FIELDS(ItemType, Count)
};

struct RspEquipmentMergeAll : RspError {};

// Selects by item group, where `ReqRingMergeAll` selects by a list of rarities; the two are not
// interchangeable.
struct ReqEquipmentMergeAll {
  GAME_REQUEST(EquipmentMergeAll)
  eItemGroupType ItemGroupType{};
  FIELDS(ItemGroupType)
};

struct RspRingMount : RspError {};

struct ReqRingMount {
  GAME_REQUEST(RingMount)
  eItemType ItemType{};
  FIELDS(ItemType)
};

struct RspRingLvUp : RspError {};

struct ReqRingLvUp {
  GAME_REQUEST(RingLvUp)
  eItemType ItemType{};
  int Count{};
  FIELDS(ItemType, Count)
};

// Has no promotion flag, unlike the companion grade-up reply, so the error code is the whole
// answer.
struct RspRingGradeUp : RspError {};

struct ReqRingGradeUp {
  GAME_REQUEST(RingGradeUp)
  eItemType ItemType{};
  FIELDS(ItemType)
};

struct RspRingOptionChange : RspError {
  RerolledOptions OptionEffect{};
  FIELDS_AFTER(RspError, OptionEffect)
};

struct ReqRingOptionChange {
  GAME_REQUEST(RingOptionChange)
  eItemType ItemType{};
  FIELDS(ItemType)
};

struct RspRingOptionLock : RspError {};

struct ReqRingOptionLock {
  GAME_REQUEST(RingOptionLock)
  eItemType ItemType{};
  int OptionSlotIdx{};
  FIELDS(ItemType, OptionSlotIdx)
};

struct RspRingMerge : RspError {
  // Holds what the merge yielded, which the caller cannot work out from the item and count it
  // sent.
  RewardData Rewards{};
  FIELDS_AFTER(RspError, Rewards)
};

struct ReqRingMerge {
  GAME_REQUEST(RingMerge)
  eItemType ItemType{};
  int Count{};
  FIELDS(ItemType, Count)
};

struct RspRingMergeAll : RspError {
  RewardData Rewards{};
  FIELDS_AFTER(RspError, Rewards)
};

struct ReqRingMergeAll {
  // Rarities are given as a list, so two of them need one request and not two.
  GAME_REQUEST(RingMergeAll)
  std::vector<eEquipmentRarity> MergeRarity{};
  FIELDS(MergeRarity)
};

struct RspCostumeMount : RspError {};

struct ReqCostumeMount {
  GAME_REQUEST(CostumeMount)
  eItemType ItemType{};
  FIELDS(ItemType)
};

struct RspCostumeOptionChange : RspError {
  RerolledOptions OptionEffect{};
  FIELDS_AFTER(RspError, OptionEffect)
};

struct ReqCostumeOptionChange {
  GAME_REQUEST(CostumeOptionChange)
  eItemType ItemType{};
  FIELDS(ItemType)
};

struct RspCostumeOptionLock : RspError {};

struct ReqCostumeOptionLock {
  GAME_REQUEST(CostumeOptionLock)
  eItemType ItemType{};
  int OptionSlotIdx{};
  FIELDS(ItemType, OptionSlotIdx)
};

struct RspUpgradeDungeonItemMount : RspError {};

struct ReqUpgradeDungeonItemMount {
  GAME_REQUEST(UpgradeDungeonItemMount)
  eItemType ItemType{};
  FIELDS(ItemType)
};

struct RspUpgradeDungeonItemOptionChange : RspError {
  // Read this after a success; until the reply fills it, it holds just its initial value.
  RerolledOptions OptionEffect{};
  FIELDS_AFTER(RspError, OptionEffect)
};

struct ReqUpgradeDungeonItemOptionChange {
  GAME_REQUEST(UpgradeDungeonItemOptionChange)
  eItemType ItemType{};
  FIELDS(ItemType)
};

struct RspUpgradeDungeonItemOptionLock : RspError {};

struct ReqUpgradeDungeonItemOptionLock {
  GAME_REQUEST(UpgradeDungeonItemOptionLock)
  eItemType ItemType{};
  int OptionSlotIdx{};
  FIELDS(ItemType, OptionSlotIdx)
};

}  // namespace ServerCore
