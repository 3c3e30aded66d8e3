// The bounds that the server puts on what a client reports of a fight, against fights played here honestly: each
// holds the honest fight, and stays near enough to it to mean something.
#include <gmock/gmock.h>

#include <iostream>

#include "battle/battle_game.h"
#include "drive/modes.h"
#include "foundation/tables/game_const.h"
#include "server/play/guilds.h"
#include "server/play/run_checks.h"
#include "server/server.h"
#include "ui/hub/ui_manager.h"

namespace {

using enum eKlvModeType;
using enum RUN_STATE;

double Ratio(const BigInteger& over, const BigInteger& under) {
  return std::stod(over.ToString()) / std::stod(under.ToString());
}

class FightBounds : public testing::TestWithParam<server::Progress> {};

// The whole fight of each seeded hero against the guild boss, reported as it went, is believed. Its bound counts every
// hit a critical one, which alone is two to three times what a hero of a low critical chance deals, so it stays
// within four times the fight.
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
  EXPECT_LE(bound, honest * BigInteger(4));
}

INSTANTIATE_TEST_SUITE_P(Heroes, FightBounds,
                         testing::Values(server::Progress::Fresh, server::Progress::Mid, server::Progress::Late),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
