#pragma once

#include "foundation/tables/rows/columns.h"

inline namespace nDataTables {

// One row per shop.
struct cShopMapping {
  eShopType ShopType{};
  int32_t ShopName{};
  int32_t OderId{};
  int32_t StageOpenNumber{};  // main stage that must be cleared before the shop opens
  bool Schedule{};
  bool ShopUIUse{};  // the shop has a tab in the shop screen
  std::string ShopImage;
  bool ShopUIType{};  // the shop is one of the shops the shop data model tracks

  FIELDS(ShopType, ShopName, OderId, StageOpenNumber, Schedule, ShopUIUse, ShopImage, ShopUIType)
};

// One row per goods item.
struct cShopGoods {
  int32_t GoodsIDX{};
  eGoodsType GoodsType{};
  eShopType ShopType{};
  eGoodsSaleType GoodsSaleType{};
  eItemType ItemType{};
  int32_t Price{};               // amount of that item per purchase
  int32_t BuyLimitCount{};       // purchases allowed per reset period
  int32_t RepurchaseDelaySec{};  // seconds after a purchase before the goods can be bought again
  eGoodsResetType GoodsResetType{};
  int32_t CharacterOpenLv{};  // character level the goods need
  int32_t StageOpenNumber{};  // main stage that must be cleared before the goods can be bought
  int32_t QuestOpenNumber{};  // quest whose claim opens the goods
  int32_t DiscountRate{};     // discount shown on special packages
  int32_t GoodsName{};
  int32_t Description{};
  int32_t GoodsSortingOrder{};     // sort order in its shop
  std::string GoodsImg;            // name of the goods picture
  std::string FinancePileImg;      // name of the currency-pile picture
  std::string GoodsBackGroundImg;  // name of the background picture
  int32_t Badge{};                 // badge shown on the goods slot
  bool BuyOne{};                   // shown as a one-time purchase
  bool IconSize{};                 // use the large icon
  bool ProductDisplayStatus{};     // show the purchase result as a product popup
  bool GoodsDisplayStatus{};
  bool MonthlyAcquiredPackage{};

  FIELDS(GoodsIDX, GoodsType, ShopType, GoodsSaleType, ItemType, Price, BuyLimitCount, RepurchaseDelaySec,
         GoodsResetType, CharacterOpenLv, StageOpenNumber, QuestOpenNumber, DiscountRate, GoodsName, Description,
         GoodsSortingOrder, GoodsImg, FinancePileImg, GoodsBackGroundImg, Badge, BuyOne, IconSize, ProductDisplayStatus,
         GoodsDisplayStatus, MonthlyAcquiredPackage)
};

// One row per package goods item that opens a popup.
struct cGoodsPopupDisplay {
  int32_t GoodsIDX{};
  eGoodsType GoodsType{};
  int32_t PopupName{};
  int32_t PopupDescription{};
  std::string GoodsImg;

  FIELDS(GoodsIDX, GoodsType, PopupName, PopupDescription, GoodsImg)
};

// Package display attributes.
struct cPackage_Attribute {
  int32_t GoodsIDX{};
  ePackageRewardType PackageRewardType{};
  int32_t TabName{};
  std::string PackagePrefabName;
  std::string BackGroundImg;
  std::string PackageImg;
  int32_t OrderID{};
  int32_t RecommendOrder{};

  FIELDS(GoodsIDX, PackageRewardType, TabName, PackagePrefabName, BackGroundImg, PackageImg, OrderID, RecommendOrder)
};

// Event shop schedule texts.
struct cEventShopSchedule {
  int32_t EventShopIDX{};
  eShopType ShopType{};
  std::string EventOpenSchedule;
  std::string EventLockSchedule;

  FIELDS(EventShopIDX, ShopType, EventOpenSchedule, EventLockSchedule)
};

// One row per time-limited goods item.
struct cTimelimitGoods {
  int32_t GoodsIDX{};
  int32_t RetentionTimeSec{};  // seconds the time-limited offer stays available

  FIELDS(GoodsIDX, RetentionTimeSec)
};

// One row per goods type that has its own analytics event.
struct cFB_Event_Goods {
  std::string FBEventString;  // analytics event name logged for goods of this type
  eGoodsType GoodsType{};

  FIELDS(FBEventString, GoodsType)
};

struct cShop_DataTable {
  Table<cShopMapping> ShopMapping;
  Table<cShopGoods> ShopGoods;
  Table<cGoodsPopupDisplay> GoodsPopupDisplay;
  Table<cPackage_Attribute> Package_Attribute;
  Table<cEventShopSchedule> EventShopSchedule;
  Table<cTimelimitGoods> TimelimitGoods;
  Table<cFB_Event_Goods> FB_Event_Goods;

  FIELDS(ShopMapping, ShopGoods, GoodsPopupDisplay, Package_Attribute, EventShopSchedule, TimelimitGoods,
         FB_Event_Goods)
};

// Several rows per summon type and level, one per summon button, in button order.
struct cSummonBase {
  eSummonSystemType SummonSystemType{};
  int32_t SummonLevel{};
  eItemType ConsumItemType{};
  int32_t ItemAmount{};          // amount consumed
  int32_t SummonAmount{};        // number of items the summon gives
  int32_t SummonCountDisplay{};  // count shown on the summon button

  FIELDS(SummonSystemType, SummonLevel, ConsumItemType, ItemAmount, SummonAmount, SummonCountDisplay)
};

// One row per summon type, level and rarity.
struct cSummonRarityRate {
  eSummonSystemType SummonSystemType{};
  int32_t SummonLevel{};  // the summon level
  eSummonRarityType SummonRarityType{};
  int32_t SummonRarityRate{};  // chance of that rarity, shown by the rate popup
  int32_t SummonGroupIDX{};    // item group

  FIELDS(SummonSystemType, SummonLevel, SummonRarityType, SummonRarityRate, SummonGroupIDX)
};

// One row per item of an item group.
struct cSummonItemGet {
  int32_t SummonGroupIDX{};  // item group
  eItemType ItemType{};
  int32_t GetRatio{};
  eSummonEffectDisplayType SummonEffectDisplayType{};
  eSummonSystemType SummonSystemType{};

  FIELDS(SummonGroupIDX, ItemType, GetRatio, SummonEffectDisplayType, SummonSystemType)
};

// One row per summon type and level.
struct cSummonLevel {
  eSummonSystemType SummonSystemType{};
  int32_t SummonLevel{};   // the level
  int32_t NeedExp{};       // summon experience needed to pass this level
  int32_t FixRewardIDX{};  // RewardIDX of the FixReward row paid for the level
  int32_t AddonDescription{};

  FIELDS(SummonSystemType, SummonLevel, NeedExp, FixRewardIDX, AddonDescription)
};

// Rarity chances shown for the relic summon types, one row per type and rarity.
struct cRelicSummonDisplay {
  eSummonSystemType SummonSystemType{};
  int32_t SummonLevel{};
  eSummonRarityType SummonRarityType{};
  int32_t SummonRarityRate{};  // chance of that rarity, shown by the rate popup

  FIELDS(SummonSystemType, SummonLevel, SummonRarityType, SummonRarityRate)
};

struct cSummon_DataTable {
  Table<cSummonBase> SummonBase;
  Table<cSummonRarityRate> SummonRarityRate;
  Table<cSummonItemGet> SummonItemGet;
  Table<cSummonLevel> SummonLevel;
  Table<cRelicSummonDisplay> RelicSummonDisplay;

  FIELDS(SummonBase, SummonRarityRate, SummonItemGet, SummonLevel, RelicSummonDisplay)
};

// One row per roulette.
struct cRoulettePublicData {
  int32_t RouletteIDX{};
  int32_t MaxDrawTime{};  // draws allowed
  int32_t RewardIDX{};
  int32_t RouletteName{};
  int32_t RouletteText{};
  std::string RouletteImg;
  int32_t OpenStageIDX{};  // main stage that must be cleared before the roulette opens

  FIELDS(RouletteIDX, MaxDrawTime, RewardIDX, RouletteName, RouletteText, RouletteImg, OpenStageIDX)
};

// One row per roulette and draw number.
struct cRouletteDrawData {
  int32_t RouletteIDX{};
  int32_t DrawTime{};
  eGoodsSaleType GoodsSaleType{};
  eItemType ItemType{};
  int32_t Price{};     // amount of that item
  int32_t CoolTime{};  // seconds to wait after this draw

  FIELDS(RouletteIDX, DrawTime, GoodsSaleType, ItemType, Price, CoolTime)
};

struct cRoulette_DataTable {
  Table<cRoulettePublicData> RoulettePublicData;
  Table<cRouletteDrawData> RouletteDrawData;

  FIELDS(RoulettePublicData, RouletteDrawData)
};

// A seasonal event with its shop and currency.
struct cEventScheduleData {
  eKlvEventType KlvEventType{};
  eEventSystemType EventSystemType{};
  eShopType ShopType{};
  eItemType EventItemType{};
  int32_t EventStartRewardIDX{};
  int32_t EventItemCount{};
  int32_t EventRewardIDX{};
  int32_t EventName{};
  int32_t EventExplan{};

  FIELDS(KlvEventType, EventSystemType, ShopType, EventItemType, EventStartRewardIDX, EventItemCount, EventRewardIDX,
         EventName, EventExplan)
};

struct cEvent_Schedule_DataTable {
  Table<cEventScheduleData> EventScheduleData;

  FIELDS(EventScheduleData)
};

}  // namespace nDataTables
