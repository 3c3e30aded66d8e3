// The client plays the fights, so what it reports of one is believed only as far as the server's own records bear it
// out: a run it saw start, a fight that lasted, a hero who could have dealt it.

#include <gmock/gmock.h>

#include "foundation/tables/game_const.h"
#include "protocol/messages/all.h"
#include "rules/amounts.h"
#include "rules/arena.h"
#include "rules/lookup.h"
#include "rules/record_search.h"
#include "rules/rewards.h"
#include "rules/stage_progress.h"
#include "server/administration.h"
#include "server/play/guilds.h"
#include "server/play/run_checks.h"
#include "server/seeded_player.h"
#include "stats/core/combat_power.h"

namespace server {
namespace {

using enum ErrorCode;
using enum eItemType;
constexpr eKlvModeType kBoss = eKlvModeType::KMT_GuildBossDungeon;
constexpr double kFightSeconds = GameConst::GUILDBOSSDUNGEON_CLEAR_TIME_LIMIT;

class FightClaims : public testing::Test, protected SeededPlayer {
 protected:
  void Wait(double seconds) { host.utc_now = host.utc_now.AddSeconds(seconds); }
  int64_t Diamonds() { return rules::Currency(Stored(), IT_Dia); }
  BigInteger Power() { return stats::CombatPowerOf({tables, Stored(), host.utc_now}); }

  ErrorCode Record(const BigInteger& total) {
    const int steps = rules::GuildBossStepsPassed(tables, total);
    return game.Ask(ReqGuildDamageRecord{.DungeonId = steps, .TotalDamage = total.ToString()}).Error;
  }
  int BestStep() { return game.Ask(ReqGetMyGuildInfo{}).GuildBossDungeon->MaxStep; }
  int BossGuildLevel() { return host.server->store.Read<StoredGuild>(1)->info.Level; }
};

// A record needs the account's own run, a fight that ran its time and a hero who could deal it; the step rewards pay
// only for the steps that an accepted record reached.
TEST_F(FightClaims, AGuildBossRecordIsBelievedOnlyOfAFightTheHeroCouldHaveFought) {
  ASSERT_EQ(Enter(Progress::Mid).Error, Success);
  SetGuild(*host.server, id, 1);
  const BigInteger sixty_nines = BigInteger::Parse(std::string(60, '9')).value();
  const int64_t diamonds = Diamonds();

  EXPECT_EQ(Record(sixty_nines), InvalidRequest) << "no run was started";
  EXPECT_EQ(game.Ask(ReqGetGuildBossDungeonReward{50}).Error, InvalidRequest);

  game.Ask(ReqDungeonStart{kBoss, 1});
  Wait(kFightSeconds / 2);
  EXPECT_EQ(Record(Power()), InvalidRequest) << "the fight always runs its whole time";
  Wait(kFightSeconds);
  EXPECT_EQ(Record(sixty_nines), InvalidRequest) << "more than the hero could deal";
  EXPECT_EQ(BestStep(), 0);

  // The most that the hero could deal at its very best, in its guild, is believed, steps included; a little more is
  // not.
  const auto most_now = [&] { return MostGuildBossDamage(tables, Stored(), BossGuildLevel(), host->Now()); };
  game.Ask(ReqDungeonStart{kBoss, 1});
  Wait(kFightSeconds);
  EXPECT_EQ(Record(most_now() + BigInteger(1)), InvalidRequest) << "just over the bound";
  game.Ask(ReqDungeonStart{kBoss, 1});
  game.Ask(ReqDungeonStart{kBoss, 2});
  Wait(kFightSeconds);
  const BigInteger most = most_now();
  const int reached = rules::GuildBossStepsPassed(tables, most);
  ASSERT_GT(reached, 1);
  ASSERT_LT(reached, 50);
  EXPECT_EQ(Record(most), Success);
  EXPECT_EQ(BestStep(), reached);
  EXPECT_EQ(Record(most), InvalidRequest) << "one record for each run";

  EXPECT_EQ(game.Ask(ReqGetGuildBossDungeonReward{50}).Error, InvalidRequest);
  EXPECT_EQ(game.Ask(ReqGetGuildBossDungeonReward{reached}).Error, Success);
  RewardData steps;
  for (const cGuildBossDungeon& row : tables.KlvDungeon_DataTable.GuildBossDungeon) {
    if (row.StepNumber <= reached) rules::AppendFixReward(tables, steps, row.StepReward);
  }
  int64_t paid = 0;
  for (const FinanceData& finance : steps.FinanceRewards) paid += finance.ItemType == IT_Dia ? finance.Amount : 0;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(Diamonds(), diamonds + paid);
}

// An arena win needs the account's own open start of its difficulty, a fight that took its time and an opponent that
// the hero could beat; a second start while a fight could still be under way is refused and spends nothing.
TEST_F(FightClaims, AnArenaWinNeedsItsOwnStartAFightAndAnOpponentTheHeroCouldBeat) {
  using enum eArenaDifficultyLevelType;
  EnterTheArena();
  const auto points = [&] { return game.Ask(ReqGetArenaInfo{}).AccumulateBattlePoint; };
  const auto tickets = [&] { return rules::ItemAmount(Stored(), IT_ArenaEntryTicket); };
  const int before = points();

  // Eighteen starts and wins sent at once.
  std::vector<uint8_t> frames;
  for (int pair = 0; pair < 18; ++pair) {
    for (const auto& frame :
         {Packet::MakePacket({static_cast<int>(PacketId::ArenaBattleStart), 0}, ReqArenaBattleStart{ADLT_Hard}),
          Packet::MakePacket({static_cast<int>(PacketId::ArenaBattleResult), 0},
                             ReqArenaBattleResult{ADLT_Hard, true})}) {
      frames.insert(frames.end(), frame.begin(), frame.end());
    }
  }
  game.SendBytes(std::move(frames));
  int accepted = 0;
  while (const auto reply = game.Take<RspError>()) accepted += reply->Error == Success;
  EXPECT_EQ(accepted, 1) << "the first start alone";
  EXPECT_EQ(tickets(), 199);
  EXPECT_EQ(points(), before) << "a win sooner than a fight counts for nothing";

  // Once that fight is long over, one that lasts as long as the hero needs to fell its opponent is won.
  Wait(120);
  const int settled = points();
  EXPECT_EQ(game.Ask(ReqArenaBattleStart{ADLT_Hard}).Error, Success);
  EXPECT_EQ(game.Ask(ReqArenaBattleStart{ADLT_Hard}).Error, InvalidRequest);
  EXPECT_EQ(tickets(), 198);
  const double soonest = host->store.Read<Account>(id)->arena_shortest_win;
  ASSERT_GT(soonest, 2) << "more than the poses";
  Wait(soonest - 0.1);
  EXPECT_EQ(game.Ask(ReqArenaBattleResult{ADLT_Hard, true}).Error, InvalidRequest) << "sooner than it could be won";
  Wait(0.2);
  EXPECT_EQ(game.Ask(ReqArenaBattleResult{ADLT_Hell, true}).Error, InvalidRequest) << "not the one started";
  EXPECT_EQ(game.Ask(ReqArenaBattleResult{ADLT_Hard, true}).Error, Success);
  EXPECT_EQ(game.Ask(ReqArenaBattleResult{ADLT_Hard, true}).Error, InvalidRequest) << "counted once";
  EXPECT_EQ(points(), settled + rules::ArenaPointsFor(tables, ADLT_Hard, true));

  // A hero that has become a beginner's since the start cannot have beaten the opponent it was offered.
  Wait(120);
  EXPECT_EQ(game.Ask(ReqArenaBattleStart{ADLT_Hard}).Error, Success);
  const uint64_t beginner = SeedAccount(*host.server, "beginner", Progress::Fresh);
  Edit([&](rules::Account& player) {
    player = rules::Account(*ReadSnapshot(*host.server, beginner));
    rules::FindOrAddItem(player.CommonItemData, IT_ArenaEntryTicket)->Amount = 10;
  });
  Wait(30);
  EXPECT_EQ(game.Ask(ReqArenaBattleResult{ADLT_Hard, true}).Error, InvalidRequest);
  EXPECT_EQ(game.Ask(ReqArenaBattleResult{ADLT_Hard, false}).Error, Success) << "a loss is believed";
}

// A hero may beat an opponent that it cannot fell in the fight's time when that time runs out, so such a win is
// believed from then on.
TEST_F(FightClaims, AnArenaOpponentTooHardToFellIsBeatenNoSoonerThanTheTimeRunsOut) {
  EnterTheArena();
  const rules::Account hero = Stored();
  const auto soonest = [&](BigInteger hit_points) {
    stats::Finals foe;
    foe.PLS_FinalHitPoint = std::move(hit_points);
    return ShortestArenaWin(tables, hero, RspGetArenaInfo{}, host.utc_now, foe, false);
  };
  EXPECT_EQ(soonest(BigInteger::Pow(10, 300)), GameConst::ARENA_TIME_LIMIT + 2);
  EXPECT_LT(soonest(BigInteger(1)), 2.01) << "the poses alone";
}

}  // namespace
}  // namespace server
