/*
 * Checks the arena rules against small tables: which tier a point total falls in, the two kinds of
 * reward claim, what a result pays and what starting a battle takes. The fixture fills the tier
 * and reward tables, and tests that need points per difficulty add them. Claims get their progress
 * through references, so a successful claim leaves its mark for the next call to see. Refused
 * requests are followed by checks that balances or tickets did not move.
 */
#include "rules/arena.h"

#include "foundation/tables/game_const.h"
#include "rules/amounts.h"
#include "rules/quest_counting.h"
#include "rules/record_search.h"
#include "rules/request.h"
#include "small_world.h"

namespace rules {
namespace {

using enum eItemType;
using enum eArenaTierType;

class ArenaRewards : public RulesTest {
 protected:
  ArenaRewards() {
    // Each row holds both of its ends, and the rows leave no gap: 99 is the first tier and 100 the
    // second.
    tables.Arena_DataTable.Tier.Assign({{ATT_Tier1, 0, 99}, {ATT_Tier2, 100, 199}, {ATT_Tier3, 200, 299}});
    // The tests rely on fixed reward 1 paying ten `IT_Gold` and reward 2 three `IT_Dia`.
    tables.Arena_DataTable.BattlePointReward.Assign({{.IDX = 7, .BattlePoint = 100, .FixRewardIDX = 1}});
    tables.Arena_DataTable.TierReward.Assign({{.ArenaTierType = ATT_Tier2, .FixRewardIDX = 2}});
  }

  // The fixture keeps `battle_point` and `claimed` between calls, which is what makes a second
  // claim of the same row fail. `Paid` starts fresh each time.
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
  // The threshold itself is enough. Row 8 does not exist, so asking for it fails even with the
  // points in hand.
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
  // Zero points mean no fighting in that season. The next call has points but a tier without a
  // reward row, and neither may set `received`.
  EXPECT_EQ(ClaimPrevArenaTierReward(tables, account, {0, ATT_Tier2, received}, paid), ErrorCode::InvalidRequest);
  EXPECT_EQ(ClaimPrevArenaTierReward(tables, account, {40, ATT_Tier3, received}, paid), ErrorCode::InvalidRequest);
  EXPECT_FALSE(received);
  EXPECT_EQ(ClaimPrevArenaTierReward(tables, account, {40, ATT_Tier2, received}, paid), ErrorCode::Success);
  EXPECT_TRUE(received);
  EXPECT_EQ(ItemAmount(account, IT_Dia), 3);
  EXPECT_EQ(ClaimPrevArenaTierReward(tables, account, {40, ATT_Tier2, received}, paid), ErrorCode::InvalidRequest);
  EXPECT_EQ(ItemAmount(account, IT_Dia), 3);
}

// A defeat pays the points for taking part and a win those of the win on top, on both totals; the best total is kept.
TEST_F(ArenaRewards, AResultPaysItsPointsOnBothTotalsAndKeepsTheBest) {
  // Here a win is worth 20 and taking part 5, so a defeat pays 5 and a win 25.
  tables.Arena_DataTable.BattlePointGet.Assign({{eArenaDifficultyLevelType::ADLT_Hell, 20, 5, 0}});
  int season = 10;
  int accumulated = 90;
  EXPECT_EQ(ApplyArenaResult(tables, account, {season, accumulated}, eArenaDifficultyLevelType::ADLT_Hell, false), 5);
  EXPECT_EQ(ApplyArenaResult(tables, account, {season, accumulated}, eArenaDifficultyLevelType::ADLT_Hell, true), 25);
  // Both totals grow by 5 + 25: the season from 10 to 40, the accumulated one from 90 to 120,
  // which crosses into the second tier.
  EXPECT_EQ(season, 40);
  EXPECT_EQ(accumulated, 120);
  EXPECT_EQ(ArenaTierOf(tables, accumulated), ATT_Tier2);
  // The record follows the accumulated total, not the season's 40.
  EXPECT_EQ(RecordCount(account, eRecordDataType::RDT_Arena_MaxBattlePoint), 120);
  // A difficulty without a row pays nothing, even for a win, and leaves the total alone.
  EXPECT_EQ(ApplyArenaResult(tables, account, {season, accumulated}, eArenaDifficultyLevelType::ADLT_Normal, true), 0);
  EXPECT_EQ(accumulated, 120);
}

// A battle takes one ticket, of a difficulty that the arena has, once the arena is open.
TEST_F(ArenaRewards, ABattleStartTakesATicket) {
  tables.Arena_DataTable.BattlePointGet.Assign({{eArenaDifficultyLevelType::ADLT_Hard, 17, 3, 0}});
  const Asking asking{tables};
  // One stage short of the opening, with a ticket in hand, so the stage alone explains the
  // refusal.
  account.MainStageData->MaxClearId = GameConst::ARENA_MODE_OPEN_STAGE_NUMBER - 1;
  FindOrAddItem(account.CommonItemData, IT_ArenaEntryTicket)->Amount = 1;
  EXPECT_EQ(Apply(asking, account, ReqArenaBattleStart{eArenaDifficultyLevelType::ADLT_Hard}), ErrorCode::Restriction);
  EXPECT_EQ(ItemAmount(account, IT_ArenaEntryTicket), 1);
  account.MainStageData->MaxClearId = GameConst::ARENA_MODE_OPEN_STAGE_NUMBER;
  FindOrAddItem(account.CommonItemData, IT_ArenaEntryTicket)->Amount = 0;
  EXPECT_EQ(Apply(asking, account, ReqArenaBattleStart{eArenaDifficultyLevelType::ADLT_Hard}),
            ErrorCode::NotEnoughResource);
  FindOrAddItem(account.CommonItemData, IT_ArenaEntryTicket)->Amount = 1;
  // Only `ADLT_Hard` has a row in this test, so `ADLT_Hell` is refused although the stage and the
  // ticket would do.
  EXPECT_EQ(Apply(asking, account, ReqArenaBattleStart{eArenaDifficultyLevelType::ADLT_Hell}),
            ErrorCode::InvalidRequest);
  EXPECT_EQ(Apply(asking, account, ReqArenaBattleStart{eArenaDifficultyLevelType::ADLT_Hard}), ErrorCode::Success);
  EXPECT_EQ(ItemAmount(account, IT_ArenaEntryTicket), 0);
  // The three refused starts are not counted as plays.
  EXPECT_EQ(RecordCount(account, eRecordDataType::RDT_Arena_MaxPlayCount), 1);
}

}  // namespace
}  // namespace rules
