#pragma once

#include "protocol/messages/records/items.h"
#include "stats/core/finals.h"

namespace stats {

enum class Form { Normal, VurAvuri };
enum class Critical { None, Critical, Super };

// What a fighter asks of its side, be that the player's hero or an opponent. Every answer follows from the finals;
// a factor of 0 means that there is none, never that a hit deals nothing.
class FighterStats : public Finals {
 public:
  virtual ~FighterStats() = default;

  // The damage of the hero's hits.
  BigInteger Return_NormalAttackDamage(Form form = Form::Normal, Critical critical = Critical::None) const;
  BigInteger Return_Assault_Damage(Form form = Form::Normal, Critical critical = Critical::None) const;
  BigInteger Return_SkillDamage(float Skill_Percentage, Form form = Form::Normal,
                                Critical critical = Critical::None) const;
  // For display: without the normal-attack factor and the critical buff.
  BigInteger Return_Critical() const;
  BigInteger Return_Super_Critical() const;

  // The damage of a companion's hits; `addStat` while the hero's companion passive applies to it.
  BigInteger Return_Companion_AttackPower(eCompanionType type, bool addStat, Critical critical = Critical::None) const;
  BigInteger Return_Companion_SkillDamage(eCompanionType type, float SkillDmg, bool addStat,
                                          Critical critical = Critical::None) const;
  float Return_Companion_CriticalRate(eCompanionType type) const { return Companion(type).CriRate; }
  float Return_Companion_Super_CriticalRate(eCompanionType type) const { return Companion(type).SuperCriRate; }

  // `buff_Num` is an increase on top of the stat's own.
  virtual float Return_MoveSpeed(float buff_Num) const;
  float Return_AttackSpeed(float buff_Num) const;
  float Return_Companion_AttackSpeed(eCompanionType type, float buff_Num) const {
    return AttackSpeedOf(Companion(type), buff_Num);
  }
  float Return_Skill_Cooldown(float Skill_CoolTime) const {
    return Skill_CoolTime / (static_cast<float>(PLS_LeaderCooldown) + 1);
  }
  float Return_Companion_SkillCooldown(float cooldown) const { return cooldown / (PLS_CompanionCooldown + 1); }

  // In the arena, the player's hit points must be asked first: that chooses the correction for all four.
  virtual BigInteger Return_Final_HP() = 0;
  virtual BigInteger Return_Final_DEF() const = 0;

  virtual eVurAvuriEffectType Return_VurAvuriEffect() const = 0;
  float Return_VurAvuriDuration() const { return PLS_StatusData[eEffectType::ET_VurAvuriDuration]; }
  float Return_VovRecovery() const { return PLS_StatusData[eEffectType::ET_VurAvuriHpRecovery]; }
  virtual Records<SkillData> ReturnPassiveSkills() const = 0;

  // Kept by the battle: a companion's buff that raises the side's critical factor while it lasts.
  float Edward_Critical_Buff = 0;
  bool CriticalBuff = false;

 protected:
  virtual bool DashIsNormalAttack(Form form) const = 0;
  void SetFinals(Finals finals) { static_cast<Finals&>(*this) = std::move(finals); }

  Baseline baseline_;

 private:
  const BigInteger& DamageIn(Form form) const { return form == Form::Normal ? PLS_FinalDamage : PLS_VurAvuriDamage; }
  BigInteger WithCritical(BigInteger hit, Critical critical, float factor, float super_factor) const;
  BigInteger WithHeroCritical(BigInteger hit, Critical critical) const;
};

}  // namespace stats
