/*
 * Checks how stats::Baseline sorts the rows of the effect type table into its multiplier lists for
 * the hero and the companions. Each test builds a baseline from a few rows through one helper and
 * reads the lists back. The first test feeds one row at a time and looks at every list it knows,
 * so a row in a wrong list fails as well as a missing one. The second feeds several rows to show
 * order and repeats.
 */
#include <gmock/gmock.h>

#include "foundation/tables/data_tables.h"
#include "stats/core/baseline.h"

namespace {

using enum eEffectType;
using enum eEffectApplyTarget;
using List = stats::Baseline::EffectList;
using testing::ElementsAre;
using testing::IsEmpty;

// The tables hold one default base state row and the given effect rows, so the given rows alone
// tell one baseline from another. The tables are gone once this returns, so the baseline has to
// own its lists.
stats::Baseline BaselineOf(std::initializer_list<cEffectType> rows) {
  DataTables tables;
  tables.BaseStatType_DataTable.BaseStateType.Assign({cBaseStateType{}});
  tables.BaseStatType_DataTable.EffectType.Assign(rows);
  return stats::Baseline(tables);
}

// Which lists a row joins is decided by its effect type and its target together; a row that no list takes is dropped.
TEST(MultiplierLists, EachRowJoinsTheListsOfItsTypeAndTarget) {
  // The member pointers name the list expected on each side; nullptr means that the row joins none
  // there.
  struct Case {
    eEffectType effect;
    eEffectApplyTarget target;
    List stats::Baseline::*leader;
    List stats::Baseline::*companion;
  };
  using B = stats::Baseline;
  const Case cases[] = {
      {ET_SkillAttackPowerIncrease, EAT_Leader, &B::LeaderMultiplier_SkillAttack, nullptr},
      {ET_FinalSkillDamageIncrease, EAT_LeaderCompanion, &B::LeaderMultiplier_SkillAttack,
       &B::CompanionMultiplier_SkillAttack},
      {ET_SkillCooltimeDecrease, EAT_Companion, nullptr, &B::CompanionMultiplier_Cooldown},
      {ET_AttackSpeedIncrease, EAT_LeaderCompanion, &B::LeaderMultiplier_AttackSpeed,
       &B::CompanionMultiplier_AttackSpeed},
      {ET_AttackPowerAmplifyx17, EAT_Companion, nullptr, &B::CompanionMultiplier_Attack},
      {ET_AttackPowerAmplifyx1, EAT_LeaderCompanion, &B::LeaderMultiplier_Attack, &B::CompanionMultiplier_Attack},
      // The companions have no hit points or defence to multiply.
      {ET_HitPointAmplifyx3, EAT_LeaderCompanion, &B::LeaderMultiplier_HP, nullptr},
      {ET_HitPointAmplifyx3, EAT_Companion, nullptr, nullptr},
      {ET_DefenseAmplifyx17, EAT_Leader, &B::LeaderMultiplier_Def, nullptr},
      // A companions' stat reaches the hero only as a stat of both.
      {ET_CompanionAttackSppedIncrease, EAT_LeaderCompanion, nullptr, &B::CompanionMultiplier_AttackSpeed},
      {ET_CompanionAttackSppedIncrease, EAT_Leader, nullptr, nullptr},
      {ET_LeaderCompanionAttackSppedIncrease, EAT_LeaderCompanion, &B::LeaderMultiplier_AttackSpeed,
       &B::CompanionMultiplier_AttackSpeed},
      {ET_CompanionFinalSkillDamageIncrease, EAT_Companion, nullptr, &B::CompanionMultiplier_SkillAttack},
      {ET_CompanionSkillCooltimeDecrease, EAT_LeaderCompanion, &B::LeaderMultiplier_Cooldown,
       &B::CompanionMultiplier_Cooldown},
      {ET_LeaderCompanionAttackPowerIncrease, EAT_Leader, nullptr, nullptr},
      {ET_LeaderCompanionAttackPowerIncrease, EAT_Companion, nullptr, &B::CompanionMultiplier_Attack},
      // Flat stats add up and never multiply, and only the three targets of the hero and the companions count.
      {ET_AttackPower, EAT_Leader, nullptr, nullptr},
      {ET_Andy_AttackPower, EAT_LeaderCompanion, nullptr, nullptr},
      {ET_AttackPowerAmplifyx2, EAT_Player, nullptr, nullptr},
      {ET_SkillAttackPowerIncrease, EAT_LightingSpear, nullptr, nullptr},
  };
  // Only lists named here are checked. A list added to the baseline needs an entry, or a row that
  // strays into it goes unnoticed.
  const List B::*const all[] = {
      &B::LeaderMultiplier_Attack,     &B::LeaderMultiplier_AttackSpeed,    &B::LeaderMultiplier_Def,
      &B::LeaderMultiplier_HP,         &B::LeaderMultiplier_SkillAttack,    &B::LeaderMultiplier_Cooldown,
      &B::CompanionMultiplier_Attack,  &B::CompanionMultiplier_AttackSpeed, &B::CompanionMultiplier_SkillAttack,
      &B::CompanionMultiplier_Cooldown};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ToInt(c.effect) << " for target " << ToInt(c.target));
    const stats::Baseline baseline = BaselineOf({{c.effect, c.target}});
    for (const List B::*list : all) {
      // A null expectation equals no entry of the array, so a case with two nulls demands that all
      // ten lists stay empty.
      const bool joins = list == c.leader || list == c.companion;
      // The whole list is compared, so a row that joined the same list twice would fail too.
      EXPECT_EQ(baseline.*list, joins ? List{c.effect} : List{});
    }
  }
}

// The first and third rows are the same and both stay in the hero's list, with the shared row
// between them. The companions' list takes only that middle row.
TEST(MultiplierLists, KeepTableOrderAndCountARepeatedRowTwice) {
  const stats::Baseline baseline = BaselineOf({{ET_AttackPowerAmplifyx2, EAT_Leader},
                                               {ET_LeaderCompanionAttackPowerIncrease, EAT_LeaderCompanion},
                                               {ET_AttackPowerAmplifyx2, EAT_Leader}});
  EXPECT_THAT(baseline.LeaderMultiplier_Attack,
              ElementsAre(ET_AttackPowerAmplifyx2, ET_LeaderCompanionAttackPowerIncrease, ET_AttackPowerAmplifyx2));
  EXPECT_THAT(baseline.CompanionMultiplier_Attack, ElementsAre(ET_LeaderCompanionAttackPowerIncrease));
  EXPECT_THAT(BaselineOf({}).LeaderMultiplier_Attack, IsEmpty());
}

}  // namespace
