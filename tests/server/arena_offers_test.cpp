// The arena offers at each difficulty an opponent stronger than at the easier one, whoever stands in it: a player of
// the server, or the computer opponent that the client puts where the server offers nobody.

#include <gmock/gmock.h>

#include "protocol/messages/all.h"
#include "rules/record_search.h"
#include "server/administration.h"
#include "server/test_server.h"
#include "stats/core/combat_power.h"

namespace server {
namespace {

using enum ErrorCode;
using enum eArenaDifficultyLevelType;
constexpr eArenaDifficultyLevelType kEasiestFirst[] = {ADLT_Normal, ADLT_Hard, ADLT_Hell};

const DataTables& Tables() { return DataTables::BuiltIn(); }

std::vector<BigInteger> ComputerPowers(eArenaDifficultyLevelType difficulty) {
  std::vector<BigInteger> powers;
  for (const cAIPlayer& row : Tables().AIPlayer_DataTable.AIPlayer) {
    if (row.ArenaDifficultyLevelType == difficulty) powers.push_back(BigInteger::Parse(row.BST_Power).value());
  }
  return powers;
}

// The computer opponent of a difficulty as the opponent selection puts it in: of the step of the last hard opponent
// that the hero is as strong as, or of the first.
BigInteger ComputerPower(eArenaDifficultyLevelType difficulty, const BigInteger& hero) {
  size_t step = 0;
  const std::vector<BigInteger> hard = ComputerPowers(ADLT_Hard);
  for (size_t i = 0; i < hard.size(); ++i) {
    if (hard[i] <= hero) step = i;
  }
  const std::vector<BigInteger> powers = ComputerPowers(difficulty);
  return powers.at(std::min(step, powers.size() - 1));
}

// A server whose players have cleared stages from the arena's first to the last, beside its rivals.
struct ArenaWorld {
  ArenaWorld() {
    for (int stage = 100; stage <= 2000; stage += 95) {
      const std::string login = "player" + std::to_string(stage);
      SeedAccountAtStage(*host.server, login, stage);
      TestConnection player(host);
      player.Ask(ReqLogin{.Uid = login});
      player.Ask(ReqEnterGame{});  // which publishes the hero
    }
  }
  TestServer host;
};

struct Asker {
  Asker(ArenaWorld& world, Progress progress, int stage) : world(world) {
    id = stage ? SeedAccountAtStage(*world.host.server, "asker", stage)
               : SeedAccount(*world.host.server, "asker", progress);
    game.Ask(ReqLogin{.Uid = "asker"});
    EXPECT_EQ(game.Ask(ReqEnterGame{}).Error, Success);
  }
  BigInteger Power() {
    return stats::CombatPowerOf({Tables(), rules::Account(*ReadSnapshot(*world.host.server, id)), world.host.utc_now});
  }

  ArenaWorld& world;
  uint64_t id = 0;
  TestConnection game{world.host};
};

TEST(ArenaOffers, EachDifficultyIsStrongerThanTheEasierOneWhoeverStandsInIt) {
  ArenaWorld world;
  int players_offered = 0;
  struct Hero {
    Progress progress;
    int stage;  // 0 for the seeded account of that progress
  };
  for (const Hero hero : {Hero{Progress::Mid, 0}, Hero{Progress::Late, 0}, Hero{{}, 120}, Hero{{}, 420}, Hero{{}, 760},
                          Hero{{}, 1150}, Hero{{}, 1600}, Hero{{}, 1990}}) {
    Asker asker(world, hero.progress, hero.stage);
    const BigInteger power = asker.Power();
    const auto offers = asker.game.Ask(ReqGetArenaMatchingInfo{});
    ASSERT_EQ(offers.Error, Success);
    std::optional<BigInteger> easier;
    for (const eArenaDifficultyLevelType difficulty : kEasiestFirst) {
      const auto player = offers.ArenaMatchingData.ValueOr(difficulty);
      const BigInteger shown =
          player ? BigInteger::Parse(player->CombatPower).value() : ComputerPower(difficulty, power);
      const std::string where = EnumName(difficulty) + " for a hero of " + power.ToString() + ", against " +
                                (player ? player->NickName : "the computer") + " of " + shown.ToString();
      if (easier) {
        EXPECT_GT(shown, *easier) << where;
      }
      if (player && difficulty != ADLT_Normal) {
        EXPECT_LT(shown, power * BigInteger(4)) << where << ": unbeatable";
      }
      players_offered += player != nullptr;
      easier = shown;
    }
  }
  EXPECT_GE(players_offered, 8) << "players are offered where they fit";
}

// The computer opponents that stand in for nobody are stronger at each harder difficulty, at every step.
TEST(ArenaOffers, TheComputerOpponentsOfEachStepAreStrongerAtEachHarderDifficulty) {
  const std::vector<BigInteger> normal = ComputerPowers(ADLT_Normal);
  const std::vector<BigInteger> hard = ComputerPowers(ADLT_Hard);
  const std::vector<BigInteger> hell = ComputerPowers(ADLT_Hell);
  ASSERT_FALSE(hard.empty());
  ASSERT_EQ(normal.size(), hard.size());
  ASSERT_EQ(hell.size(), hard.size());
  for (size_t step = 0; step < hard.size(); ++step) {
    EXPECT_GT(hard[step], normal[step]) << "step " << step;
    EXPECT_GT(hell[step], hard[step]) << "step " << step;
  }
}

// Where a player is offered, the hero wins against that player as against a computer opponent.
TEST(ArenaOffers, AWinOverAnOfferedPlayerCounts) {
  ArenaWorld world;
  Asker asker(world, Progress::Late, 0);
  EditAccount(*world.host.server, asker.id, [](rules::Account& player) {
    rules::FindOrAddItem(player.CommonItemData, eItemType::IT_ArenaEntryTicket)->Amount = 10;
  });
  asker.game.Ask(ReqEnterGame{});
  const auto offers = asker.game.Ask(ReqGetArenaMatchingInfo{});
  int won = 0;
  for (const eArenaDifficultyLevelType difficulty : {ADLT_Hard, ADLT_Hell}) {
    if (!offers.ArenaMatchingData.ValueOr(difficulty)) continue;
    world.host.utc_now = world.host.utc_now.AddSeconds(120);
    ASSERT_EQ(asker.game.Ask(ReqArenaBattleStart{difficulty}).Error, Success);
    world.host.utc_now = world.host.utc_now.AddSeconds(30);
    EXPECT_EQ(asker.game.Ask(ReqArenaBattleResult{difficulty, true}).Error, Success) << EnumName(difficulty);
    ++won;
  }
  EXPECT_GE(won, 1) << "no player was offered";
}

}  // namespace
}  // namespace server
