#pragma once

#include "foundation/tables/rows/columns.h"

inline namespace nDataTables {

// The three factors of one amplifier tier.
struct AmplifyTier {
  float AttackPower{};
  float HitPoint{};
  float Defense{};

  FIELDS(AttackPower, HitPoint, Defense)
};

// The base stats of one companion.
struct CompanionStartStats {
  int32_t AttackPower{};
  float AttackSpeed{};
  float AttackSpeedIncrease{};
  float CriticalChance{};
  float CriticalDamageIncrease{};
  float SuperCriticalChance{};
  float SuperCriticalDamageIncrease{};

  FIELDS(AttackPower, AttackSpeed, AttackSpeedIncrease, CriticalChance, CriticalDamageIncrease, SuperCriticalChance,
         SuperCriticalDamageIncrease)
};

// The base value of every stat; only the first row is read. BST_Companion is in eCompanionType order, from CT_Andy.
struct cBaseStateType {
  float BST_AssaultDamage{};
  float BST_NormalAttackDamage{};
  int32_t BST_AttackPower{};
  int32_t BST_HitPoint{};
  int32_t BST_Defense{};
  int32_t BST_Accuracy{};
  int32_t BST_ArmorPiercing{};
  float BST_CriticalDamageIncrease{};
  float BST_CriticalChance{};
  float BST_SuperCriticalDamageIncrease{};
  float BST_SuperCriticalChance{};
  float BST_SkillAttackPowerIncrease{};
  float BST_FinalSkillDamageIncrease{};
  float BST_SkillCooltimeDecrease{};
  float BST_AttackSpeed{};
  float BST_AttackSpeedIncrease{};
  float BST_MoveSpeed{};
  float BST_MoveSpeedIncrease{};
  int32_t BST_Dodge{};
  float BST_RaidBossDamageIncrease{};
  std::array<AmplifyTier, 17> BST_Amplify{};
  std::array<CompanionStartStats, 14> BST_Companion{};
  int32_t BST_CompanionAttackPowerIncrease{};
  float BST_CompanionAttackSppedIncrease{};
  float BST_CompanionCriticalChance{};
  float BST_CompanionCriticalDamageIncrease{};
  float BST_CompanionSuperCriticalChance{};
  float BST_CompanionSuperCriticalDamageIncrease{};
  float BST_CompanionSkillAttackPowerIncrease{};
  float BST_CompanionFinalSkillDamageIncrease{};
  float BST_CompanionSkillCooltimeDecrease{};
  float BST_LeaderCompanionAttackPowerIncrease{};
  float BST_LeaderCompanionAttackSppedIncrease{};
  float BST_PetDungeonSweepRewardIncrease{};
  float BST_VovMineSweepRewardIncrease{};
  float BST_ResearchCenterDungeonSweepRewardIncrease{};
  float BST_UnjuHeavyIndustryDungeonSweepRewardIncrease{};
  float BST_DungeonAllSweepRewardIncrease{};
  float BST_GoldDropIncrease{};
  float BST_ExpDropIncrease{};
  float BST_GrowthStoneIncrease{};
  float BST_ItemDropChance{};
  float BST_AccessoryDropChance{};
  float BST_SkillBookDropChance{};
  float BST_AdGoldDropIncrease{};
  float BST_AdExpDropIncrease{};
  float BST_AdATKIncrease{};
  float BST_HotGoldDropIncrease{};
  float BST_HotExpDropIncrease{};
  float BST_HotGrowthStoneIncrease{};
  float BST_AllStatesResistance{};
  float BST_StunResistance{};
  float BST_SilenceResistance{};
  float BST_CriticalResistance{};
  float BST_BurnResistance{};
  float BST_BleedResistance{};
  float BST_PoisonResistance{};
  float BST_VenomResistance{};
  float BST_PetrificationResistance{};
  float BST_FreezingResistance{};
  float BST_ElectricShockResistance{};
  float BST_ExplosionResistance{};
  float BST_FragilityResistance{};
  float BST_ValorResistance{};
  float BST_SwiftResistance{};
  float BST_VurAvuriDuration{};
  float BST_VurAvuriAttackPowerIncrease{};
  float BST_VurAvuriHpRecovery{};

  FIELDS(BST_AssaultDamage, BST_NormalAttackDamage, BST_AttackPower, BST_HitPoint, BST_Defense, BST_Accuracy,
         BST_ArmorPiercing, BST_CriticalDamageIncrease, BST_CriticalChance, BST_SuperCriticalDamageIncrease,
         BST_SuperCriticalChance, BST_SkillAttackPowerIncrease, BST_FinalSkillDamageIncrease, BST_SkillCooltimeDecrease,
         BST_AttackSpeed, BST_AttackSpeedIncrease, BST_MoveSpeed, BST_MoveSpeedIncrease, BST_Dodge,
         BST_RaidBossDamageIncrease, BST_Amplify, BST_Companion, BST_CompanionAttackPowerIncrease,
         BST_CompanionAttackSppedIncrease, BST_CompanionCriticalChance, BST_CompanionCriticalDamageIncrease,
         BST_CompanionSuperCriticalChance, BST_CompanionSuperCriticalDamageIncrease,
         BST_CompanionSkillAttackPowerIncrease, BST_CompanionFinalSkillDamageIncrease,
         BST_CompanionSkillCooltimeDecrease, BST_LeaderCompanionAttackPowerIncrease,
         BST_LeaderCompanionAttackSppedIncrease, BST_PetDungeonSweepRewardIncrease, BST_VovMineSweepRewardIncrease,
         BST_ResearchCenterDungeonSweepRewardIncrease, BST_UnjuHeavyIndustryDungeonSweepRewardIncrease,
         BST_DungeonAllSweepRewardIncrease, BST_GoldDropIncrease, BST_ExpDropIncrease, BST_GrowthStoneIncrease,
         BST_ItemDropChance, BST_AccessoryDropChance, BST_SkillBookDropChance, BST_AdGoldDropIncrease,
         BST_AdExpDropIncrease, BST_AdATKIncrease, BST_HotGoldDropIncrease, BST_HotExpDropIncrease,
         BST_HotGrowthStoneIncrease, BST_AllStatesResistance, BST_StunResistance, BST_SilenceResistance,
         BST_CriticalResistance, BST_BurnResistance, BST_BleedResistance, BST_PoisonResistance, BST_VenomResistance,
         BST_PetrificationResistance, BST_FreezingResistance, BST_ElectricShockResistance, BST_ExplosionResistance,
         BST_FragilityResistance, BST_ValorResistance, BST_SwiftResistance, BST_VurAvuriDuration,
         BST_VurAvuriAttackPowerIncrease, BST_VurAvuriHpRecovery)
};

// Whom a stat applies to and whether the stat lists show it.
struct cEffectType {
  eEffectType EffectType{};
  eEffectApplyTarget EffectApplyTarget{};
  bool DisplayStatus{};

  FIELDS(EffectType, EffectApplyTarget, DisplayStatus)
};

// The label of a base stat.
struct cBaseStateDisplay {
  int32_t IDX{};
  eEffectType EffectType{};
  std::string StateName;

  FIELDS(IDX, EffectType, StateName)
};

struct cBaseStatType_DataTable {
  Table<cBaseStateType> BaseStateType;
  Table<cEffectType> EffectType;
  Table<cBaseStateDisplay> BaseStateDisplay;

  FIELDS(BaseStateType, EffectType, BaseStateDisplay)
};

// A stat that is bought with stat points.
struct cCharacterStatsEffect {
  eEffectType EffectType{};
  int32_t MaxLevel{};
  float IncreaseValue{};
  int32_t Order{};
  int32_t EffectStringKey{};
  int32_t OpenLv{};
  int32_t StageOpenNumber{};
  int32_t OpenExplain{};
  std::string EffectIcon;

  FIELDS(EffectType, MaxLevel, IncreaseValue, Order, EffectStringKey, OpenLv, StageOpenNumber, OpenExplain, EffectIcon)
};

struct cCharacterEffect_DataTable {
  Table<cCharacterStatsEffect> CharacterStatsEffect;

  FIELDS(CharacterStatsEffect)
};

// The experience from one character level to the next, ascending.
struct cCharacterLevel {
  int32_t PlayerLv{};
  int64_t NeedExp{};
  int64_t CumulativeExp{};

  FIELDS(PlayerLv, NeedExp, CumulativeExp)
};

struct cCharacterLevel_DataTable {
  Table<cCharacterLevel> CharacterLevel;

  FIELDS(CharacterLevel)
};

// A gold upgrade opens when OpenEffectType has reached OpenLv.
struct cGrowthLvOpen {
  eEffectType EffectType{};
  eEffectType OpenEffectType{};
  int32_t OpenLv{};
  int32_t OpenExplain{};
  int32_t EffectStringKey{};

  FIELDS(EffectType, OpenEffectType, OpenLv, OpenExplain, EffectStringKey)
};

// A gold upgrade's highest level and its place in the list, from 1.
struct cGrowthLv {
  eEffectType EffectType{};
  int32_t MaxLv{};
  int32_t order{};
  std::string EffectIcon;

  FIELDS(EffectType, MaxLv, order, EffectIcon)
};

// One level of a gold upgrade whose stat is a fraction. Row i is level i.
struct GrowthRatioRow {
  int32_t Level{};
  eEffectType EffectType{};
  float Value{};
  float Increase{};
  int64_t NeedGold{};

  FIELDS(Level, EffectType, Value, Increase, NeedGold)
};
using cSuperAttackLv = GrowthRatioRow;
using cSuperHpLv = GrowthRatioRow;
using cSuperDefLv = GrowthRatioRow;

// One level of a gold upgrade whose stat is a whole number. Row i is level i.
struct GrowthPointsRow {
  int32_t Level{};
  eEffectType EffectType{};
  int32_t Value{};
  int32_t Increase{};
  int64_t NeedGold{};

  FIELDS(Level, EffectType, Value, Increase, NeedGold)
};
using cAttackLv = GrowthPointsRow;
using cHpLv = GrowthPointsRow;
using cDefLv = GrowthPointsRow;
using cCriLv = GrowthRatioRow;
using cCriRateLv = GrowthRatioRow;
using cSuperCriLv = GrowthRatioRow;
using cSuperCriRateLv = GrowthRatioRow;
using cAccLv = GrowthPointsRow;
using cApLv = GrowthPointsRow;

struct cGrowthStatus_DataTable {
  Table<cGrowthLvOpen> GrowthLvOpen;
  Table<cGrowthLv> GrowthLv;
  Table<cSuperAttackLv> SuperAttackLv;
  Table<cSuperHpLv> SuperHpLv;
  Table<cSuperDefLv> SuperDefLv;
  Table<cAttackLv> AttackLv;
  Table<cHpLv> HpLv;
  Table<cDefLv> DefLv;
  Table<cCriLv> CriLv;
  Table<cCriRateLv> CriRateLv;
  Table<cSuperCriLv> SuperCriLv;
  Table<cSuperCriRateLv> SuperCriRateLv;
  Table<cAccLv> AccLv;
  Table<cApLv> ApLv;

  FIELDS(GrowthLvOpen, GrowthLv, SuperAttackLv, SuperHpLv, SuperDefLv, AttackLv, HpLv, DefLv, CriLv, CriRateLv,
         SuperCriLv, SuperCriRateLv, AccLv, ApLv)
};

// What a skill at one level adds to the combat power.
struct cSkillBasePower {
  eSkillNumberIDX SkillNumberIDX{};
  int32_t SkillLevel{};
  float SkillLvDmg{};

  FIELDS(SkillNumberIDX, SkillLevel, SkillLvDmg)
};

struct cCombatPower_DataTable {
  Table<cSkillBasePower> SkillBasePower;

  FIELDS(SkillBasePower)
};

// Gauge supply per mode and event.
struct cVovGaugeData {
  eKlvModeType KlvModeType{};
  int32_t VovGaugeIDX{};
  eSkillNumberIDX SkillNumberIDX{};
  float GaugeSupply{};  // amount added to the gauge by the event

  FIELDS(KlvModeType, VovGaugeIDX, SkillNumberIDX, GaugeSupply)
};

// One row per game mode.
struct cMaxVovGaugeData {
  eKlvModeType KlvModeType{};
  float VovGaugeMax{};  // gauge level at which the VurAvuri state starts

  FIELDS(KlvModeType, VovGaugeMax)
};

// An effect of a crystal at one level, with the increase that the upgrade panel shows.
struct CrystalEffect {
  eEffectType Type{};
  float Value{};
  float Increase{};

  FIELDS(Type, Value, Increase)
};

// One row per coloured crystal and level.
struct cCrystalData {
  eCrystalType CrystalType{};
  int32_t Level{};
  eItemType Material_Type{};
  int32_t Enchant_Cost{};  // material amount the upgrade from this level costs
  std::array<CrystalEffect, 4> CrystalAbility{};

  FIELDS(CrystalType, Level, Material_Type, Enchant_Cost, CrystalAbility)
};

// One row per vov-crystal level.
struct cVovCrystalData {
  int32_t Level{};
  int32_t Enchant_Cost{};        // cost of the upgrade from this level
  int32_t EnhanceProbability{};  // chance of success of that upgrade
  eEffectType VurAvuriAttackPowerIncrease{};
  float VurAvuriAttackPowerIncreaseValue{};
  float VurAvuriAttackPowerIncreaseValueIncrease{};  // increase shown by the upgrade panel
  eEffectType VurAvuriDuration{};
  float VurAvuriDurationValue{};
  float VurAvuriDurationValueIncrease{};  // increase shown by the upgrade panel
  eEffectType VurAvuriHpRecovery{};
  float VurAvuriHpRecoveryValue{};
  float VurAvuriHpRecoveryValueIncrease{};  // increase shown by the upgrade panel
  eVurAvuriEffectType VurAvuriEffectType{};

  FIELDS(Level, Enchant_Cost, EnhanceProbability, VurAvuriAttackPowerIncrease, VurAvuriAttackPowerIncreaseValue,
         VurAvuriAttackPowerIncreaseValueIncrease, VurAvuriDuration, VurAvuriDurationValue,
         VurAvuriDurationValueIncrease, VurAvuriHpRecovery, VurAvuriHpRecoveryValue, VurAvuriHpRecoveryValueIncrease,
         VurAvuriEffectType)
};

struct cVurAvuri_DataTable {
  Table<cVovGaugeData> VovGaugeData;
  Table<cMaxVovGaugeData> MaxVovGaugeData;
  Table<cCrystalData> CrystalData;
  Table<cVovCrystalData> VovCrystalData;

  FIELDS(VovGaugeData, MaxVovGaugeData, CrystalData, VovCrystalData)
};

}  // namespace nDataTables
