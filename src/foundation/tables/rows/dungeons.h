#pragma once

#include "foundation/tables/rows/columns.h"

inline namespace nDataTables {

// A game mode's lobby entry and camera.
struct cDungeon {
  eKlvModeType KlvModeType{};
  int32_t OderId{};
  int32_t DungeonName{};
  int32_t DungeonRewardExplain{};
  eDungeonStageClearType DungeonStageClearType{};
  eItemType EntryTicket{};
  bool SweepUse{};
  eItemType SweepTicket{};
  int32_t StageOpenNumber{};
  std::string DungeonIcon;
  std::string DungeonOpenImage;
  bool DungeonMoveStop{};
  MapView View{};

  FIELDS(KlvModeType, OderId, DungeonName, DungeonRewardExplain, DungeonStageClearType, EntryTicket, SweepUse,
         SweepTicket, StageOpenNumber, DungeonIcon, DungeonOpenImage, DungeonMoveStop, View)
};

struct cDungeon_DataTable {
  Table<cDungeon> Dungeon;

  FIELDS(Dungeon)
};

// The endless android dungeon: each stage is a band of kill counts, and the bands follow one another in list order.
struct cAndroidDungeon {
  int32_t StageNumber{};
  eKlvModeType KlvModeType{};
  int32_t MonsterStartKill{};
  int32_t ClearConditionKill{};    // upper bound of the kill band: the kill count that clears the stage
  int32_t MonsterStartGroupIDX{};  // monster group the stage starts with
  int32_t ClearTimelimit{};        // time limit of the stage in seconds
  int32_t KillMaxCountCheck{};
  int32_t DailyGoldMultiple{};
  int32_t DailyExpMultiple{};
  int32_t DailyGrowthStoneMultiple{};
  int32_t DailyRewardIDX{};  // RewardIDX of the FixReward row added to the daily reward
  int32_t RecommendedStageNumber{};

  FIELDS(StageNumber, KlvModeType, MonsterStartKill, ClearConditionKill, MonsterStartGroupIDX, ClearTimelimit,
         KillMaxCountCheck, DailyGoldMultiple, DailyExpMultiple, DailyGrowthStoneMultiple, DailyRewardIDX,
         RecommendedStageNumber)
};

// One stage of the vov mine dungeon.
struct cVovMineDungeon {
  int32_t StageNumber{};
  eKlvModeType KlvModeType{};
  int32_t MonsterPatternGroupIDX{};  // boss group of the stage
  int32_t ClearTimelimit{};          // time limit of the stage in seconds
  int32_t ImpossibleClearTime{};
  int32_t FirstClearReward{};               // RewardIDX of the FixReward row paid for the first clear
  int32_t EnchantStoneSweepReward{};        // enchant stones
  int32_t OptionEnchantStoneSweepReward{};  // conversion stones
  int32_t RecommendedStageNumber{};

  FIELDS(StageNumber, KlvModeType, MonsterPatternGroupIDX, ClearTimelimit, ImpossibleClearTime, FirstClearReward,
         EnchantStoneSweepReward, OptionEnchantStoneSweepReward, RecommendedStageNumber)
};

// One stage of the machine dungeon.
struct cMachineDungeon {
  int32_t StageNumber{};
  eKlvModeType KlvModeType{};
  int32_t MonsterPatternGroupIDX{};  // pattern group of the stage's monsters
  int32_t ClearTimelimit{};          // time limit of the stage in seconds
  int32_t ImpossibleClearTime{};
  int32_t FirstClearReward{};  // RewardIDX of the FixReward row paid for the first clear
  int32_t RecommendedStageNumber{};

  FIELDS(StageNumber, KlvModeType, MonsterPatternGroupIDX, ClearTimelimit, ImpossibleClearTime, FirstClearReward,
         RecommendedStageNumber)
};

// Stages grouped in chapters.
struct cPetDungeon {
  int32_t StageNumber{};
  int32_t ChapterIDX{};       // chapter of the pet dungeon
  int32_t ChapterStageIDX{};  // position of the stage inside its chapter
  eKlvModeType KlvModeType{};
  int32_t MonsterPatternGroupIDX{};  // pattern group of the stage's monsters
  int32_t ClearTimelimit{};          // time limit of the stage in seconds
  int32_t ImpossibleClearTime{};
  int32_t FirstClearReward{};   // RewardIDX of the FixReward row paid for the first clear
  int32_t PetSweepRewardIDX{};  // RewardIDX of the RandomFixReward row a sweep pays
  int32_t SweepRewardCount{};
  int32_t RecommendedStageNumber{};
  std::string ChapterImage;  // name of the chapter picture shown on the chapter slot

  FIELDS(StageNumber, ChapterIDX, ChapterStageIDX, KlvModeType, MonsterPatternGroupIDX, ClearTimelimit,
         ImpossibleClearTime, FirstClearReward, PetSweepRewardIDX, SweepRewardCount, RecommendedStageNumber,
         ChapterImage)
};

// One stage of the research center dungeon.
struct cResearchCenterDungeon {
  int32_t StageNumber{};
  eKlvModeType KlvModeType{};
  int32_t MonsterPatternGroupIDX{};  // pattern group of the stage's monsters
  int32_t ClearTimelimit{};          // time limit of the stage in seconds
  int32_t ImpossibleClearTime{};
  int32_t FirstClearReward{};               // RewardIDX of the FixReward row paid for the first clear
  int32_t GreenMaterialSweepReward{};       // green materials
  int32_t BlueMaterialSweepReward{};        // blue materials
  int32_t PurpleMaterialSweepReward{};      // purple materials
  int32_t VovCrystalMaterialSweepReward{};  // vov-crystal materials
  int32_t RecommendedStageNumber{};

  FIELDS(StageNumber, KlvModeType, MonsterPatternGroupIDX, ClearTimelimit, ImpossibleClearTime, FirstClearReward,
         GreenMaterialSweepReward, BlueMaterialSweepReward, PurpleMaterialSweepReward, VovCrystalMaterialSweepReward,
         RecommendedStageNumber)
};

// One stage of the Unju heavy industry dungeon.
struct cUnjuHeavyIndustryDungeon {
  int32_t StageNumber{};
  eKlvModeType KlvModeType{};
  int32_t MonsterPatternGroupIDX{};  // pattern group of the stage's monsters
  int32_t ClearTimelimit{};          // time limit of the stage in seconds
  int32_t ImpossibleClearTime{};
  int32_t FirstClearReward{};             // RewardIDX of the FixReward row paid for the first clear
  int32_t UnjuDungeonSweepRewardIDX{};    // RewardIDX of the RandomFixReward row a sweep pays
  int32_t UnjuDungeonSweepGrowthStone{};  // growth stones
  int32_t SweepRewardCount{};
  int32_t RecommendedStageNumber{};

  FIELDS(StageNumber, KlvModeType, MonsterPatternGroupIDX, ClearTimelimit, ImpossibleClearTime, FirstClearReward,
         UnjuDungeonSweepRewardIDX, UnjuDungeonSweepGrowthStone, SweepRewardCount, RecommendedStageNumber)
};

// One stage per upgrade-dungeon item.
struct cUpgradeDungeon {
  int32_t StageNumber{};
  eKlvModeType KlvModeType{};
  int32_t AiPlayerIDX{};
  int32_t ClearTimelimit{};  // time limit of the stage in seconds
  int32_t ImpossibleClearTime{};
  int32_t FirstClearReward{};      // RewardIDX of the FixReward row paid for the first clear
  int32_t StageEntryConditions{};  // main stage
  int32_t RecommendedStageNumber{};

  FIELDS(StageNumber, KlvModeType, AiPlayerIDX, ClearTimelimit, ImpossibleClearTime, FirstClearReward,
         StageEntryConditions, RecommendedStageNumber)
};

// One row per dungeon stage of every stage dungeon.
struct cDungeonRecommendedPower {
  eKlvModeType KlvModeType{};
  int32_t StageNumber{};
  std::string RecommendedPower;
  std::string RecommendedFinalDamage;
  std::string RecommendedFinalHitPoint;
  std::string RecommendedFinalDefense;
  std::string RecommendedAccuracy;
  std::string RecommendedArmorPiercing;

  BigInteger RecommendedPower_BigInteger() const { return BigNumberOf(RecommendedPower); }
  BigInteger RecommendedFinalDamage_BigInteger() const { return BigNumberOf(RecommendedFinalDamage); }
  BigInteger RecommendedFinalHitPoint_BigInteger() const { return BigNumberOf(RecommendedFinalHitPoint); }
  BigInteger RecommendedFinalDefense_BigInteger() const { return BigNumberOf(RecommendedFinalDefense); }
  BigInteger RecommendedAccuracy_BigInteger() const { return BigNumberOf(RecommendedAccuracy); }
  BigInteger RecommendedArmorPiercing_BigInteger() const { return BigNumberOf(RecommendedArmorPiercing); }

  FIELDS(KlvModeType, StageNumber, RecommendedPower, RecommendedFinalDamage, RecommendedFinalHitPoint,
         RecommendedFinalDefense, RecommendedAccuracy, RecommendedArmorPiercing)
};

// One row per step of the guild boss.
struct cGuildBossDungeon {
  int32_t StepNumber{};
  eKlvModeType KlvModeType{};
  int32_t StepReward{};       // RewardIDX of the FixReward row paid for reaching the step
  int32_t StepSweepReward{};  // RewardIDX of the FixReward row a sweep at this step pays
  int32_t GuildExpReward{};
  int32_t GuildMedalPointReward{};
  int32_t GuildMedalSweepPointReward{};  // guild medal points a sweep at this step pays

  FIELDS(StepNumber, KlvModeType, StepReward, StepSweepReward, GuildExpReward, GuildMedalPointReward,
         GuildMedalSweepPointReward)
};

// One row per step, in ascending StepNumber and ascending StepDamage.
struct cGuildBossRecommendedPower {
  int32_t StepNumber{};  // step of the guild boss
  eKlvModeType KlvModeType{};
  std::string StepDamage;
  std::string RecommendedPower;

  BigInteger StepDamage_BigInteger() const { return BigNumberOf(StepDamage); }
  BigInteger RecommendedPower_BigInteger() const { return BigNumberOf(RecommendedPower); }

  FIELDS(StepNumber, KlvModeType, StepDamage, RecommendedPower)
};

struct cKlvDungeon_DataTable {
  Table<cAndroidDungeon> AndroidDungeon;
  Table<cVovMineDungeon> VovMineDungeon;
  Table<cMachineDungeon> MachineDungeon;
  Table<cPetDungeon> PetDungeon;
  Table<cResearchCenterDungeon> ResearchCenterDungeon;
  Table<cUnjuHeavyIndustryDungeon> UnjuHeavyIndustryDungeon;
  Table<cUpgradeDungeon> UpgradeDungeon;
  Table<cDungeonRecommendedPower> DungeonRecommendedPower;
  Table<cGuildBossDungeon> GuildBossDungeon;
  Table<cGuildBossRecommendedPower> GuildBossRecommendedPower;

  FIELDS(AndroidDungeon, VovMineDungeon, MachineDungeon, PetDungeon, ResearchCenterDungeon, UnjuHeavyIndustryDungeon,
         UpgradeDungeon, DungeonRecommendedPower, GuildBossDungeon, GuildBossRecommendedPower)
};

// One row per upgrade-dungeon item.
struct cUpgradeDungeonItem {
  eItemType UpgradeDungeonItemType{};
  std::array<EffectValue, 4> MT_BasicAbility{};
  eEffectType Owned_OptionAbility{};
  float Owned_OptionAbilityValue{};
  int32_t OptionSlotCount{};  // number of random-option slots
  int32_t RandomOption_ID{};  // RandomOption_ID of the option rows it rolls from
  int32_t ChangeCost{};
  int32_t IncreaseCost{};
  int32_t ItemName{};
  std::string RarityImage;  // name of the rarity background picture
  int32_t OrderNumber{};

  FIELDS(UpgradeDungeonItemType, MT_BasicAbility, Owned_OptionAbility, Owned_OptionAbilityValue, OptionSlotCount,
         RandomOption_ID, ChangeCost, IncreaseCost, ItemName, RarityImage, OrderNumber)
};

struct cUpgradeDungeonItem_DataTable {
  Table<cUpgradeDungeonItem> UpgradeDungeonItem;

  FIELDS(UpgradeDungeonItem)
};

}  // namespace nDataTables
