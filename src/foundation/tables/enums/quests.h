/*
 * Numbers the quest side of the game: how quests are grouped and what state they are in, which
 * player actions and lifetime records they are measured by, and which screen, pass or attendance
 * board they belong to. The enums describe different views of the same quest, and their numbers do
 * not line up. A daily quest is 2 as a category and as a group but 3 as a system, while a repeat
 * quest is 3 as a group and 2 as a system. Convert between them by name, not by casting the
 * number.
 */
#pragma once

#include "base/named_enum.h"

// eQuestGroupType orders pass quests by round, ePassSystemType orders passes by kind. For pass p,
// kind is (p - 1) / 4, round is (p - 1) % 4, and the free group is 4 + 6 * round + 2 * kind, with
// the paid group one higher. PST_StagePass3 is 7, so kind 1 and round 2 give 18,
// QGT_Free_StageClearPassQuest3. QGT_None and QST_None each occur in two enums of this namespace,
// so enumerators must stay scoped to their enum. eRecordDataType jumps from 42 to 98, so an array
// indexed by it has unused cells.
inline namespace nDataTables {

// clang-format off
// Quest categories of the quest screen.
NAMED_ENUM(eQuestCategoryType,
  QCT_None = 0, QCT_MainQuest = 1, QCT_DailyQuest = 2, QCT_Achievement = 3, QCT_StageQuest = 4)

// The quest groups: main, daily, repeat, the free and paid quests of the four level, stage-clear and special passes,
// achievements, the android-dungeon kill and arena battle-point quests, the guide quest, title, profile image and
// profile frame quests, and guild quests.
NAMED_ENUM(eQuestGroupType,
  QGT_None = 0, QGT_MainQuest = 1, QGT_DailyQuest = 2, QGT_RepeatQuest = 3, QGT_Free_LevelUpPassQuest1 = 4,
  QGT_Paid_LevelUpPassQuest1 = 5, QGT_Free_StageClearPassQuest1 = 6, QGT_Paid_StageClearPassQuest1 = 7,
  QGT_Free_SpecialPassQuest1 = 8, QGT_Paid_SpecialPassQuest1 = 9, QGT_Free_LevelUpPassQuest2 = 10,
  QGT_Paid_LevelUpPassQuest2 = 11, QGT_Free_StageClearPassQuest2 = 12, QGT_Paid_StageClearPassQuest2 = 13,
  QGT_Free_SpecialPassQuest2 = 14, QGT_Paid_SpecialPassQuest2 = 15, QGT_Free_LevelUpPassQuest3 = 16,
  QGT_Paid_LevelUpPassQuest3 = 17, QGT_Free_StageClearPassQuest3 = 18, QGT_Paid_StageClearPassQuest3 = 19,
  QGT_Free_SpecialPassQuest3 = 20, QGT_Paid_SpecialPassQuest3 = 21, QGT_Free_LevelUpPassQuest4 = 22,
  QGT_Paid_LevelUpPassQuest4 = 23, QGT_Free_StageClearPassQuest4 = 24, QGT_Paid_StageClearPassQuest4 = 25,
  QGT_Free_SpecialPassQuest4 = 26, QGT_Paid_SpecialPassQuest4 = 27, QGT_AchievementslQuest = 28,
  QGT_AndroidDungeonKillQuest = 29, QGT_ArenaBattlePointQuest = 30, QGT_GuideQuest = 31, QGT_TitleQuest = 32,
  QGT_ProfileImageQuest = 33, QGT_ProfileFrameQuest = 34, QGT_GuildQuest = 35)

// The quest systems.
NAMED_ENUM(eQuestSystemType,
  QST_None = 0, QST_MainQuest = 1, QST_RepeatQuest = 2, QST_DailyQuest = 3, QST_Normal = 4, QST_PassQuest = 5,
  QST_GuideQuest = 6)

// The state of a quest: active, inactive, achieved, achieved through an advert, completed.
NAMED_ENUM(eQuestStatusType,
  QST_None = 0, QST_ActiveQuest = 1, QST_InactiveQuest = 2, QST_ActiveQuestAchieve = 3, QST_AdsActiveQuestAchieve = 4,
  QST_Questcomplete = 5)

// The screen that a quest's or a supply row's button leads to.
NAMED_ENUM(eNaviPositionType,
  QGT_None = 0, QGT_StageMenu = 1, QGT_GoldUpgradeMenu = 2, QGT_LvUpgradeMenu = 3, QGT_UpgradeMenu = 4,
  QGT_VurAvuriMenu = 5, QGT_RelicMenu = 6, QGT_WeaponMenu = 7, QGT_ArmorMenu = 8, QGT_AccessoryMenu = 9,
  QGT_ActiveSkillMenu = 10, QGT_PassiveSkillMenu = 11, QGT_CompanionMenu = 12, QGT_PetMenu = 13, QGT_SummonsMenu = 14,
  QGT_ArmorSummonsMenu = 15, QGT_StoneSummonsMenu = 16, QGT_RelicSummonsMenu = 17, QGT_AccessorySummonsMenu = 18,
  QGT_DungeonMenu = 19, QGT_ADMenu = 20, QGT_AttendanceMenu = 21, QGT_GuildMenu = 22, QGT_AndroidDungeon = 23,
  QGT_VovMineDungeon = 24, QGT_MachineDungeon = 25, QGT_ResearchCenterDungeon = 26, QGT_QuestMenu = 27, QGT_Shop = 28,
  QGT_Exchange = 29, QGT_Arena = 30, QGT_UnjuDungeon = 31, QGT_PetDungeon = 32, QGT_ResearchMenu = 33)

// The player actions that quests count.
NAMED_ENUM(eUserActionType,
  UAT_None = 0, UAT_StageClear = 1, UAT_MainStage_FirstClearStage = 2, UAT_MainStage_RepeatClearStage = 3,
  UAT_AndroidDungeonKillCount = 4, UAT_ArenaPlay = 5, UAT_ArenaPointAchieve = 6, UAT_ArenaTierAchieve = 7,
  UAT_DungeonSweep = 8, UAT_CharacterLevelAchieve = 9, UAT_GoldGrowth = 10, UAT_CharacterGrowth = 11,
  UAT_CompanionAchieve = 12, UAT_CompanionEquip = 13, UAT_CompanionLevelAchieve = 14, UAT_WeaponMergeCount = 15,
  UAT_ArmorMergeCount = 16, UAT_RingMergeCount = 17, UAT_PetMergeCount = 18, UAT_SummonCount = 19,
  UAT_WeaponLevelCount = 20, UAT_ArmorLevelCount = 21, UAT_RingLevelCount = 22, UAT_PetGradeUpCount = 23,
  UAT_WeaponEquip = 24, UAT_ArmorEquip = 25, UAT_RingEquip = 26, UAT_PetEquip = 27, UAT_ItemLevelAchieve = 28,
  UAT_ItemGradeAchieve = 29, UAT_ActiveSkillGradeUpCount = 30, UAT_PassiveSkillGradeUpCount = 31,
  UAT_SkillAchieve = 32, UAT_SkillEquip = 33, UAT_SkillGradeLevelAchieve = 34, UAT_VovCrystalLevelAchieve = 35,
  UAT_RelicLevelCount = 36, UAT_RelicLevelAchieve = 37, UAT_DailyLoginCount = 38, UAT_ViewAdsCount = 39,
  UAT_PlayTime = 40, UAT_RandomOptionConversion = 41, UAT_DailyQuestCompleteCount = 42, UAT_EquipmentLevelAchieve = 43,
  UAT_RingLevelAchieve = 44, UAT_PetGradeAchieve = 45, UAT_RingGradeAchieve = 46, UAT_GuideQuestCompleteCount = 47,
  UAT_GuildQuestPlayTime = 48, UAT_CostumeAchieve = 49, UAT_ResearchLvUp = 50)

// The passes: four level passes, four stage passes, four special passes.
NAMED_ENUM(ePassSystemType,
  PST_None = 0, PST_LevelPass1 = 1, PST_LevelPass2 = 2, PST_LevelPass3 = 3, PST_LevelPass4 = 4, PST_StagePass1 = 5,
  PST_StagePass2 = 6, PST_StagePass3 = 7, PST_StagePass4 = 8, PST_SpecialPass1 = 9, PST_SpecialPass2 = 10,
  PST_SpecialPass3 = 11, PST_SpecialPass4 = 12)

// The attendance boards.
NAMED_ENUM(eAttendanceType,
  ADT_None = 0, ADT_NewUserAttendance = 1, ADT_14Attendance = 2, ADT_28Attendance = 3)

// Title name kinds.
NAMED_ENUM(eTitleNameType,
  TNT_None = 0, TNT_01 = 1, TNT_02 = 2, TNT_03 = 3, TNT_04 = 4)

// The lifetime records of an account that quests and achievements compare with.
NAMED_ENUM(eRecordDataType,
  RDT_None = 0, RDT_MainStage_MaxClearStage = 1, RDT_AndroidDungeon_MaxClearStage = 2,
  RDT_AndroidDungeon_MaxKillCount = 3, RDT_MVovMineDungeon_MaxClearStage = 4, RDT_MachineDungeon_MaxClearStage = 5,
  RDT_PetDungeon_MaxClearStage = 6, RDT_ResearchCenterDungeon_MaxClearStage = 7,
  RDT_UnjuHeavyIndustryDungeon_MaxClearStage = 8, RDT_UpgradeDungeon_MaxClearStage = 9, RDT_Arena_MaxPlayCount = 10,
  RDT_Arena_MaxBattlePoint = 11, RDT_Arena_MaxTier = 12, RDT_GoldGrowth_AttackPower = 13, RDT_GoldGrowth_HitPoint = 14,
  RDT_GoldGrowth_Defense = 15, RDT_GoldGrowth_CriticalDamageIncrease = 16, RDT_GoldGrowth_CriticalChance = 17,
  RDT_GoldGrowth_SuperCriticalDamageIncrease = 18, RDT_GoldGrowth_SuperCriticalChance = 19,
  RDT_GoldGrowth_Accuracy = 20, RDT_GoldGrowth_ArmorPiercing = 21, RDT_CharacterGrowth_AttackPower = 22,
  RDT_CharacterGrowth_HitPoint = 23, RDT_CharacterGrowth_Defense = 24, RDT_CharacterGrowth_ItemDropIncrease = 25,
  RDT_CharacterGrowth_AttackSpeedIncrease = 26, RDT_CharacterGrowth_MoveSpeedIncrease = 27,
  RDT_CharacterGrowth_ArmorPiercing = 28, RDT_CharacterGrowth_Accuracy = 29,
  RDT_CharacterGrowth_SkillAttackPowerIncrease = 30, RDT_CharacterGrowth_GoldDropIncrease = 31,
  RDT_CharacterGrowth_ExpDropIncrease = 32, RDT_CharacterGrowth_CriticalDamageIncrease = 33,
  RDT_CharacterGrowth_SuperCriticalDamageIncrease = 34, RDT_CharacterGrowth_AccessoryDropIncrease = 35,
  RDT_CharacterGrowth_SkillBookDropIncrease = 36, RDT_CharacterGrowth_GrowthStoneDropIncrease = 37,
  RDT_Character_MaxLevel = 38, RDT_WeaponLevelCount_Total = 39, RDT_ArmorLevelCount_Total = 40,
  RDT_RingLevelCount_Total = 41, RDT_PetGradeUpCount_Total = 42,

  RDT_ActiveSkillGradeCount_Total = 98, RDT_PassiveSkillGradeCount_Total = 99, RDT_RelicLevelCount_Total = 100,
  RDT_DailyLogin_MaxCount = 101, RDT_RandomOptionConversion_Change = 102, RDT_GoldGrowth_SuperAttackPower = 103,
  RDT_GoldGrowth_SuperHitPoint = 104, RDT_GoldGrowth_SuperDefense = 105, RDT_CharacterGrowth_AttackPower_17 = 106,
  RDT_CharacterGrowth_HitPoint_17 = 107, RDT_CharacterGrowth_Defense_17 = 108)
// clang-format on

}  // namespace nDataTables
