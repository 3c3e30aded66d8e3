/*
 * Turns a summed stat block into the figures that fighters use. DeriveFinals multiplies attack,
 * defense and hit points by the baseline's lists, derives the special damages and cooldowns and
 * caps the resistances. SetCompanionStat then fills one companion at a time from the same block,
 * with rules that the caller takes from whoever multiplies the companions' damage. List stats are
 * read through the `readable` filter, so a stat outside it counts as 0, whereas direct reads of
 * the block bypass the filter.
 */
#include "stats/core/finals.h"

#include <algorithm>
#include <cmath>

#include "stats/core/fixed_point.h"
#include "stats/core/resistances.h"

namespace stats {
namespace {

using enum eEffectType;
using Effects = std::span<const eEffectType>;

// A total that overflows stays at the largest number of its precision.
template <class Real>
BigInteger Amplified(const Finals& finals, float stat, Effects amplifiers, float last_factor) {
  // Multiplies in the chosen precision and becomes a whole number only at the end, so fractions
  // carry over between the factors. A factor of 0 means that there is none, `last_factor`
  // included.
  Real total = stat;
  for (const eEffectType effect : amplifiers) {
    if (const float factor = finals.Return_PLS_Attribute(effect); factor != 0) total *= factor;
  }
  return BigInteger(last_factor == 0 ? total : total * last_factor);
}

BigInteger FinalOf(const Finals& finals, FinalsRules::Product product, eEffectType stat, Effects amplifiers,
                   float last_factor = 0) {
  const float value = finals.PLS_StatusData[stat];
  if (product == FinalsRules::Product::Double) return Amplified<double>(finals, value, amplifiers, last_factor);
  if (product == FinalsRules::Product::Single) return Amplified<float>(finals, value, amplifiers, last_factor);
  // Here the value is cut to a whole number first and again after every factor. `last_factor`
  // enters only the two floating-point ways.
  return finals.Chain(BigInteger(value), amplifiers);
}

template <class Real>
Real CappedCooldown(const Finals& finals, Effects factors) {
  // The summed reduction is the starting value, so an empty list gives just that sum, capped. A
  // single 0 in the list makes the result 0.
  Real reduction = finals.PLS_StatusData[ET_SkillCooltimeDecrease];
  for (const eEffectType effect : factors) reduction *= finals.Return_PLS_Attribute(effect);
  return std::min<Real>(reduction, GameConst::SKILL_COOLTIME_MAX_PER);
}

double LeaderCooldown(const Finals& finals, const Baseline& baseline, FinalsRules::Cooldown rule) {
  switch (rule) {
    case FinalsRules::Cooldown::None:
      break;
    case FinalsRules::Cooldown::Summed:
      return CappedCooldown<float>(finals, {});
    case FinalsRules::Cooldown::SingleProduct:
      return CappedCooldown<float>(finals, baseline.LeaderMultiplier_Cooldown);
    case FinalsRules::Cooldown::DoubleProduct:
      return CappedCooldown<double>(finals, baseline.LeaderMultiplier_Cooldown);
  }
  return 0;
}

// The caps must stand in the order of the resistance types from ET_StunResistance on. With 0.3 of
// its own, 0.2 against all states and a cap of 0.4, a resistance ends at 0.4. Run it once per
// block: a second run would add the all-states share again.
void CapResistances(StatusData_Class& sum) {
  for (int step = 0; const float cap : kResistanceCaps) {
    const eEffectType resistance = EnumOffset(ET_StunResistance, step++);
    sum.Set(resistance, std::min(sum[resistance] + sum[ET_AllStatesResistance], cap));
  }
}

}  // namespace

float Finals::SumOf(Effects effects) const {
  float sum = 0;
  for (const eEffectType effect : effects) sum += Return_PLS_Attribute(effect);
  return sum;
}

BigInteger Finals::Chain(BigInteger value, Effects effects) const {
  for (const eEffectType effect : effects) {
    const float factor = Return_PLS_Attribute(effect);
    // Each step cuts to a whole number, so 5 times 1.5 twice gives 7 and then 10, not 11. Skipping
    // a factor of 1 changes nothing and saves the big-integer work.
    if (factor != 0 && factor != 1) value = Multiply_Solution(value, factor);
  }
  return value;
}

const StatSet& HeroReadableStats() {
  // The companions' own stats are left out between the two ranges. SetCompanionStat still gets at
  // them, since it reads the block directly.
  static const StatSet readable{{ET_AssaultDamage, ET_DefenseAmplifyx17},
                                {ET_CompanionAttackPowerIncrease, ET_HotGrowthStoneIncrease}};
  return readable;
}

Finals DeriveFinals(const Baseline& baseline, StatusData_Class sum, const FinalsRules& rules) {
  // The block and the filter have to be in place before anything else, because the steps below
  // read their factors through both.
  Finals finals{.PLS_StatusData = std::move(sum), .readable = rules.readable};
  const StatusData_Class& stats = finals.PLS_StatusData;
  finals.PLS_FinalDamage =
      FinalOf(finals, rules.amplifiers, ET_AttackPower, baseline.LeaderMultiplier_Attack, stats[ET_AdATKIncrease]);
  finals.PLS_FinalDefense = FinalOf(finals, rules.amplifiers, ET_Defense, baseline.LeaderMultiplier_Def);
  finals.PLS_FinalHitPoint = FinalOf(finals, rules.amplifiers, ET_HitPoint, baseline.LeaderMultiplier_HP);
  // Builds on the finished damage, so it must come after it. A raid stat of 0 leaves the plain
  // damage, not 0.
  finals.PLS_RaidAttackDamage = Multiply_Solution(finals.PLS_FinalDamage, stats[ET_RaidBossDamageIncrease]);
  finals.PLS_VurAvuriDamage = Multiply_Solution(finals.PLS_FinalDamage, stats[ET_VurAvuriAttackPowerIncrease]);
  finals.PLS_LeaderCooldown = LeaderCooldown(finals, baseline, rules.cooldown);
  CapResistances(finals.PLS_StatusData);
  finals.PLS_CompanionAttackspeed = finals.SumOf(baseline.CompanionMultiplier_AttackSpeed);
  finals.PLS_CompanionCooldown =
      std::min(finals.SumOf(baseline.CompanionMultiplier_Cooldown), GameConst::SKILL_COOLTIME_MAX_PER);
  return finals;
}

void SetCompanionStat(Finals& finals, const Baseline& baseline, eCompanionType type, const CompanionRules& rules) {
  if (!IsCompanion(type)) return;
  const StatusData_Class& sum = finals.PLS_StatusData;
  const auto own = [&](CompanionStat stat) { return sum[EffectOf(type, stat)]; };

  CompanionFinals& companion = finals.companions[ToInt(type)];
  companion.AttackPower = sum.AttackPowerOf(type);
  // The base speed comes from the baseline and not from the sum, so sources can change a
  // companion's speed only through the increase.
  companion.AttackSpeed = baseline.BaseState[EffectOf(type, CompanionStat::AttackSpeed)];
  companion.AttackSpeedIncrease = own(CompanionStat::AttackSpeedIncrease) + rules.attack_speed_bonus;
  companion.CriRate = own(CompanionStat::CriRate) + sum[ET_CompanionCriticalChance];
  companion.CriPower = own(CompanionStat::CriPower) + sum[ET_CompanionCriticalDamageIncrease];
  companion.SuperCriRate = own(CompanionStat::SuperCriRate) + sum[ET_CompanionSuperCriticalChance];
  companion.SuperCriPower = own(CompanionStat::SuperCriPower) + sum[ET_CompanionSuperCriticalDamageIncrease];

  // The factor is applied first and the list afterwards, each with its own cut.
  const auto damage_with = [&](float factor) {
    return rules.multipliers.Chain(Multiply_Solution(companion.AttackPower, factor),
                                   baseline.CompanionMultiplier_Attack);
  };
  companion.FinalDamage = damage_with(rules.attack_factor);
  companion.FinalSkillDamage = rules.multipliers.Chain(companion.FinalDamage, baseline.CompanionMultiplier_SkillAttack);
  // The passive is added to the factor and does not multiply it: 2 and 0.5 make 2.5 times the
  // attack power. Without a passive the figures equal the two above.
  companion.FinalAddDamage = damage_with(rules.attack_factor + rules.passive_attack_factor);
  companion.FinalSkillAddDamage =
      rules.multipliers.Chain(companion.FinalAddDamage, baseline.CompanionMultiplier_SkillAttack);
}

float SpeedCurve(float base, float increase, float cap, float correction) {
  // The cap holds the increase and not the resulting speed. An increase of 0 gives ln 1 = 0 and
  // thus the base itself; an increase of 1.718 with a correction of 0.5 gives about 1.5 times the
  // base. The increase must stay above -1 for the logarithm to exist.
  return base * (std::log(std::min(increase, cap) + 1) * correction + 1);
}

float AttackSpeedOf(const Finals& finals, float increase) {
  return SpeedCurve(finals.PLS_StatusData[ET_AttackSpeed], increase, GameConst::ATTACK_SPEED_MAX_PER,
                    GameConst::ATTACK_SPEED_CORRECTION_VALUE);
}

float AttackSpeedOf(const CompanionFinals& companion, float buff) {
  // The buff joins the increase before the cap, so it adds nothing to a companion already at the
  // cap.
  return SpeedCurve(companion.AttackSpeed, companion.AttackSpeedIncrease + buff,
                    GameConst::COMPANION_ATTACK_SPEED_MAX_PER, GameConst::ATTACK_SPEED_CORRECTION_VALUE);
}

}  // namespace stats
