#pragma once

#include <memory>
#include <vector>

#include "stats/core/stat_block.h"

struct DataTables;

namespace stats {

// What every fighter's stats start from: the base values, and which effect types act on a whole value and on whose.
// A type that is listed twice acts twice.
struct Baseline {
  using EffectList = std::vector<eEffectType>;

  Baseline() = default;
  explicit Baseline(const DataTables& tables);

  StatusData_Class BaseState;

  EffectList LeaderMultiplier_Attack;
  EffectList LeaderMultiplier_AttackSpeed;
  EffectList LeaderMultiplier_Def;
  EffectList LeaderMultiplier_HP;
  EffectList LeaderMultiplier_SkillAttack;
  EffectList LeaderMultiplier_Cooldown;
  EffectList CompanionMultiplier_Attack;
  EffectList CompanionMultiplier_AttackSpeed;
  EffectList CompanionMultiplier_SkillAttack;
  EffectList CompanionMultiplier_Cooldown;

 private:
  void Set_Attribute_Multiplier(const DataTables& tables);
};

}  // namespace stats
