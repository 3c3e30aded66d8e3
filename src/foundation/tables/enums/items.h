#pragma once

#include "base/named_enum.h"

inline namespace nDataTables {

// clang-format off
// The group of an item type (column ItemGroupType of the item, equipment, costume and starting-item tables):
// currencies, experience, consumables, the four equipment slots, buffs, the five ring colours, pets, costumes, weapon
// costumes, arena tier items, upgrade-dungeon items, titles, profile images and profile frames.
NAMED_ENUM(eItemGroupType,
  IGT_None = 0, IGT_Finance = 1, IGT_Exp = 2, IGT_Item = 3, IGT_Weapon = 4, IGT_Vest = 5, IGT_Glove = 6,
  IGT_Goggles = 7, IGT_Buff = 8, IGT_VovRing = 9, IGT_GreenRing = 10, IGT_BlueRing = 11, IGT_PurpleRing = 12,
  IGT_BrownRing = 13, IGT_Pet = 14, IGT_Costume = 15, IGT_WeaponCostume = 16, IGT_ArenaTier = 17,
  IGT_UpgradeDungeonItem = 18, IGT_TitleItem = 19, IGT_ProfileItem = 20, IGT_ProfileFrameItem = 21)

// How an item is presented: as a consumable or as goods.
NAMED_ENUM(eItemDisplayType,
  IDT_None = 0, IDT_ConsumableItems = 1, IDT_Goods = 2)

// What happens when an item is used: it opens a fixed, random-fixed, random or big reward box, it is used at once, or
// it is used by hand.
NAMED_ENUM(eItemUseType,
  IUT_None = 0, IUT_FixRewardBox = 1, IUT_RandomFixRewardBox = 2, IUT_RandomRewardBox = 3, IUT_AutoUse = 4,
  IUT_ManualUse = 5, IUT_BigRewardBox = 6)

// How a shop good is paid: with an item, free, after a rewarded advert, or with money.
NAMED_ENUM(eGoodsSaleType,
  GST_None = 0, GST_Item = 1, GST_Free = 2, GST_Ads = 3, GST_Cash = 4)

// The shop or shop tab that a good belongs to.
NAMED_ENUM(eShopType,
  ST_None = 0, ST_DiaShop = 1, ST_EventShop = 2, ST_PackageShop = 3, ST_MileageShop = 4, ST_SpecialShop = 5,
  ST_CostumeShop = 6, ST_WeaponCostumeShop = 7, ST_AdsShop = 8, ST_BuffShop = 9, ST_EventPackageShop = 10,
  ST_Treasuer = 11, ST_Exchange = 12, ST_GuildShop = 13, ST_PassShop = 14, ST_GrowthPackageShop = 15,
  ST_MonthlyPackageShop = 16)

// When a good's purchase limit starts again: daily, weekly or monthly.
NAMED_ENUM(eGoodsResetType,
  GRT_None = 0, GRT_Day = 1, GRT_Weekly = 2, GRT_Monthly = 3)

// How a package pays out: all at once or in steps.
NAMED_ENUM(ePackageRewardType,
  PRT_None = 0, PRT_Normal = 1, PRT_Step = 2)

// The rarity group within which items are merged.
NAMED_ENUM(eItemMergeGroupType,
  IMGT_None = 0, IMGT_Normal = 1, IMGT_Magic = 2, IMGT_Rare = 3, IMGT_Hero = 4, IMGT_Legend = 5, IMGT_Ancient = 6,
  IMGT_Antiquity = 7)

// The hero's equipment slots: weapon, vest, glove, goggles, the five ring colours, costume, weapon costume, upgrade-
// dungeon item, title, profile image and profile frame.
NAMED_ENUM(eEquipmentSlotType,
  EST_None = 0, EST_Weapon = 1, EST_Vest = 2, EST_Glove = 3, EST_Goggles = 4, EST_VovRing = 5, EST_GreenRing = 6,
  EST_BlueRing = 7, EST_PurpleRing = 8, EST_BrownRing = 9, EST_Costume = 10, EST_WeaponCostume = 11,
  EST_UpgradeDungeonItem = 12, EST_TitleItem = 13, EST_ProfileItem = 14, EST_ProfileFrameItem = 15)

// Rarity of equipment, rings, pets, relics and random options, lowest first.
NAMED_ENUM(eEquipmentRarity,
  ER_None = 0, ER_Normal = 1, ER_Magic = 2, ER_Rare = 3, ER_Hero = 4, ER_Legend = 5, ER_Ancient = 6, ER_Antiquity = 7)

// Grade within a rarity; EG_8 is the lowest and EG_1 the highest (item names end in the grade number, for example
// IT_Weapon_Normal_8 is the weakest normal weapon).
NAMED_ENUM(eEquipmentGrade,
  EG_None = 0, EG_8 = 1, EG_7 = 2, EG_6 = 3, EG_5 = 4, EG_4 = 5, EG_3 = 6, EG_2 = 7, EG_1 = 8)

// The crystals of the VurAvuri upgrade.
NAMED_ENUM(eCrystalType,
  PCT_None = 0, PCT_VovCrystal = 1, PCT_BlueCrystal_1 = 2, PCT_BlueCrystal_2 = 3, PCT_GreenCrystal_1 = 4,
  PCT_GreenCrystal_2 = 5, PCT_PurpleCrystal_1 = 6, PCT_PurpleCrystal_2 = 7)

// The summon categories.
NAMED_ENUM(eSummonSystemType,
  SST_None = 0, SST_Weapon = 1, SST_Armor = 2, SST_Relic = 3, SST_Ring = 4, SST_Stone = 5, SST_AntiquityRelic = 6)

// The rarity of a summon result.
NAMED_ENUM(eSummonRarityType,
  SRT_None = 0, SRT_Normal = 1, SRT_Magic = 2, SRT_Rare = 3, SRT_Hero = 4, SRT_Legend = 5, SRT_Ancient = 6,
  SRT_Antiquity = 7)

// The rarity effect shown by the summon scene.
NAMED_ENUM(eSummonEffectDisplayType,
  SEDT_None = 0, SEDT_Normal = 1, SEDT_Magic = 2, SEDT_Rare = 3, SEDT_Hero = 4, SEDT_Legend = 5, SEDT_Ancient = 6,
  SEDT_Antiquity = 7)

// The layout of a roulette draw: a slot machine of 8, 12 or 16 cells.
NAMED_ENUM(eExpressionType,
  EPT_None = 0, EPT_SlotMachine8 = 1, EPT_SlotMachine12 = 2, EPT_SlotMachine16 = 3)
// clang-format on

}  // namespace nDataTables
