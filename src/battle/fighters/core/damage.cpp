/*
 * Rolls criticals, picks a skill's prepared figure by that roll, and scales big integers by a
 * fraction.
 */
#include "battle/fighters/core/damage.h"

#include "base/random.h"

void DAMAGE_DATA::Critical_Damage_Init(int figure) {
  const stats::Critical critical = battle::Critical_Check(Critical_Chance, Super_Critical_Chance);
  Damage_Num_Kind = battle::NumberKindOf(critical);
  Damage_Value = Skill_Damage_Value.at(figure)[ToInt(critical)];
}

namespace battle {

BigInteger Multiply_Operation(BigInteger Target_Value, float Multiply_Value) {
  constexpr int kScale = 10'000'000;
  // Dividing last keeps the fraction until the end: 3 times 0.5 is 3 * 5,000,000 / 10,000,000,
  // which gives 1.
  return std::move(Target_Value) * BigInteger(Multiply_Value * kScale) / kScale;
}

stats::Critical Critical_Check(float chance, float super_chance) {
  if (GameRandom().NextFloat() > chance) return stats::Critical::None;
  return GameRandom().NextFloat() <= super_chance ? stats::Critical::Super : stats::Critical::Critical;
}

}  // namespace battle
