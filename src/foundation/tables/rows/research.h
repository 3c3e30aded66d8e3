#pragma once

#include "foundation/tables/rows/columns.h"

inline namespace nDataTables {

// A pool is the set of rows sharing one RandomOption_ID, one row per option rarity in list order.
struct cRandomOptionData {
  int32_t IDX{};
  std::string UsedContentType;
  int32_t RandomOption_ID{};      // pool id: every option owner names its pool by this id
  int32_t RandomAbilityUseNum{};  // number of effect columns used
  int32_t RandomOptionRarity{};   // rarity of this row's values
  int32_t ConversionProb{};       // chance of this rarity
  std::array<EffectValue, 15> RandomAbility{};

  FIELDS(IDX, UsedContentType, RandomOption_ID, RandomAbilityUseNum, RandomOptionRarity, ConversionProb, RandomAbility)
};

struct cRandomOption_DataTable {
  Table<cRandomOptionData> RandomOptionData;

  FIELDS(RandomOptionData)
};

// One row per research system.
struct cResearchAttribute {
  eResearchSystemType ResearchSystemType{};
  eItemType ResearchLevelItem{};
  int32_t ResearchDeckCount{};  // maximum number of research slots

  FIELDS(ResearchSystemType, ResearchLevelItem, ResearchDeckCount)
};

// One row per research level.
struct cResearchLevel {
  eResearchSystemType ResearchSystemType{};
  int32_t ResearchLevel{};
  int32_t LevelCost{};        // amount of ResearchLevelItem the level costs
  int32_t OptionSlotCount{};  // number of option slots open at this level
  std::array<EffectValue, 6> ResearchLevelAbility{};

  FIELDS(ResearchSystemType, ResearchLevel, LevelCost, OptionSlotCount, ResearchLevelAbility)
};

// One row per research system.
struct cResearchOptionChange {
  eResearchSystemType ResearchSystemType{};
  eItemType OptionChangeItem{};
  int32_t ChangeCost{};
  int32_t IncreaseCost{};
  int32_t RandomOption_ID{};  // pool of the research options

  FIELDS(ResearchSystemType, OptionChangeItem, ChangeCost, IncreaseCost, RandomOption_ID)
};

struct cResearchSystemTable {
  Table<cResearchAttribute> ResearchAttribute;
  Table<cResearchLevel> ResearchLevel;
  Table<cResearchOptionChange> ResearchOptionChange;

  FIELDS(ResearchAttribute, ResearchLevel, ResearchOptionChange)
};

// One row per research.
struct cTechResearchBaseData {
  int32_t ResearchTierIDX{};  // tier of the research, from 1
  int32_t ResearchIDX{};
  std::string ResearchIcon;  // name of the research icon
  int32_t ResearchName{};

  FIELDS(ResearchTierIDX, ResearchIDX, ResearchIcon, ResearchName)
};

// One row per research.
struct cTechResearchAbilityData {
  int32_t ResearchIDX{};
  int32_t MaxLv{};  // highest level
  eEffectType BaseResearchAbility{};
  float BaseAbilityValue{};  // value at level 1
  float IncreaseAbilityValue{};
  int32_t ResearchCost{};  // cost of the first level
  int32_t IncreaseCost{};

  FIELDS(ResearchIDX, MaxLv, BaseResearchAbility, BaseAbilityValue, IncreaseAbilityValue, ResearchCost, IncreaseCost)
};

// One row per research: its prerequisites.
struct cTechResearchTierConnectionData {
  int32_t ResearchIDX{};
  std::array<int32_t, 3> ConditionResearchIDX{};

  FIELDS(ResearchIDX, ConditionResearchIDX)
};

struct cTechResearch_DataTable {
  Table<cTechResearchBaseData> TechResearchBaseData;
  Table<cTechResearchAbilityData> TechResearchAbilityData;
  Table<cTechResearchTierConnectionData> TechResearchTierConnectionData;

  FIELDS(TechResearchBaseData, TechResearchAbilityData, TechResearchTierConnectionData)
};

}  // namespace nDataTables
