#pragma once

#include <array>

#include "base/big_integer.h"
#include "base/named_enum.h"
#include "battle/fighters/core/fighter_types.h"
#include "foundation/tables/data_tables.h"
#include "stats/fighter_stats.h"

enum class HIT_EFFECT_KIND { NONE, HIT_EFFECT, CHAR_SHAKE, EFFECT_AND_SHAKE };
enum class DAMAGE_DEBUFF_ADD_Kind { None, Burn, Bleeding, Poison, Venom };
NAMED_ENUM(DAMAGE_NUM_KIND, Normal, CriticalDmg, SuperCriticalDmg, Miss, ArmorPiercingDearth, AssaultDamage, Recovery,
           Burn, Poison, Bleeding, Venom, Explosion, ElectricShock, LevelUp, Freezing, Petrification)

// One damage figure of a skill as a normal, a critical and a super-critical hit.
using SkillDamage = std::array<BigInteger, 3>;

// One hit on its way to its targets.
struct DAMAGE_DATA {
  // Rolls the critical afresh and takes the damage from the skill's first (0) or second (1) figure.
  void Critical_Damage_Init(int figure = 0);

  bool Skill_Damage_Check = false;
  BigInteger Damage_Value;  // before the target's defence
  std::array<SkillDamage, 2> Skill_Damage_Value;
  float Critical_Chance = 0;
  float Super_Critical_Chance = 0;
  // What the kind of attack adds, in percent points.
  float Base_Accuracy = 0;
  float Base_ArmorPiercing = 0;
  // The attacker's stats.
  float Char_Accuracy = 0;
  float Char_ArmorPiercing = 0;
  // A chain or a blast, which always lands and skips defence.
  bool Debuff_Indirect_Check = false;
  const cDebuff* Debuff_Data = nullptr;
  HIT_EFFECT_KIND Hit_Effect_Kind{};
  DAMAGE_NUM_KIND Damage_Num_Kind{};
  // Whose companion passive a landed hit may start.
  SKILL_CHAR_TYPE Player_Normal_Atk_Char_Type{};
};

// What came of a hit, for its target to show.
struct DAMAGE_AFTER_DATA {
  BigInteger Damage_Value;
  bool Skill_Damage_Check = false;
  HIT_EFFECT_KIND Hit_Effect_Kind{};
  DAMAGE_NUM_KIND Damage_Num_Kind{};
  DAMAGE_DEBUFF_ADD_Kind Debuff_Add_Damage_Kind{};
};

namespace battle {

inline constexpr std::array kCriticals{stats::Critical::None, stats::Critical::Critical, stats::Critical::Super};

// The product with the factor cut to seven decimal places, truncated towards zero.
BigInteger Multiply_Operation(BigInteger Target_Value, float Multiply_Value);
// `super_chance` is the share of criticals that become super-critical.
stats::Critical Critical_Check(float chance, float super_chance);
constexpr DAMAGE_NUM_KIND NumberKindOf(stats::Critical critical) { return static_cast<DAMAGE_NUM_KIND>(critical); }

}  // namespace battle
