/*
 * Checks what the passing of time does to guilds: medals, diamond payback, boss damage, and the
 * settlement at a season's end. The tests mostly read the standings through a connection, move
 * host.utc_now, call host.Settle() to let the server catch up, and read again. Some restart the
 * server on the same data to show that results come from storage and not from memory. The arena
 * test needs no server; it compares two date calculations.
 */
#include <gmock/gmock.h>

#include <map>

#include "foundation/tables/data_tables.h"
#include "protocol/messages/all.h"
#include "rules/amounts.h"
#include "rules/calendar.h"
#include "rules/guild_season.h"
#include "server/administration.h"
#include "server/guild/season.h"
#include "server/play/days.h"
#include "server/settled_guilds.h"
#include "server/test_server.h"

namespace server {
namespace {

using enum ErrorCode;

constexpr int kGuild = 1;  // the first guild of the world

class GuildSeason : public testing::Test {
 protected:
  // The player has to be put in the guild before EditGuild, whose loop looks for its member
  // record.
  GuildSeason() {
    id = SeedAccount(*host.server, "guest", Progress::Mid);
    SetGuild(*host.server, id, kGuild);
    EditGuild(*host.server, kGuild, [this](StoredGuild& guild) {
      for (const auto& member : guild.members) {
        if (member->AccId == id) member->Medal = 5'000;  // first among the members
      }
      // The guild's total is stored apart from its members' medals, so it is raised by the same
      // amount to keep the two in step.
      guild.info.Medal += 5'000;
    });
    Enter();
  }
  // Replaces the connection with a new one and logs in again, as is needed after a restart. A
  // failed ASSERT leaves this function only, not the test that called it.
  void Enter() {
    game.emplace(host);
    game->Ask(ReqLogin{.Uid = "guest"});
    ASSERT_EQ(game->Ask(ReqEnterGame{}).Error, Success);
  }
  // Read from the server's stored snapshot, not from a reply to the client.
  int64_t Diamonds() { return rules::Currency(rules::Account(*ReadSnapshot(*host.server, id)), eItemType::IT_Dia); }
  // The server's clock, UTC+9, moved to that time of its own calendar.
  void MoveTo(DateTime server_time) { host.utc_now = server_time.AddHours(-9); }

  // Declared before the connection, so that it is destroyed after it.
  TestServer host;
  std::optional<TestConnection> game;
  uint64_t id = 0;
};

TEST_F(GuildSeason, LetsTheWorldsMembersEarnMedalsAsTimePasses) {
  const auto before = game->Ask(ReqGetGuildRanking{}).GuildRankingData;
  host.utc_now = host.utc_now.AddHours(5);
  host.Settle();
  const auto after = game->Ask(ReqGetGuildRanking{}).GuildRankingData;
  const auto total = [](const Records<GuildMedalRankingData>& ranking) {
    int64_t medals = 0;
    for (const auto& row : ranking) medals += row->PrimePoint;
    return medals;
  };
  EXPECT_GT(total(after), total(before));
  const auto mine = game->Ask(ReqGetGuildRanking{}).MyGuildRankingData;
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->GuildId, kGuild);
  EXPECT_EQ(mine->Rank, 1) << "the player's medals lead the world";
}

// The members' diamond scores, the payback and the boss damage of the made-up members, as the player reads them.
struct GuildPlay {
  std::map<uint64_t, int> diamonds;
  // By account, without the player's own entry, so that a change here comes from the made-up
  // members.
  std::map<uint64_t, BigInteger> damage;
  int payback = 0;
};

// Joins two replies: the scores and damage come from the member ranking, the payback from the
// guild's detail.
GuildPlay ReadPlay(TestConnection& game, uint64_t player) {
  GuildPlay play;
  const auto ranking = game.Ask(ReqGetGuildMemberRanking{});
  for (const auto& row : ranking.DiaRanking) play.diamonds[row->AccId] = row->PrimePoint;
  for (const auto& row : ranking.BossDungeon) {
    if (row->AccId != player) play.damage[row->AccId] = BigNumberOf(row->TotalDamage);
  }
  play.payback = game.Ask(ReqGetMyGuildInfo{}).GuildDetail->DiaPayback;
  return play;
}

int64_t Sum(const std::map<uint64_t, int>& scores) {
  int64_t sum = 0;
  for (const auto& [id, score] : scores) sum += score;
  return sum;
}

TEST_F(GuildSeason, FillsThePaybackFromWhatTheMembersSpend) {
  const GuildPlay before = ReadPlay(*game, id);
  // A tenth of the members' summed spending, rounded down: 1,239 diamonds would give 123.
  EXPECT_EQ(before.payback, Sum(before.diamonds) / 10);

  // Plenty, so that the purchases below do not fail for lack of diamonds.
  EditAccount(*host.server, id, [](rules::Account& account) { account.Finance_Client[eItemType::IT_Dia] = 1'000'000; });
  const auto& tables = DataTables::BuiltIn();
  int64_t spent = 0;
  for (const cShopGoods& goods : tables.Shop_DataTable.ShopGoods) {
    if (goods.ItemType != eItemType::IT_Dia || goods.GoodsSaleType != eGoodsSaleType::GST_Item || goods.Price <= 0) {
      continue;
    }
    // A refused purchase is passed over and not counted. Buying stops at 100 spent, enough to
    // raise the payback by at least 10 despite the rounding: a sum of 257 gives 25, and 357 gives
    // 35.
    if (game->Ask(ReqBuyGoods{goods.GoodsIDX, 1}).Error == Success) spent += goods.Price;
    if (spent >= 100) break;
  }
  ASSERT_GE(spent, 100) << "something is sold for diamonds";
  const GuildPlay bought = ReadPlay(*game, id);
  EXPECT_EQ(bought.diamonds.at(id), before.diamonds.at(id) + spent) << "the player's spending is counted";
  EXPECT_EQ(bought.payback, Sum(bought.diamonds) / 10);
  EXPECT_GT(bought.payback, before.payback);

  // The player buys nothing in these three days, so the rise comes from the others.
  host.utc_now = host.utc_now.AddHours(72);
  host.Settle();
  const GuildPlay later = ReadPlay(*game, id);
  EXPECT_GT(Sum(later.diamonds), Sum(bought.diamonds)) << "the made-up members spend as time passes";
  EXPECT_EQ(later.payback, Sum(later.diamonds) / 10);
}

TEST_F(GuildSeason, LetsTheWorldsMembersFightTheBossAndKeepsTheirBest) {
  const GuildPlay before = ReadPlay(*game, id);
  // With no members to compare, the loop below would pass without checking anything.
  ASSERT_FALSE(before.damage.empty());
  host.utc_now = host.utc_now.AddHours(24 * 6);
  host.Settle();
  const GuildPlay after = ReadPlay(*game, id);
  int better = 0;
  for (const auto& [member, damage] : before.damage) {
    ASSERT_TRUE(after.damage.contains(member));
    EXPECT_GE(after.damage.at(member), damage) << "a best is never lost";
    // Adds 1 for each member whose damage rose. With 9 members the bound below is 9 / 2 = 4, so at
    // least 5 must have improved.
    better += after.damage.at(member) > damage;
  }
  EXPECT_GT(better, static_cast<int>(before.damage.size()) / 2) << "most have fought better in six days";

  // The old connection is closed before its server goes. The clock is not moved again, so the
  // damage must match exactly.
  game.reset();
  host.Restart();
  Enter();
  EXPECT_EQ(ReadPlay(*game, id).damage, after.damage) << "the bests are kept";
}

// The arena's season end that the client counts down to is the moment at which the server starts the next season,
// from every hour of two weeks.
TEST(ArenaSeasonEnd, IsWhenTheServersNextSeasonStarts) {
  // A step of 61 minutes shifts the minute as well as the hour: 00:00, 01:01, 02:02 and so on.
  for (DateTime now(2030, 5, 12); now < DateTime(2030, 5, 26); now = now.AddMinutes(61)) {
    const DateTime end = rules::ArenaSeasonEnd(now);
    // The end is exclusive: that instant already belongs to the next season, and the second before
    // it to the current one.
    EXPECT_EQ(ArenaSeason(end), ArenaSeason(now) + 1) << now.ToString();
    EXPECT_EQ(ArenaSeason(end.AddSeconds(-1)), ArenaSeason(now)) << now.ToString();
  }
}

TEST_F(GuildSeason, SettlesEachGuildOnceThoughTheServerDiesInTheMiddle) {
  EXPECT_EQ(game->Ask(ReqGetGuildMedalReward{}).Error, InvalidRequest) << "no season has ended yet";
  EXPECT_TRUE(game->Ask(ReqGetGuildMemberRanking{}).MedalRanking.empty());
  // Taken while the season still runs; once the clock has moved, the same call would be asked
  // about a later time.
  const DateTime end = rules::GuildSeasonEnd(host->Now());
  game.reset();
  MoveTo(end.AddMinutes(5));

  // The process dies once two guilds are settled, before the rest.
  int settled = 0;
  // A type of its own, so that no other exception can pass for the planned one.
  struct Killed {};
  EXPECT_THROW(SettleGuildSeason(host->store, host->Now(),
                                 [&](int) {
                                   // Called as guilds are settled; the throw at the second leaves
                                   // SettleGuildSeason with the rest undone, and the restart and
                                   // Settle below have to finish them.
                                   if (++settled == 2) throw Killed{};
                                 }),
               Killed);
  host.Restart();
  host.Settle();

  const std::vector<GuildMedalRankingData> ranking = PreviousGuildRanking(host->store);
  // More than the two settled before the throw, or nothing would have been left to resume.
  ASSERT_GT(ranking.size(), 2u);
  ExpectEachGuildSettledOnce(host->store, end);
  for (const GuildMedalRankingData& row : ranking) {
    const StoredGuild* guild = EditGuild(host->store, row.GuildId);
    EXPECT_EQ(guild->info.Medal, 0) << "the next season starts from nothing";
    EXPECT_EQ(guild->detail.DiaPayback, 0) << "and so does the payback";
  }

  Enter();
  const auto previous = game->Ask(ReqGetPrevGuildRanking{});
  ASSERT_NE(previous.PrevMyGuildRankingData, nullptr);
  EXPECT_EQ(previous.PrevMyGuildRankingData->Rank, 1);
  const auto members = game->Ask(ReqGetGuildMemberRanking{}).MedalRanking;
  ASSERT_FALSE(members.empty());
  EXPECT_EQ(members[0]->AccId, id);

  const auto& tables = DataTables::BuiltIn();
  const int64_t before = Diamonds();
  ASSERT_EQ(game->Ask(ReqGetGuildMedalReward{}).Error, Success);
  ASSERT_EQ(game->Ask(ReqGetGuildMemberMedalReward{}).Error, Success);
  // The expected sum comes from the tables: the reward for the first guild plus that for the first
  // member in a guild of this size. Only diamonds are added up, as only they are compared.
  int64_t paid = 0;
  for (const int reward : {rules::GuildRankingRewardRow(tables, 1)->FixRewardIDX,
                           rules::GuildMemberRewardRow(tables, static_cast<int>(members.size()), 1)->FixRewardIDX}) {
    for (const FinanceData& entry : rules::FixReward(tables, reward).FinanceRewards) {
      if (entry.ItemType == eItemType::IT_Dia) paid += entry.Amount;
    }
  }
  EXPECT_EQ(Diamonds(), before + paid);

  // After a restart the refusals must rest on what was stored when the rewards were paid.
  host.Restart();
  Enter();
  EXPECT_EQ(game->Ask(ReqGetGuildMedalReward{}).Error, InvalidRequest) << "each is paid once";
  EXPECT_EQ(game->Ask(ReqGetGuildMemberMedalReward{}).Error, InvalidRequest);
  EXPECT_EQ(Diamonds(), before + paid);
}

}  // namespace
}  // namespace server
