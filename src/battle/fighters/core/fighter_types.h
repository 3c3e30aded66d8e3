#pragma once

#include "base/named_enum.h"

// What a fighter plays. A member's name is that of its animator state and of its timeline.
NAMED_ENUM(ANI_TYPE, IDLE, RUN, DASH, HIT, DIE, KNOCK_BACK, RANK_1 = 100, RANK_2, RANK_3, ATK_DASH = 1000,
           ATK_NORMAL = 2000, ATK_NORMAL_1, ATK_NORMAL_2, ATK_NORMAL_3, ATK_NORMAL_4, ATK_NORMAL_5, ATK_NORMAL_6,
           ATK_NORMAL_7, ATK_NORMAL_8, ATK_NORMAL_9, ATK_DEVIL_1, ATK_DEVIL_2, ATK_DEVIL_3, ATK_DEVIL_4, ATK_DEVIL_5,
           ATK_DEVIL_6, ATK_DEVIL_7, ATK_DEVIL_8, ATK_DEVIL_9, ATK_BULLET_1, ATK_SKILL_101 = 3000, ATK_SKILL_102,
           ATK_SKILL_103, ATK_SKILL_104, ATK_SKILL_105, ATK_SKILL_106, ATK_SKILL_107, ATK_SKILL_108,
           ATK_SKILL_201 = 4000, ATK_SKILL_202, ATK_SKILL_301 = 5000, ATK_SKILL_302, ATK_SKILL_401 = 6000,
           ATK_SKILL_402, ATK_SKILL_501 = 7000, ATK_SKILL_502, ATK_SKILL_601 = 8000, ATK_SKILL_602,
           ATK_SKILL_701 = 9000, ATK_SKILL_702, ATK_SKILL_102_NEXT = 10000)

constexpr bool IsAttack(ANI_TYPE type) { return type >= ANI_TYPE::ATK_DASH; }
constexpr bool IsSkill(ANI_TYPE type) { return type >= ANI_TYPE::ATK_SKILL_101; }

// PLAYER stands for every hero, whatever its side.
enum class CHAR_COMMON_TYPE { PLAYER, FRIEND, ENEMY };
// What a fighter's core asks of its controller.
enum class CHAR_COMMON_KIND { PAUSE_ON, PAUSE_OFF, STATE_ALL_STOP };
enum class CHAR_MOVE_DIR { FORWARD, BACK };
enum class CHAR_FINISH_STATE { NONE, WIN, FAIL };
enum class ENEMY_MAKE_DIR { LEFT, CENTER, RIGHT, C_LEFT, C_RIGHT };

// Whose hero and companions: the player's, the arena opponent's or the upgrade-dungeon opponent's.
enum class Side { Player, PVP, Growth };
enum class SKILL_CHAR_TYPE { PLAYER, FRIEND, ENEMY, PVP_PLAYER, PVP_FRIEND, GROWTH_PLAYER, GROWTH_FRIEND };

constexpr SKILL_CHAR_TYPE HeroOf(Side side) {
  using enum SKILL_CHAR_TYPE;
  return side == Side::Player ? PLAYER : side == Side::PVP ? PVP_PLAYER : GROWTH_PLAYER;
}
constexpr SKILL_CHAR_TYPE CompanionOf(Side side) { return EnumOffset(HeroOf(side), 1); }
// Monsters count as of the player's side.
constexpr Side SideOf(SKILL_CHAR_TYPE type) {
  using enum SKILL_CHAR_TYPE;
  return type >= GROWTH_PLAYER ? Side::Growth : type >= PVP_PLAYER ? Side::PVP : Side::Player;
}
constexpr bool IsHero(SKILL_CHAR_TYPE type) { return type == HeroOf(SideOf(type)); }
