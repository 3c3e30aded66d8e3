#pragma once

#include <array>
#include <vector>

#include "battle/fighters/core/fighter_types.h"

// What each kind of fighter may play. Every one of these needs a timeline, or the attack never ends; the content
// packer refuses timelines that lack one.

// The hero's skill animations by key. Key k is skill number k + 1.
inline constexpr std::array Player_Skill_Ani_Type{
    ANI_TYPE::ATK_SKILL_101, ANI_TYPE::ATK_SKILL_102, ANI_TYPE::ATK_SKILL_103, ANI_TYPE::ATK_SKILL_104,
    ANI_TYPE::ATK_SKILL_105, ANI_TYPE::ATK_SKILL_106, ANI_TYPE::ATK_SKILL_107, ANI_TYPE::ATK_SKILL_108,
    ANI_TYPE::ATK_SKILL_201, ANI_TYPE::ATK_SKILL_202, ANI_TYPE::ATK_SKILL_301, ANI_TYPE::ATK_SKILL_401,
    ANI_TYPE::ATK_SKILL_501, ANI_TYPE::ATK_SKILL_502, ANI_TYPE::ATK_SKILL_601, ANI_TYPE::ATK_SKILL_701,
    ANI_TYPE::ATK_SKILL_702};

// The blows of one combo, in either form.
inline constexpr int kHeroComboLength = 8;

// The hit of ATK_SKILL_401 that lets the foes move again, and the hit of Eri's skill that finishes it.
inline constexpr int kTimeStopReleasingHit = 8;
inline constexpr int kEriFinishingHit = 6;

inline constexpr std::array kCompanionAttacks{ANI_TYPE::ATK_NORMAL, ANI_TYPE::ATK_SKILL_101};
// Each family has a shot as well as a blow, because a monster's row may make any family ranged.
inline constexpr std::array kMonsterAttacks{ANI_TYPE::ATK_NORMAL, ANI_TYPE::ATK_BULLET_1, ANI_TYPE::ATK_SKILL_101};

inline std::vector<ANI_TYPE> HeroAttacks() {
  std::vector<ANI_TYPE> attacks{ANI_TYPE::ATK_DASH, ANI_TYPE::ATK_SKILL_102_NEXT};
  for (int i = 0; i < kHeroComboLength; ++i) {
    attacks.push_back(EnumOffset(ANI_TYPE::ATK_NORMAL_1, i));
    attacks.push_back(EnumOffset(ANI_TYPE::ATK_DEVIL_1, i));
  }
  attacks.insert(attacks.end(), Player_Skill_Ani_Type.begin(), Player_Skill_Ani_Type.end());
  return attacks;
}
