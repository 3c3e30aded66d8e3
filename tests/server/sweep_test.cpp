// Sweeps of cleared dungeon stages, as the server pays and refuses them.
#include <gmock/gmock.h>

#include "protocol/messages/all.h"
#include "rules/amounts.h"
#include "rules/differences.h"
#include "rules/dungeons.h"
#include "rules/stage_progress.h"
#include "server/accounts/player.h"
#include "server/administration.h"
#include "server/seeded_player.h"

namespace server {
namespace {

using enum ErrorCode;
using enum eKlvModeType;

// Each test enters with a seeded account, sends sweep requests over the game connection and reads
// the stored account to see what the server did with them.
class Sweeps : public testing::Test, protected SeededPlayer {
 protected:
  int64_t Tickets(eKlvModeType mode) {
    // The ticket item comes from the mode's own sweep row. The row is dereferenced unchecked, so
    // mode must be a dungeon that SweepDungeon has a row for.
    return rules::ItemAmount(Stored(), rules::SweepDungeon(tables, mode)->SweepTicket);
  }
};

TEST_F(Sweeps, EachClearedDungeonPaysForItsTickets) {
  Enter(Progress::Late);
  for (const eKlvModeType mode :
       {KMT_VovMineDungeon, KMT_PetDungeon, KMT_ResearchCenterDungeon, KMT_UnjuHeavyIndustryDungeon}) {
    SCOPED_TRACE(EnumName(mode));
    // A seed without a cleared stage or without three tickets fails here, before its refusal could
    // be mistaken for a fault of the sweep.
    ASSERT_GT(rules::SweepStage(Stored(), mode), 0);
    const int64_t tickets = Tickets(mode);
    ASSERT_GE(tickets, 3);
    const RspDungeonSweep reply = game.Ask(ReqDungeonSweep{mode, 3});
    ASSERT_EQ(reply.Error, Success);
    EXPECT_FALSE(reply.Rewards.ItemRewards.empty() && reply.Rewards.FinanceRewards.empty());
    EXPECT_EQ(Tickets(mode), tickets - 3);
  }
}

// The mine pays fixed amounts, so its reward shows the hero's bonus, scaled in single precision, and the number of
// runs.
TEST_F(Sweeps, TheHerosBonusScalesEveryRun) {
  Enter(Progress::Late);
  const rules::Account before = Stored();
  const int stage = rules::SweepStage(before, KMT_VovMineDungeon);
  const cVovMineDungeon& row = *tables.KlvDungeon_DataTable.VovMineDungeon.Find(&cVovMineDungeon::StageNumber, stage);
  const stats::Finals hero = StatsOf(tables, before, host->Now());
  // The expected factor is worked out before the request, from the account as it stands when the
  // server receives it.
  const float factor = rules::SweepMultiplier(
      KMT_VovMineDungeon, [&hero](eEffectType effect) { return hero.Return_PLS_Attribute(effect); });
  const RspDungeonSweep reply = game.Ask(ReqDungeonSweep{KMT_VovMineDungeon, 2});
  ASSERT_EQ(reply.Error, Success);
  // Adds up the item over both reward lists, so the check does not depend on which list carries it
  // or on how many entries it is split into.
  const auto amount_of = [&](eItemType item) {
    int64_t total = 0;
    for (const auto& entry : reply.Rewards.ItemRewards) total += entry.ItemType == item ? entry.Amount : 0;
    for (const auto& entry : reply.Rewards.FinanceRewards) total += entry.ItemType == item ? entry.Amount : 0;
    return total;
  };
  // The fraction is dropped for one run and the result is then doubled. With a factor of 1.5 and a
  // reward of 5, a run pays 7 and two runs pay 14, not 15.
  EXPECT_EQ(amount_of(eItemType::IT_EnchantStone),
            2 * static_cast<int64_t>(factor * static_cast<float>(row.EnchantStoneSweepReward)));
  EXPECT_EQ(amount_of(eItemType::IT_Conversionstone),
            2 * static_cast<int64_t>(factor * static_cast<float>(row.OptionEnchantStoneSweepReward)));
}

TEST_F(Sweeps, ARefusalChangesNothing) {
  Enter(Progress::Mid);
  constexpr int64_t kHeld = 2;
  // Sets up the last two kinds of refusal: no cleared stage in the pet dungeon, and exactly two
  // tickets for the mine.
  EditAccount(*host.server, id, [this](rules::Account& player) {
    rules::FindOrAdd(player.sDungeonData, &DungeonData::ModeType, KMT_PetDungeon)->MaxClearId = 0;
    rules::HeldRecord(player, rules::SweepDungeon(tables, KMT_VovMineDungeon)->SweepTicket)->Amount = kHeld;
  });
  // The order of the server's checks shows here. A count over the limit also exceeds the two
  // tickets held, yet it must answer InvalidRequest and not NotEnoughResource.
  const struct {
    ReqDungeonSweep request;
    ErrorCode error;
  } refused[] = {
      {{KMT_VovMineDungeon, 0}, InvalidRequest},
      {{KMT_VovMineDungeon, rules::kMostSweepsAtOnce + 1}, InvalidRequest},
      {{KMT_VovMineDungeon, kHeld + 1}, NotEnoughResource},
      {{KMT_MainMode, 1}, InvalidRequest},
      {{KMT_GuildBossDungeon, 1}, InvalidRequest},  // not in a guild
      {{KMT_PetDungeon, 1}, Restriction},           // nothing cleared yet
  };
  // Taken after the edit, so that the edit itself does not show up as a difference.
  const RspEnterGame before = Stored().Snapshot();
  for (const auto& [request, error] : refused) {
    SCOPED_TRACE(EnumName(request.ModeType) + " x" + std::to_string(request.Count));
    EXPECT_EQ(game.Ask(request).Error, error);
  }
  EXPECT_EQ(Tickets(KMT_VovMineDungeon), kHeld);
  EXPECT_EQ(rules::ListDifferences(tables, Stored(), before), std::vector<std::string>{});
}

}  // namespace
}  // namespace server
