#include <gmock/gmock.h>

#include "account/hooks.h"
#include "battle/battle_game.h"
#include "drive/modes.h"
#include "rules/differences.h"
#include "rules/lookup.h"
#include "rules/stage_progress.h"
#include "server/accounts/directory.h"
#include "server/server.h"

namespace {

using enum eKlvModeType;
using enum RUN_STATE;
using testing::IsEmpty;

constexpr int kArenaOpponent = 124;

class ModesTest : public testing::Test {
 protected:
  // A late account that has not been to any dungeon.
  ModesTest()
      : game_(server::Progress::Late, [](rules::Account& account) {
          for (const auto& dungeon : account.sDungeonData) dungeon->MaxClearId = dungeon->MaxKillCount = 0;
        }) {}

  void Start(eKlvModeType mode, int stage) {
    drive::StartMode(game_, mode, stage);
    game_.UntilState(GAME_PLAY);
    ASSERT_EQ(game_.controller().mode(), mode);
  }

  // Nobody can fall while this is kept up.
  void OutlastTheClock(const std::function<void()>& each_frame = {}) {
    const auto over = [&] {
      for (const FighterMap* side : {&game_.hub().Friendly_Common_Script, &game_.hub().Enemy_Common_Script}) {
        for (CHAR_COMMON_Script* fighter : *side) fighter->HP_NOW = fighter->HP_MAX = BigInteger::Pow(10, 200);
      }
      if (each_frame) each_frame();
      return game_.controller().state() != GAME_PLAY;
    };
    game_.Until(over, 400, "the time to run out");
  }

  // The run must end by itself, with both sides agreeing on the account.
  void ExpectReturnToMainStage() {
    game_.Until([this] { return game_.store().NowDungeonModeType == KMT_MainMode; }, 15, "the main stage");
    game_.UntilState(GAME_PLAY);
    game_.Wait(0.5);
    EXPECT_THAT(rules::ListDifferences(DataTables::instance(), game_.store(), game_.ServerAccount().Snapshot()),
                IsEmpty());
  }

  int BestOnServer(eKlvModeType mode) { return rules::BestStage(game_.ServerAccount(), mode).value_or(0); }
  const server::Account& ServerRecord() { return *game_.server().store.Read<server::Account>(game_.store().AccId); }

  BattleGame game_;
};

class StagedDungeonTest : public ModesTest, public testing::WithParamInterface<eKlvModeType> {};

TEST_P(StagedDungeonTest, OnlyAClearIsRecorded) {
  Start(GetParam(), 1);
  BattleGame::Slay(*game_.hero().My_Common_Script);
  ExpectReturnToMainStage();

  Start(GetParam(), 1);
  OutlastTheClock();
  ExpectReturnToMainStage();

  Start(GetParam(), 1);
  game_.events().OnExit_Dungeon();
  ExpectReturnToMainStage();
  EXPECT_EQ(BestOnServer(GetParam()), 0);

  std::optional<RewardData> reward;
  account::hooks::ui_hub::Dungeon_Reward_Popup_Init.Bind(&game_, [&](const RewardData& paid) { reward = paid; });
  Start(GetParam(), 1);
  game_.Until([this] { return game_.controller().state() == GAME_CLEAR; }, 120, "the hero to win unaided");
  EXPECT_TRUE(reward && reward->FinanceRewards.size() + reward->ItemRewards.size() > 0);
  ExpectReturnToMainStage();
  EXPECT_EQ(BestOnServer(GetParam()), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, StagedDungeonTest,
                         testing::Values(KMT_VovMineDungeon, KMT_MachineDungeon, KMT_PetDungeon,
                                         KMT_ResearchCenterDungeon, KMT_UpgradeDungeon, KMT_UnjuHeavyIndustryDungeon),
                         [](const auto& mode) { return EnumName(mode.param); });

TEST_F(ModesTest, AHitAfterTheLastGolemIsHarmless) {
  Start(KMT_VovMineDungeon, 1);
  game_.SlayAll();
  game_.controller().Damage_Dealt(5, 0);
  ExpectReturnToMainStage();
}

TEST_F(ModesTest, EveryEndOfAnAndroidRunSendsItsKills) {
  const cAndroidDungeon& second = *rules::AndroidRow(DataTables::instance(), 2);
  int kills = 0;
  game_.events().Android_Kill_Receive_UI.Bind(&game_, [&](int count) { kills = count; });
  const auto expect_recorded = [&] {
    ExpectReturnToMainStage();
    EXPECT_EQ(game_.ServerAccount().FindDungeon(KMT_AndroidDungeon)->MaxKillCount, kills);
  };

  Start(KMT_AndroidDungeon, 1);
  game_.Until([&] { return kills > second.MonsterStartKill; }, 120, "the second step");
  game_.events().OnExit_Dungeon();
  expect_recorded();

  Start(KMT_AndroidDungeon, 2);
  EXPECT_EQ(kills, second.MonsterStartKill);
  game_.Until([this] { return game_.controller().state() != GAME_PLAY; }, 400, "the time to run out");
  expect_recorded();

  const cAndroidDungeon& last = *DataTables::instance().KlvDungeon_DataTable.AndroidDungeon.Last();
  Start(KMT_AndroidDungeon, last.StageNumber);
  game_.Wait(1);
  BattleGame::Slay(**game_.hub().Enemy_Common_Script.begin());
  game_.Step(2);
  BattleGame::Slay(*game_.hero().My_Common_Script);
  expect_recorded();

  Start(KMT_AndroidDungeon, last.StageNumber);
  game_.SlayAll();
  expect_recorded();
  EXPECT_EQ(kills, last.ClearConditionKill);
  EXPECT_EQ(BestOnServer(KMT_AndroidDungeon), last.StageNumber);
}

TEST_F(ModesTest, TheArenaPaysPointsByItsOutcome) {
  const auto& row = *DataTables::instance().Arena_DataTable.BattlePointGet.Find(
      &cBattlePointGet::ArenaDifficultyLevelType, eArenaDifficultyLevelType::ADLT_Hard);
  const int win = row.StartBattlePoint + row.WinBattlePoint;
  const auto wound_hero = [this] { game_.hero().My_Common_Script->HP_NOW /= 2; };
  const std::pair<std::function<void()>, int> endings[] = {
      {[&] { game_.SlayAll(); }, win},
      {[&] { BattleGame::Slay(*game_.hero().My_Common_Script); }, row.StartBattlePoint},
      {[&] { OutlastTheClock(); }, win},
      {[&] { OutlastTheClock(wound_hero); }, row.StartBattlePoint},
      {[&] { game_.events().OnExit_Dungeon(); }, 0},
  };
  for (const auto& [end, points] : endings) {
    Start(KMT_Arena, kArenaOpponent);
    const int before = ServerRecord().arena.AccumulateBattlePoint;
    end();
    ExpectReturnToMainStage();
    EXPECT_EQ(ServerRecord().arena.AccumulateBattlePoint - before, points);
  }
}

TEST_F(ModesTest, TheGuildBossKeepsTheTotalOfAFullAttemptOnly) {
  Start(KMT_GuildBossDungeon, 1);
  game_.Wait(10);
  EXPECT_GT(game_.store().NowDungeonID, 2);
  game_.events().OnExit_Dungeon();
  ExpectReturnToMainStage();
  EXPECT_EQ(ServerRecord().guild_boss_damage, 0);

  Start(KMT_GuildBossDungeon, 1);
  game_.UntilState(GAME_OVER);
  ExpectReturnToMainStage();
  EXPECT_GT(ServerRecord().guild_boss_damage, 0);
  EXPECT_EQ(BestOnServer(KMT_GuildBossDungeon),
            rules::GuildBossStepsPassed(DataTables::instance(), ServerRecord().guild_boss_damage));
}

}  // namespace
