#include <gmock/gmock.h>

#include <algorithm>

#include "account/store.h"
#include "drive/session.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "openers/dungeons.h"
#include "rules/amounts.h"
#include "rules/dungeons.h"

namespace {

using testing::IsEmpty;
using enum eKlvModeType;

int64_t Tickets(eKlvModeType mode) {
  const auto& tables = DataTables::instance();
  return rules::ItemAmount(Server_Data_Info_Script::instance(), rules::SweepDungeon(tables, mode)->SweepTicket);
}

// A single run takes one ticket and a combined run up to ten; client and server agree on the rewards.
TEST(DungeonSweep, EachRunTakesItsTicketAndTheCombinedRunShrinksWithThem) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  for (const eKlvModeType mode : {KMT_VovMineDungeon, KMT_ResearchCenterDungeon}) {
    SCOPED_TRACE(EnumName(mode));
    const int64_t held = Tickets(mode);
    ASSERT_GT(held, rules::kMostSweepsAtOnce);
    openers::Dungeons.Sweep(mode, rules::SweepStage(Server_Data_Info_Script::instance(), mode));
    game.Step();
    EXPECT_EQ(game.TextOf("comboCountText"), Localize::Format("UI", 366, rules::kMostSweepsAtOnce));

    game.Tap("leftButton");
    game.Until([&] { return Tickets(mode) == held - 1; }, 5, "a single run");
    game.Wait(0.5);
    game.Back();  // the reward popup
    game.Tap("comboButton");
    const int64_t left = held - 1 - rules::kMostSweepsAtOnce;
    game.Until([&] { return Tickets(mode) == left; }, 5, "a combined run");
    game.Wait(0.5);
    game.Back();
    EXPECT_EQ(game.TextOf("ticketText"), Localize::Format("UI", 363, left));
    EXPECT_EQ(game.TextOf("comboCountText"),
              Localize::Format("UI", 366, std::min<int64_t>(left, rules::kMostSweepsAtOnce)));
    game.Back();
  }
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

}  // namespace
