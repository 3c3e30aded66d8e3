#pragma once

#include "foundation/tables/rows/columns.h"

inline namespace nDataTables {

// The hero's active skills, one row per skill and level.
struct cRozuVuvSkill_Active {
  eSkillNumberIDX SkillNumberIDX{};
  eSkillType SkillType{};
  int32_t SkillLevel{};
  eHitCheckType HitCheckType{};
  float HitArea{};   // size of the hit area
  float CoolTime{};  // cooldown in seconds
  float Dmg1{};
  float Dmg2{};
  float MoveDistance{};     // distance the user moves
  float DurationTime{};     // duration of the skill's projectile or effect, in seconds
  float HitCycle{};         // interval between repeated hits
  float ObjectMoveSpeed{};  // speed of the created objects
  float MoveWaitTime{};     // wait before the created objects move
  eEffectType OwnedEffect{};
  float OwnedEffectValue{};
  int32_t DebuffIDX{};    // debuff the skill applies
  float SkillAniSpeed{};  // speed of the skill's animation
  float EffectScale{};    // scale of the skill's visual effect

  FIELDS(SkillNumberIDX, SkillType, SkillLevel, HitCheckType, HitArea, CoolTime, Dmg1, Dmg2, MoveDistance, DurationTime,
         HitCycle, ObjectMoveSpeed, MoveWaitTime, OwnedEffect, OwnedEffectValue, DebuffIDX, SkillAniSpeed, EffectScale)
};

// The companions' skills, one row per skill and level.
struct cCompanionSkill {
  eSkillNumberIDX SkillNumberIDX{};
  eSkillType SkillType{};
  int32_t SkillLevel{};
  eHitCheckType HitCheckType{};
  float HitArea{};   // size of the hit area
  float CoolTime{};  // cooldown in seconds
  float Dmg1{};
  float Dmg2{};
  float MoveDistance{};            // distance the user moves
  float DurationTime{};            // duration of the skill's projectile or effect, in seconds
  float HitCycle{};                // interval between repeated hits
  int32_t ObjectCreationNumber{};  // number of objects the skill creates
  float ObjectMoveSpeed{};         // speed of the created objects
  float MoveWaitTime{};            // wait before the created objects move
  int32_t DebuffIDX{};             // debuff the skill applies
  float SkillAniSpeed{};           // speed of the skill's animation

  FIELDS(SkillNumberIDX, SkillType, SkillLevel, HitCheckType, HitArea, CoolTime, Dmg1, Dmg2, MoveDistance, DurationTime,
         HitCycle, ObjectCreationNumber, ObjectMoveSpeed, MoveWaitTime, DebuffIDX, SkillAniSpeed)
};

// The monsters' skills, one row per skill.
struct cMonsterSkill {
  eSkillNumberIDX SkillNumberIDX{};
  eSkillType SkillType{};
  int32_t SkillLevel{};
  eHitCheckType HitCheckType{};
  float HitArea{};   // size of the hit area
  float CoolTime{};  // cooldown in seconds
  float Dmg1{};
  float Dmg2{};
  float MoveDistance{};            // distance the user moves
  float DurationTime{};            // duration of the skill's projectile or effect, in seconds
  float HitCycle{};                // interval between repeated hits
  int32_t ObjectCreationNumber{};  // number of objects the skill creates
  float ObjectMoveSpeed{};         // speed of the created objects
  float MoveWaitTime{};            // wait before the created objects move
  int32_t DebuffIDX{};             // debuff the skill applies

  FIELDS(SkillNumberIDX, SkillType, SkillLevel, HitCheckType, HitArea, CoolTime, Dmg1, Dmg2, MoveDistance, DurationTime,
         HitCycle, ObjectCreationNumber, ObjectMoveSpeed, MoveWaitTime, DebuffIDX)
};

// Display data of every active skill, hero and companion alike.
struct cActiveSkillDisplay {
  eSkillNumberIDX SkillNumberIDX{};
  int32_t OderId{};  // sort order of the skill in the skill lists
  int32_t SkillNameKey{};
  int32_t SkillExplain{};
  eSkillRarity SkillRarity{};
  std::string SkillIcon;  // name of the skill icon

  FIELDS(SkillNumberIDX, OderId, SkillNameKey, SkillExplain, SkillRarity, SkillIcon)
};

struct cSkill_DataTable {
  Table<cRozuVuvSkill_Active> RozuVuvSkill_Active;
  Table<cCompanionSkill> CompanionSkill;
  Table<cMonsterSkill> MonsterSkill;
  Table<cActiveSkillDisplay> ActiveSkillDisplay;

  FIELDS(RozuVuvSkill_Active, CompanionSkill, MonsterSkill, ActiveSkillDisplay)
};

// The hero's passive skills, one row per skill and level.
struct cRozuVuvSkill_Passive {
  eSkillNumberIDX SkillNumberIDX{};
  eSkillType SkillType{};
  int32_t SkillLevel{};
  ePassiveInvocationCondition PassiveInvocationCondition{};
  float InvocationProbability{};
  float DurationTime{};  // duration of a fired passive, in seconds
  std::array<EffectValue, 3> Effect{};
  eEffectType OwnedEffect{};
  float OwnedEffectValue{};
  int32_t SkillNameKey{};
  int32_t SkillExplain{};

  FIELDS(SkillNumberIDX, SkillType, SkillLevel, PassiveInvocationCondition, InvocationProbability, DurationTime, Effect,
         OwnedEffect, OwnedEffectValue, SkillNameKey, SkillExplain)
};

// Display data of the passive skills.
struct cPassiveSkillDisplay {
  eSkillNumberIDX SkillNumberIDX{};
  int32_t OderId{};  // sort order of the skill in the skill lists
  int32_t SkillNameKey{};
  int32_t SkillExplain{};
  eSkillRarity SkillRarity{};
  std::string SkillIcon;  // name of the skill icon

  FIELDS(SkillNumberIDX, OderId, SkillNameKey, SkillExplain, SkillRarity, SkillIcon)
};

struct cPassiveSkill_DataTable {
  Table<cRozuVuvSkill_Passive> RozuVuvSkill_Passive;
  Table<cPassiveSkillDisplay> PassiveSkillDisplay;

  FIELDS(RozuVuvSkill_Passive, PassiveSkillDisplay)
};

// One row per skill: what acquiring it needs.
struct cAcquireSkills {
  eSkillNumberIDX SkillNumberIDX{};
  eSkillType SkillType{};
  int32_t SkillAcquisitionLevel{};
  int32_t SkillAcquisitionStage{};  // main stage
  int32_t ConditionExplain{};

  FIELDS(SkillNumberIDX, SkillType, SkillAcquisitionLevel, SkillAcquisitionStage, ConditionExplain)
};

// One row per skill and level: the cost of raising that level by one.
struct cSkillsLevelUp {
  eSkillNumberIDX SkillNumberIDX{};
  eSkillType SkillType{};
  int32_t SkillLevel{};
  eItemType SkillBooklItem{};
  int32_t SkillBooklItemCost{};
  eItemType MaterialItem1{};
  int32_t MaterialItem1Cost{};
  eItemType MaterialItem2{};
  int32_t MaterialItem2Cost{};

  FIELDS(SkillNumberIDX, SkillType, SkillLevel, SkillBooklItem, SkillBooklItemCost, MaterialItem1, MaterialItem1Cost,
         MaterialItem2, MaterialItem2Cost)
};

struct cSkillLevelUp_DataTable {
  Table<cAcquireSkills> AcquireSkills;
  Table<cSkillsLevelUp> SkillsLevelUp;

  FIELDS(AcquireSkills, SkillsLevelUp)
};

// A buff item with its effect and its duration in seconds.
struct cBuff {
  eItemType ItemType{};
  eEffectType EffectType{};
  int32_t DurationTime{};
  bool Sortation{};

  FIELDS(ItemType, EffectType, DurationTime, Sortation)
};

// One level of a buff; Incress is its value as a fraction.
struct cBuffInfo {
  eEffectType EffectType{};
  int32_t Level{};
  int32_t Exp{};
  float Incress{};
  bool BuffDurationTimeType{};

  FIELDS(EffectType, Level, Exp, Incress, BuffDurationTimeType)
};

struct cBuff_DataTable {
  Table<cBuff> Buff;
  Table<cBuffInfo> BuffInfo;

  FIELDS(Buff, BuffInfo)
};

// A debuff that a skill puts on a fighter.
struct cDebuff {
  int32_t DebuffIDX{};
  eDebuffType DebuffType{};
  float AccuracyRate{};
  float Duration{};
  float CycleDmg{};
  float HItCycle{};
  int32_t AddEffectsCondition{};
  float AddDmg{};
  float AdditionalRate{};
  float IncreaseAddDmg{};
  int32_t MaxIncreaseCount{};
  float Figures{};
  float Figures2{};
  eHitCheckType HitCheckType{};
  float HitArea{};
  int32_t DebuffNameKey{};
  int32_t DebuffExplain{};
  int32_t DebuffDetailExplain{};
  int32_t DebuffTypeGroup{};
  std::string DebuffIcon;

  FIELDS(DebuffIDX, DebuffType, AccuracyRate, Duration, CycleDmg, HItCycle, AddEffectsCondition, AddDmg, AdditionalRate,
         IncreaseAddDmg, MaxIncreaseCount, Figures, Figures2, HitCheckType, HitArea, DebuffNameKey, DebuffExplain,
         DebuffDetailExplain, DebuffTypeGroup, DebuffIcon)
};

struct cDebuff_DataTable {
  Table<cDebuff> Debuff;

  FIELDS(Debuff)
};

// The stage-clear effects of a game mode.
struct cConditionEffect {
  int32_t ConditionEffectIDX{};
  eKlvModeType KlvModeType{};
  std::array<EffectValue, 6> StageClearEffect{};

  FIELDS(ConditionEffectIDX, KlvModeType, StageClearEffect)
};

struct cConditionEffect_DataTable {
  Table<cConditionEffect> ConditionEffect;

  FIELDS(ConditionEffect)
};

}  // namespace nDataTables
