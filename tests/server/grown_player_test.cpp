#include "server/accounts/grown_player.h"

#include <gtest/gtest.h>

#include "foundation/tables/data_tables.h"
#include "stats/core/combat_power.h"

namespace {

// The recommended values are half of what a stage is balanced for, and combat power alone can hide a lack of damage.
TEST(GrownPlayer, HasTheDamageAndHitPointsForTheNextStage) {
  const DataTables& tables = DataTables::BuiltIn();
  for (const int stage : {150, 750}) {
    rules::Account player = server::GrownPlayer(tables, stage);
    server::TrainForNextStages(tables, player);
    const stats::Situation situation{tables, player};
    const stats::SourceRules rules;
    const stats::Finals finals =
        stats::HeroFinals(situation, stats::Baseline(tables), stats::SourceBuilder(situation, rules).BuildAll());
    const cMainStageRecommendedPower& next = tables.MainStage_DataTable.MainStageRecommendedPower[stage];
    EXPECT_GE(finals.PLS_FinalDamage, next.RecommendedFinalDamage_BigInteger() * 2) << stage;
    EXPECT_GE(finals.PLS_FinalHitPoint, next.RecommendedFinalHitPoint_BigInteger() * 2) << stage;
  }
}

}  // namespace
