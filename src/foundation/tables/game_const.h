/*
 * Holds the tuning numbers of the game as compile-time constants, grouped by feature, with no
 * types, functions or changing state. Being inline constexpr, each constant is a single entity
 * across all source files that include the header, and it can be used in array sizes and other
 * constant expressions. A change takes effect only after the code that uses it is rebuilt. Units
 * differ between groups and sometimes within one, so check the scale before combining two values.
 */
#pragma once

#include <cstdint>

// The outer namespace is inline but GameConst is not, so callers write GameConst::NAME and need
// not mention nDataTables.
inline namespace nDataTables {

// The balance constants. Times are seconds, ratios are fractions, and in a probability 100000 is one percent.
// A feature opens once the highest cleared main stage reaches its _OPEN_STAGE or _STAGE_NUMBER.
namespace GameConst {

// Character, stat points and boxes.
inline constexpr int32_t CHARACTER_STATS_EFFECT_RESET = 300;
inline constexpr int32_t ITEMBOX_MAX_OPENS = 40;
inline constexpr int32_t NICKNAME_CHANGE_COST = 300;

// Stat caps and speed curves.
inline constexpr float ATTACK_SPEED_MAX_PER = 3.5f;
inline constexpr float MOVE_SPEED_MAX_PER = 3.5f;
// Companions may go more than twice as fast as the 3.5 allowed by ATTACK_SPEED_MAX_PER, so the two
// must be clamped separately.
inline constexpr float COMPANION_ATTACK_SPEED_MAX_PER = 7.5f;
// This value and the next shape the speed curves; they are not caps like their neighbours.
inline constexpr float ATTACK_SPEED_CORRECTION_VALUE = 0.7f;
inline constexpr float MOVE_SPEED_CORRECTION_VALUE = 0.4f;
// A quarter, written as a fraction; it is the lowest stat cap in this group.
inline constexpr float SKILL_COOLTIME_MAX_PER = 0.25f;
// 1.0 is 100 percent, a certain critical hit, so a higher cap would add nothing to the chance
// itself.
inline constexpr float CRITICAL_CHANCE_MAX_PER = 1.0f;
inline constexpr float SUPERCRITICAL_CHANCE_MAX_PER = 1.0f;
// The fifteen resistance caps from here on follow the order of ET_AllStatesResistance (3011) to
// ET_SwiftResistance (3025). Each has its own constant, so changing one leaves the others as they
// are.
inline constexpr float ALLSTATES_RESISTANCE_MAX_PER = 1.0f;
inline constexpr float STUN_RESISTANCE_MAX_PER = 1.0f;
inline constexpr float SILENCE_RESISTANCE_MAX_PER = 1.0f;
inline constexpr float CRITICAL_RESISTANCE_MAX_PER = 1.0f;
inline constexpr float BURN_RESISTANCE_MAX_PER = 1.0f;
inline constexpr float BLEED_RESISTANCE_MAX_PER = 1.0f;
inline constexpr float POISON_RESISTANCE_MAX_PER = 1.0f;
inline constexpr float VENOM_RESISTANCE_MAX_PER = 1.0f;
inline constexpr float PETRIFICATION_RESISTANCE_MAX_PER = 1.0f;
inline constexpr float FREEZING_RESISTANCE_MAX_PER = 1.0f;
inline constexpr float ELECTRICSHOCK_RESISTANCE_MAX_PER = 1.0f;
inline constexpr float EXPLOSION_RESISTANCE_MAX_PER = 1.0f;
inline constexpr float FRAGILITY_RESISTANCE_MAX_PER = 1.0f;
inline constexpr float VALOR_RESISTANCE_MAX_PER = 1.0f;
inline constexpr float SWIFT_RESISTANCE_MAX_PER = 1.0f;
// The reward and drop caps from here on follow the order of ET_PetDungeonSweepRewardIncrease
// (3000) to ET_DungeonAllSweepRewardIncrease (3010). As a fraction, 5.0 is an increase of 500
// percent.
inline constexpr float PETDUNGEONSWEEPREWARDINCREASE_MAX = 5.0f;
inline constexpr float VOVMINESWEEPREWARDINCREASE_MAX = 5.0f;
inline constexpr float RESEARCHCENTERDUNGEONSWEEPREWARDINCREASE_MAX = 5.0f;
inline constexpr float UNJUHEAVYINDUSTRYDUNGEONSWEEPREWARDINCREASE_MAX = 5.0f;
inline constexpr float GOLDDROPINCREASE_MAX = 15.0f;
inline constexpr float EXPDROPINCREASE_MAX = 15.0f;
inline constexpr float GROWTHSTONEDROPINCREASE_MAX = 5.0f;
// The tightest of the drop caps: 100 percent, against 1500 percent for gold and experience.
inline constexpr float ITEMDROPINCREASE_MAX = 1.0f;
inline constexpr float ACCESSORYDROPINCREASE_MAX = 3.0f;
inline constexpr float SKILLBOOKDROPINCREASE_MAX = 3.0f;
// The bonus for all dungeons has its own cap, a fifth of the 5.0 that each single dungeon bonus
// may reach.
inline constexpr float DUNGEONALLSWEEPREWARDINCREASE_MAX = 1.0f;

// Hit chance and armour piercing, in hundredths of a percent.
inline constexpr int32_t LEADER_BASE_ACCURACY_VALUE = 9000;
// Divide by 10000 to get a fraction: 9000 / 10000 is 0.9, or 90 percent. The 100000-per-percent
// scale of the probabilities does not apply here.
inline constexpr int32_t LEADER_BASE_ARMORPIERCING_VALUE = 9000;
// Skills start ten percentage points below normal attacks, at 80 percent instead of 90.
inline constexpr int32_t LEADER_BASE_SKILL_ACCURACY_VALUE = 8000;
inline constexpr int32_t LEADER_BASE_SKILL_ARMORPIERCING_VALUE = 8000;
inline constexpr int32_t COMPANION_BASE_ACCURACY_VALUE = 9000;
inline constexpr int32_t COMPANION_BASE_ARMORPIERCING_VALUE = 9000;
inline constexpr int32_t COMPANION_BASE_SKILL_ACCURACY_VALUE = 8000;
inline constexpr int32_t COMPANION_BASE_SKILL_ARMORPIERCING_VALUE = 8000;
// 15000 is 150 percent, so as a plain chance 5000 would have to be taken off before a hit could
// miss. The PVP bases are the same for skills and normal attacks, unlike the ones above.
inline constexpr int32_t PVP_LEADER_BASE_ACCURACY_VALUE = 15000;
inline constexpr int32_t PVP_LEADER_BASE_SKILL_ACCURACY_VALUE = 15000;
inline constexpr int32_t PVP_COMPANION_BASE_ACCURACY_VALUE = 15000;
inline constexpr int32_t PVP_COMPANION_BASE_SKILL_ACCURACY_VALUE = 15000;
inline constexpr int32_t PVP_LEADER_BASE_ARMORPIERCING_VALUE = 15000;
inline constexpr int32_t PVP_LEADER_BASE_SKILL_ARMORPIERCING_VALUE = 15000;
inline constexpr int32_t PVP_COMPANION_BASE_ARMORPIERCING_VALUE = 15000;
inline constexpr int32_t PVP_COMPANION_BASE_SKILL_ARMORPIERCING_VALUE = 15000;
// Lower than the 9000 and 8000 bases above, so applying it to a chance that already contains the
// base would cut even an unmodified hero.
inline constexpr int32_t LEADER_COMPANION_ACCURACY_VALUE_MAX = 7000;
inline constexpr int32_t PVP_LEADER_COMPANION_ACCURACY_VALUE_MAX = 9000;
inline constexpr int32_t LEADER_COMPANION_ARMORPIERCING_VALUE_MAX = 10000;
// Ten percent, a tenth of the limit outside PVP, whereas the accuracy limit goes the other way and
// rises from 7000 to 9000.
inline constexpr int32_t PVP_LEADER_COMPANION_ARMORPIERCING_VALUE_MAX = 1000;
// A float on a different scale from the whole numbers above; compared with 9000 without conversion
// it would have practically no effect.
inline constexpr float MINIMUM_ARMORPIERCING_VALUE = 0.5f;
inline constexpr float ACCURACY_LOW_DMG_FONT_VALUE = 80.0f;

// Combat-power weights.
inline constexpr float COMBAT_HITPOINT_VALUE = 0.5f;
// A weight says how much one point of a stat counts. With these values 1000 attack power counts as
// 1000, 1000 hit points as 500 and 1000 defence as 250.
inline constexpr float COMBAT_DEFENSE_VALUE = 0.25f;
// One point of accuracy weighs as much as ten of attack power, so small accuracy changes move the
// total visibly.
inline constexpr float COMBAT_ACCURACY_VALUE = 10.0f;
inline constexpr float COMBAT_ARMORPICRCING_VALUE = 10.0f;
inline constexpr float COMBAT_ASSAULT_DAMAGE_VALUE = 0.01f;
inline constexpr float COMBAT_NORMALATTACK_DAMAGE_VALUE = 0.01f;
inline constexpr float COMBAT_ATTACKPOWER_VALUE = 1.0f;
inline constexpr float COMBAT_SKILL_POWER_VALUE = 1.2f;
// Companions weigh less than the leader: 0.7 against 1.0 for attack power, and 0.7 against 1.2 for
// skill power.
inline constexpr float COMBAT_COMPANION_ATTACKPOWER_VALUE = 0.7f;
inline constexpr float COMBAT_COMPANION_SKILL_POWER_VALUE = 0.7f;

// Clear estimate of a main stage or dungeon step against its recommended stats.
inline constexpr float ACU_STANDARD_VALUE = 0.6f;
inline constexpr float PIC_STANDARD_VALUE = 0.6f;
inline constexpr float ATK_STANDARD_VALUE = 0.3f;
inline constexpr float ATK_CLEAR_VALUE = 0.5f;
inline constexpr float ATK_CLEAR_PROBABILITY_LIMIT = 3.5f;
inline constexpr float HP_CLEAR_VALUE = 0.5f;
inline constexpr float HP_CLEAR_PROBABILITY_LIMIT = 1.5f;
inline constexpr float DF_CLEAR_VALUE = 0.5f;
inline constexpr float DF_CLEAR_PROBABILITY_LIMIT = 0.5f;
inline constexpr float ACU_CLEAR_VALUE = 1.0f;
inline constexpr float PIC_CLEAR_VALUE = 1.0f;
inline constexpr float AC_CLEAR_PROBABILITY_LIMIT = 0.85f;
inline constexpr float AP_CLEAR_PROBABILITY_LIMIT = 0.85f;
// The threshold between this and DIFFICULTY_CRITERIA_BAD is DIFFICULTY_CRITERIA_GOOD (1.0), kept
// in the last group. The order 0.69, 1.0, 1.2 has to hold, or one of the ratings could not be told
// from its neighbour.
inline constexpr float DIFFICULTY_CRITERIA_EASY = 1.2f;
inline constexpr float DIFFICULTY_CRITERIA_BAD = 0.69f;
inline constexpr float ABILITY_NOT_ENOUGH_VALUE = 0.5f;

// Feature unlock stages.
inline constexpr int32_t SHOP_OPEN_STAGE = 1;
// The comparison includes the stage itself: with stage 12 as the highest clear the feature is
// still closed, and clearing 13 opens it.
inline constexpr int32_t SUMMON_CONTENT_OPEN_STAGE = 13;
inline constexpr int32_t OFFLINE_REWARD_START_STAGE = 15;
inline constexpr int32_t REPEAT_N_ACHIEVEMENT_QUEST_OPNE_STAGE = 18;
inline constexpr int32_t ARMOR_SUMMON_OPEN_STAGE = 23;
inline constexpr int32_t STONE_SUMMON_OPEN_STAGE = 50;
inline constexpr int32_t RELIC_OPEN_STAGE = 120;
// Relics, antiquity relics and rings each have one stage for the system and one for its summon,
// equal in pairs (120, 545 and 745). Change both of a pair together, or one opens before the
// other.
inline constexpr int32_t RELIC_SUMMON_OPEN_STAGE = 120;
inline constexpr int32_t GUILD_CREATE_STAGE_NUMBER = 140;
// With 50 stages to a chapter, 145 is stage 45 of chapter 3. The thresholds 295, 445, 545 and 745
// also fall on stage 45 of their chapters.
inline constexpr int32_t PET_SYSTEM_OPEN_STAGE = 145;
inline constexpr int32_t ARENA_MODE_OPEN_STAGE_NUMBER = 295;
inline constexpr int32_t RESEARCH_OPEN_STAGE = 445;
inline constexpr int32_t ANTIQUITY_RELIC_OPEN_STAGE = 545;
inline constexpr int32_t ANTIQUITY_RELIC_SUMMON_OPEN_STAGE = 545;
inline constexpr int32_t RING_SUMMON_OPEN_STAGE = 745;
inline constexpr int32_t RING_SYSTEM_OPEN_STAGE = 745;

// Summon levels that open the functions of the summon panel.
inline constexpr int32_t WEAPON_SUMMON_DIRECTING_SKIP_OPEN_LEVEL = 4;
// The declaration order is not the unlock order: weapons get continuous summoning at level 2, the
// skip at 4, the 100-times button at 5 and the 300-times button at 10. Armor and stone use the
// same four levels.
inline constexpr int32_t WEAPON_CONTINUOUS_SUMMON_FUNCTION_OPEN_LEVEL = 2;
inline constexpr int32_t WEAPON_SUMMON_100TIMES_BUTTON_OPEN_LEVEL = 5;
inline constexpr int32_t WEAPON_SUMMON_300TIMES_BUTTON_OPEN_LEVEL = 10;
inline constexpr int32_t ARMOR_SUMMON_DIRECTING_SKIP_OPEN_LEVEL = 4;
inline constexpr int32_t ARMOR_CONTINUOUS_SUMMON_FUNCTION_OPEN_LEVEL = 2;
inline constexpr int32_t ARMOR_SUMMON_100TIMES_BUTTON_OPEN_LEVEL = 5;
inline constexpr int32_t ARMOR_SUMMON_300TIMES_BUTTON_OPEN_LEVEL = 10;
// Rings unlock earlier than weapons throughout: levels 3, 1, 4 and 8 instead of 4, 2, 5 and 10.
inline constexpr int32_t RING_SUMMON_DIRECTING_SKIP_OPEN_LEVEL = 3;
inline constexpr int32_t RING_CONTINUOUS_SUMMON_FUNCTION_OPEN_LEVEL = 1;
inline constexpr int32_t RING_SUMMON_100TIMES_BUTTON_OPEN_LEVEL = 4;
inline constexpr int32_t RING_SUMMON_300TIMES_BUTTON_OPEN_LEVEL = 8;
inline constexpr int32_t STONE_SUMMON_DIRECTING_SKIP_OPEN_LEVEL = 4;
inline constexpr int32_t STONE_CONTINUOUS_SUMMON_FUNCTION_OPEN_LEVEL = 2;
inline constexpr int32_t STONE_SUMMON_100TIMES_BUTTON_OPEN_LEVEL = 5;
inline constexpr int32_t STONE_SUMMON_300TIMES_BUTTON_OPEN_LEVEL = 10;
inline constexpr int32_t RELIC_SUMMON_DIRECTING_SKIP_OPEN_LEVEL = 1;
// Both relic functions open at level 1, and there are no relic constants for the 100-times and
// 300-times buttons.
inline constexpr int32_t RELIC_CONTINUOUS_SUMMON_FUNCTION_OPEN_LEVEL = 1;

// Battle layout and motion.
inline constexpr int32_t MAINMODE_STAGE_START_WAVE_DISTANCE = 30;
inline constexpr int32_t ANDROIDDUNGEON_STAGE_START_WAVE_DISTANCE = 30;
// Shorter than the 30 of the other modes in this group; UPGRADEDUNGEON_STAGE_START_WAVE_DISTANCE
// in the last group is 22 as well.
inline constexpr int32_t VOVMINEDUNGEON_STAGE_START_WAVE_DISTANCE = 22;
inline constexpr int32_t MACHINEDUNGEON_STAGE_START_WAVE_DISTANCE = 30;
inline constexpr int32_t PETDUNGEON_STAGE_START_WAVE_DISTANCE = 30;
inline constexpr int32_t RESEARCHCENTERDUNGEON_STAGE_START_WAVE_DISTANCE = 30;
inline constexpr int32_t UNJUHEAVYINDUSTRYDUNGEON_STAGE_START_WAVE_DISTANCE = 30;
inline constexpr int32_t ANDROIDDUNGEON_MONSTER_GROUP_SPAWN_DISTANCE = 26;
inline constexpr float ANDROIDDUNGEON_MONSTER_BASE_DISTANCE = 3.0f;
inline constexpr float LEADER_ATTACK_DISTANCE = 3.8f;
inline constexpr float LEADER_ATTACK_RANGE = 6.0f;
inline constexpr float LEADER_TARGET_MOVEMENT_CHECK_DISTANCE = 15.0f;
// The dash window runs from 5 to 11 and starts inside LEADER_ATTACK_RANGE (6). The minimum must
// stay below the maximum, or no distance would qualify.
inline constexpr float LEADER_DASH_MIN_DISTANCE = 5.0f;
inline constexpr float LEADER_DASH_MAX_DISTANCE = 11.0f;
// Companions reach further than the leader's 6 in these modes. The three values are equal but
// separate, so each mode can be tuned alone.
inline constexpr float VOVMINE_DUNGEON_COMPANION_ATTACK_DISTANCE = 9.0f;
inline constexpr float UPGRADE_DUNGEON_COMPANION_ATTACK_DISTANCE = 9.0f;
inline constexpr float ARENA_COMPANION_ATTACK_DISTANCE = 9.0f;
inline constexpr float SKILL_VOV_DRAGON_SLASH_MOVE_DISTANSE = 40.0f;
inline constexpr float SKILL_EXPLOSION_SLASH_MOVE_DISTANSE = 16.5f;
inline constexpr float SKILL_CHAIN_SLASH_MOVE_DISTANSE = 30.0f;
inline constexpr float SKILL_VOV_DRAGON_SLASH_MOVE_SPEED = 15.0f;
inline constexpr float SKILL_EXPLOSION_SLASH_MOVE_SPEED = 20.0f;
inline constexpr float SKILL_CHAIN_SLASH_MOVE_SPEED = 28.0f;
inline constexpr float SN_701_MOVE_SPEED = 15.0f;
inline constexpr float SN_701_ROTAION_SPEED = 1.5f;
inline constexpr float SKILL_SHAKING_SEC = 0.125f;
inline constexpr float SKILL_SHAKING_SPEED = 0.075f;
inline constexpr float LEADER_GLOBAL_COOLTIME = 0.2f;
// Five times the leader's 0.2 seconds, which on its own limits a companion to one action per
// second against the leader's five.
inline constexpr float COMPANION_GLOBAL_COOLTIME = 1.0f;
inline constexpr float SKILL_GLOBAL_COOL_TIME = 0.5f;
inline constexpr int32_t ARENA_TIME_LIMIT = 90;
inline constexpr int32_t GUILDBOSSDUNGEON_CLEAR_TIME_LIMIT = 60;
// An identifier, not an amount, so it cannot be scaled or rounded like the values around it.
inline constexpr int32_t GUILDBOSSDUNGEON_MONSTER_IDX = 100600000;
inline constexpr float NORMAL_MONSTER_ATLACK_CRITERIA = 0.7f;

// From these stages on, a clear with at most this share of the recommended power is flagged to the server.
inline constexpr int32_t MAINMODE_STAGE_VALID_CHECK = 70;
inline constexpr int32_t ANDROIDDUNGEON_STAGE_VALID_CHECK = 4;
inline constexpr int32_t VOVMINEDUNGEON_STAGE_VALID_CHECK = 4;
inline constexpr int32_t MACHINEDUNGEON_STAGE_VALID_CHECK = 4;
inline constexpr int32_t PETDUNGEON_STAGE_VALID_CHECK = 25;
inline constexpr int32_t RESEARCHCENTERDUNGEON_STAGE_VALID_CHECK = 4;
inline constexpr int32_t UPGRADEDUNGEON_STAGE_VALID_CHECK = 3;
inline constexpr int32_t UNJUHEAVYINDUSTRYDUNGEON_STAGE_VALID_CHECK = 4;
// For a recommended power of 1000000 the limit is 250000: a clear with exactly that much is
// flagged, one with 250001 is not. Stages below the thresholds above are exempt whatever the
// power.
inline constexpr float RECOMMENDED_POWER_DIFFERENCE_PERCENT = 0.25f;

// Growth actions.
inline constexpr int32_t RING_MERGE_COST = 4;
// At four pieces per merge, 11 pieces pay for two merges and leave three over.
inline constexpr int32_t PET_PIECE_MERGE_COST = 4;
inline constexpr float RELIC_ITEM_PRESS_DEFAULT_VALUE = 0.2f;
inline constexpr float AUTO_CONVERSION_RANDOMOPTION_TIME = 0.2f;
// On the probability scale 500000 is 5 percent, and certainty is 10000000.
inline constexpr int32_t COMPANION_UPGRADE_ADD_PROBABILITY = 500000;
inline constexpr int32_t COMPANION_SKILLUPGRADE_ADD_PROBABILITY = 500000;
// 10 percent, twice the step of the two companion upgrades.
inline constexpr int32_t VOVCRYSTAL_UPGRADE_ADD_PROBABILITY = 1000000;
// The two skill slots are tied to a level, not to a cleared stage, so the stage rule at the top
// does not cover them.
inline constexpr int32_t SKILL_SLOT_FOURTH_OPEN_LV = 700;
inline constexpr int32_t SKILL_SLOT_FIFTH_OPEN_LV = 1200;

// Quests, chapters and review prompts.
inline constexpr int32_t ACHIEVEMENTS_QUEST_LAST_GROUP_IDX = 12;
inline constexpr int32_t RESEARCH_ACHIEVEMENTS_QUEST_LAST_GROUP_IDX = 18;
// Fixed by hand and not derived from any table, so it has to follow when the last main quest
// changes.
inline constexpr int32_t MAINQUEST_FINAL_QUEST_IDX = 22270;
// The chapter of stage s is (s - 1) / 50 + 1 in whole numbers. Subtracting one first keeps stage
// 50 in chapter 1; without it stage 50 would count as chapter 2.
inline constexpr int32_t ONE_CHAPTER_STAGE_COUNT = 50;
inline constexpr int32_t MAIN_STAGE_INTERVAL_ROCK = 275;
inline constexpr int32_t FIRST_FREE_AD_BUFF_INDUCE = 15;
inline constexpr int32_t GAME_REVIEW_OPEN_QUESTNUMBER = 0;
inline constexpr int32_t GAME_REVIEW_OPEN_STAGENUMBER = 90;
// Stage 170 gives (170 - 1) / 50 + 1 = 4 and stage 220 gives 5, so both prompts fall on stage 20
// of the chapter in their name. A different chapter length would break that match.
inline constexpr int32_t GAME_REVIEW_OPEN_4CHAPTER = 170;
inline constexpr int32_t GAME_REVIEW_OPEN_5CHAPTER = 220;

// Timers, rankings and screens.
inline constexpr int32_t LOADINGSCREEN_OUTPUT_STANDARD_TIME = 10;
inline constexpr int32_t CONNECTION_TIMER_OUTPUT_STANDARD_TIME = 5;
// 15 minutes, equal to RANKING_SERVER_UPDATE_CYCLE_SEC, so asking more often would mostly bring
// back the same list.
inline constexpr int32_t RANKING_CLIENT_UPDATE_CYCLE_SEC = 900;
inline constexpr int32_t ARENA_RANKING_CLIENT_UPDATE_CYCLE_SEC = 900;
inline constexpr int32_t ARENA_REPORTWAIT_TIME_SEC = 300;
// 30 minutes; the report wait above is 5 minutes.
inline constexpr int32_t ARENA_NEXTOPEN_WAITTIME_SEC = 1800;
inline constexpr int32_t GUILD_NEXTOPEN_WAITTIME_SEC = 1800;
inline constexpr float DUNGEON_CLEAR_UI_HOLDING_TIME = 3.0f;
inline constexpr int32_t NOTICE_MESSAGE_POPUP_DURATION = 3;
inline constexpr int32_t MERGE_ALL_INTRODUCE_HOLDING_TIME = 1;
inline constexpr float SPEECHBUBBLE_RETENTION_TIME = 2.5f;
// Longer than SPEECHBUBBLE_RETENTION_TIME, so a bubble shown for 2.5 seconds is gone 12.5 seconds
// before the next cycle.
inline constexpr float CYCLELINES_CREATION_CYCLE = 15.0f;
inline constexpr float SKILLUSE_LINES_COOL_TIME = 10.0f;
// The names carry minutes and the values seconds (5 * 60 = 300), so a new value needs a new name
// too.
inline constexpr int32_t SLEEP_MODE_5_MIN = 300;
inline constexpr int32_t SLEEP_MODE_10_MIN = 600;
inline constexpr int32_t SLEEP_MODE_15_MIN = 900;
inline constexpr int32_t SLEEP_MODE_20_MIN = 1200;
// A fraction of the full resolution. Applied to both width and height, 0.5 leaves a quarter of the
// pixels.
inline constexpr float RESOLUTION_SET_1 = 0.5f;
inline constexpr float RESOLUTION_SET_2 = 0.7f;
inline constexpr float RESOLUTION_SET_3 = 0.9f;
inline constexpr float RESOLUTION_SET_4 = 1.0f;

// Chat and reports.
inline constexpr int32_t CHAT_CHANNEL_USE = 1;
inline constexpr int32_t CHAT_CHANNEL_COUNT = 100;
// This and the next two values work as a set: a period of 5 seconds, a count of 3 and a
// restriction of 300 seconds, or 5 minutes.
inline constexpr int32_t CHAT_INPUT_ABUSE_SEC = 5;
inline constexpr int32_t CHAT_ABUSE_LIMIT_COUNT = 3;
inline constexpr int32_t CHAT_USE_LIMIT_SEC = 300;
inline constexpr int32_t REPORT_COOLTIME = 1800;

// Guild.
inline constexpr int32_t GUILD_CREATE_DIA_COST = 10000;
inline constexpr int32_t GUILD_NAME_CHANGE_DIA_COST = 1000;
// Seven days, 7 * 86400 seconds; the rejoin wait below is one day.
inline constexpr int32_t GUILD_NAME_CHANGE_WAITING_TIME = 604800;
inline constexpr int32_t GUILD_REJOIN_WAITING_TIME = 86400;
inline constexpr int32_t GUILD_INTRODUCTION_MAX_TEXT_COUNT = 70;
inline constexpr int32_t GUILD_NOTIFICATION_MAX_TEXT_COUNT = 50;
inline constexpr int32_t GUILD_MEMBER_INTRODUCTION_MAX_TEXT_COUNT = 30;
// Below CHARACTER_MAX_LEVEL (45251), so a player of level 25000 or more meets any level
// requirement a guild can set within this limit.
inline constexpr int32_t GUILD_JOIN_LIMIT_PLAYER_LEVEL_MAX = 25000;
inline constexpr int32_t GUILD_MEMBER_EXPEL_LIMIT = 5;
inline constexpr int32_t GUILD_DRAW_ACTIVATION_DIA_COST = 1000;
inline constexpr int32_t DIA_MEDAL_POINT_CONVERSION_VALUE = 10;
inline constexpr int32_t RELIC_RECORD_DIA_COST = 300;
inline constexpr int32_t ANTIQUITY_RELIC_RECORD_DIA_COST = 500;

// Values that the client shares with the server and does not read itself.
inline constexpr int32_t CHARACTER_MAX_LEVEL = 45251;
inline constexpr int32_t CHARACTER_LEVEL_BASE_EXP = 10;
inline constexpr int32_t CHARACTER_STATS_EFFECT_POINT_1 = 1;
inline constexpr int32_t CHARACTER_STATS_EFFECT_POINT_10 = 10;
inline constexpr int32_t CHARACTER_STATS_EFFECT_POINT_100 = 100;
// Needs 64 bits: the value is about 16800 times the largest int32_t, so storing it in a 32-bit
// variable would corrupt it.
inline constexpr int64_t EXP_MAXIMUM_STORAGE = 36081544189612;
inline constexpr int32_t OFFLINE_REWARD_START_SEC = 60;
// One day. With this as the upper bound, an absence of three days (259200 seconds) counts as
// 86400.
inline constexpr int32_t OFFLINE_REWARD_MAX_SEC = 86400;
inline constexpr int32_t OFFLINE_REWARD_REWARD_GET_MIN_SEC = 25;
inline constexpr int32_t OFFLINE_REWARD_REWARD_GET_MAX_SEC = 45;
inline constexpr int32_t VOVMINE_SWEEP_TICKET_VALUE = 1;
inline constexpr int32_t PET_SWEEP_TICKET_VALUE = 1;
inline constexpr int32_t RESEARCHCENTER_SWEEP_TICKET_VALUE = 1;
inline constexpr int32_t UNJU_HEAVYINDUSTRY_SWEEP_TICKET_VALUE = 1;
inline constexpr int32_t UPGRADEDUNGEON_STAGE_START_WAVE_DISTANCE = 22;
inline constexpr float FRIENDDECK_CHANGE_COOLTIME = 3.0f;
inline constexpr float VOV_DEVIL_MANUAL_INVOCATION_HP = 0.5f;
// An integer, unlike the float above: a fraction such as 0.3 written here would be cut to 0 unless
// the type changes too.
inline constexpr int32_t VOV_DEVIL_AUTO_INVOCATION_HP = 0;
inline constexpr float RING_ITEM_PRESS_DEFAULT_VALUE = 0.3f;
inline constexpr float RING_LEVELUP_PRESS_DEFAULT_VALUE = 0.3f;
inline constexpr float ANDROID_DUNGEON_MONSTER_MOVE_START = 0.3f;
inline constexpr int32_t RELIC_PUBLIC_MAX_LV = 100;
inline constexpr int32_t SUMMON_ITME_BIND_COUNT = 70;
inline constexpr int32_t RECOMMENDPACKAGE_COOLTIMESEC = 360;
inline constexpr int32_t REWARD_RECEIVED_HOLDING_TIME = 5;
inline constexpr int32_t RANKING_SERVER_UPDATE_CYCLE_SEC = 900;
inline constexpr int32_t CHAT_CHANNEL_LIMIT = 1000;
inline constexpr int32_t STAGE_RANKING_START_STAGE_NUMBER = 30;
inline constexpr int32_t STAGE_RANKING_CLIENT_UPDATE_CYCLE_SEC = 900;
inline constexpr int32_t COUPON_EXPIRY_TIME_SEC = 604800;
inline constexpr float MONSTER_SLOWDOWN_DISTANCE = 0.0f;
inline constexpr int32_t MONSTER_SLOW_SPEED = 0;
inline constexpr float DIFFICULTY_CRITERIA_GOOD = 1.0f;
inline constexpr int32_t ARENA_MATCHING_CHANGE_POINT = 20;
inline constexpr int32_t CHATTING_MAX_TEXT_COUNT = 500;
// One below the largest int32_t: adding 1 still fits, adding 2 overflows, which is undefined for
// signed integers. Widen to int64_t before doing arithmetic with it.
inline constexpr int32_t STAT_UP_INTERIM_INSPECTION = 2147483646;
inline constexpr int32_t GUILD_JOIN_MESSAGE_MAX_COUNT = 20;
inline constexpr int32_t GUILD_RECOMMEND_LIST_MAX_COUNT = 20;
inline constexpr int32_t GUILD_RECOMMEND_LIST_EXCEPT_POINT = 3;
inline constexpr int32_t GUILD_CREAT_POINT = 5;
inline constexpr int32_t GUILD_MEMBER_ATTENDANCE_POINT = 1;
// Much shorter than the 500 of CHATTING_MAX_TEXT_COUNT, so a text that fits the general limit can
// be too long for guild chat.
inline constexpr int32_t GUILD_CHATTING_MAX_TEXT_COUNT = 80;
// Five percent as a fraction: spending 10000 would return 500.
inline constexpr float DIA_PAYBACK_RATIO = 0.05f;
inline constexpr int32_t GUILD_REPORTWAIT_TIME_SEC = 300;
inline constexpr int32_t GUILD_EXP_MAX_VALUE = 14779106;
inline constexpr int32_t COMPANION_SPEECHBUBBLE_COUNT = 2;
inline constexpr float TUTORIAL_FINGER_DURATION_TIME = 2.5f;
inline constexpr float PVP_HP_CORRECTION_VALUE = 100.0f;
inline constexpr float PVP_DF_CORRECTION_VALUE = 100.0f;

}  // namespace GameConst
}  // namespace nDataTables
