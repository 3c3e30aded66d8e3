// The enumerations that the hub, the mode controllers and the fighters share.
#pragma once

// Skills, companions and pets each have a deck of this many slots.
inline constexpr int kDeckSlots = 5;

// What the battle is doing. While a dungeon's intro plays, no controller runs and no fighter exists.
enum class GAMEPLAY_STATE {
  NONE,
  DUNGEON_INTRO_ANDROID,
  DUNGEON_INTRO_VOVMINE,
  DUNGEON_INTRO_MACHINE,
  DUNGEON_INTRO_PET,
  DUNGEON_INTRO_RESEARCHCENTER,
  DUNGEON_INTRO_UNJUINDUSTRY,
  DUNGEON_INTRO_UPGRADE,
  DUNGEON_INTRO_GUILDBOSS,
  MAINSTAGE_MODE,
  ANDROID_MODE,
  VOVMINE_MODE,
  MACHINE_MODE,
  PET_MODE,
  RESEARCHCENTER_MODE,
  UNJUINDUSTRY_MODE,
  UPGRADE_MODE,
  PVP_MODE,
  GUILDBOSS_MODE,
};

// Whose a fighter or an attack is. PVP is the arena's opponent and GROWTH the upgrade dungeon's.
enum class SKILL_CHAR_TYPE { PLAYER, FRIEND, ENEMY, PVP_PLAYER, PVP_FRIEND, GROWTH_PLAYER, GROWTH_FRIEND };

// Towards +z or towards -z.
enum class CHAR_MOVE_DIR { FORWARD, BACK };

// The pose that a side strikes when a run ends.
enum class CHAR_FINISH_STATE { NONE, WIN, FAIL };

// A monster's lane. The last two lie halfway between the centre and the outer ones.
enum class ENEMY_MAKE_DIR { LEFT, CENTER, RIGHT, C_LEFT, C_RIGHT };

// What a floating number reports.
enum class DAMAGE_NUM_KIND {
  Normal,
  CriticalDmg,
  SuperCriticalDmg,
  Miss,
  ArmorPiercingDearth,
  AssaultDamage,
  Recovery,
  Burn,
  Poison,
  Bleeding,
  Venom,
  Explosion,
  ElectricShock,
  LevelUp,
  Freezing,
  Petrification,
};

// A debuff that a critical hit also applied.
enum class DAMAGE_DEBUFF_ADD_Kind { None, Burn, Bleeding, Poison, Venom };

// Over whom a number stands.
enum class DAMAGE_PLAYER_TYPE { PLAYER, ENEMY };
