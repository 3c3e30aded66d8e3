#pragma once

#include "foundation/tables/rows/columns.h"

inline namespace nDataTables {

// One row per main stage.
struct cMainStage {
  int32_t StageNumber{};
  eMainStageType MainStageType{};
  int32_t ChapterIDX{};       // chapter the stage belongs to
  int32_t ChapterStageIDX{};  // position of the stage inside its chapter
  int32_t ChapterName{};
  std::string ChapterImage;  // name of the chapter picture
  int32_t FailBackStage{};
  int32_t MonsterPatternGroup{};  // wave pattern group of the stage
  int32_t ClearTimelimit{};       // time limit of the stage in seconds
  int32_t ImpossibleClearTime{};
  int32_t FirstClearFixDiaReward{};          // diamonds for the first clear
  int32_t FirstClearFixGoldReward{};         // gold for the first clear
  int32_t FirstClearFixExpReward{};          // experience for the first clear
  int32_t FirstClearFixGrowthstoneReward{};  // growth stones for the first clear
  int32_t FirstClearRewardItemIDX{};
  int32_t FirstClearRewardItemChance{};
  int32_t OffLineFixGoldReward{};  // offline gold of the stage
  int32_t OffLineFixExpReward{};   // offline experience of the stage
  int32_t OffLineFixGrowthstoneReward{};
  int32_t OffLineRewardItemIDX{};
  int32_t OffLineRewardItemChance{};
  int32_t OffLineRewardIAccDX{};
  int32_t OffLineRewardAccChance{};
  int32_t OffLineRewardSkillbookDX{};
  int32_t OffLineRewardSkillbookChance{};
  int32_t RepeatFixGoldReward{};         // gold for a repeat clear
  int32_t RepeatFixExpReward{};          // experience for a repeat clear
  int32_t RepeatFixGrowthstoneReward{};  // growth stones for a repeat clear
  int32_t RepeatRewardItemIDX{};         // RewardIDX of a RandomReward row: the items a repeat clear can give
  int32_t RepeatRewardItemChance{};
  int32_t RepeatRewardIAccDX{};
  int32_t RepeatRewardAccChance{};
  int32_t RepeatRewardSkillbookDX{};
  int32_t RepeatRewardSkillbookChance{};
  int32_t RepeatRewardResearchFlaskIDX{};
  int32_t RepeatRewardResearchFlaskChance{};
  int32_t OffLineRewardResearchFlaskIDX{};
  int32_t OffLineRewardResearchFlaskChance{};

  FIELDS(StageNumber, MainStageType, ChapterIDX, ChapterStageIDX, ChapterName, ChapterImage, FailBackStage,
         MonsterPatternGroup, ClearTimelimit, ImpossibleClearTime, FirstClearFixDiaReward, FirstClearFixGoldReward,
         FirstClearFixExpReward, FirstClearFixGrowthstoneReward, FirstClearRewardItemIDX, FirstClearRewardItemChance,
         OffLineFixGoldReward, OffLineFixExpReward, OffLineFixGrowthstoneReward, OffLineRewardItemIDX,
         OffLineRewardItemChance, OffLineRewardIAccDX, OffLineRewardAccChance, OffLineRewardSkillbookDX,
         OffLineRewardSkillbookChance, RepeatFixGoldReward, RepeatFixExpReward, RepeatFixGrowthstoneReward,
         RepeatRewardItemIDX, RepeatRewardItemChance, RepeatRewardIAccDX, RepeatRewardAccChance,
         RepeatRewardSkillbookDX, RepeatRewardSkillbookChance, RepeatRewardResearchFlaskIDX,
         RepeatRewardResearchFlaskChance, OffLineRewardResearchFlaskIDX, OffLineRewardResearchFlaskChance)
};

// One row per main stage.
struct cMainStageRecommendedPower {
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

  FIELDS(StageNumber, RecommendedPower, RecommendedFinalDamage, RecommendedFinalHitPoint, RecommendedFinalDefense,
         RecommendedAccuracy, RecommendedArmorPiercing)
};

struct cMainStage_DataTable {
  Table<cMainStage> MainStage;
  Table<cMainStageRecommendedPower> MainStageRecommendedPower;

  FIELDS(MainStage, MainStageRecommendedPower)
};

// One row per main-stage chapter.
struct cMainStageMap {
  int32_t MainChapterIDX{};
  std::string DungeonScene;
  float MonsterRadiusIncrease{};
  MapView View{};

  FIELDS(MainChapterIDX, DungeonScene, MonsterRadiusIncrease, View)
};

// One row per pet-dungeon chapter.
struct cPetStageMap {
  int32_t PetChapterIDX{};
  std::string DungeonScene1;  // name of the map template, loaded from "4_BG_Prefab/" unchanged
  float MonsterRadiusIncrease{};
  MapView View{};

  FIELDS(PetChapterIDX, DungeonScene1, MonsterRadiusIncrease, View)
};

struct cMap_DataTable {
  Table<cMainStageMap> MainStageMap;
  Table<cPetStageMap> PetStageMap;

  FIELDS(MainStageMap, PetStageMap)
};

// One row per band of highest-cleared main stages.
struct cStageReward {
  int32_t STAGE_Number_Min{};
  int32_t STAGE_Number_Max{};  // last main stage of the band
  int32_t RewardIDX{};         // RewardIDX of the FixReward row given as the band's daily reward

  FIELDS(STAGE_Number_Min, STAGE_Number_Max, RewardIDX)
};

struct cStageReward_DataTable {
  Table<cStageReward> StageReward;

  FIELDS(StageReward)
};

}  // namespace nDataTables
