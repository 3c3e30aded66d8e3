#pragma once

#include "base/named_enum.h"

inline namespace nDataTables {

// clang-format off
// Whom a stat effect applies to: the hero, the hero and its companions, the companions, the player account, or one
// named companion.
NAMED_ENUM(eEffectApplyTarget,
  EAT_None = 0, EAT_Leader = 1, EAT_LeaderCompanion = 2, EAT_Companion = 3, EAT_Player = 4, EAT_LightingSpear = 5,
  EAT_HempSack = 6, EAT_Meiniang = 7, EAT_Heiwu = 8, EAT_Wuqing = 9, EAT_Ironhand = 10, EAT_Coldblood = 11,
  EAT_Slayer = 12, EAT_FlashLamp = 13, EAT_UncleZhuo = 14, EAT_ChenBaiwan = 15, EAT_GhostMask = 16,
  EAT_MistFlower = 17, EAT_Aurora = 18)

// The fourteen companions; the member value k also numbers the companion's block of effect types (ET_{Name}_* at k ×
// 100).
NAMED_ENUM(eCompanionType,
  CT_None = 0, CT_Andy = 1, CT_Maria = 2, CT_Mina = 3, CT_Neo = 4, CT_Jason = 5, CT_Gronk = 6, CT_Eri = 7, CT_Sam = 8,
  CT_Edward = 9, CT_Wade = 10, CT_Jin = 11, CT_GhostMask = 12, CT_Mystic = 13, CT_Aurora = 14)

// Companion rarity, lowest first.
NAMED_ENUM(eCompanionRarity,
  CR_None = 0, CR_Normal = 1, CR_Magic = 2, CR_Rare = 3, CR_Hero = 4, CR_Legend = 5, CR_Ancient = 6)

// Skill rarity, lowest first.
NAMED_ENUM(eSkillRarity,
  SR_None = 0, SR_Normal = 1, SR_Magic = 2, SR_Rare = 3, SR_Hero = 4, SR_Legend = 5, SR_Ancient = 6)

// Active or passive skill.
NAMED_ENUM(eSkillType,
  ST_None = 0, ST_Active = 1, ST_Passive = 2)

// The skills: the hero's active skills, the passive skills, the companions' skills and the skills of unique and boss
// monsters.
NAMED_ENUM(eSkillNumberIDX,
  SN_None = 0, SN_Luna_Slash = 1, SN_Swift_Slash = 2, SN_Chain_Blast = 3, SN_Impact_Smash = 4, SN_Explosion_Blast = 5,
  SN_Dragon_Blast = 6, SN_Blade_Rush = 7, SN_Blade_Strike = 8, SN_Rage_Rush = 9, SN_Whirlwind_Strike = 10,
  SN_Aura_Wheel = 11, SN_Blade_Dance = 12, SN_Ground_Crash = 13, SN_Vov_Explosion = 14, SN_Blade_Strom = 15,
  SN_Mirage_Sword = 16, SN_Focus_Strike = 17, SN_ATK_Up = 18, SN_HP_Up = 19, SN_DE_UP = 20, SN_Skill_ATK_Up = 21,
  SN_Normal_ATK_Up = 22, SN_Compain_AC_PE_Up = 23, SN_Compain_CoolDown = 24, SN_Electric_Burst = 25,
  SN_Card_Blitz = 26, SN_Hammer_Strike = 27, SN_Vov_Dynamite = 28, SN_Buster_Blade = 29, SN_Ice_Crash = 30,
  SN_Shadow_Blade = 31, SN_Kick_Fury = 32, SN_Shining_Slash = 33, SN_Sword_Rain = 34, SN_Illusion_Hand = 35,
  SN_Poison_Zone = 36, SN_Mist_of_Death = 37, SN_Shining_lay = 38, SN_UniqueMonster_Skill_Single = 39,
  SN_UniqueMonster_Skill_Area = 40, SN_BossMonster_Skill_Single = 41, SN_BossMonster_Skill_Area = 42)

// How a hit or debuff area is tested: one target or an area.
NAMED_ENUM(eHitCheckType,
  HCT_None = 0, HCT_Single = 1, HCT_Area = 2)

// Whether an attack targets the same or a different target.
NAMED_ENUM(eAttackTargetType,
  ATT_None = 0, ATT_Same = 1, ATT_Different = 2)

// How a debuff's extra damage triggers: by chance on hit or by accumulated hits.
NAMED_ENUM(eAddEffectsType,
  AET_None = 0, AET_HitProbability = 1, AET_HitAccrue = 2)

// The debuffs.
NAMED_ENUM(eDebuffType,
  DT_None = 0, DT_Stun = 1, DT_Silence = 2, DT_Critical = 3, DT_Burn = 4, DT_Bleeding = 5, DT_Poison = 6, DT_Venom = 7,
  DT_Freezing = 8, DT_Petrification = 9, DT_Electricshock = 10, DT_Explosion = 11, DT_Fragility = 12, DT_Valor = 13,
  DT_Swift = 14)

// Who carries a debuff effect: the hero's side or the monsters.
NAMED_ENUM(eDebuffUseTarget,
  DUT_None = 0, DUT_Friend = 1, DUT_Monster = 2)

// When a passive skill takes effect: always, with a chance on normal attacks, with a chance on skill attacks, or while
// an advert buff is active.
NAMED_ENUM(ePassiveInvocationCondition,
  PIC_None = 0, PIC_Always = 1, PIC_NormalAttackProbability = 2, PIC_SkillAttackProbability = 3, PIC_Ads = 4)

// The ten effect steps of the VurAvuri form.
NAMED_ENUM(eVurAvuriEffectType,
  VAET_None = 0, VAET_01 = 1, VAET_02 = 2, VAET_03 = 3, VAET_04 = 4, VAET_05 = 5, VAET_06 = 6, VAET_07 = 7,
  VAET_08 = 8, VAET_09 = 9, VAET_10 = 10)

// The kinds of floating numbers and labels shown over fighters.
NAMED_ENUM(eDamageFontType,
  DFT_None = 0, DFT_BaseAttack = 1, DFT_CriticalAttack = 2, DFT_SuperAttack = 3, DFT_Miss = 4,
  DFT_ArmorPiercingDearth = 5, DFT_AssaultDamage = 6, DFT_Recovery = 7, DFT_Burn = 8, DFT_Poison = 9, DFT_Bleed = 10,
  DFT_Venom = 11, DFT_Blast = 12, DFT_ElectricShock = 13, DFT_LevelUp = 14, DFT_Freezing = 15, DFT_Petrification = 16)

// The hero character.
NAMED_ENUM(eLeaderCharacterType,
  LCT_None = 0, LCT_Klv = 1)

// A monster's place in its wave row.
NAMED_ENUM(eMonsterPositionType,
  MPT_None = 0, MPT_Left = 1, MPT_Center = 2, MPT_Right = 3)

// Monster kinds: normal, unique or boss, each melee or ranged.
NAMED_ENUM(eMonsterDefinitionsType,
  MDT_None = 0, MDT_NormalMelee = 1, MDT_UniqueMelee = 2, MDT_BossMelee = 3, MDT_NormalRanged = 4,
  MDT_UniqueRanged = 5, MDT_BossRanged = 6)

// The death effect of a monster.
NAMED_ENUM(eMonsterDeathEfectType,
  MDET_None = 0, MDET_HumanDeath = 1, MDET_RobotDestroy = 2, MDET_VovCrystalCreatureDeath = 3)

// Monster skill kinds.
NAMED_ENUM(eMonsterSkillType,
  MST_None = 0, MST_Active_Fire = 1)

// The game modes: main stage, the dungeons, the arena and the guild boss.
NAMED_ENUM(eKlvModeType,
  KMT_None = 0, KMT_MainMode = 1, KMT_AndroidDungeon = 2, KMT_VovMineDungeon = 3, KMT_MachineDungeon = 4,
  KMT_PetDungeon = 5, KMT_ResearchCenterDungeon = 6, KMT_UpgradeDungeon = 7, KMT_UnjuHeavyIndustryDungeon = 8,
  KMT_Arena = 9, KMT_DanditCaveDungeon = 10, KMT_GuildBossDungeon = 11)

// Kinds of main stage: normal, repeatable, and the diamond, gold and growth-stone bonus stages.
NAMED_ENUM(eMainStageType,
  MST_None = 0, MST_NomalStage = 1, MST_NomalRepeatStage = 2, MST_DiaBouns = 3, MST_GoldBouns = 4, MST_GrowthStone = 5)

// How a dungeon step is cleared: by winning or by a record.
NAMED_ENUM(eDungeonStageClearType,
  DSCT_None = 0, DSCT_GameClear = 1, DSCT_GameRecord = 2)

// The arena tiers, lowest first.
NAMED_ENUM(eArenaTierType,
  ATT_None = 0, ATT_Tier1 = 1, ATT_Tier2 = 2, ATT_Tier3 = 3, ATT_Tier4 = 4, ATT_Tier5 = 5, ATT_Tier6 = 6,
  ATT_Tier7 = 7, ATT_Tier8 = 8, ATT_Tier9 = 9, ATT_Tier10 = 10, ATT_Tier11 = 11, ATT_Tier12 = 12, ATT_Tier13 = 13,
  ATT_Tier14 = 14, ATT_Tier15 = 15, ATT_Tier16 = 16, ATT_Tier17 = 17, ATT_Tier18 = 18, ATT_Tier19 = 19,
  ATT_Tier20 = 20, ATT_Tier21 = 21, ATT_Tier22 = 22, ATT_Tier23 = 23, ATT_Tier24 = 24, ATT_Tier25 = 25,
  ATT_Tier26 = 26, ATT_Tier27 = 27, ATT_Tier28 = 28, ATT_Tier29 = 29, ATT_Tier30 = 30, ATT_Tier31 = 31,
  ATT_Tier32 = 32, ATT_Tier33 = 33, ATT_Tier34 = 34, ATT_Tier35 = 35, ATT_Tier36 = 36)

// The difficulty of an arena opponent; note the order: hell first, normal last.
NAMED_ENUM(eArenaDifficultyLevelType,
  ADLT_None = 0, ADLT_Hell = 1, ADLT_Hard = 2, ADLT_Normal = 3)
// clang-format on

}  // namespace nDataTables
