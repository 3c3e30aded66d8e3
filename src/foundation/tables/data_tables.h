/*
 * Gathers the design tables in one struct, so that a whole set is installed and read together.
 * Readers go through instance(), which gives the set last passed to SetInstance, or the packed
 * copy before the first. A reference taken earlier stays valid after a replacement but goes on
 * showing the old set, so code that wants the new values must call instance() again.
 */
#pragma once

#include <memory>

#include "foundation/tables/game_const.h"
#include "foundation/tables/rows/arena.h"
#include "foundation/tables/rows/companions.h"
#include "foundation/tables/rows/dungeons.h"
#include "foundation/tables/rows/growth.h"
#include "foundation/tables/rows/guild.h"
#include "foundation/tables/rows/items.h"
#include "foundation/tables/rows/monsters.h"
#include "foundation/tables/rows/pets.h"
#include "foundation/tables/rows/quests.h"
#include "foundation/tables/rows/research.h"
#include "foundation/tables/rows/rings.h"
#include "foundation/tables/rows/shop.h"
#include "foundation/tables/rows/skills.h"
#include "foundation/tables/rows/speech.h"
#include "foundation/tables/rows/stages.h"
#include "foundation/tables/rows/system.h"

// The read-only design tables. Text columns hold keys of Localize; the reader chooses the string table.
struct DataTables {
  // The tables of the running client: the built-in copy until SetInstance replaces it. Main thread only.
  static const DataTables& instance();

  // The earlier store stays alive, so rows that were read from it remain valid.
  static void SetInstance(std::shared_ptr<const DataTables> tables);

  // The copy that was packed with the build, loaded once for the process. Any thread may read it.
  static const DataTables& BuiltIn();

  // The members from here on are named a second time in the FIELDS list at the end, with the same
  // spelling. A table that is added, renamed or removed has to be changed in both places.
  cAbuse_DataTable Abuse_DataTable;
  cAdjust_DataTable Adjust_DataTable;
  cAIPlayer_DataTable AIPlayer_DataTable;
  cArena_DataTable Arena_DataTable;
  cAttendance_DataTable Attendance_DataTable;
  cBaseStatType_DataTable BaseStatType_DataTable;
  cBuff_DataTable Buff_DataTable;
  cCharacterEffect_DataTable CharacterEffect_DataTable;
  cCharacterLevel_DataTable CharacterLevel_DataTable;
  cClientPush_DataTable ClientPush_DataTable;
  cColor_DataTable Color_DataTable;
  cCombatPower_DataTable CombatPower_DataTable;
  cCompanion_DataTable Companion_DataTable;
  // Holds a separate level table for each companion. Of() picks one by eCompanionType and gives an
  // empty table for CT_None, so callers need no null check.
  cCompanionStatus_DataTable CompanionStatus_DataTable;
  cCostume_DataTable Costume_DataTable;
  cDebuff_DataTable Debuff_DataTable;
  // A first-run settings record gets one intro entry for each row of the Dungeon list here, under
  // that row's KlvModeType.
  cDungeon_DataTable Dungeon_DataTable;
  cEquipment_DataTable Equipment_DataTable;
  cEvent_Schedule_DataTable Event_Schedule_DataTable;
  cGameChanne_DataTable GameChanne_DataTable;
  // The first-run settings read SettingInfoList by position: rows 0 and 1 give the two volumes,
  // rows 2 to 8 the display, push, speech bubble and intro flags. The order of these rows is
  // therefore part of their meaning, and new rows belong after them.
  cGameOption_DataTable GameOption_DataTable;
  cGDPR_DataTable GDPR_DataTable;
  cGrowthStatus_DataTable GrowthStatus_DataTable;
  cGuildSystemTable GuildSystemTable;
  cInit_DataTable Init_DataTable;
  cItem_DataTable Item_DataTable;
  cMailSystem_DataTable MailSystem_DataTable;
  cMainStage_DataTable MainStage_DataTable;
  cMap_DataTable Map_DataTable;
  cMonsterSkill_DataTable MonsterSkill_DataTable;
  cMonsterStatBase_DataTable MonsterStatBase_DataTable;
  cMonsterStateAdjustment_DataTable MonsterStateAdjustment_DataTable;
  cMosterPattern_DataTable MosterPattern_DataTable;
  cPassiveSkill_DataTable PassiveSkill_DataTable;
  cPet_DataTable Pet_DataTable;
  cQuest_DataTable Quest_DataTable;
  cRandomOption_DataTable RandomOption_DataTable;
  cVurAvuri_DataTable VurAvuri_DataTable;
  cKlvDungeon_DataTable KlvDungeon_DataTable;
  cRelic_DataTable Relic_DataTable;
  cResearchSystemTable ResearchSystemTable;
  cReward_DataTable Reward_DataTable;
  cRing_DataTable Ring_DataTable;
  cRoulette_DataTable Roulette_DataTable;
  cShop_DataTable Shop_DataTable;
  cSkill_DataTable Skill_DataTable;
  cSkillLevelUp_DataTable SkillLevelUp_DataTable;
  cSpeechBubble_DataTable SpeechBubble_DataTable;
  cStageReward_DataTable StageReward_DataTable;
  cSummon_DataTable Summon_DataTable;
  cTechResearch_DataTable TechResearch_DataTable;
  cTutorial_DataTable Tutorial_DataTable;
  cUpgradeDungeonItem_DataTable UpgradeDungeonItem_DataTable;
  cConditionEffect_DataTable ConditionEffect_DataTable;

  // Lists the tables in the order of their declaration, which makes the two lists easy to compare.
  // A table left out here would be passed over by code that works through the field list, and its
  // rows would stay empty when a set is filled that way.
  FIELDS(Abuse_DataTable, Adjust_DataTable, AIPlayer_DataTable, Arena_DataTable, Attendance_DataTable,
         BaseStatType_DataTable, Buff_DataTable, CharacterEffect_DataTable, CharacterLevel_DataTable,
         ClientPush_DataTable, Color_DataTable, CombatPower_DataTable, Companion_DataTable, CompanionStatus_DataTable,
         Costume_DataTable, Debuff_DataTable, Dungeon_DataTable, Equipment_DataTable, Event_Schedule_DataTable,
         GameChanne_DataTable, GameOption_DataTable, GDPR_DataTable, GrowthStatus_DataTable, GuildSystemTable,
         Init_DataTable, Item_DataTable, MailSystem_DataTable, MainStage_DataTable, Map_DataTable,
         MonsterSkill_DataTable, MonsterStatBase_DataTable, MonsterStateAdjustment_DataTable, MosterPattern_DataTable,
         PassiveSkill_DataTable, Pet_DataTable, Quest_DataTable, RandomOption_DataTable, VurAvuri_DataTable,
         KlvDungeon_DataTable, Relic_DataTable, ResearchSystemTable, Reward_DataTable, Ring_DataTable,
         Roulette_DataTable, Shop_DataTable, Skill_DataTable, SkillLevelUp_DataTable, SpeechBubble_DataTable,
         StageReward_DataTable, Summon_DataTable, TechResearch_DataTable, Tutorial_DataTable,
         UpgradeDungeonItem_DataTable, ConditionEffect_DataTable)
};
