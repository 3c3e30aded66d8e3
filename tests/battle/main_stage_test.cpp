/*
 * Plays the main stage through a simulated client and server and checks that the controller state,
 * the display events and the saved account agree after a clear, a repeat, a loss or a restart. A
 * typical test builds a BattleGame, often with an account edited by OnStage, forces an outcome by
 * slaying one side or letting time pass, and then waits for the expected state. Display is created
 * after the game because it binds to that game's events. Tables, store and hero attributes are
 * reached through static accessors, so a test that swaps the tables has to put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "battle/battle_game.h"
#include "battle/fighters/monster/monster.h"
#include "battle/hub/run_results.h"
#include "rules/lookup.h"
#include "stats/hero.h"

namespace {

using enum RUN_STATE;
using server::Progress;

// What the HUD would be told.
struct Display : Tracked {
  Display() {
    auto& events = BattleGame::events();
    events.Dungeon_Fade_Out_Delegate_UI.Bind(this, [this] { ++fade_outs; });
    events.MainStage_Fail_UI_Delegate.Bind(this, [this] { ++failures; });
    // A wave is recorded on every report of a full bar, so a wave reported full twice would appear
    // twice and break the exact comparison with {0, 1, 2}.
    events.Progress_Delegete_UI.Bind(this, [this](int wave, const BigInteger& now, const BigInteger& max) {
      if (now == max) filled_waves.push_back(wave);
    });
    // Holds only the latest report: a later one with a bar that is not full sets it back to false.
    events.Boss_Progressbar_UI.Bind(this,
                                    [this](const BigInteger& now, const BigInteger& max) { boss_down = now == max; });
  }

  int fade_outs = 0;
  int failures = 0;
  std::vector<int> filled_waves;
  bool boss_down = false;
};

// Builds an account that has cleared everything below the given stage. OnStage(9, true) gives
// MaxClearId 8 and LastPlayId 9, a first attempt at stage 9; OnStage(6, false) gives 5 and 5, a
// repeat of a stage already cleared.
BattleGame::Edit OnStage(int stage, bool break_through) {
  return [=](rules::Account& account) {
    account.MainStageData->MaxClearId = stage - 1;
    account.MainStageData->LastPlayId = break_through ? stage : stage - 1;
    account.MainStageData->IsBreakThrough = break_through;
  };
}

TEST(MainStage, ANewHeroClearsTheFirstStageAndRunsOnIntoTheSecond) {
  BattleGame game;
  const Display display;
  const int64_t gold = game.store().Get_Currency(eItemType::IT_Gold);

  game.UntilState(GAME_CLEAR_WAIT, 60);
  EXPECT_EQ(display.filled_waves, (std::vector{0, 1, 2}));
  EXPECT_TRUE(display.boss_down);
  // Taken at the moment of the clear: running on means the next stage starts from here, not from
  // the beginning of the map.
  const float z = game.hero().position().z;
  game.UntilState(GAME_PLAY, 2);
  game.Step(5);

  EXPECT_EQ(display.fade_outs, 0);
  EXPECT_GE(game.hero().position().z, z);
  EXPECT_GT(game.store().Get_Currency(eItemType::IT_Gold), gold);
  const rules::Account saved = game.ServerAccount();
  EXPECT_EQ(saved.MainStageData->MaxClearId, 1);
  EXPECT_EQ(saved.MainStageData->LastPlayId, 2);
}

TEST(MainStage, ARepeatedStageAndANewChapterStartAgainBehindAFade) {
  const auto& stages = DataTables::BuiltIn().MainStage_DataTable.MainStage;
  const int second_chapter = stages.Find(&cMainStage::ChapterIDX, 2)->StageNumber;
  // The first case repeats stage 5 and must stay on it; the second clears the stage just before
  // chapter two and must move into that chapter.
  for (const auto& [edit, next] :
       {std::pair{OnStage(6, false), 5}, {OnStage(second_chapter - 1, true), second_chapter}}) {
    BattleGame game(Progress::Fresh, edit);
    const Display display;
    game.Wait(1);
    game.SlayAll();
    game.UntilState(GAME_CLEAR, 2);
    game.UntilState(GAME_PLAY, 2.1);

    EXPECT_EQ(display.fade_outs, 1);
    EXPECT_EQ(game.store().NowDungeonID, next);
    EXPECT_LT(game.hero().position().z, 1);
  }
}

TEST(MainStage, WaitsForTheAnswerToItsClearReport) {
  BattleGame game;
  // The answer is held for 6 s, so after 5 s the controller must still be waiting, and play
  // resumes soon after it arrives.
  game.server().faults.Delay(PacketId::DungeonClear, TimeSpan::FromSeconds(6));
  game.SlayAll();
  game.Wait(5);
  EXPECT_EQ(game.controller().state(), GAME_CLEAR_NETWORK_WAIT);
  game.UntilState(GAME_PLAY, 2);
}

TEST(MainStage, AFallenHeroDropsBackAndClosingThePanelRestartsAtOnce) {
  BattleGame game(Progress::Fresh, OnStage(9, true));
  const Display display;
  // Display is already listening, so the single failure expected at the end also shows that these
  // two events raise none.
  game.events().OnExit_Dungeon();
  game.events().OFF_Death_Popup();
  game.Step(2);
  ASSERT_EQ(game.controller().state(), GAME_PLAY);

  BattleGame::Slay(*game.hero().My_Common_Script);
  game.UntilState(GAME_OVER, 1);
  // No request tells the server of the loss: until the next run starts, both keep the stage that was lost.
  EXPECT_EQ(Server_Data_Info_Script::instance().MainStageData->LastPlayId, 9);
  EXPECT_EQ(game.ServerAccount().MainStageData->LastPlayId, 9);
  game.events().OFF_Death_Popup();
  game.Step();
  EXPECT_EQ(game.controller().state(), GAME_PLAY);
  game.Wait(1);

  EXPECT_EQ(display.failures, 1);
  EXPECT_EQ(display.fade_outs, 0) << "the fade-in cancels a fade-out that has not come yet";
  EXPECT_TRUE(game.hero().My_Common_Script->alive());
  EXPECT_EQ(game.server().RequestCount(PacketId::DungeonClear), 0);
  EXPECT_EQ(game.ServerAccount().MainStageData->LastPlayId,
            rules::MainStageRow(DataTables::instance(), 9)->FailBackStage);
}

TEST(MainStage, IsLostWhenTheTimeRunsOut) {
  BattleGame game;
  const auto shield_monsters = [] {
    for (CHAR_COMMON_Script* monster : BattleGame::hub().Enemy_Common_Script) monster->No_Damage_Check = true;
    BattleGame::hero().My_Common_Script->No_Damage_Check = true;
  };
  // Repeated before every frame because monsters that join the list later need the flag too. With
  // both sides shielded, only the clock can end the run.
  game.before_frame.Add(&game, shield_monsters);
  // Stops one second short of the limit, so the loss must fall between 1 s before it and 0.2 s
  // after it.
  game.Wait(rules::MainStageRow(DataTables::instance(), 1)->ClearTimelimit - 1);
  EXPECT_EQ(game.controller().state(), GAME_PLAY);
  game.UntilState(GAME_OVER, 1.2);
}

TEST(MainStage, MonstersStillToAppearDoNotLeakIntoTheNextRun) {
  BattleGame game;
  game.Step(3);
  const size_t first_wave = game.hub().Enemy_Script.size();
  for (CHAR_COMMON_Script* monster : game.hub().Enemy_Common_Script) BattleGame::Slay(*monster);
  // Leaves the first wave dead and the run still going, so the hero falls while later monsters are
  // yet to appear. Any of them carried over would push the new run's count above first_wave.
  game.Step(2);
  BattleGame::Slay(*game.hero().My_Common_Script);
  game.UntilState(GAME_OVER, 1);
  game.events().OFF_Death_Popup();
  game.Wait(0.5);
  EXPECT_EQ(game.hub().Enemy_Script.size(), first_wave);
}

// A monster that the tables do not know is left out of its wave, which is then cleared by the others.
TEST(MainStage, AMonsterTheTablesLackIsLeftOutOfItsWave) {
  BattleGame game;
  const auto built_in = std::make_shared<DataTables>(DataTables::instance());
  auto tables = std::make_shared<DataTables>(*built_in);
  const int group = rules::MainStageRow(*tables, 1)->MonsterPatternGroup;
  // The rows are copied into a vector, edited there and assigned back as a whole.
  std::vector<cMainsStageMosterPattern> lanes(tables->MosterPattern_DataTable.MainsStageMosterPattern.begin(),
                                              tables->MosterPattern_DataTable.MainsStageMosterPattern.end());
  const auto lane = std::ranges::find_if(lanes, [group](const cMainsStageMosterPattern& row) {
    return row.MonsterPatternGroupIDX == group && row.WaveGroupIDX == 1 && row.MonsterOrder[0].MonsterIDX != 0;
  });
  // Stops the test before the tables are swapped, so an early exit leaves the shared instance
  // untouched.
  ASSERT_NE(lane, lanes.end());
  lane->MonsterOrder[0].MonsterIDX = 987654;
  tables->MosterPattern_DataTable.MainsStageMosterPattern.Assign(std::move(lanes));
  DataTables::SetInstance(tables);

  // Starts the stage again so that its waves are built from the edited tables.
  BattleGame::StartMode(eKlvModeType::KMT_MainMode, 1);
  game.SlayAll();
  EXPECT_EQ(game.controller().state(), GAME_CLEAR_INIT);
  DataTables::SetInstance(built_in);
}

TEST(MainStage, KeepsGroundUnderTheHeroAndLeavesNothingBehind) {
  BattleGame game(Progress::Late, OnStage(1, true));
  const auto node_count = [&game] { return game.game().engine.root()->Subtree().size(); };
  const auto restart = [&game] {
    BattleGame::StartMode(eKlvModeType::KMT_MainMode, 1);
    game.Step(5);
  };
  // The baseline is counted after a restart, five steps in, so that later counts are taken at the
  // same point of a run.
  restart();
  const size_t nodes = node_count();

  game.Wait(90);
  const float z = game.hero().position().z;
  const Node& map = *game.controller().node()->Find("Map_OJ")->child(0);
  const auto [rear, front] = std::minmax(map.child(0)->local_position.z, map.child(1)->local_position.z);
  // The two map pieces lie one piece length apart. With rear at 100 and front at 150 the length is
  // 50: the hero must have passed 100, further than both pieces reach unmoved, and stand between
  // 100 and 200, where the front piece ends.
  EXPECT_GT(z, 2 * (front - rear));
  EXPECT_LT(rear, z);
  EXPECT_GT(front + (front - rear), z);

  restart();
  EXPECT_EQ(node_count(), nodes);
  // Hits, explosions and skills that were still playing when the field was cleared go with it.
  for (const double fight : {0.5, 1.3, 2.1, 3.4, 4.2, 5.5, 6.6, 7.9}) {
    game.Wait(fight);
    restart();
    EXPECT_EQ(node_count(), nodes) << "after " << fight << " s of fighting";
  }
}

TEST(RunResults, MarkAClearWithAQuarterOfTheRecommendedPowerFromTheCheckedStagesOn) {
  BattleGame game;
  const int checked = GameConst::MAINMODE_STAGE_VALID_CHECK;
  const auto& powers = DataTables::instance().MainStage_DataTable.MainStageRecommendedPower;
  const BigInteger quarter =
      powers.Find(&cMainStageRecommendedPower::StageNumber, checked)->RecommendedPower_BigInteger() / 4;
  // IsOverwhelming takes no arguments, so the stage and the combat power have to be written to the
  // shared objects before it is called.
  const auto marked = [](int stage, const BigInteger& power) {
    BattleGame::store().NowDungeonID = stage;
    New_Attribute_Script::instance().PLS_CombatPower = power;
    return battle::IsOverwhelming();
  };
  EXPECT_TRUE(marked(checked, quarter));
  // The limit is inclusive, and the division rounds down: for a recommended power of 1003 the
  // quarter is 250, which is marked, while 251 is not.
  EXPECT_FALSE(marked(checked, quarter + 1));
  // A power of 1 is low enough that only the stage number can prevent the mark.
  EXPECT_FALSE(marked(checked - 1, 1));
}

}  // namespace
