#include <gmock/gmock.h>

#include <algorithm>

#include "account/dungeon_model.h"
#include "account/store.h"
#include "drive/session.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "openers/dungeons.h"
#include "rules/amounts.h"
#include "rules/dungeons.h"
#include "screens/dungeons/dungeon_info.h"
#include "screens/dungeons/dungeon_lobby.h"
#include "screens/hud/stages/stage_info.h"
#include "ui/popups/popup_manager.h"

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

int Best(eKlvModeType mode) { return DungeonDataModel::GetDungeonData(mode)->MaxClearId; }

DungeonUIManager* Lobby() { return dynamic_cast<DungeonUIManager*>(PopupUIManager::FindOpen("Dungeon_Popup_UI")); }

// A player reaches a dungeon by taps from the HUD, wins its next stage and comes back to the lobby on that kind.
TEST(DungeonLobby, EntersAKindFromTheHudAndComesBackToItOnTheNextStage) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  const int before = Best(KMT_VovMineDungeon);
  game.Tap("Dungeon_Button");
  game.Wait(0.3);
  game.Tap("slotUIList[1]/sendButton");
  game.Wait(0.2);
  EXPECT_EQ(game.TextOf("stageText"), Localize::Format("UI", 375, before + 1));
  game.Tap("leftButton");  // the sweep of the best stage
  game.Wait(0.3);
  EXPECT_EQ(game.TextOf("nameText"), Localize::Format("UI", 361, before));
  game.Back();
  game.Wait(0.3);
  game.Tap("rightButotn");
  game.Until([] { return Server_Data_Info_Script::instance().NowDungeonModeType == KMT_VovMineDungeon; }, 5,
             "the dungeon run");
  EXPECT_EQ(Server_Data_Info_Script::instance().NowDungeonID, before + 1);
  game.Until([&] { return Best(KMT_VovMineDungeon) == before + 1; }, 120, "the stage cleared");
  game.Until([] { return Lobby() && Lobby()->curDungeon == KMT_VovMineDungeon; }, 30, "the lobby again");
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("stageText"), Localize::Format("UI", 375, before + 2));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// A tap steps once; a held arrow runs on and stops at the last stage.
TEST(DungeonLobby, TheArrowsStepWithinTheKindsStages) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  DungeonUIManager::Open(KMT_MachineDungeon);
  game.Wait(0.3);
  const int count = rules::DungeonStageCount(DataTables::instance(), KMT_MachineDungeon);
  const int first = Best(KMT_MachineDungeon) + 1;
  ASSERT_LT(first + 1, count);
  EXPECT_TRUE(game.Get("rightButotn").Get<Button>()->interactable());
  game.Tap("rightArrow");
  EXPECT_EQ(game.TextOf("stageText"), Localize::Format("UI", 375, first + 1));
  EXPECT_FALSE(game.Get("rightButotn").Get<Button>()->interactable()) << "only the next stage can be entered";
  game.Hold("rightArrow", 0.5 + 0.06 * count + 1);
  EXPECT_EQ(game.TextOf("stageText"), Localize::Format("UI", 375, count));
  EXPECT_FALSE(game.Find("rightArrow"));
  game.Tap("leftArrow");
  EXPECT_EQ(game.TextOf("stageText"), Localize::Format("UI", 375, count - 1));
}

// A new account finds every kind locked behind the main stage that opens it, until that stage is cleared.
TEST(DungeonLobby, ALockedKindNamesItsGateAndOpensOnceItIsReached) {
  drive::Driver game({.account = "new"});
  drive::Enter(game);
  DungeonUIManager* lobby = DungeonUIManager::Open(KMT_None);
  game.Wait(0.3);
  ASSERT_TRUE(lobby);
  EXPECT_TRUE(game.Find("slotUIList[1]/lockObj"));
  game.Tap("slotUIList[1]/sendButton");
  EXPECT_NE(lobby->curDungeon, KMT_VovMineDungeon);

  const auto& tables = DataTables::instance();
  const int gate = tables.Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, KMT_VovMineDungeon)->StageOpenNumber;
  Server_Data_Info_Script::instance().MainStageData->MaxClearId = gate;
  lobby->OnEvent();
  game.Step();
  EXPECT_FALSE(game.Find("slotUIList[1]/lockObj"));
  game.Tap("slotUIList[1]/sendButton");
  EXPECT_EQ(lobby->curDungeon, KMT_VovMineDungeon);
}

// A mode whose companion preset is empty is not entered; the notice offers its deck.
TEST(DungeonLobby, AnEmptyDeckIsOfferedInsteadOfTheRun) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  for (auto& slot : DungeonDataModel::GetDungeonData(KMT_MachineDungeon)->CompanionDeck.front().Slot) slot = {};
  DungeonUIManager::Open(KMT_MachineDungeon);
  game.Wait(0.3);
  game.Tap("rightButotn");
  game.Wait(0.3);
  EXPECT_TRUE(game.Find("Notice_Popup_UI"));
  EXPECT_EQ(Server_Data_Info_Script::instance().NowDungeonModeType, KMT_MainMode);
}

TEST(DungeonClearChance, GradesFallAtTheirThresholds) {
  struct Case {
    double chance;
    int grade;
  };
  const Case cases[] = {{0, 2},
                        {GameConst::DIFFICULTY_CRITERIA_BAD - 0.001, 2},
                        {GameConst::DIFFICULTY_CRITERIA_BAD, 1},
                        {GameConst::DIFFICULTY_CRITERIA_EASY, 0},
                        {5, 0}};
  for (const Case& test : cases) EXPECT_EQ(screens::ClearGrade(test.chance), test.grade) << test.chance;
}

// The hero's values beside a stage's; a hero far above them is shown a sure clear, at most 100%.
TEST(DungeonClearChance, ThePopupComparesTheHeroWithTheStage) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  DungeonUIManager::Open(KMT_MachineDungeon);
  game.Wait(0.3);
  game.Tap("infoButton");
  game.Wait(0.3);
  const int count = rules::DungeonStageCount(DataTables::instance(), KMT_MachineDungeon);
  const auto* row = RecommendedPowerRow(KMT_MachineDungeon, std::min(Best(KMT_MachineDungeon) + 1, count));
  ASSERT_TRUE(row);
  const double chance = std::min(screens::ClearEstimate(*row), 1.0) * 100;
  EXPECT_EQ(game.TextOf("clearText"), Localize::Format("UI", 355, Format("{0:0.}", chance)));
  EXPECT_TRUE(game.Find("compareRow"));
}

}  // namespace
