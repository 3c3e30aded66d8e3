/*
 * Declares the rows of the arena tables and of the computer opponents met there, as plain data
 * with no logic beyond number conversion. Rows of one type sit in a Table, and the Tables are
 * grouped in two structs, one for the arena rules and one for the opponents. Each struct names its
 * members again in FIELDS, in declaration order, so a member added to a struct has to be added
 * there too. Quantities that may outgrow an int32_t are kept as text and turned into BigInteger on
 * request through BigNumberOf. Rows refer to one another by value, such as a tier, a difficulty or
 * an AIPlayerIDX, and hold no pointers.
 */
#pragma once

#include "foundation/tables/rows/columns.h"

// Being inline, the namespace lets code outside it use these names unqualified. A type of the same
// name declared in the enclosing scope would therefore make such uses ambiguous.
inline namespace nDataTables {

// An arena tier and its range of battle points, lowest first.
struct cTier {
  eArenaTierType ArenaTierType{};
  int32_t BattlePointMin{};
  int32_t BattlePointMax{};
  std::string TierIcon;
  std::string TierName;

  FIELDS(ArenaTierType, BattlePointMin, BattlePointMax, TierIcon, TierName)
};

// The battle points at stake against one difficulty.
struct cBattlePointGet {
  eArenaDifficultyLevelType ArenaDifficultyLevelType{};
  int32_t WinBattlePoint{};
  int32_t StartBattlePoint{};
  int32_t CorrectionPoint{};

  FIELDS(ArenaDifficultyLevelType, WinBattlePoint, StartBattlePoint, CorrectionPoint)
};

// The battle-point ranges from which opponents are drawn.
struct cMatching {
  eArenaDifficultyLevelType ArenaDifficultyLevelType{};
  // In both pairs the high bound comes before the low one, the reverse of cTier, where the minimum
  // comes first. Code that fills or reads the members by position must not treat the two structs
  // alike.
  int32_t HighRangeValue{};
  int32_t LowRangeValue{};
  int32_t DefeatHighRangeValue{};
  int32_t DefeatLowRangeValue{};

  FIELDS(ArenaDifficultyLevelType, HighRangeValue, LowRangeValue, DefeatHighRangeValue, DefeatLowRangeValue)
};

// What owning a tier's item gives.
struct cTierItem {
  eItemType ArenaTierItemType{};
  // The array has four entries however many effects the item gives. Unused ones carry ET_None, so
  // a reader has to check Type instead of relying on the array's size.
  std::array<EffectValue, 4> Owned_BasicAbility{};

  FIELDS(ArenaTierItemType, Owned_BasicAbility)
};

// A tier's season reward. The packer puts the rows in OderID order.
struct cTierReward {
  eArenaTierType ArenaTierType{};
  int32_t FixRewardIDX{};
  // Since the rows are sorted by this column, a row's position says nothing about its tier; find a
  // tier's reward through ArenaTierType.
  int32_t OderID{};

  FIELDS(ArenaTierType, FixRewardIDX, OderID)
};

// A reward for reaching a battle-point total.
struct cBattlePointReward {
  int32_t IDX{};
  int32_t BattlePoint{};
  int32_t FixRewardIDX{};

  FIELDS(IDX, BattlePoint, FixRewardIDX)
};

// Arena multipliers of hit points and defence for a final damage up to BaseUnit, ascending.
struct cPVP_correction {
  int32_t correctionIDX{};
  std::string BaseUnit;
  std::string HP_value;
  std::string DF_value;

  // Compare bounds through this number, not through the text: as strings "1000" sorts before
  // "200", which would break the ascending order. With bounds of 200 and 1000, a final damage of
  // 500 is past the first row and falls under the second.
  BigInteger BaseUnit_BigInteger() const { return BigNumberOf(BaseUnit); }
  // The multiplier has to be written as a whole number. Text such as "1.5" is not an integer, so
  // it converts to 0 and not to a rounded value.
  BigInteger HP_value_BigInteger() const { return BigNumberOf(HP_value); }
  BigInteger DF_value_BigInteger() const { return BigNumberOf(DF_value); }

  FIELDS(correctionIDX, BaseUnit, HP_value, DF_value)
};

// Tier and TierReward are both keyed by ArenaTierType, BattlePointGet and Matching both by
// ArenaDifficultyLevelType, so the rows of a pair are matched by that value and not by index.
struct cArena_DataTable {
  Table<cTier> Tier;
  Table<cBattlePointGet> BattlePointGet;
  Table<cMatching> Matching;
  Table<cTierItem> TierItem;
  Table<cTierReward> TierReward;
  Table<cBattlePointReward> BattlePointReward;
  Table<cPVP_correction> PVP_correction;

  FIELDS(Tier, BattlePointGet, Matching, TierItem, TierReward, BattlePointReward, PVP_correction)
};

// The stats of a computer opponent's companion.
struct OpponentCompanionStats {
  // A plain int32_t, unlike the opponent's own damage, which is big-number text; a companion's
  // attack power therefore cannot exceed 2147483647.
  int32_t AttackPower{};
  float AttackSpeed{};
  float CriticalChance{};
  float CriticalDamageIncrease{};
  float SuperCriticalChance{};
  float SuperCriticalDamageIncrease{};

  FIELDS(AttackPower, AttackSpeed, CriticalChance, CriticalDamageIncrease, SuperCriticalChance,
         SuperCriticalDamageIncrease)
};

// A computer opponent with its final stats.
struct cAIPlayer {
  int32_t AIPlayerIDX{};
  eArenaDifficultyLevelType ArenaDifficultyLevelType{};
  int32_t BettlePoint{};
  // An integer and not the name itself, so it cannot be displayed as it stands.
  int32_t NickName{};
  int32_t PlayerLv{};
  std::string BST_Power;
  std::string BST_FinalDamage;
  float BST_FinalCriticalDamage{};
  float BST_CriticalChance{};
  float BST_FinalSuperCriticalDamage{};
  float BST_SuperCriticalChance{};
  std::string BST_FinalHitPoint;
  std::string BST_FinalDefense;
  float BST_AssaultDamage{};
  float BST_Accuracy{};
  float BST_ArmorPiercing{};
  float BST_AttackSpeed{};
  float BST_MoveSpeed{};
  float BST_Dodge{};
  float BST_SkillAttackPowerIncrease{};
  // There are five entries whatever the number of companions; one that is not filled in keeps zero
  // in all its stats.
  std::array<OpponentCompanionStats, 5> BST_Companion{};
  float BST_CompanionAttackPowerIncrease{};
  float BST_CompanionAttackSppedIncrease{};
  float BST_CompanionCriticalChance{};
  float BST_CompanionCriticalDamageIncrease{};
  float BST_CompanionSuperCriticalChance{};
  float BST_CompanionSuperCriticalDamageIncrease{};
  float BST_CompanionSkillAttackPowerIncrease{};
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

  // The four conversions parse the text again on each call and store nothing, so a loop should
  // keep the result. A zero may mean either a real 0 or text that is not an integer.
  BigInteger BST_Power_BigInteger() const { return BigNumberOf(BST_Power); }
  BigInteger BST_FinalDamage_BigInteger() const { return BigNumberOf(BST_FinalDamage); }
  BigInteger BST_FinalHitPoint_BigInteger() const { return BigNumberOf(BST_FinalHitPoint); }
  BigInteger BST_FinalDefense_BigInteger() const { return BigNumberOf(BST_FinalDefense); }

  FIELDS(AIPlayerIDX, ArenaDifficultyLevelType, BettlePoint, NickName, PlayerLv, BST_Power, BST_FinalDamage,
         BST_FinalCriticalDamage, BST_CriticalChance, BST_FinalSuperCriticalDamage, BST_SuperCriticalChance,
         BST_FinalHitPoint, BST_FinalDefense, BST_AssaultDamage, BST_Accuracy, BST_ArmorPiercing, BST_AttackSpeed,
         BST_MoveSpeed, BST_Dodge, BST_SkillAttackPowerIncrease, BST_Companion, BST_CompanionAttackPowerIncrease,
         BST_CompanionAttackSppedIncrease, BST_CompanionCriticalChance, BST_CompanionCriticalDamageIncrease,
         BST_CompanionSuperCriticalChance, BST_CompanionSuperCriticalDamageIncrease,
         BST_CompanionSkillAttackPowerIncrease, BST_AllStatesResistance, BST_StunResistance, BST_SilenceResistance,
         BST_CriticalResistance, BST_BurnResistance, BST_BleedResistance, BST_PoisonResistance, BST_VenomResistance,
         BST_PetrificationResistance, BST_FreezingResistance, BST_ElectricShockResistance, BST_ExplosionResistance,
         BST_FragilityResistance, BST_ValorResistance, BST_SwiftResistance, BST_VurAvuriDuration,
         BST_VurAvuriAttackPowerIncrease, BST_VurAvuriHpRecovery)
};

// A skill of a computer opponent.
struct OpponentSkill {
  eSkillNumberIDX Skill{};
  int32_t Level{};

  FIELDS(Skill, Level)
};

// A companion of a computer opponent.
struct OpponentCompanion {
  eCompanionType Type{};
  int32_t Level{};
  eSkillNumberIDX Skill{};
  int32_t SkillLevel{};

  FIELDS(Type, Level, Skill, SkillLevel)
};

// A pet of a computer opponent.
struct OpponentPet {
  eItemType Pet{};
  int32_t GradeLevel{};

  FIELDS(Pet, GradeLevel)
};

// The loadout of a computer opponent.
struct cEquipment {
  // Holds the same value as AIPlayerIDX in cAIPlayer and ties the loadout to the opponent's stats.
  int32_t AIPlayerIDX{};
  eVurAvuriEffectType VurAvuriEffectType{};
  eItemType CostumeItemType{};
  eItemType WeaponCostumeItemType{};
  eItemType WeaponItemType{};
  std::array<OpponentSkill, 5> SkillSlot{};
  std::array<OpponentCompanion, 5> CompanionSlot{};
  std::array<OpponentPet, 5> PetSlot{};
  // Seven entries, where the other slot arrays have five; a loop over several of them must take
  // its bound from each array.
  std::array<OpponentSkill, 7> PassiveSkillSlot{};

  FIELDS(AIPlayerIDX, VurAvuriEffectType, CostumeItemType, WeaponCostumeItemType, WeaponItemType, SkillSlot,
         CompanionSlot, PetSlot, PassiveSkillSlot)
};

// An opponent is split over two tables: AIPlayer has the finished stats, Equipment what is worn
// and slotted. Changing a loadout row does not recompute the stats, so the two have to be kept in
// step in the data.
struct cAIPlayer_DataTable {
  Table<cAIPlayer> AIPlayer;
  Table<cEquipment> Equipment;

  FIELDS(AIPlayer, Equipment)
};

}  // namespace nDataTables
