// The bounds that the server puts on what a client reports of a fight, against fights played here honestly: each
// holds the honest fight, and stays near enough to it to mean something.
#include <gmock/gmock.h>

#include <iostream>

#include "battle/battle_game.h"
#include "battle/hub/gameplay.h"
#include "drive/modes.h"
#include "foundation/tables/game_const.h"
#include "rules/arena.h"
#include "server/accounts/profiles.h"
#include "server/play/guilds.h"
#include "server/play/run_checks.h"
#include "server/server.h"
#include "stats/core/arena_opponents.h"
#include "stats/core/combat_power.h"
#include "stats/core/opponent_finals.h"
#include "stats/hero.h"
#include "ui/hub/ui_manager.h"

namespace {

using enum eKlvModeType;
using enum RUN_STATE;

double Ratio(const BigInteger& over, const BigInteger& under) {
  return std::stod(over.ToString()) / std::stod(under.ToString());
}

class FightBounds : public testing::TestWithParam<server::Progress> {};

// The whole fight of each seeded hero against the guild boss, reported as it went, is believed, and its bound (the
// fastest cadence with the luckiest run of criticals, and a margin) stays within twice the fight.
TEST_P(FightBounds, AnHonestGuildBossFightIsBelievedAndItsBoundStaysNearIt) {
  BattleGame game(GetParam());
  // The skills go as soon as they are ready, as a player fighting at his best has them.
  UI_Manager_Script::instance().Auto_Operation = true;
  drive::StartMode(game, KMT_GuildBossDungeon, 1);
  game.UntilState(GAME_PLAY);
  const auto recorded = [&] {
    return !game.server().store.Read<server::Account>(game.store().AccId)->guild_boss_damage.IsZero();
  };
  game.Until(recorded, GameConst::GUILDBOSSDUNGEON_CLEAR_TIME_LIMIT + 30, "the record to be taken");
  const server::Account& record = *game.server().store.Read<server::Account>(game.store().AccId);
  const BigInteger honest = record.guild_boss_damage;
  const server::StoredGuild* guild = game.server().store.Read<server::StoredGuild>(record.guild_id);
  const BigInteger bound =
      server::MostGuildBossDamage(DataTables::instance(), game.ServerAccount(), guild->info.Level, game.server().Now());
  std::cout << EnumName(GetParam()) << ": honest " << honest.ToString() << ", bound " << bound.ToString() << ", ratio "
            << Ratio(bound, honest) << "\n";
  EXPECT_LT(honest, bound);
  EXPECT_LE(bound, honest * BigInteger(2));
  // What the client reported with the record is what the server publishes, so that an honest record logs nothing.
  EXPECT_EQ(server::FindProfile(game.server().store, game.store().AccId)->info.CombatPower,
            New_Attribute_Script::instance().PLS_CombatPower.ToString());
}

// The whole fight of a seeded hero against an arena opponent that it beats is won no sooner than the server believes
// such a win, and that soonest stays near the fight. Of the seeded heroes only the late one beats the hard opponent of
// its power step, and there the server is shown the win; the middle one beats the weakest computer opponent, for which
// the soonest is worked out here. The fresh hero beats none.
class ArenaBounds : public testing::TestWithParam<server::Progress> {};

TEST_P(ArenaBounds, AnHonestWinComesNoSoonerThanTheServerBelievesOne) {
  using enum eArenaDifficultyLevelType;
  // The arena opens at a main stage that a fresh hero has not reached.
  BattleGame game(GetParam(), [](rules::Account& account) {
    account.MainStageData->MaxClearId =
        std::max(account.MainStageData->MaxClearId, GameConst::ARENA_MODE_OPEN_STAGE_NUMBER);
  });
  const DataTables& tables = DataTables::instance();
  const BigInteger power = stats::CombatPowerOf({tables, game.ServerAccount(), game.server().Now()});
  const bool hard = GetParam() == server::Progress::Late;
  const auto& rows = tables.AIPlayer_DataTable.AIPlayer;
  const cAIPlayer* weakest =
      &*std::ranges::min_element(rows, {}, [](const cAIPlayer& row) { return BigNumberOf(row.BST_Power); });
  const cAIPlayer* foe = hard ? stats::ArenaComputerOpponent(tables, ADLT_Hard, power) : weakest;
  ASSERT_NE(foe, nullptr);
  const auto kept = [&] { return *game.server().store.Read<server::Account>(game.store().AccId); };
  const int points = kept().arena.AccumulateBattlePoint;
  drive::StartMode(game, KMT_Arena, foe->AIPlayerIDX);
  const DateTime started = kept().arena_started;
  const cEquipment& loadout =
      tables.AIPlayer_DataTable.Equipment.FindOrDefault(&cEquipment::AIPlayerIDX, foe->AIPlayerIDX);
  const double soonest =
      server::ShortestArenaWin(tables, game.ServerAccount(), kept().arena, started,
                               stats::ArenaComputerFinals(tables, stats::Baseline(tables), *foe, loadout), false);
  bool felled = false;
  const int results = game.server().RequestCount(PacketId::ArenaBattleResult);
  const auto ended = [&] {
    const CHAR_COMMON_Script* leader = BattleGame::hub().Enemy_Common_Script.Find(0);
    felled = felled || (leader && !leader->alive());
    return game.server().RequestCount(PacketId::ArenaBattleResult) > results;
  };
  game.Until(ended, GameConst::ARENA_TIME_LIMIT + 30, "the result");
  const double fought = (game.server().Now() - started).TotalSeconds();
  std::cout << EnumName(GetParam()) << ": fought " << fought << " s, soonest " << soonest << " s, ratio "
            << fought / soonest << "\n";
  ASSERT_TRUE(felled) << "the hero lost";
  EXPECT_LT(soonest, fought);
  EXPECT_GT(soonest, 2) << "more than the poses";
  if (hard) {
    EXPECT_EQ(soonest, kept().arena_shortest_win) << "the server's opponent";
    EXPECT_EQ(kept().arena.AccumulateBattlePoint, points + rules::ArenaPointsFor(tables, ADLT_Hard, true));
  }
}

INSTANTIATE_TEST_SUITE_P(Heroes, FightBounds,
                         testing::Values(server::Progress::Fresh, server::Progress::Mid, server::Progress::Late),
                         [](const auto& info) { return EnumName(info.param); });

INSTANTIATE_TEST_SUITE_P(Heroes, ArenaBounds, testing::Values(server::Progress::Mid, server::Progress::Late),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
