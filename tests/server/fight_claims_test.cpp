// The client plays the fights, so what it reports of one is believed only as far as the server's own records bear it
// out: a run it saw start, a fight that lasted, a hero who could have dealt it.

#include <gmock/gmock.h>

#include "foundation/tables/game_const.h"
#include "protocol/messages/all.h"
#include "rules/amounts.h"
#include "rules/rewards.h"
#include "rules/stage_progress.h"
#include "server/administration.h"
#include "server/test_server.h"
#include "stats/core/combat_power.h"

namespace server {
namespace {

using enum ErrorCode;
using enum eItemType;
constexpr eKlvModeType kBoss = eKlvModeType::KMT_GuildBossDungeon;
constexpr double kFightSeconds = GameConst::GUILDBOSSDUNGEON_CLEAR_TIME_LIMIT;

class FightClaims : public testing::Test {
 protected:
  void Enter(Progress progress) {
    id = SeedAccount(*host.server, "guest", progress);
    game.Ask(ReqLogin{.Uid = "guest"});
    ASSERT_EQ(game.Ask(ReqEnterGame{}).Error, Success);
  }
  rules::Account Stored() { return rules::Account(*ReadSnapshot(*host.server, id)); }
  void Wait(double seconds) { host.utc_now = host.utc_now.AddSeconds(seconds); }
  int64_t Diamonds() { return rules::Currency(Stored(), IT_Dia); }
  BigInteger Power() { return stats::CombatPowerOf({tables, Stored(), host.utc_now}); }

  ErrorCode Record(const BigInteger& total) {
    const int steps = rules::GuildBossStepsPassed(tables, total);
    return game.Ask(ReqGuildDamageRecord{.DungeonId = steps, .TotalDamage = total.ToString()}).Error;
  }
  int BestStep() { return game.Ask(ReqGetMyGuildInfo{}).GuildBossDungeon->MaxStep; }

  const DataTables& tables = DataTables::BuiltIn();
  TestServer host;
  TestConnection game{host};
  uint64_t id = 0;
};

// A record needs the account's own run, a fight that ran its time and a hero who could deal it; the step rewards pay
// only for the steps that an accepted record reached.
TEST_F(FightClaims, AGuildBossRecordIsBelievedOnlyOfAFightTheHeroCouldHaveFought) {
  Enter(Progress::Mid);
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

  // An honest run deals well under its combat power's worth a second, steps included.
  game.Ask(ReqDungeonStart{kBoss, 1});
  game.Ask(ReqDungeonStart{kBoss, 2});
  Wait(kFightSeconds);
  const BigInteger honest = Power() * BigInteger(static_cast<int64_t>(kFightSeconds));
  const int reached = rules::GuildBossStepsPassed(tables, honest);
  ASSERT_GT(reached, 1);
  ASSERT_LT(reached, 50);
  EXPECT_EQ(Record(honest), Success);
  EXPECT_EQ(BestStep(), reached);
  EXPECT_EQ(Record(honest + BigInteger(1)), InvalidRequest) << "one record for each run";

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

}  // namespace
}  // namespace server
