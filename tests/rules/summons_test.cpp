/*
 * Tests the summon rules against a small weapon table: what a summon costs and yields, how its
 * experience raises the level, and how level rewards are claimed. The fixture fills the tables,
 * and its helper takes a request through check, draw and apply as one step. The tests then read
 * the balance and the weapon's summon record, both kept in the shared account, so the steps within
 * a test build on each other.
 */
#include "rules/summons.h"

#include "rules/amounts.h"
#include "rules/collection.h"
#include "rules/rewards.h"
#include "small_world.h"

namespace {

using enum eItemType;
using enum eSummonSystemType;

// Two weapon levels of 10 and 20 experience, and a last one; each with a single and a tenfold summon.
class Summons : public RulesTest {
 protected:
  Summons() {
    for (const int level : {1, 2, 3}) {
      // The last level needs 0, which marks it as having no next one rather than as free to pass.
      AddRow(tables.Summon_DataTable.SummonLevel, {.SummonSystemType = SST_Weapon,
                                                   .SummonLevel = level,
                                                   .NeedExp = level < 3 ? 10 * level : 0,
                                                   .FixRewardIDX = 2});
      for (const int count : {1, 10}) {
        // The price stays 30 or 300 while the yield grows by one a level: 1 and 10 at level 1, 2
        // and 11 at level 2, 3 and 12 at level 3.
        AddRow(tables.Summon_DataTable.SummonBase, {.SummonSystemType = SST_Weapon,
                                                    .SummonLevel = level,
                                                    .ConsumItemType = IT_Dia,
                                                    .ItemAmount = 30 * count,
                                                    .SummonAmount = count + (level - 1)});
      }
      // One rarity leads to one group with one item, so the draw has a single outcome whatever the
      // seed.
      AddRow(tables.Summon_DataTable.SummonRarityRate,
             {.SummonSystemType = SST_Weapon, .SummonLevel = level, .SummonRarityRate = 1, .SummonGroupIDX = 11});
    }
    AddRow(tables.Summon_DataTable.SummonItemGet,
           {.SummonGroupIDX = 11, .ItemType = IT_Weapon_Normal_8, .GetRatio = 1});
  }

  // `count` is the number of items the summon yields at the current level, so it must follow the
  // level as it rises.
  ErrorCode Summon(int count) {
    const ReqSummonItem request{.SummonType = SST_Weapon, .Count = count};
    if (const ErrorCode verdict = rules::Check(asking(), account, request); verdict != ErrorCode::Success) {
      return verdict;
    }
    RspSummonItem reply;
    // Drawn before Apply, which may raise the level that the draw depends on.
    reply.Rewards = rules::DrawSummon(tables, account, SST_Weapon, count, random);
    rules::Paid paid;
    return rules::Apply(asking(), account, request, reply, paid);
  }
  rules::Asking asking() const { return {.tables = tables}; }
  const SummonSystemData& Record() { return *rules::SummonRecord(account, SST_Weapon); }

  Random random{7};
};

TEST_F(Summons, ALevelIsGainedAReplyAtMostAndTheSurplusStays) {
  rules::AddCurrency(account, IT_Dia, 10000);
  ASSERT_EQ(Summon(10), ErrorCode::Success);
  EXPECT_EQ(rules::Currency(account, IT_Dia), 9700);
  EXPECT_EQ(rules::ItemAmount(account, IT_Weapon_Normal_8), 10);
  // 10 gained against 10 needed: reaching the need exactly is enough, and nothing is left over.
  EXPECT_EQ(Record().Level, 2);
  EXPECT_EQ(Record().Exp, 0);

  // At level 2 the tenfold summon gives 11, and the single one 2: a count of the level before is refused.
  EXPECT_EQ(Summon(10), ErrorCode::InvalidRequest);
  ASSERT_EQ(Summon(11), ErrorCode::Success);
  ASSERT_EQ(Summon(11), ErrorCode::Success);
  EXPECT_EQ(Record().Level, 3);
  // 11 + 11 = 22 against the 20 that level 2 needs leaves 2.
  EXPECT_EQ(Record().Exp, 2);
  // The last level keeps counting.
  ASSERT_EQ(Summon(12), ErrorCode::Success);
  EXPECT_EQ(Record().Level, 3);
  EXPECT_EQ(Record().Exp, 14);
}

TEST_F(Summons, ARefusalChangesNothing) {
  rules::AddCurrency(account, IT_Dia, 29);
  EXPECT_EQ(Summon(1), ErrorCode::NotEnoughResource);
  const ReqSummonRelic relic{.SummonType = SST_Weapon, .Count = 1};
  // The relic request is refused for naming the weapon type, not for the price, though 29 is still
  // too little.
  EXPECT_EQ(rules::Check(asking(), account, relic), ErrorCode::InvalidRequest);
  // A reply that does not hold the count asked for is not taken.
  rules::AddCurrency(account, IT_Dia, 1);
  RspSummonItem short_reply;
  rules::Paid paid;
  // With 30 held the request is affordable, so the empty reply alone causes the refusal.
  EXPECT_EQ(rules::Apply(asking(), account, ReqSummonItem{SST_Weapon, 1}, short_reply, paid),
            ErrorCode::InvalidRequest);
  EXPECT_EQ(rules::Currency(account, IT_Dia), 30);
  EXPECT_EQ(Record().Exp, 0);
  // The price itself is enough.
  EXPECT_EQ(Summon(1), ErrorCode::Success);
  EXPECT_EQ(rules::Currency(account, IT_Dia), 0);
}

TEST_F(Summons, LevelRewardsArePaidOneLevelAClaim) {
  const auto record = rules::SummonRecord(account, SST_Weapon);
  // Set directly, which leaves two levels reached and not yet rewarded.
  record->Level = 3;
  rules::Paid paid;
  for (const int rewarded : {2, 3}) {
    RspGetSummonLvReward reply;
    reply.Rewards = rules::SummonLevelReward(tables, account, SST_Weapon);
    ASSERT_EQ(rules::Apply(asking(), account, ReqGetSummonLvReward{SST_Weapon}, reply, paid), ErrorCode::Success);
    EXPECT_EQ(record->LevelRewarded, rewarded);
  }
  EXPECT_TRUE(rules::IsEmpty(rules::SummonLevelReward(tables, account, SST_Weapon)));
  // An empty reply matches the empty reward here, yet a claim with nothing due is still refused.
  EXPECT_EQ(rules::Apply(asking(), account, ReqGetSummonLvReward{SST_Weapon}, RspGetSummonLvReward{}, paid),
            ErrorCode::InvalidRequest);
  // No diamonds were added in this test, so all 6 come from the two claims; the refused third
  // added none.
  EXPECT_EQ(rules::Currency(account, IT_Dia), 6);
}

}  // namespace
