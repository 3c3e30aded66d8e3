/*
 * Condenses a hero, its skills and its companions into one number. HeroFinals first sums the
 * source blocks and derives the hero's finals, then fills in the companions, which need figures
 * from the hero. CombatPower hands the finals to a Rater and adds up the hero's own worth, the
 * skills in use and each companion's hits and skill. The rating chosen decides in several places
 * how zeros, weights and precision are treated, so a change to one branch leaves the other rating
 * as it was.
 */
#include "stats/core/combat_power.h"

#include "stats/core/fixed_point.h"

namespace stats {
namespace {

using enum eEffectType;
using namespace GameConst;

// A factor of 0 gives 0.
BigInteger Exactly(const BigInteger& value, float factor) { return Multiply_Solution(value, factor, true); }

// The plain hit, plus what each kind of critical hit adds to it times its chance.
BigInteger ExpectedHit(const BigInteger& hit, float chance, float factor, float super_chance, float super_factor) {
  // With a hit of 100, a chance of 0.5 for double damage and a super chance of 0.5 for triple on
  // top, the critical hit is 200. Plain criticals add 100 x 0.25 = 25 and super ones (600 - 100) x
  // 0.25 = 125, which makes 250. The chances need Exactly, because a chance of 0 must add nothing
  // instead of the full difference.
  const BigInteger critical = Exactly(hit, factor);
  return hit + Exactly(critical - hit, chance - chance * super_chance) +
         Exactly(Exactly(critical, super_factor) - hit, chance * super_chance);
}

// Holds references to the tables, the baseline and the finals, so it must not outlive them;
// CombatPower keeps one only for the length of a call.
class Rater {
 public:
  Rater(const DataTables& tables, const Baseline& baseline, const Finals& finals, Rating rating)
      : tables_(tables),
        baseline_(baseline),
        finals_(finals),
        stats_(finals.PLS_StatusData),
        shown_(rating == Rating::Shown) {}

  BigInteger HeroPower() const {
    return Multiply_Solution(finals_.PLS_FinalHitPoint, COMBAT_HITPOINT_VALUE) +
           Multiply_Solution(finals_.PLS_FinalDefense, COMBAT_DEFENSE_VALUE) +
           BigInteger(stats_[ET_Accuracy] * COMBAT_ACCURACY_VALUE) +
           BigInteger(stats_[ET_ArmorPiercing] * COMBAT_ARMORPICRCING_VALUE) +
           HitPower(ET_AssaultDamage, COMBAT_ASSAULT_DAMAGE_VALUE) +
           HitPower(ET_NormalAttackDamage, COMBAT_NORMALATTACK_DAMAGE_VALUE) +
           Return_Attackspeed_Critical_CombatPower();
  }

  BigInteger Return_Skill_CombatPower(eSkillNumberIDX skill, int level) const {
    using Row = cRozuVuvSkill_Active;
    const Row* row =
        tables_.Skill_DataTable.RozuVuvSkill_Active.Find(&Row::SkillNumberIDX, skill, &Row::SkillLevel, level);
    // A skill without a row for this level is worth nothing. A missing base-power row is
    // different: its 0 counts as no factor, and the damage goes on unscaled.
    if (!row) return 0;
    const cSkillBasePower* power = BasePower(skill, level);
    const BigInteger damage = Multiply_Solution(finals_.PLS_FinalDamage, power ? power->SkillLvDmg : 0);
    if (shown_) {
      // Worked out in float on purpose, down to the overload of Divide_Solution; the comparison
      // below stays in double. Mixing the two would change the last digits of the rating.
      const float cooldown = row->CoolTime - row->CoolTime * static_cast<float>(finals_.PLS_LeaderCooldown);
      return Divide_Solution(finals_.Chain(damage, baseline_.LeaderMultiplier_SkillAttack), cooldown);
    }
    // Unlike Chain, this product does not skip a stat of 0, which brings the whole skill to 0. A
    // product of 2.7 counts as 2.
    double multiplier = 1;
    for (const eEffectType effect : baseline_.LeaderMultiplier_SkillAttack)
      multiplier *= finals_.Return_PLS_Attribute(effect);
    return Divide_Solution(damage * BigInteger(multiplier), row->CoolTime - finals_.PLS_LeaderCooldown * row->CoolTime);
  }

  BigInteger Return_Companion_Attackspeed_Critical_CombatPower(eCompanionType type) const {
    const CompanionFinals& own = finals_.Companion(type);
    // Takes FinalDamage, not FinalAddDamage, so the hero's companion passive has no part in the
    // rating. The 0 means that no passing buff speeds up the companion.
    const BigInteger hit = ExpectedHit(own.FinalDamage, own.CriRate, own.CriPower, own.SuperCriRate, own.SuperCriPower);
    return Exactly(Exactly(hit, AttackSpeedOf(own, 0)), COMBAT_COMPANION_ATTACKPOWER_VALUE);
  }

  BigInteger Return_Companion_Skill_CombatPower(eCompanionType type, int level) const {
    using Row = cCompanionSkill;
    const eSkillNumberIDX skill =
        tables_.Companion_DataTable.CompanionBaseStat.FindOrDefault(&cCompanionBaseStat::CompanionType, type)
            .SkillNumberIDX;
    const cSkillBasePower* power = BasePower(skill, level);
    const Row* row = tables_.Skill_DataTable.CompanionSkill.Find(&Row::SkillNumberIDX, skill, &Row::SkillLevel, level);
    // Both rows are needed here: the power row for the damage and the skill row for the cooldown.
    if (!power || !row) return 0;
    const BigInteger damage = Multiply_Solution(finals_.Companion(type).FinalSkillDamage, power->SkillLvDmg);
    const float cooldown = row->CoolTime - row->CoolTime * finals_.PLS_CompanionCooldown;
    return Multiply_Solution(Divide_Solution(damage, cooldown), COMBAT_COMPANION_SKILL_POWER_VALUE);
  }

 private:
  const cSkillBasePower* BasePower(eSkillNumberIDX skill, int level) const {
    using Row = cSkillBasePower;
    return tables_.CombatPower_DataTable.SkillBasePower.Find(&Row::SkillNumberIDX, skill, &Row::SkillLevel, level);
  }

  BigInteger HitPower(eEffectType factor, float shown_weight) const {
    const BigInteger& damage = finals_.PLS_FinalDamage;
    // When shown, a stat of 0 leaves the damage whole and the weight still applies. In the
    // comparison a stat of 0 gives 0, and there is no weight.
    return shown_ ? Multiply_Solution(Multiply_Solution(damage, stats_[factor]), shown_weight)
                  : Exactly(damage, stats_[factor]);
  }

  float AttackSpeedIncrease() const {
    if (shown_) return finals_.SumOf(baseline_.LeaderMultiplier_AttackSpeed);
    // Summed in double and cut to float once at the end, where SumOf rounds at every step.
    double sum = 0;
    for (const eEffectType effect : baseline_.LeaderMultiplier_AttackSpeed) sum += finals_.Return_PLS_Attribute(effect);
    return static_cast<float>(sum);
  }

  BigInteger Return_Attackspeed_Critical_CombatPower() const {
    const BigInteger hit =
        ExpectedHit(finals_.PLS_FinalDamage, stats_[ET_CriticalChance], stats_[ET_CriticalDamageIncrease],
                    stats_[ET_SuperCriticalChance], stats_[ET_SuperCriticalDamageIncrease]);
    return Exactly(Exactly(hit, AttackSpeedOf(finals_, AttackSpeedIncrease())), COMBAT_ATTACKPOWER_VALUE);
  }

  const DataTables& tables_;
  const Baseline& baseline_;
  const Finals& finals_;
  const StatusData_Class& stats_;
  bool shown_;
};

}  // namespace

BigInteger CombatPower(const Situation& situation, const Baseline& baseline, const Finals& finals, Rating rating) {
  const Rater rater(situation.tables, baseline, finals, rating);
  BigInteger power = rater.HeroPower();
  for (const auto& skill : situation.Skills()) {
    // The skill weight is applied out here, while the companions' weights are already inside the
    // Rater's results.
    power += Multiply_Solution(rater.Return_Skill_CombatPower(skill->SkillIdx, skill->Grade), COMBAT_SKILL_POWER_VALUE);
  }
  for (const auto& companion : situation.Companions()) {
    power += rater.Return_Companion_Attackspeed_Critical_CombatPower(companion->Type);
    power += rater.Return_Companion_Skill_CombatPower(companion->Type, companion->SkillLv);
  }
  return power;
}

Finals HeroFinals(const Situation& situation, const Baseline& baseline, const SourceBlocks& blocks) {
  const FinalsRules rules{FinalsRules::Product::Double, FinalsRules::Cooldown::Summed, HeroReadableStats()};
  Finals finals = DeriveFinals(baseline, SumSources(baseline, blocks), rules);
  // Must follow DeriveFinals, which sets the companion attack speed read here. `multipliers`
  // refers to the same finals that the loop writes to; that works because the loop changes only
  // the companions, never the summed stats.
  const CompanionRules companions{
      .attack_speed_bonus = finals.PLS_CompanionAttackspeed,
      .attack_factor = finals.PLS_StatusData[ET_CompanionAttackPowerIncrease],
      .passive_attack_factor = CompanionAttackBonus(situation.tables, situation.account.sSkillData),
      .multipliers = finals};
  for (const cCompanionBaseStat& row : situation.tables.Companion_DataTable.CompanionBaseStat) {
    SetCompanionStat(finals, baseline, row.CompanionType, companions);
  }
  return finals;
}

BigInteger CombatPowerOf(const Situation& situation) {
  const Baseline baseline(situation.tables);
  const SourceRules rules;
  // The source blocks are a temporary, which lives long enough because HeroFinals returns its
  // result by value.
  const Finals finals = HeroFinals(situation, baseline, SourceBuilder(situation, rules).BuildAll());
  return CombatPower(situation, baseline, finals, Rating::Shown);
}

}  // namespace stats
