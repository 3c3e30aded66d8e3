/*
 * Gives every stat and effect one fixed number, split into blocks: general stats from 1,
 * amplifiers from 21, one block per companion from 100, effects for companions as a group from
 * 2000, and rewards, resistances and other bonuses from 3000. Code can therefore compute an id
 * from a base and an offset instead of listing names. Each value is written out, so adding an
 * entry does not shift its neighbours, but renumbering one breaks any arithmetic that relies on
 * its block. The blocks leave gaps, for example 72 to 99 and 107 to 199, so not every number in
 * the range is a valid effect.
 */
#pragma once

#include "base/named_enum.h"

// Amplifiers step by three per tier: attack power is 21 + 3 * (tier - 1), with hit points one
// higher and defence two higher, so tier 10 gives 48, 49 and 50. A companion block uses offsets 0
// to 6; companion type 3 with offset 4 gives 304, ET_Mina_CriticalDamageIncrease. Chance comes
// before damage there (+3, +4), but the general stats have damage at 8 and chance at 9, so offsets
// cannot be carried over. Companion type 20 would start at 2000 and collide with
// ET_CompanionAttackPowerIncrease; type 19 is the last that fits below it.
inline namespace nDataTables {

// clang-format off
// Every stat and effect. The seven stats of a companion start at 100 times its eCompanionType.
NAMED_ENUM(eEffectType,
  ET_None = 0, ET_AssaultDamage = 1, ET_NormalAttackDamage = 2, ET_AttackPower = 3, ET_HitPoint = 4, ET_Defense = 5,
  ET_Accuracy = 6, ET_ArmorPiercing = 7, ET_CriticalDamageIncrease = 8, ET_CriticalChance = 9,
  ET_SuperCriticalDamageIncrease = 10, ET_SuperCriticalChance = 11, ET_SkillAttackPowerIncrease = 12,
  ET_FinalSkillDamageIncrease = 13, ET_SkillCooltimeDecrease = 14, ET_AttackSpeed = 15, ET_AttackSpeedIncrease = 16,
  ET_MoveSpeed = 17, ET_MoveSpeedIncrease = 18, ET_Dodge = 19, ET_RaidBossDamageIncrease = 20,
  ET_AttackPowerAmplifyx1 = 21, ET_HitPointAmplifyx1 = 22, ET_DefenseAmplifyx1 = 23, ET_AttackPowerAmplifyx2 = 24,
  ET_HitPointAmplifyx2 = 25, ET_DefenseAmplifyx2 = 26, ET_AttackPowerAmplifyx3 = 27, ET_HitPointAmplifyx3 = 28,
  ET_DefenseAmplifyx3 = 29, ET_AttackPowerAmplifyx4 = 30, ET_HitPointAmplifyx4 = 31, ET_DefenseAmplifyx4 = 32,
  ET_AttackPowerAmplifyx5 = 33, ET_HitPointAmplifyx5 = 34, ET_DefenseAmplifyx5 = 35, ET_AttackPowerAmplifyx6 = 36,
  ET_HitPointAmplifyx6 = 37, ET_DefenseAmplifyx6 = 38, ET_AttackPowerAmplifyx7 = 39, ET_HitPointAmplifyx7 = 40,
  ET_DefenseAmplifyx7 = 41, ET_AttackPowerAmplifyx8 = 42, ET_HitPointAmplifyx8 = 43, ET_DefenseAmplifyx8 = 44,
  ET_AttackPowerAmplifyx9 = 45, ET_HitPointAmplifyx9 = 46, ET_DefenseAmplifyx9 = 47, ET_AttackPowerAmplifyx10 = 48,
  ET_HitPointAmplifyx10 = 49, ET_DefenseAmplifyx10 = 50, ET_AttackPowerAmplifyx11 = 51, ET_HitPointAmplifyx11 = 52,
  ET_DefenseAmplifyx11 = 53, ET_AttackPowerAmplifyx12 = 54, ET_HitPointAmplifyx12 = 55, ET_DefenseAmplifyx12 = 56,
  ET_AttackPowerAmplifyx13 = 57, ET_HitPointAmplifyx13 = 58, ET_DefenseAmplifyx13 = 59, ET_AttackPowerAmplifyx14 = 60,
  ET_HitPointAmplifyx14 = 61, ET_DefenseAmplifyx14 = 62, ET_AttackPowerAmplifyx15 = 63, ET_HitPointAmplifyx15 = 64,
  ET_DefenseAmplifyx15 = 65, ET_AttackPowerAmplifyx16 = 66, ET_HitPointAmplifyx16 = 67, ET_DefenseAmplifyx16 = 68,
  ET_AttackPowerAmplifyx17 = 69, ET_HitPointAmplifyx17 = 70, ET_DefenseAmplifyx17 = 71,

  ET_Andy_AttackPower = 100, ET_Andy_AttackSpeed = 101, ET_Andy_AttackSpeedIncrease = 102,
  ET_Andy_CriticalChance = 103, ET_Andy_CriticalDamageIncrease = 104, ET_Andy_SuperCriticalChance = 105,
  ET_Andy_SuperCriticalDamageIncrease = 106,

  ET_Maria_AttackPower = 200, ET_Maria_AttackSpeed = 201, ET_Maria_AttackSpeedIncrease = 202,
  ET_Maria_CriticalChance = 203, ET_Maria_CriticalDamageIncrease = 204, ET_Maria_SuperCriticalChance = 205,
  ET_Maria_SuperCriticalDamageIncrease = 206,

  ET_Mina_AttackPower = 300, ET_Mina_AttackSpeed = 301, ET_Mina_AttackSpeedIncrease = 302,
  ET_Mina_CriticalChance = 303, ET_Mina_CriticalDamageIncrease = 304, ET_Mina_SuperCriticalChance = 305,
  ET_Mina_SuperCriticalDamageIncrease = 306,

  ET_Neo_AttackPower = 400, ET_Neo_AttackSpeed = 401, ET_Neo_AttackSpeedIncrease = 402, ET_Neo_CriticalChance = 403,
  ET_Neo_CriticalDamageIncrease = 404, ET_Neo_SuperCriticalChance = 405, ET_Neo_SuperCriticalDamageIncrease = 406,

  ET_Jason_AttackPower = 500, ET_Jason_AttackSpeed = 501, ET_Jason_AttackSpeedIncrease = 502,
  ET_Jason_CriticalChance = 503, ET_Jason_CriticalDamageIncrease = 504, ET_Jason_SuperCriticalChance = 505,
  ET_Jason_SuperCriticalDamageIncrease = 506,

  ET_Gronk_AttackPower = 600, ET_Gronk_AttackSpeed = 601, ET_Gronk_AttackSpeedIncrease = 602,
  ET_Gronk_CriticalChance = 603, ET_Gronk_CriticalDamageIncrease = 604, ET_Gronk_SuperCriticalChance = 605,
  ET_Gronk_SuperCriticalDamageIncrease = 606,

  ET_Eri_AttackPower = 700, ET_Eri_AttackSpeed = 701, ET_Eri_AttackSpeedIncrease = 702, ET_Eri_CriticalChance = 703,
  ET_Eri_CriticalDamageIncrease = 704, ET_Eri_SuperCriticalChance = 705, ET_Eri_SuperCriticalDamageIncrease = 706,

  ET_Sam_AttackPower = 800, ET_Sam_AttackSpeed = 801, ET_Sam_AttackSpeedIncrease = 802, ET_Sam_CriticalChance = 803,
  ET_Sam_CriticalDamageIncrease = 804, ET_Sam_SuperCriticalChance = 805, ET_Sam_SuperCriticalDamageIncrease = 806,

  ET_Edward_AttackPower = 900, ET_Edward_AttackSpeed = 901, ET_Edward_AttackSpeedIncrease = 902,
  ET_Edward_CriticalChance = 903, ET_Edward_CriticalDamageIncrease = 904, ET_Edward_SuperCriticalChance = 905,
  ET_Edward_SuperCriticalDamageIncrease = 906,

  ET_Wade_AttackPower = 1000, ET_Wade_AttackSpeed = 1001, ET_Wade_AttackSpeedIncrease = 1002,
  ET_Wade_CriticalChance = 1003, ET_Wade_CriticalDamageIncrease = 1004, ET_Wade_SuperCriticalChance = 1005,
  ET_Wade_SuperCriticalDamageIncrease = 1006,

  ET_Jin_AttackPower = 1100, ET_Jin_AttackSpeed = 1101, ET_Jin_AttackSpeedIncrease = 1102,
  ET_Jin_CriticalChance = 1103, ET_Jin_CriticalDamageIncrease = 1104, ET_Jin_SuperCriticalChance = 1105,
  ET_Jin_SuperCriticalDamageIncrease = 1106,

  ET_GhostMask_AttackPower = 1200, ET_GhostMask_AttackSpeed = 1201, ET_GhostMask_AttackSpeedIncrease = 1202,
  ET_GhostMask_CriticalChance = 1203, ET_GhostMask_CriticalDamageIncrease = 1204,
  ET_GhostMask_SuperCriticalChance = 1205, ET_GhostMask_SuperCriticalDamageIncrease = 1206,

  ET_Mystic_AttackPower = 1300, ET_Mystic_AttackSpeed = 1301, ET_Mystic_AttackSpeedIncrease = 1302,
  ET_Mystic_CriticalChance = 1303, ET_Mystic_CriticalDamageIncrease = 1304, ET_Mystic_SuperCriticalChance = 1305,
  ET_Mystic_SuperCriticalDamageIncrease = 1306,

  ET_Aurora_AttackPower = 1400, ET_Aurora_AttackSpeed = 1401, ET_Aurora_AttackSpeedIncrease = 1402,
  ET_Aurora_CriticalChance = 1403, ET_Aurora_CriticalDamageIncrease = 1404, ET_Aurora_SuperCriticalChance = 1405,
  ET_Aurora_SuperCriticalDamageIncrease = 1406,

  ET_CompanionAttackPowerIncrease = 2000, ET_CompanionAttackSppedIncrease = 2001, ET_CompanionCriticalChance = 2002,
  ET_CompanionCriticalDamageIncrease = 2003, ET_CompanionSuperCriticalChance = 2004,
  ET_CompanionSuperCriticalDamageIncrease = 2005, ET_CompanionSkillAttackPowerIncrease = 2006,
  ET_CompanionFinalSkillDamageIncrease = 2007, ET_CompanionSkillCooltimeDecrease = 2008,
  ET_LeaderCompanionAttackPowerIncrease = 2009, ET_LeaderCompanionAttackSppedIncrease = 2010,

  ET_PetDungeonSweepRewardIncrease = 3000, ET_VovMineSweepRewardIncrease = 3001,
  ET_ResearchCenterDungeonSweepRewardIncrease = 3002, ET_UnjuHeavyIndustryDungeonSweepRewardIncrease = 3003,
  ET_GoldDropIncrease = 3004, ET_ExpDropIncrease = 3005, ET_GrowthStoneDropIncrease = 3006, ET_ItemDropIncrease = 3007,
  ET_AccessoryDropIncrease = 3008, ET_SkillBookDropIncrease = 3009, ET_DungeonAllSweepRewardIncrease = 3010,
  ET_AllStatesResistance = 3011, ET_StunResistance = 3012, ET_SilenceResistance = 3013, ET_CriticalResistance = 3014,
  ET_BurnResistance = 3015, ET_BleedResistance = 3016, ET_PoisonResistance = 3017, ET_VenomResistance = 3018,
  ET_PetrificationResistance = 3019, ET_FreezingResistance = 3020, ET_ElectricShockResistance = 3021,
  ET_ExplosionResistance = 3022, ET_FragilityResistance = 3023, ET_ValorResistance = 3024, ET_SwiftResistance = 3025,
  ET_AdGoldDropIncrease = 3026, ET_AdExpDropIncrease = 3027, ET_AdATKIncrease = 3028, ET_VurAvuriDuration = 3029,
  ET_VurAvuriAttackPowerIncrease = 3030, ET_VurAvuriHpRecovery = 3031, ET_HotGoldDropIncrease = 3032,
  ET_HotExpDropIncrease = 3033, ET_HotGrowthStoneIncrease = 3034, ET_ADRemovalBuff = 3035)
// clang-format on

}  // namespace nDataTables
