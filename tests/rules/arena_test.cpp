#include "rules/arena.h"

#include "rules/amounts.h"
#include "rules/request.h"
#include "small_world.h"

namespace rules {
namespace {

using enum eItemType;
using enum eArenaTierType;

class ArenaRewards : public RulesTest {
 protected:
  ArenaRewards() {
    tables.Arena_DataTable.Tier.Assign({{ATT_Tier1, 0, 99}, {ATT_Tier2, 100, 199}, {ATT_Tier3, 200, 299}});
    tables.Arena_DataTable.BattlePointReward.Assign({{.IDX = 7, .BattlePoint = 100, .FixRewardIDX = 1}});
    tables.Arena_DataTable.TierReward.Assign({{.ArenaTierType = ATT_Tier2, .FixRewardIDX = 2}});
  }

  ErrorCode ClaimPoints(int idx) {
    Paid paid;
    return ClaimArenaBattlePointReward(tables, account, {battle_point, claimed}, idx, paid);
  }

  int battle_point = 0;
  Records<ArenaBattlePointRewardData> claimed;
};

TEST_F(ArenaRewards, ATotalBelongsToTheRowWhoseEndsHoldItAndBeyondAllToTheLast) {
  const std::pair<int, eArenaTierType> cases[] = {{0, ATT_Tier1},   {99, ATT_Tier1},  {100, ATT_Tier2},
                                                  {199, ATT_Tier2}, {299, ATT_Tier3}, {5'000, ATT_Tier3}};
  for (const auto& [points, tier] : cases) EXPECT_EQ(ArenaTierOf(tables, points), tier) << points;
}

TEST_F(ArenaRewards, APointRewardIsPaidOnceTheThresholdIsReachedAndOnlyOnce) {
  battle_point = 99;
  EXPECT_EQ(ClaimPoints(7), ErrorCode::InvalidRequest);
  EXPECT_EQ(ItemAmount(account, IT_Gold), 0);
  battle_point = 100;
  EXPECT_EQ(ClaimPoints(8), ErrorCode::InvalidRequest);
  EXPECT_EQ(ClaimPoints(7), ErrorCode::Success);
  EXPECT_EQ(ItemAmount(account, IT_Gold), 10);
  EXPECT_EQ(ClaimPoints(7), ErrorCode::InvalidRequest);
  EXPECT_EQ(ItemAmount(account, IT_Gold), 10);
}

TEST_F(ArenaRewards, TheLastSeasonsTierRewardIsPaidOnceAndOnlyAfterFighting) {
  bool received = false;
  Paid paid;
  EXPECT_EQ(ClaimPrevArenaTierReward(tables, account, {0, ATT_Tier2, received}, paid), ErrorCode::InvalidRequest);
  EXPECT_EQ(ClaimPrevArenaTierReward(tables, account, {40, ATT_Tier3, received}, paid), ErrorCode::InvalidRequest);
  EXPECT_FALSE(received);
  EXPECT_EQ(ClaimPrevArenaTierReward(tables, account, {40, ATT_Tier2, received}, paid), ErrorCode::Success);
  EXPECT_TRUE(received);
  EXPECT_EQ(ItemAmount(account, IT_Dia), 3);
  EXPECT_EQ(ClaimPrevArenaTierReward(tables, account, {40, ATT_Tier2, received}, paid), ErrorCode::InvalidRequest);
  EXPECT_EQ(ItemAmount(account, IT_Dia), 3);
}

}  // namespace
}  // namespace rules
