/*
 * Covers three things a guild member does: levelling and switching guild research, claiming guild
 * boss steps, and taking the daily-style diamond draw as far as its reply is consistent. The
 * fixture sets up three research levels and three boss steps, and starts the account with the
 * research at level 1. Requests go through `Apply` with `asking`, whose `in_guild` flag a test may
 * turn off, while boss steps are claimed by a direct call that updates the dungeon record.
 * Balances are checked after refusals as well as after successes.
 */
#include "rules/guild_content.h"

#include "rules/amounts.h"
#include "rules/research.h"
#include "small_world.h"

namespace rules {
namespace {

using enum eItemType;

// A research of three levels that costs diamonds, the last costing nothing, and three boss steps that each pay ten
// gold, a ticket and their medals.
class GuildContent : public RulesTest {
 protected:
  GuildContent() {
    constexpr auto kResearch = eResearchSystemType::RST_GuildResearch;
    AddRow(tables.ResearchSystemTable.ResearchAttribute,
           {.ResearchSystemType = kResearch, .ResearchLevelItem = IT_Dia, .ResearchDeckCount = 5});
    for (int level = 1; level <= 3; ++level) {
      // Level 1 costs 10, level 2 costs 20, and level 3 costs 0, which marks it as the last.
      AddRow(tables.ResearchSystemTable.ResearchLevel,
             {.ResearchSystemType = kResearch, .ResearchLevel = level, .LevelCost = level < 3 ? 10 * level : 0});
    }
    for (int step = 1; step <= 3; ++step) {
      AddRow(tables.KlvDungeon_DataTable.GuildBossDungeon,
             {.StepNumber = step, .StepReward = 1, .GuildMedalPointReward = 5 * step});
    }
    Add(account.sResearchData, {.ResearchType = kResearch, .Level = 1});
  }

  ErrorCode LevelUp() { return Apply(asking, account, ReqResearchLvUp{eResearchSystemType::RST_GuildResearch}); }

  // Not const, because a test leaves and rejoins the guild through it.
  rules::Asking asking{.tables = tables, .now = now, .in_guild = true};
  Paid paid;
};

TEST_F(GuildContent, ResearchTakesExactlyItsCostAndStopsAtTheLevelThatCostsNothing) {
  AddCurrency(account, IT_Dia, 9);
  EXPECT_EQ(LevelUp(), ErrorCode::NotEnoughResource);
  // Brings the 9 up to 30, exactly the 10 and 20 of the two steps, so the balance must end at
  // zero.
  AddCurrency(account, IT_Dia, 1 + 20);
  EXPECT_EQ(LevelUp(), ErrorCode::Success);
  EXPECT_EQ(LevelUp(), ErrorCode::Success);
  EXPECT_EQ(account.sResearchData.front()->Level, 3);
  EXPECT_EQ(Currency(account, IT_Dia), 0);
  AddCurrency(account, IT_Dia, 1000);
  // A cost of zero means that no step is left, not a free one, however many diamonds there are.
  EXPECT_EQ(LevelUp(), ErrorCode::Restriction);
  EXPECT_EQ(account.sResearchData.front()->Level, 3);

  asking.in_guild = false;
  // Deck 2 is a valid choice, so being outside a guild is the reason for the refusal.
  EXPECT_EQ(Apply(asking, account, ReqSwitchResearchOptionDeck{eResearchSystemType::RST_GuildResearch, 2}),
            ErrorCode::InvalidRequest)
      << "the research counts only in a guild";
  asking.in_guild = true;
  // The five decks are numbered 0 to 4, and these are the nearest values outside.
  for (const int deck : {-1, 5}) {
    EXPECT_EQ(Apply(asking, account, ReqSwitchResearchOptionDeck{eResearchSystemType::RST_GuildResearch, deck}),
              ErrorCode::InvalidRequest);
  }
  EXPECT_EQ(Apply(asking, account, ReqSwitchResearchOptionDeck{eResearchSystemType::RST_GuildResearch, 4}),
            ErrorCode::Success);
  EXPECT_EQ(account.sResearchData.front()->DeckIdx, 4);
}

TEST_F(GuildContent, AMiddleStepClaimsEveryUnclaimedStepBelowItOnce) {
  GuildBossDungeon boss{.MaxStep = 3, .ReceivedRewardStep = 0};
  // Claiming step 2 pays steps 1 and 2 together: 5 + 10 medals and twice ten gold.
  ASSERT_EQ(ClaimGuildBossSteps(tables, account, boss, 2, paid), ErrorCode::Success);
  EXPECT_EQ(boss.ReceivedRewardStep, 2);
  EXPECT_EQ(paid.guild_medals, 5 + 10);
  EXPECT_EQ(Currency(account, IT_Gold), 20);

  // Steps 2 and 1 are already received, and 4 lies beyond the highest step reached.
  for (const int step : {2, 1, 4}) {
    EXPECT_EQ(ClaimGuildBossSteps(tables, account, boss, step, paid), ErrorCode::InvalidRequest) << step;
  }
  EXPECT_EQ(ClaimGuildBossSteps(tables, account, boss, 3, paid), ErrorCode::Success);
  // These are the 15 medals of step 3 alone. The same `paid` is used again, and its medal count is
  // replaced by each claim, not added to.
  EXPECT_EQ(paid.guild_medals, 15);
  EXPECT_EQ(Currency(account, IT_Gold), 30);
}

TEST_F(GuildContent, TheDrawPaysOnlyTheDiamondsThatItNames) {
  const ReqGetGuildMemberDiaReward request;
  // Builds a reply whose paid amount and named amount can be made to disagree.
  const auto drawn = [](int64_t diamonds, int named) {
    return RspGetGuildMemberDiaReward{
        {},
        {.FinanceRewards = {{IT_Dia, diamonds}}},
        std::make_shared<GuildMemberDiaRankData>(GuildMemberDiaRankData{.RewardDia = named})};
  };
  EXPECT_EQ(Apply(asking, account, request, drawn(308, 308), paid), ErrorCode::Success);
  EXPECT_EQ(Currency(account, IT_Dia), 308);
  EXPECT_EQ(Apply(asking, account, request, drawn(5000, 308), paid), ErrorCode::InvalidRequest);
  RspGetGuildMemberDiaReward gold = drawn(308, 308);
  // The amount matches, but the reward is of another kind, so it is refused as well.
  gold.Rewards.FinanceRewards.front().ItemType = IT_Gold;
  EXPECT_EQ(Apply(asking, account, request, gold, paid), ErrorCode::InvalidRequest);
  EXPECT_EQ(Currency(account, IT_Dia), 308);

  // A quarter of 1234 is 308.5, which is cut to 308; a negative rate gives zero instead of taking
  // diamonds away.
  EXPECT_EQ(DrawPrize(0.25f, 1234), 308);
  EXPECT_EQ(DrawPrize(-0.1f, 1234), 0);
}

}  // namespace
}  // namespace rules
