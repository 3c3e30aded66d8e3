#pragma once

#include <span>

#include "stats/core/baseline.h"

namespace stats {

// What one companion fights with.
struct CompanionFinals {
  BigInteger AttackPower;
  float AttackSpeed = 0;
  float AttackSpeedIncrease = 0;
  float CriRate = 0;
  float CriPower = 0;
  float SuperCriRate = 0;
  float SuperCriPower = 0;

  BigInteger FinalDamage;
  BigInteger FinalSkillDamage;
  // The same two while the hero's companion passive applies.
  BigInteger FinalAddDamage;
  BigInteger FinalSkillAddDamage;

  bool operator==(const CompanionFinals&) const = default;
};

// A summed block and the figures that follow from it.
struct Finals {
  // The stat as its owner reports it: 0 for any that is not `readable`.
  float Return_PLS_Attribute(eEffectType effect) const {
    return readable.Contains(effect) ? PLS_StatusData[effect] : 0;
  }
  float SumOf(std::span<const eEffectType> effects) const;
  // Multiplies by each of the stats in turn, skipping those that are 0.
  BigInteger Chain(BigInteger value, std::span<const eEffectType> effects) const;
  // All zero for anything but a companion.
  const CompanionFinals& Companion(eCompanionType type) const {
    return companions[IsCompanion(type) ? ToInt(type) : 0];
  }

  StatusData_Class PLS_StatusData;
  StatSet readable;

  BigInteger PLS_FinalDamage;
  BigInteger PLS_FinalHitPoint;
  BigInteger PLS_FinalDefense;
  BigInteger PLS_VurAvuriDamage;
  BigInteger PLS_RaidAttackDamage;
  // A double for the comparison's sake; everyone else's holds a float.
  double PLS_LeaderCooldown = 0;
  float PLS_CompanionCooldown = 0;
  float PLS_CompanionAttackspeed = 0;
  // By companion type.
  std::array<CompanionFinals, kCompanionCount + 1> companions;
};

// How the hero, the comparison and the opponents differ in reaching their finals.
struct FinalsRules {
  enum class Product { Double, Single, FixedPoint };
  enum class Cooldown { None, Summed, SingleProduct, DoubleProduct };

  // The precision in which the amplifiers multiply.
  Product amplifiers;
  // The products multiply the summed reduction by every listed stat, even one that is 0.
  Cooldown cooldown;
  StatSet readable;
};

// The stats that the hero reports: all but the companions' own.
const StatSet& HeroReadableStats();

// Everything but the companions.
Finals DeriveFinals(const Baseline& baseline, StatusData_Class sum, const FinalsRules& rules);

struct CompanionRules {
  float attack_speed_bonus;
  float attack_factor;
  float passive_attack_factor;
  // Whose stats multiply the damage.
  const Finals& multipliers;
};

void SetCompanionStat(Finals& finals, const Baseline& baseline, eCompanionType type, const CompanionRules& rules);

// base x (ln(increase + 1) x correction + 1), with the increase capped.
float SpeedCurve(float base, float increase, float cap, float correction);
float AttackSpeedOf(const Finals& finals, float increase);
float AttackSpeedOf(const CompanionFinals& companion, float buff);

}  // namespace stats
