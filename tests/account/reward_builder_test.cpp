/*
 * Checks how rewards are gathered from table rows, merged for display and paid into the account's
 * store. A RewardGetter collects entries and ApplyData pays them, while a summon level's reward is
 * requested through the hub and paid from a scripted reply. Binding the ShowReward opener lets a
 * test count popups separately from what was paid.
 */
#include "account/hooks.h"
#include "account/rewards/reward_getter.h"
#include "account/rewards/reward_order.h"
#include "openers/rewards.h"
#include "scripted_game.h"

namespace {

using enum eItemType;
using testing::ElementsAre;
using testing::FieldsAre;
using RewardBuilder = ScriptedGame;

struct Listener : Tracked, IEvent {
  void OnEvent() override { ++events; }
  int events = 0;
};

TEST_F(RewardBuilder, AMissingRowDoesNotPayTheLastRewardAgain) {
  int popups = 0;
  openers::Rewards.ShowReward.Bind(this, [&](const RewardData&) { ++popups; });
  RewardGetter builder;
  // One builder serves both rows on purpose: if row 1's entries outlived the failed lookup of 404,
  // gold would end at 20 instead of 10.
  for (const int row : {1, 404}) {
    builder.SetRewardData(row, true);
    builder.ApplyData(true);
  }
  EXPECT_EQ(store.Get_Currency(IT_Gold), 10);
  EXPECT_EQ(store.Get_CommonItemData(IT_VovMineSweepTicket), 1);
  EXPECT_EQ(popups, 1);
}

TEST_F(RewardBuilder, EntriesStayApartUntilTheyAreCombinedAndOrdered) {
  RewardGetter builder;
  builder.AddReward(std::vector<CommonItemData>{{IT_Weapon_Normal_7, 1}, {IT_None, 1}, {IT_Weapon_Normal_8, 2}});
  for (const int row : {1, 2, 1}) builder.SetRewardData(row, false);
  EXPECT_EQ(builder.GetRewardCount(), 7);

  RewardData shown = DataBaseSort::RewardCombine(builder.GetReward());
  DataBaseSort::RewardSortOreder(shown);
  // Row 1 was added twice, so its 10 gold and one ticket merge into 20 and 2.
  EXPECT_THAT(shown.FinanceRewards, ElementsAre(FieldsAre(IT_Dia, 3), FieldsAre(IT_Gold, 20)));
  EXPECT_THAT(shown.ItemRewards, ElementsAre(FieldsAre(IT_VovMineSweepTicket, 2), FieldsAre(IT_Weapon_Normal_8, 2)));
}

TEST_F(RewardBuilder, ASummonLevelRewardIsAskedForOnceAndPaidOnTheReply) {
  ChangeTables([](DataTables& tables) {
    for (const int level : {1, 2, 3}) {
      AddRow(tables.Summon_DataTable.SummonLevel,
             {.SummonSystemType = eSummonSystemType::SST_Ring, .SummonLevel = level, .NeedExp = 10, .FixRewardIDX = 2});
    }
  });
  const auto summon = DataModelManager::GetSummonData(eSummonSystemType::SST_Ring);
  summon->Level = 3;
  int popups = 0;
  openers::Rewards.ShowReward.Bind(this, [&](const RewardData&) { ++popups; });
  Listener screen;
  hub.SummonReward(summon->SummonType, &screen);
  // Asked again before the reply, this must send nothing, so a single answer leaves the game idle.
  hub.SummonReward(summon->SummonType, &screen);
  // What the server sent is paid, not the table's own reward of that level.
  RspGetSummonLvReward reply;
  reply.Rewards.ItemRewards = {{IT_VovMineSweepTicket, 4}};
  Answer<ReqGetSummonLvReward>(reply);

  EXPECT_TRUE(IsIdle());
  EXPECT_EQ(summon->LevelRewarded, 2);
  // The table's row 2 pays diamonds, so zero here shows that only the reply was used.
  EXPECT_EQ(store.Get_Currency(IT_Dia), 0);
  EXPECT_EQ(store.Get_CommonItemData(IT_VovMineSweepTicket), 4);
  EXPECT_EQ(screen.events, 1);
  EXPECT_EQ(popups, 1);

  // An empty reward counts the level and opens no popup.
  hub.SummonReward(summon->SummonType, &screen);
  Answer<ReqGetSummonLvReward>(RspGetSummonLvReward{});
  EXPECT_EQ(summon->LevelRewarded, 3);
  EXPECT_EQ(screen.events, 2);
  EXPECT_EQ(popups, 1);
}

TEST(FixedPoint, AFactorCountsToTwoDecimals) {
  // Further decimals are cut, not rounded: 0.999 counts as 0.99.
  EXPECT_EQ(Server_Data_Info_Script::Multiply_Solution(1000, 0.999f, false), 990);
  // With the last argument false, a zero factor leaves the value unchanged; with true it
  // multiplies to zero.
  EXPECT_EQ(Server_Data_Info_Script::Multiply_Solution(1000, 0, false), 1000);
  EXPECT_EQ(Server_Data_Info_Script::Multiply_Solution(1000, 0, true), 0);
}

}  // namespace
