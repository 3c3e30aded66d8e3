#pragma once

#include "foundation/tables/rows/columns.h"

inline namespace nDataTables {

// A companion's reach, skill and the effects of owning it.
struct cCompanionBaseStat {
  int32_t CompanionIDX{};
  eCompanionType CompanionType{};
  eCompanionRarity CompanionRarity{};
  float AttackRange{};
  std::array<EffectValue, 3> PossessionEffect{};
  eEffectType OptionEffectType{};
  float OptionEffectTypeValue{};
  eSkillNumberIDX SkillNumberIDX{};
  float BulletsSpeed{};

  FIELDS(CompanionIDX, CompanionType, CompanionRarity, AttackRange, PossessionEffect, OptionEffectType,
         OptionEffectTypeValue, SkillNumberIDX, BulletsSpeed)
};

// How a companion is shown. The packer puts the rows in OderId order.
struct cCompanionDisplay {
  int32_t CompanionIDX{};
  eCompanionType CompanionType{};
  eCompanionRarity CompanionRarity{};
  std::array<eEffectType, 6> EffectType{};
  std::array<eEffectType, 3> PossessionEffectType{};
  int32_t CompanionName{};
  std::string CompanionImage;
  std::string CompanionImageDeck;
  int32_t OderId{};
  int32_t ConditionExplain{};
  int32_t ConditionExplainString{};
  int32_t ConditionExplainShort{};
  std::string CompanionFullImage_Select;
  std::string CompanionFullImage_Large;
  std::string CompanionIconBackGroundColor;
  std::string CompanionBackGroundColor;
  std::string CompanionFrontColor;
  std::string CompanionDeckColor;

  FIELDS(CompanionIDX, CompanionType, CompanionRarity, EffectType, PossessionEffectType, CompanionName, CompanionImage,
         CompanionImageDeck, OderId, ConditionExplain, ConditionExplainString, ConditionExplainShort,
         CompanionFullImage_Select, CompanionFullImage_Large, CompanionIconBackGroundColor, CompanionBackGroundColor,
         CompanionFrontColor, CompanionDeckColor)
};

// The text keys and the reward of a companion's profile page.
struct cCompanionProfile {
  int32_t CompanionIDX{};
  eCompanionType CompanionType{};
  int32_t CompanionName{};
  int32_t CompanionAge{};
  int32_t CompanionBelong{};
  int32_t CompanionStory{};
  int32_t RewardIDX{};

  FIELDS(CompanionIDX, CompanionType, CompanionName, CompanionAge, CompanionBelong, CompanionStory, RewardIDX)
};

// The cost of a companion's level-up from Level.
struct cCompanionLvUp {
  int32_t Level{};
  int32_t Cost{};

  FIELDS(Level, Cost)
};

// The cost and chance of a companion's skill level-up from SkillLevel.
struct cCompanionSkillLvUp {
  int32_t SkillLevel{};
  eItemType SkillGradeStone{};
  int32_t Cost{};
  int32_t UpgradeProbability{};

  FIELDS(SkillLevel, SkillGradeStone, Cost, UpgradeProbability)
};

// A companion grade with the cost and chance of the next.
struct cCompanionPromotion {
  int32_t CompanionGrade{};
  int32_t MaxLv{};
  eItemType PromotionStone{};
  int32_t Cost{};
  int32_t PromotionProbability{};
  int32_t OptionSlotCount{};

  FIELDS(CompanionGrade, MaxLv, PromotionStone, Cost, PromotionProbability, OptionSlotCount)
};

// What a companion gives at one grade.
struct cPromotionEffect {
  int32_t CompanionIDX{};
  eCompanionType CompanionType{};
  int32_t CompanionGrade{};
  std::array<EffectValue, 2> Effect{};
  int32_t CompanionGradeExplain1{};
  int32_t CompanionGradeExplain2{};

  FIELDS(CompanionIDX, CompanionType, CompanionGrade, Effect, CompanionGradeExplain1, CompanionGradeExplain2)
};

// A companion's option pool and re-roll cost.
struct cCompanionRandomOptionData {
  int32_t CompanionIDX{};
  eCompanionType CompanionType{};
  int32_t ChangeCost{};
  int32_t IncreaseCost{};
  int32_t RandomOption_ID{};

  FIELDS(CompanionIDX, CompanionType, ChangeCost, IncreaseCost, RandomOption_ID)
};

// The level or the stage that brings a companion; the column that does not apply holds 0 or 1.
struct cCompanionAcquisitionConditions {
  eCompanionType CompanionType{};
  int32_t CharacterLv{};
  int32_t StageNumber{};

  FIELDS(CompanionType, CharacterLv, StageNumber)
};

struct cCompanion_DataTable {
  Table<cCompanionBaseStat> CompanionBaseStat;
  Table<cCompanionDisplay> CompanionDisplay;
  Table<cCompanionProfile> CompanionProfile;
  Table<cCompanionLvUp> CompanionLvUp;
  Table<cCompanionSkillLvUp> CompanionSkillLvUp;
  Table<cCompanionPromotion> CompanionPromotion;
  Table<cPromotionEffect> PromotionEffect;
  Table<cCompanionRandomOptionData> CompanionRandomOptionData;
  Table<cCompanionAcquisitionConditions> CompanionAcquisitionConditions;

  FIELDS(CompanionBaseStat, CompanionDisplay, CompanionProfile, CompanionLvUp, CompanionSkillLvUp, CompanionPromotion,
         PromotionEffect, CompanionRandomOptionData, CompanionAcquisitionConditions)
};

// A companion's own six stats at one level, and what owning it at that level gives the hero.
struct CompanionLevelRow {
  float Lv{};
  std::array<EffectValue, 6> Stat{};
  std::array<EffectValue, 3> OwnedEffect{};

  FIELDS(Lv, Stat, OwnedEffect)
};
using cAndy = CompanionLevelRow;
using cMaria = CompanionLevelRow;
using cWade = CompanionLevelRow;
using cGronk = CompanionLevelRow;
using cJason = CompanionLevelRow;
using cGhostMask = CompanionLevelRow;
using cNeo = CompanionLevelRow;
using cJin = CompanionLevelRow;
using cEri = CompanionLevelRow;
using cSam = CompanionLevelRow;
using cMystic = CompanionLevelRow;
using cEdward = CompanionLevelRow;
using cMina = CompanionLevelRow;
using cAurora = CompanionLevelRow;

struct cCompanionStatus_DataTable {
  Table<cAndy> Andy;
  Table<cMaria> Maria;
  Table<cWade> Wade;
  Table<cGronk> Gronk;
  Table<cJason> Jason;
  Table<cGhostMask> GhostMask;
  Table<cNeo> Neo;
  Table<cJin> Jin;
  Table<cEri> Eri;
  Table<cSam> Sam;
  Table<cMystic> Mystic;
  Table<cEdward> Edward;
  Table<cMina> Mina;
  Table<cAurora> Aurora;

  // The level table of a companion; empty for anything else.
  const Table<CompanionLevelRow>& Of(eCompanionType companion) const;

  FIELDS(Andy, Maria, Wade, Gronk, Jason, GhostMask, Neo, Jin, Eri, Sam, Mystic, Edward, Mina, Aurora)
};

}  // namespace nDataTables
