/*
 * Takes companions through their life on an account: joining, levelling, rolling for grade and
 * skill, collecting the profile reward, and the stats they give. The fixture builds short tables
 * with round numbers and leaves the account just short of both joining conditions. Tests put a
 * companion in place with `Own`, set its currency with `Give`, send a request through
 * `rules::Apply` or `rules::Check`, and read the account back. The outcome of a roll is passed in
 * by the test, so no result depends on chance.
 */
#include "rules/companions.h"

#include "rules/amounts.h"
#include "small_world.h"

namespace {

using enum eCompanionType;
using enum eItemType;
using testing::ElementsAre;

class Companions : public RulesTest {
 protected:
  Companions() {
    // Three grades of 10, 20 and 30 levels; options open from grade 8 in the real tables, here from grade 2.
    tables.Companion_DataTable.CompanionPromotion.Assign({
        {.CompanionGrade = 1,
         .MaxLv = 10,
         .PromotionStone = IT_TierGrowthStone01,
         .Cost = 5,
         .PromotionProbability = 6'000'000},
        {.CompanionGrade = 2, .MaxLv = 20, .PromotionStone = IT_TierGrowthStone01, .Cost = 7, .OptionSlotCount = 1},
        {.CompanionGrade = 3, .MaxLv = 30, .OptionSlotCount = 2},
    });
    std::vector<cCompanionLvUp> costs;
    // The step from level n costs n + 1, so going from 7 to 10 costs 8 + 9 + 10 = 27.
    for (int level = 0; level < 25; ++level) costs.push_back({.Level = level, .Cost = level + 1});
    tables.Companion_DataTable.CompanionLvUp.Assign(costs);
    // The row for skill level 1 has no stone or cost, which makes it the end of the ladder: one
    // step exists, from 0 to 1.
    tables.Companion_DataTable.CompanionSkillLvUp.Assign({
        {.SkillLevel = 0, .SkillGradeStone = IT_SkillGrowthstone01, .Cost = 3, .UpgradeProbability = 9'000'000},
        {.SkillLevel = 1},
    });
    tables.Companion_DataTable.CompanionAcquisitionConditions.Assign({
        {.CompanionType = CT_Andy, .CharacterLv = 5},
        {.CompanionType = CT_Maria, .CharacterLv = 1, .StageNumber = 30},
    });
    tables.Companion_DataTable.CompanionProfile.Assign({{.CompanionType = CT_Andy, .RewardIDX = 3}});
    // The fifth pair is large on purpose: were it paid, the diamonds would be 504 instead of 1 + 3
    // = 4.
    tables.Reward_DataTable.FixReward.Assign(
        {{.RewardIDX = 3, .RewardItem = {{{IT_Dia, 1}, {IT_Gold, 2}, {IT_Dia, 3}, {IT_Gold, 4}, {IT_Dia, 500}}}}});
    // Level 4 is one below what `CT_Andy` asks and stage 29 one below what `CT_Maria` asks, so
    // neither can join until a test raises them.
    account.sCharacterData->Level = 4;
    account.MainStageData->MaxClearId = 29;
  }

  // Initialised before the constructor's body fills the tables, so it depends on `Asking`
  // referring to `tables` and not copying them.
  const rules::Asking asking{.tables = tables, .now = now};
  // Returns the account's own record, so a test can change it between requests and see what a
  // request did to it. The joining conditions are bypassed.
  CompanionData& Own(eCompanionType type, int level = 0, int grade = 1) {
    return *Add(account.sCompanionData, {.Type = type, .Level = level, .Grade = grade});
  }
  // Sets the balance rather than adding to it, so earlier leftovers do not matter.
  void Give(eItemType item, int64_t amount) { account.Finance_Client[item] = amount; }
};

TEST_F(Companions, JoinOnceTheirLevelOrStageConditionIsMet) {
  EXPECT_EQ(rules::Apply(asking, account, ReqGetCompanion{CT_Andy}), ErrorCode::InvalidRequest);
  EXPECT_EQ(rules::Apply(asking, account, ReqGetCompanion{CT_Maria}), ErrorCode::InvalidRequest);
  account.sCharacterData->Level = 5;
  account.MainStageData->MaxClearId = 30;
  EXPECT_EQ(rules::Apply(asking, account, ReqGetCompanion{CT_Andy}), ErrorCode::Success);
  EXPECT_EQ(rules::Apply(asking, account, ReqGetCompanion{CT_Maria}), ErrorCode::Success);
  const CompanionData& andy = *account.FindCompanion(CT_Andy);
  // A new companion starts at level 0 but grade 1, since the grade table has no row 0.
  EXPECT_EQ(std::tie(andy.Level, andy.Grade, andy.SkillLv), std::tuple(0, 1, 0));
  EXPECT_TRUE(andy.OptionEffect.empty());

  // Neither twice, nor one without a condition.
  EXPECT_EQ(rules::Apply(asking, account, ReqGetCompanion{CT_Andy}), ErrorCode::InvalidRequest);
  EXPECT_EQ(rules::Apply(asking, account, ReqGetCompanion{CT_Wade}), ErrorCode::InvalidRequest);
  EXPECT_EQ(rules::Apply(asking, account, ReqGetCompanion{CT_None}), ErrorCode::InvalidRequest);
  EXPECT_EQ(account.sCompanionData.size(), 2u);
}

TEST_F(Companions, LevelsCostTheirStepsAndStopAtTheGradesCap) {
  CompanionData& andy = Own(CT_Andy, 7);
  // Exactly the price of three levels. Four would end at 11, past the first grade's cap of 10, and
  // is refused for that before anything is spent.
  Give(IT_Growthstone, 8 + 9 + 10);
  EXPECT_EQ(rules::Apply(asking, account, ReqCompanionLvUp{CT_Andy, 4}), ErrorCode::InvalidRequest);  // past 10
  for (const int count : {0, -1}) {
    EXPECT_EQ(rules::Apply(asking, account, ReqCompanionLvUp{CT_Andy, count}), ErrorCode::InvalidRequest);
  }
  EXPECT_EQ(rules::Apply(asking, account, ReqCompanionLvUp{CT_Andy, 3}), ErrorCode::Success);
  EXPECT_EQ(andy.Level, 10);
  EXPECT_EQ(rules::Currency(account, IT_Growthstone), 0);

  // The second grade lifts the cap to 20, so the price is what stops this step: it costs 11 and 10
  // are there.
  andy.Grade = 2;
  Give(IT_Growthstone, 10);
  EXPECT_EQ(rules::Apply(asking, account, ReqCompanionLvUp{CT_Andy, 1}), ErrorCode::NotEnoughResource);
  EXPECT_EQ(andy.Level, 10);
  EXPECT_EQ(rules::Currency(account, IT_Growthstone), 10);
}

TEST_F(Companions, ARollPaysItsFeeEitherWayAndAFailureRaisesTheNextChance) {
  CompanionData& andy = Own(CT_Andy, 9);
  Give(IT_TierGrowthStone01, 20);
  const ReqCompanionGradeUp grade_up{CT_Andy};
  EXPECT_EQ(rules::Check(asking, account, grade_up), ErrorCode::InvalidRequest) << "below the level cap";
  andy.Level = 10;
  // A failed roll is still a successful request: the fee of 5 is taken, the grade stays, and the
  // correction grows by 500,000.
  ASSERT_EQ(rules::Apply(asking, account, grade_up, {.IsPromoted = false}), ErrorCode::Success);
  EXPECT_EQ(std::tie(andy.Grade, andy.GradeCorrection), std::tuple(1, 500'000));
  EXPECT_EQ(rules::Currency(account, IT_TierGrowthStone01), 15);
  const auto terms = rules::RollTermsOf(tables, andy, rules::CompanionRoll::Grade);
  // The chance is now 6,000,000 + 500,000, and a roll must be strictly below it: 6,499,999 wins
  // and 6,500,000 does not.
  EXPECT_FALSE(rules::RollSucceeds(*terms, 6'500'000));
  EXPECT_TRUE(rules::RollSucceeds(*terms, 6'499'999));

  ASSERT_EQ(rules::Apply(asking, account, grade_up, {.IsPromoted = true}), ErrorCode::Success);
  // Success clears the correction, so the next grade starts from its own chance. The second fee
  // leaves 20 - 5 - 5 = 10.
  EXPECT_EQ(std::tie(andy.Grade, andy.GradeCorrection), std::tuple(2, 0));
  EXPECT_EQ(rules::Currency(account, IT_TierGrowthStone01), 10);

  // The skill rolls alike, at any level, up to its last step.
  Give(IT_SkillGrowthstone01, 3);
  const ReqCompanionSkillLvUp skill_up{CT_Andy};
  ASSERT_EQ(rules::Apply(asking, account, skill_up, {.IsPromoted = true}), ErrorCode::Success);
  EXPECT_EQ(andy.SkillLv, 1);
  EXPECT_EQ(rules::Check(asking, account, skill_up), ErrorCode::InvalidRequest);
  // Putting the skill back makes the step available again, but the three stones went on the first
  // roll, so now the price fails.
  andy.SkillLv = 0;
  EXPECT_EQ(rules::Check(asking, account, skill_up), ErrorCode::NotEnoughResource);
}

TEST_F(Companions, TheLastGradeHasNoStep) {
  // The companion is at the last cap with stones to spare, which leaves the missing step as the
  // reason for the refusal.
  CompanionData& andy = Own(CT_Andy, 30, 3);
  Give(IT_TierGrowthStone01, 100);
  EXPECT_FALSE(rules::RollTermsOf(tables, andy, rules::CompanionRoll::Grade));
  EXPECT_EQ(rules::Check(asking, account, ReqCompanionGradeUp{CT_Andy}), ErrorCode::InvalidRequest);
}

TEST_F(Companions, TheProfilePaysItsFirstFourPairsOnce) {
  // Nobody owns the companion yet. The temporary `Paid` lives until the call has returned, which
  // is long enough here.
  EXPECT_NE(rules::Apply(asking, account, ReqGetCompanionProfileReward{CT_Andy}, *std::make_unique<rules::Paid>()),
            ErrorCode::Success);
  Own(CT_Andy);
  rules::Paid paid;
  ASSERT_EQ(rules::Apply(asking, account, ReqGetCompanionProfileReward{CT_Andy}, paid), ErrorCode::Success);
  EXPECT_EQ(rules::Currency(account, IT_Dia), 4);
  EXPECT_EQ(rules::Currency(account, IT_Gold), 6);
  EXPECT_TRUE(account.FindCompanion(CT_Andy)->IsGetReward);
  EXPECT_EQ(rules::Apply(asking, account, ReqGetCompanionProfileReward{CT_Andy}, paid), ErrorCode::InvalidRequest);
  EXPECT_EQ(rules::Currency(account, IT_Dia), 4);
}

TEST_F(Companions, ChancesNameWhatCanBeDoneNow) {
  account.sCharacterData->Level = 5;
  EXPECT_TRUE(rules::ChancesOf(tables, account, CT_Andy).acquire);
  // The stage is still 29, so nothing at all is possible for `CT_Maria`.
  EXPECT_FALSE(rules::ChancesOf(tables, account, CT_Maria).any());

  CompanionData& andy = Own(CT_Andy, 9);
  // Ten pays the step from level 9, and the five stones below pay the grade-up, so only the level
  // can hold the grade back.
  Give(IT_Growthstone, 10);
  Give(IT_TierGrowthStone01, 5);
  EXPECT_TRUE(rules::ChancesOf(tables, account, CT_Andy).level);
  EXPECT_FALSE(rules::ChancesOf(tables, account, CT_Andy).grade);
  // A level of the press under way brings the grade-up.
  const auto pending = rules::ChancesOf(tables, account, CT_Andy, 1);
  EXPECT_TRUE(pending.grade);
  EXPECT_FALSE(pending.level);
  // No option below grade 8, even with an open slot in the table.
  andy.Grade = 2;
  EXPECT_FALSE(rules::ChancesOf(tables, account, CT_Andy).option);
  // Slots are listed by the grade that opens them: the first at grade 2, the second at grade 3.
  EXPECT_THAT(rules::OptionSlotGrades(tables), ElementsAre(2, 3));
}

// The level tab adds the level's row to the companion's base values, and owned effects count from their first
// level with a value.
TEST_F(Companions, StatsAddTheLevelsRowToTheBase) {
  cBaseStateType base;
  // The base values are indexed by the companion's type less one.
  base.BST_Companion[static_cast<size_t>(CT_Maria) - 1] = {.AttackPower = 12, .CriticalChance = 0.25f};
  tables.BaseStatType_DataTable.BaseStateType.Assign({base});
  tables.Companion_DataTable.CompanionBaseStat.Assign(
      {{.CompanionType = CT_Maria, .PossessionEffect = {{{eEffectType::ET_AttackPowerAmplifyx11, 0.5f}}}}});
  std::vector<CompanionLevelRow> levels;
  for (int level = 0; level <= 30; ++level) {
    CompanionLevelRow row{.Lv = static_cast<float>(level)};
    // The first stat grows by 0.9 a level, while the second owned effect stays at zero until level
    // 20. Stats left unset add nothing to the base.
    row.Stat[0].Value = 0.9f * static_cast<float>(level);
    row.OwnedEffect[1].Value = level >= 20 ? 0.1f : 0;
    levels.push_back(row);
  }
  tables.CompanionStatus_DataTable.Maria.Assign(levels);

  EXPECT_FLOAT_EQ(rules::CompanionAttribute(tables, CT_Maria, 0, 0), 12) << "not owned: the base alone";
  // 12 from the base plus 0.9 from the row of level 1.
  EXPECT_FLOAT_EQ(rules::CompanionAttribute(tables, CT_Maria, 1, 0), 12.9f);
  // The level rows leave this stat at zero, so level 4 still shows the base's 0.25.
  EXPECT_FLOAT_EQ(rules::CompanionAttribute(tables, CT_Maria, 4, 2), 0.25f);
  // Indices from 6 on are owned effects, and the first of them takes its 0.5 from
  // `PossessionEffect`.
  EXPECT_FLOAT_EQ(rules::CompanionAttribute(tables, CT_Maria, 0, 6), 0.5f);
  EXPECT_FLOAT_EQ(rules::CompanionAttribute(tables, CT_Maria, 5, 9), 0) << "no such stat";
  // Index 7 is the second owned effect, whose first value above zero is in the row of level 20.
  EXPECT_EQ(rules::OwnedEffectLevel(tables, CT_Maria, 7), 20);
  EXPECT_EQ(rules::OwnedEffectLevel(tables, CT_Maria, 8), std::nullopt) << "no level gives the third";
  EXPECT_FALSE(rules::HasCompanionLevel(tables, CT_Maria, 31));
}

}  // namespace
