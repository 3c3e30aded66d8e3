/*
 * Turns a fighter's finals into the numbers that a battle asks for: hit damage, move speed and
 * attack speed. A hit starts from one of the final damages, takes its own factors through
 * Multiply_Solution and ends in WithCritical, which the hero's hits reach through WithHeroCritical
 * and the companions' hits directly. The methods are const: they read the finals and the battle's
 * critical buff but change neither.
 */
#include "stats/fighter_stats.h"

#include "foundation/tables/game_const.h"
#include "stats/core/fixed_point.h"

namespace stats {

using enum eEffectType;

// A super critical takes both factors: with 2 and 3, a hit of 100 becomes 200 and then 600. The
// buff is added to the first factor only, so a buff of 0.5 makes that 250 and then 750. Companions
// come through here too, so the buff raises their criticals as well.
BigInteger FighterStats::WithCritical(BigInteger hit, Critical critical, float factor, float super_factor) const {
  if (critical != Critical::None) hit = Multiply_Solution(hit, CriticalBuff ? factor + Edward_Critical_Buff : factor);
  if (critical == Critical::Super) hit = Multiply_Solution(hit, super_factor);
  return hit;
}

BigInteger FighterStats::WithHeroCritical(BigInteger hit, Critical critical) const {
  return WithCritical(std::move(hit), critical, PLS_StatusData[ET_CriticalDamageIncrease],
                      PLS_StatusData[ET_SuperCriticalDamageIncrease]);
}

BigInteger FighterStats::Return_NormalAttackDamage(Form form, Critical critical) const {
  return WithHeroCritical(Multiply_Solution(DamageIn(form), PLS_StatusData[ET_NormalAttackDamage]), critical);
}

// The derived class decides through DashIsNormalAttack whether a dash in this form also takes the
// normal-attack factor. The player's hero says yes for the normal form only.
BigInteger FighterStats::Return_Assault_Damage(Form form, Critical critical) const {
  BigInteger hit = Multiply_Solution(DamageIn(form), PLS_StatusData[ET_AssaultDamage]);
  if (DashIsNormalAttack(form)) hit = Multiply_Solution(hit, PLS_StatusData[ET_NormalAttackDamage]);
  return WithHeroCritical(std::move(hit), critical);
}

BigInteger FighterStats::Return_SkillDamage(float Skill_Percentage, Form form, Critical critical) const {
  return WithHeroCritical(
      Multiply_Solution(Chain(DamageIn(form), baseline_.LeaderMultiplier_SkillAttack), Skill_Percentage), critical);
}

BigInteger FighterStats::Return_Critical() const {
  return Multiply_Solution(PLS_FinalDamage, PLS_StatusData[ET_CriticalDamageIncrease]);
}

BigInteger FighterStats::Return_Super_Critical() const {
  return Multiply_Solution(Return_Critical(), PLS_StatusData[ET_SuperCriticalDamageIncrease]);
}

// The flag only chooses between two finals worked out beforehand. No passive bonus is multiplied
// in here, so a caller must not add one again.
BigInteger FighterStats::Return_Companion_AttackPower(eCompanionType type, bool addStat, Critical critical) const {
  const CompanionFinals& own = Companion(type);
  return WithCritical(addStat ? own.FinalAddDamage : own.FinalDamage, critical, own.CriPower, own.SuperCriPower);
}

BigInteger FighterStats::Return_Companion_SkillDamage(eCompanionType type, float SkillDmg, bool addStat,
                                                      Critical critical) const {
  const CompanionFinals& own = Companion(type);
  return WithCritical(Multiply_Solution(addStat ? own.FinalSkillAddDamage : own.FinalSkillDamage, SkillDmg), critical,
                      own.CriPower, own.SuperCriPower);
}

// The buff joins the stat's own increase before the curve is applied, so the curve sees their sum;
// scaling the result by the buff instead would bypass it.
float FighterStats::Return_MoveSpeed(float buff_Num) const {
  return SpeedCurve(PLS_StatusData[ET_MoveSpeed], PLS_StatusData[ET_MoveSpeedIncrease] + buff_Num,
                    GameConst::MOVE_SPEED_MAX_PER, GameConst::MOVE_SPEED_CORRECTION_VALUE);
}

// The hero's leader multipliers are added to the buff here, whereas a companion's attack speed
// takes the buff alone.
float FighterStats::Return_AttackSpeed(float buff_Num) const {
  return AttackSpeedOf(*this, SumOf(baseline_.LeaderMultiplier_AttackSpeed) + buff_Num);
}

}  // namespace stats
