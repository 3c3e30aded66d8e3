#pragma once

#include "foundation/tables/rows/columns.h"

inline namespace nDataTables {

// One row per monster that has skills.
struct cMonsterSkillType {
  int32_t MonsterIDX{};
  eSkillNumberIDX FirstSkillType{};
  float FirstSkillCoolTime{};  // cooldown of the first skill, in seconds
  eSkillNumberIDX SecondSkillType{};
  float SecondSkillCoolTime{};  // cooldown of the second skill, in seconds
  int32_t DebuffIDX_1{};        // debuff the first skill applies
  int32_t DebuffIDX_2{};        // debuff the second skill applies

  FIELDS(MonsterIDX, FirstSkillType, FirstSkillCoolTime, SecondSkillType, SecondSkillCoolTime, DebuffIDX_1, DebuffIDX_2)
};

struct cMonsterSkill_DataTable {
  Table<cMonsterSkillType> MonsterSkillType;

  FIELDS(MonsterSkillType)
};

// One row per monster.
struct cMonsterStatBase {
  int32_t MonsterIDX{};
  eMonsterDefinitionsType MonsterDefinitionsType{};
  std::string PrefabName;  // name of the monster's template
  std::string MonsterName;
  int32_t MonsterATK{};    // base attack
  int32_t MonsterDef{};    // base defence
  int32_t MonsterHP{};     // base hit points
  int32_t DodgeValue{};    // base dodge
  int32_t ArmorValue{};    // base armour
  float MoveSpped{};       // base move speed
  float AttackDistance{};  // attack range
  float AttackDelay{};     // delay between attacks
  float MonsterRadius{};   // spacing radius used when monsters are placed side by side
  float MonsterScale{};    // scale factor applied to the monster's model
  float AllStatesResistance{};
  float StunResistance{};
  float SilenceResistance{};
  float CriticalResistance{};
  float BurnResistance{};
  float BleedResistance{};
  float PoisonResistance{};
  float VenomResistance{};
  float PetrificationResistance{};
  float FreezingResistance{};
  float ElectricShockResistance{};
  float ExplosionResistance{};
  float FragilityResistance{};
  float ValorResistance{};
  float SwiftResistance{};
  bool AerialMonster{};    // flying monster
  float HitEffectScale{};  // scale of the hit effect shown on the monster

  FIELDS(MonsterIDX, MonsterDefinitionsType, PrefabName, MonsterName, MonsterATK, MonsterDef, MonsterHP, DodgeValue,
         ArmorValue, MoveSpped, AttackDistance, AttackDelay, MonsterRadius, MonsterScale, AllStatesResistance,
         StunResistance, SilenceResistance, CriticalResistance, BurnResistance, BleedResistance, PoisonResistance,
         VenomResistance, PetrificationResistance, FreezingResistance, ElectricShockResistance, ExplosionResistance,
         FragilityResistance, ValorResistance, SwiftResistance, AerialMonster, HitEffectScale)
};

struct cMonsterStatBase_DataTable {
  Table<cMonsterStatBase> MonsterStatBase;

  FIELDS(MonsterStatBase)
};

// The increases of one stage: big numbers per ten thousand, floats as fractions. Dungeon stages are keyed from 20000
// (pet), 24000 (research center) and 26000 (Unju).
struct cMonsterStatAd {
  int32_t StageNumber{};
  std::string NomalATKCorrectionValue;
  std::string UniqueMonsterATK;
  std::string BossMonsterATK;
  std::string NomalMonsterDef;
  std::string UniqueMonsterDef;
  std::string BossMonsterDef;
  std::string NomalMonsterHp;
  std::string UniqueMonsterHp;
  std::string BossMonsterHp;
  float NomalMonsterDodge{};       // dodge increase of normal monsters, as a fraction
  float UniqueMonsterDodge{};      // dodge increase of unique monsters, as a fraction
  float BossMonsterDodge{};        // dodge increase of boss monsters, as a fraction
  float NomalMonsterArmor{};       // armour increase of normal monsters, as a fraction
  float UniqueMonsterArmor{};      // armour increase of unique monsters, as a fraction
  float BossMonsterArmor{};        // armour increase of boss monsters, as a fraction
  float NomalMonsterMoveSpped{};   // move-speed increase of normal monsters, as a fraction
  float UniqueMonsterMoveSpped{};  // move-speed increase of unique monsters, as a fraction
  float BossMonsterMoveSpped{};    // move-speed increase of boss monsters, as a fraction

  BigInteger NomalATKCorrectionValue_BigInteger() const { return BigNumberOf(NomalATKCorrectionValue); }
  BigInteger UniqueMonsterATK_BigInteger() const { return BigNumberOf(UniqueMonsterATK); }
  BigInteger BossMonsterATK_BigInteger() const { return BigNumberOf(BossMonsterATK); }
  BigInteger NomalMonsterDef_BigInteger() const { return BigNumberOf(NomalMonsterDef); }
  BigInteger UniqueMonsterDef_BigInteger() const { return BigNumberOf(UniqueMonsterDef); }
  BigInteger BossMonsterDef_BigInteger() const { return BigNumberOf(BossMonsterDef); }
  BigInteger NomalMonsterHp_BigInteger() const { return BigNumberOf(NomalMonsterHp); }
  BigInteger UniqueMonsterHp_BigInteger() const { return BigNumberOf(UniqueMonsterHp); }
  BigInteger BossMonsterHp_BigInteger() const { return BigNumberOf(BossMonsterHp); }

  FIELDS(StageNumber, NomalATKCorrectionValue, UniqueMonsterATK, BossMonsterATK, NomalMonsterDef, UniqueMonsterDef,
         BossMonsterDef, NomalMonsterHp, UniqueMonsterHp, BossMonsterHp, NomalMonsterDodge, UniqueMonsterDodge,
         BossMonsterDodge, NomalMonsterArmor, UniqueMonsterArmor, BossMonsterArmor, NomalMonsterMoveSpped,
         UniqueMonsterMoveSpped, BossMonsterMoveSpped)
};

// Increases of the vov-mine dungeon's bosses per stage.
struct cVovMineMonsterStatAd {
  int32_t StageNumber{};
  std::string BossMonsterATK;
  std::string BossMonsterDef;
  std::string BossMonsterHp;
  float BossMonsterDodge{};
  float BossMonsterArmor{};
  float BossMonsterMoveSpped{};

  BigInteger BossMonsterATK_BigInteger() const { return BigNumberOf(BossMonsterATK); }
  BigInteger BossMonsterDef_BigInteger() const { return BigNumberOf(BossMonsterDef); }
  BigInteger BossMonsterHp_BigInteger() const { return BigNumberOf(BossMonsterHp); }

  FIELDS(StageNumber, BossMonsterATK, BossMonsterDef, BossMonsterHp, BossMonsterDodge, BossMonsterArmor,
         BossMonsterMoveSpped)
};

// Increases of the machine dungeon's unique and boss monsters per stage.
struct cMachineDungeonStatAd {
  int32_t StageNumber{};
  std::string UniqueMonsterATK;
  std::string BossMonsterATK;
  std::string UniqueMonsterDef;
  std::string BossMonsterDef;
  std::string UniqueMonsterHp;
  std::string BossMonsterHp;
  float UniqueMonsterDodge{};
  float BossMonsterDodge{};
  float UniqueMonsterArmor{};
  float BossMonsterArmor{};
  float UniqueMonsterMoveSpped{};
  float BossMonsterMoveSpped{};

  BigInteger UniqueMonsterATK_BigInteger() const { return BigNumberOf(UniqueMonsterATK); }
  BigInteger BossMonsterATK_BigInteger() const { return BigNumberOf(BossMonsterATK); }
  BigInteger UniqueMonsterDef_BigInteger() const { return BigNumberOf(UniqueMonsterDef); }
  BigInteger BossMonsterDef_BigInteger() const { return BigNumberOf(BossMonsterDef); }
  BigInteger UniqueMonsterHp_BigInteger() const { return BigNumberOf(UniqueMonsterHp); }
  BigInteger BossMonsterHp_BigInteger() const { return BigNumberOf(BossMonsterHp); }

  FIELDS(StageNumber, UniqueMonsterATK, BossMonsterATK, UniqueMonsterDef, BossMonsterDef, UniqueMonsterHp,
         BossMonsterHp, UniqueMonsterDodge, BossMonsterDodge, UniqueMonsterArmor, BossMonsterArmor,
         UniqueMonsterMoveSpped, BossMonsterMoveSpped)
};

struct cMonsterStateAdjustment_DataTable {
  Table<cMonsterStatAd> MonsterStatAd;
  Table<cVovMineMonsterStatAd> VovMineMonsterStatAd;
  Table<cMachineDungeonStatAd> MachineDungeonStatAd;

  FIELDS(MonsterStatAd, VovMineMonsterStatAd, MachineDungeonStatAd)
};

// One row per wave of a pattern group.
struct cPatternWaveDistance {
  int32_t MonsterPatternGroupIDX{};  // pattern group
  int32_t WaveGroupIDX{};            // wave number inside the group, from 1
  float WaveDistance{};              // distance ahead of the last monster killed
  float BaseDistance{};              // distance between two successive ranks of the wave
  float WaveMonsterMoveDelayTime{};  // time the wave's monsters wait before they start to move
  int32_t MonsterOrderCount{};       // number of ranks of the wave, 1 to 12

  FIELDS(MonsterPatternGroupIDX, WaveGroupIDX, WaveDistance, BaseDistance, WaveMonsterMoveDelayTime, MonsterOrderCount)
};

// The monster of one rank of a lane (0 for none) and its distance from the rank's start.
struct MonsterPlacement {
  int32_t MonsterIDX{};
  float Distance{};

  FIELDS(MonsterIDX, Distance)
};

// Three rows per wave of a pattern group, one per lane.
struct cMainsStageMosterPattern {
  int32_t MonsterPatternGroupIDX{};  // pattern group
  int32_t WaveGroupIDX{};            // wave number inside the group, from 1
  eMonsterPositionType MonsterPositionType{};
  std::array<MonsterPlacement, 12> MonsterOrder{};

  FIELDS(MonsterPatternGroupIDX, WaveGroupIDX, MonsterPositionType, MonsterOrder)
};

// The android dungeon's endless stream of monsters, one row per monster group.
struct cAndroidDungeonPattern {
  int32_t MonsterGroup{};
  int32_t MosterIDX{};          // MonsterIDX of the monster spawned
  int32_t MosterCount{};        // monsters per rank: 1 centre
  int32_t MosterColumnCount{};  // number of ranks spawned
  std::string NomalMonsterATK;
  std::string NomalMonsterDef;
  std::string NomalMonsterHp;
  float NomalMonsterDodge{};      // dodge increase, as a fraction
  float NomalMonsterArmor{};      // armour increase, as a fraction
  float NomalMonsterMoveSpped{};  // move-speed increase, as a fraction

  BigInteger NomalMonsterATK_BigInteger() const { return BigNumberOf(NomalMonsterATK); }
  BigInteger NomalMonsterDef_BigInteger() const { return BigNumberOf(NomalMonsterDef); }
  BigInteger NomalMonsterHp_BigInteger() const { return BigNumberOf(NomalMonsterHp); }

  FIELDS(MonsterGroup, MosterIDX, MosterCount, MosterColumnCount, NomalMonsterATK, NomalMonsterDef, NomalMonsterHp,
         NomalMonsterDodge, NomalMonsterArmor, NomalMonsterMoveSpped)
};

// The bosses of a vov-mine stage, one row per boss.
struct cVovMineDungeonPattern {
  int32_t MonsterPatternGroupIDX{};  // pattern group
  int32_t MonsterIDX{};              // MonsterIDX of the boss spawned
  int32_t MonsterOrder{};            // order of the boss in the stage, 1 to 5

  FIELDS(MonsterPatternGroupIDX, MonsterIDX, MonsterOrder)
};

struct cMosterPattern_DataTable {
  Table<cPatternWaveDistance> PatternWaveDistance;
  Table<cMainsStageMosterPattern> MainsStageMosterPattern;
  Table<cAndroidDungeonPattern> AndroidDungeonPattern;
  Table<cVovMineDungeonPattern> VovMineDungeonPattern;

  FIELDS(PatternWaveDistance, MainsStageMosterPattern, AndroidDungeonPattern, VovMineDungeonPattern)
};

}  // namespace nDataTables
