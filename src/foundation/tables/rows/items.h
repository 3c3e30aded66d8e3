#pragma once

#include "foundation/tables/rows/columns.h"

inline namespace nDataTables {

// The name, pictures and grouping of an item type.
struct cItem {
  eItemType ItemType{};
  eItemGroupType ItemGroupType{};
  eItemUseType ItemUseType{};
  int32_t ItemSortingOrder{};
  int32_t ItemName{};
  int32_t ItemExplain{};
  int32_t ItemRarity{};
  int32_t ItemGrade{};
  int32_t StageOpenNumber{};
  std::string StageLimitExplain;
  std::string ItemImg;
  std::string LargeItemImg;
  std::string ItemBackGroundColorCode;
  eItemDisplayType ItemDisplayType{};
  bool GMToolUse{};

  FIELDS(ItemType, ItemGroupType, ItemUseType, ItemSortingOrder, ItemName, ItemExplain, ItemRarity, ItemGrade,
         StageOpenNumber, StageLimitExplain, ItemImg, LargeItemImg, ItemBackGroundColorCode, ItemDisplayType, GMToolUse)
};

// One item that a shop good gives.
struct cGoodsItemMapping {
  eGoodsType GoodsType{};
  eItemType ItemType{};
  int32_t Amount{};
  bool UseHightlightEffect{};

  FIELDS(GoodsType, ItemType, Amount, UseHightlightEffect)
};

// A box that holds a fixed reward.
struct cItem_FixedRewardBox {
  eItemType ItemType{};
  int32_t ItemName{};
  int32_t FixRewardIDX{};

  FIELDS(ItemType, ItemName, FixRewardIDX)
};

// A box that holds one draw of a RandomFixReward.
struct cItem_RandomFixRewardBox {
  eItemType ItemType{};
  int32_t ItemName{};
  int32_t RandomFixRewardIDX{};

  FIELDS(ItemType, ItemName, RandomFixRewardIDX)
};

// A box that holds a RandomReward.
struct cItem_RandomRewardBox {
  eItemType ItemType{};
  int32_t ItemName{};
  int32_t RandomRewardIDX{};

  FIELDS(ItemType, ItemName, RandomRewardIDX)
};

// A box that holds multiples of a stage's rewards.
struct cItem_BigRewardBox {
  eItemType ItemType{};
  int32_t GoldMultiple{};
  int32_t ExpMultiple{};
  int32_t GrowthstoneMultiple{};

  FIELDS(ItemType, GoldMultiple, ExpMultiple, GrowthstoneMultiple)
};

// A buff item.
struct cItem_Buff {
  eItemType ItemType{};
  int32_t ItemName{};
  int32_t RandomRewardIDX{};

  FIELDS(ItemType, ItemName, RandomRewardIDX)
};

// One way to obtain an item. GoodsCategory is 1 for currencies, 2 for tickets and 3 for the rest.
struct cFinance_Display {
  int32_t GoodsCategory{};
  eItemType ItemType{};
  eNaviPositionType NaviPositionType{};
  int32_t SupplyContentName{};
  int32_t SupplyCategoryName{};

  FIELDS(GoodsCategory, ItemType, NaviPositionType, SupplyContentName, SupplyCategoryName)
};

struct cItem_DataTable {
  Table<cItem> Item;
  Table<cGoodsItemMapping> GoodsItemMapping;
  Table<cItem_FixedRewardBox> Item_FixedRewardBox;
  Table<cItem_RandomFixRewardBox> Item_RandomFixRewardBox;
  Table<cItem_RandomRewardBox> Item_RandomRewardBox;
  Table<cItem_BigRewardBox> Item_BigRewardBox;
  Table<cItem_Buff> Item_Buff;
  Table<cFinance_Display> Finance_Display;

  FIELDS(Item, GoodsItemMapping, Item_FixedRewardBox, Item_RandomFixRewardBox, Item_RandomRewardBox, Item_BigRewardBox,
         Item_Buff, Finance_Display)
};

// A weapon or piece of armour. The mounting abilities apply while it is worn.
struct cEquipmentBaseData {
  eItemType ItemType{};
  eItemGroupType ItemGroupType{};
  eEquipmentRarity EquipmentRarity{};
  eEquipmentGrade EquipmentGrade{};
  int32_t MaxLevel{};
  std::array<EffectValue, 3> BasicMountingAbility{};
  eEffectType BasicPossessionAbility{};
  float BasicPossessionAbilityValue{};
  eEffectType OptionEffectType{};
  float OptionEffectTypeValue{};
  float ExpProvidedValue{};
  int32_t CostNum{};

  FIELDS(ItemType, ItemGroupType, EquipmentRarity, EquipmentGrade, MaxLevel, BasicMountingAbility,
         BasicPossessionAbility, BasicPossessionAbilityValue, OptionEffectType, OptionEffectTypeValue, ExpProvidedValue,
         CostNum)
};

// The cost of enchanting a piece of equipment and each ability's gain per level.
struct cEquipmentEnchantData {
  eItemType ItemType{};
  int32_t MaxLevel{};
  int32_t Enchant_StartCost{};
  float Enchant_BaseIncreaseCost{};
  float Enchant_AddIncreaseCost{};
  std::array<EffectValue, 3> BasicMountingAbilityIncrease{};
  eEffectType BasicPossessionAbility{};
  float BasicPossessionAbilityIncreaseValue{};

  FIELDS(ItemType, MaxLevel, Enchant_StartCost, Enchant_BaseIncreaseCost, Enchant_AddIncreaseCost,
         BasicMountingAbilityIncrease, BasicPossessionAbility, BasicPossessionAbilityIncreaseValue)
};

// One option-slot step of an ancient item.
struct cAncientEnchantConditionData {
  int32_t IDX{};
  eItemType ItemType{};
  int32_t SlotGetLv{};
  int32_t SlotLv{};
  int32_t ConditionExplain{};
  std::array<ItemCount, 4> Material{};

  FIELDS(IDX, ItemType, SlotGetLv, SlotLv, ConditionExplain, Material)
};

// An ancient item's option pool and re-roll cost.
struct cAncientEquipmentRandomOptionDat {
  eItemType ItemType{};
  int32_t ChangeCost{};
  int32_t IncreaseCost{};
  int32_t RandomOption_ID{};

  FIELDS(ItemType, ChangeCost, IncreaseCost, RandomOption_ID)
};

struct cEquipment_DataTable {
  Table<cEquipmentBaseData> EquipmentBaseData;
  Table<cEquipmentEnchantData> EquipmentEnchantData;
  Table<cAncientEnchantConditionData> AncientEnchantConditionData;
  Table<cAncientEquipmentRandomOptionDat> AncientEquipmentRandomOptionDat;

  FIELDS(EquipmentBaseData, EquipmentEnchantData, AncientEnchantConditionData, AncientEquipmentRandomOptionDat)
};

// A body or weapon costume with the effects of owning it.
struct cCostumeData {
  eItemType ItemType{};
  eItemGroupType ItemGroupType{};
  std::array<EffectValue, 2> OwnedEffect{};
  eEffectType OptionOwnedEffectType{};
  float OptionOwnedEffectValue{};
  int32_t CostumeNameKey{};
  std::string CostumeIcon;
  int32_t ChangeCost{};
  int32_t IncreaseCost{};
  int32_t RandomOption_ID{};
  int32_t OptionSlotCount{};

  FIELDS(ItemType, ItemGroupType, OwnedEffect, OptionOwnedEffectType, OptionOwnedEffectValue, CostumeNameKey,
         CostumeIcon, ChangeCost, IncreaseCost, RandomOption_ID, OptionSlotCount)
};

struct cCostume_DataTable {
  Table<cCostumeData> CostumeData;

  FIELDS(CostumeData)
};

// An item that a new account owns.
struct cInit_Item {
  eItemType ItemType{};
  eItemGroupType ItemGroupType{};
  int32_t ItemAmount{};

  FIELDS(ItemType, ItemGroupType, ItemAmount)
};

// An item that a new account wears.
struct cInit_Equip {
  eItemType ItemType{};
  eItemGroupType ItemGroupType{};

  FIELDS(ItemType, ItemGroupType)
};

struct cInit_DataTable {
  Table<cInit_Item> Init_Item;
  Table<cInit_Equip> Init_Equip;

  FIELDS(Init_Item, Init_Equip)
};

// A fixed bundle; it ends before the first entry whose Count is 0.
struct cFixReward {
  int32_t RewardIDX{};
  std::string GetRewardContentType;
  std::array<ItemCount, 50> RewardItem{};

  FIELDS(RewardIDX, GetRewardContentType, RewardItem)
};

// One row per bundle of up to 50 possible items.
struct cRandomFixReward {
  int32_t RewardIDX{};
  std::string GetRewardContentType;
  std::array<ItemChance, 50> RewardItem{};

  FIELDS(RewardIDX, GetRewardContentType, RewardItem)
};
using cRandomReward = cRandomFixReward;

struct cReward_DataTable {
  Table<cFixReward> FixReward;
  Table<cRandomFixReward> RandomFixReward;
  Table<cRandomReward> RandomReward;

  FIELDS(FixReward, RandomFixReward, RandomReward)
};

}  // namespace nDataTables
