#include <gmock/gmock.h>

#include "account/data_model_manager.h"
#include "account/store.h"
#include "drive/session.h"
#include "foundation/localize.h"

namespace {

using testing::IsEmpty;

// Enters the game and taps the menu's Arena entry.
void TapArena(drive::Driver& game) {
  drive::Enter(game);
  game.Tap("Menu_Button");
  game.Wait(0.5);
  game.Tap("Arena_Button");
}

// The menu's Arena entry shows the season, the player's place in it and the ranking, whose players open their info.
TEST(ArenaLobby, ShowsTheSeasonAndTheRankingAndOpensARankedPlayersInfo) {
  drive::Driver game({.account = "late"});
  TapArena(game);
  game.Until([] { return !Server_Data_Info_Script::instance().arenaRankingData.empty(); }, 10, "the ranking");
  game.Wait(1.5);
  const auto& arena = *DataModelManager::Instance().arenaInfo;
  EXPECT_EQ(game.TextOf("seasonText"), Localize::Format("UI", 453, arena.SeasonNum));
  EXPECT_EQ(game.TextOf("battleText"), std::to_string(arena.AccumulateBattlePoint));
  EXPECT_NE(game.TextOf("remainText"), "");
  game.Tap("rankScroll/sendButton");
  game.Until("USER_INFO_UI_Panel", 10);
  game.Back();
  game.Tap("rewardsTab");
  game.Wait(0.3);
  EXPECT_EQ(game.TextOf("seasonPointText"), Localize::Format("UI", 479, arena.BattlePoint));
  game.Tap("tierRewardsTab");
  game.Wait(0.3);
  EXPECT_TRUE(game.Find("tierScroll"));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

TEST(ArenaLobby, StaysLockedBeforeItsStage) {
  drive::Driver game({.account = "new"});
  TapArena(game);
  game.Until("ARENA_CONTENT_UI_Panel", 5);
  EXPECT_FALSE(game.Find("ARENA_POPUP_UI_Panel"));
}

}  // namespace
