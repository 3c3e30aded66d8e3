#include <gmock/gmock.h>

#include "account/ask.h"
#include "account/hooks.h"
#include "battle/battle_game.h"
#include "drive/modes.h"
#include "foundation/tables/game_const.h"
#include "openers/hud.h"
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
  openers::Hud.Dungeon_Reward_Popup_Init.Bind(&game_, [&](const RewardData& paid) { reward = paid; });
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

enum class Ending { Clear, Fall, TimeOut, GiveUp };

// What a run sends to the server, from its start to its end. The return to the main stage adds one start to these.
struct Reports {
  testing::Matcher<int> starts = 1;
  int clears = 0;
  int arena_results = 0;
  int kill_records = 0;
  int guild_records = 0;
};

struct ModeEnding {
  eKlvModeType mode;
  Ending ending;
  Reports reports;
};

void PrintTo(const ModeEnding& run, std::ostream* out) { *out << EnumName(run.mode) << " " << ToInt(run.ending); }

class EveryEndingTest : public ModesTest, public testing::WithParamInterface<ModeEnding> {
 protected:
  // The android dungeon starts on its last step, so that a run can reach its end.
  int StageFor(eKlvModeType mode) {
    if (mode == KMT_Arena) return kArenaOpponent;
    if (mode == KMT_AndroidDungeon)
      return DataTables::instance().KlvDungeon_DataTable.AndroidDungeon.Last()->StageNumber;
    if (mode == KMT_MainMode) return game_.store().MainStageData->MaxClearId + 1;
    return 1;
  }

  void End(Ending ending) {
    switch (ending) {
      case Ending::Clear:
        return game_.SlayAll();
      case Ending::Fall:
        return BattleGame::Slay(*game_.hero().My_Common_Script);
      case Ending::TimeOut:
        return OutlastTheClock();
      case Ending::GiveUp:
        return game_.events().OnExit_Dungeon();
    }
  }

  int Sent(PacketId packet) { return game_.server().RequestCount(packet); }
};

TEST_P(EveryEndingTest, EndsByItselfAndReportsItsOutcome) {
  const auto& [mode, ending, reports] = GetParam();
  game_.UntilState(GAME_PLAY);
  game_.Wait(0.5);  // for the main stage's start to arrive
  const auto count = [this] {
    return std::array{Sent(PacketId::DungeonStart), Sent(PacketId::DungeonClear), Sent(PacketId::ArenaBattleResult),
                      Sent(PacketId::AndroidKillRecord), Sent(PacketId::GuildDamageRecord)};
  };
  const auto before = count();

  // Every run is ended by force, and no hero of the account could win the android dungeon's last step.
  game_.server().conditions.refuses_overwhelmed_wins = false;
  Start(mode, StageFor(mode));
  End(ending);
  game_.Until([this] { return game_.controller().state() != GAME_PLAY; }, 1, "the run to end");
  ExpectReturnToMainStage();

  const auto after = count();
  EXPECT_THAT(after[0] - before[0] - 1, reports.starts);
  EXPECT_EQ(after[1] - before[1], reports.clears);
  EXPECT_EQ(after[2] - before[2], reports.arena_results);
  EXPECT_EQ(after[3] - before[3], reports.kill_records);
  EXPECT_EQ(after[4] - before[4], reports.guild_records);
}

constexpr eKlvModeType kStagedDungeons[] = {KMT_VovMineDungeon, KMT_MachineDungeon,
                                            KMT_PetDungeon,     KMT_ResearchCenterDungeon,
                                            KMT_UpgradeDungeon, KMT_UnjuHeavyIndustryDungeon};

std::vector<ModeEnding> AllEndings() {
  using enum Ending;
  std::vector<ModeEnding> runs{
      {KMT_MainMode, Clear, {.clears = 1}},
      {KMT_MainMode, Fall, {}},
      {KMT_MainMode, TimeOut, {}},
      // Every android run ends as a lost one, which sends the kill record; reaching the last step sends its clear.
      {KMT_AndroidDungeon, Clear, {.clears = 1, .kill_records = 1}},
      {KMT_AndroidDungeon, Fall, {.kill_records = 1}},
      {KMT_AndroidDungeon, TimeOut, {.kill_records = 1}},
      {KMT_AndroidDungeon, GiveUp, {.kill_records = 1}},
      // The lobby announces an arena battle; the run itself starts nothing.
      {KMT_Arena, Clear, {.starts = 0, .arena_results = 1}},
      {KMT_Arena, Fall, {.starts = 0, .arena_results = 1}},
      {KMT_Arena, TimeOut, {.starts = 0, .arena_results = 1}},
      {KMT_Arena, GiveUp, {.starts = 0}},
      // Each step that the damage reaches is started; only an attempt that runs its time sends the total.
      {KMT_GuildBossDungeon, TimeOut, {.starts = testing::Gt(1), .guild_records = 1}},
      {KMT_GuildBossDungeon, GiveUp, {.starts = testing::Ge(1)}},
  };
  for (const eKlvModeType mode : kStagedDungeons) {
    runs.push_back({mode, Clear, {.clears = 1}});
    for (const Ending ending : {Fall, TimeOut, GiveUp}) runs.push_back({mode, ending, {}});
  }
  return runs;
}

std::string NameOf(const testing::TestParamInfo<ModeEnding>& run) {
  constexpr std::string_view kEndings[] = {"Clear", "Fall", "TimeOut", "GiveUp"};
  return EnumName(run.param.mode) + "_" + std::string(kEndings[ToInt(run.param.ending)]);
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryEndingTest, testing::ValuesIn(AllEndings()), NameOf);

TEST_F(ModesTest, AHitAfterTheLastWaveOrGolemIsHarmless) {
  for (const eKlvModeType mode : {KMT_VovMineDungeon, KMT_MachineDungeon}) {
    Start(mode, 1);
    game_.SlayAll();
    game_.controller().Damage_Dealt(5, 0);
    ExpectReturnToMainStage();
  }
}

TEST_F(ModesTest, EveryEndOfAnAndroidRunSendsItsKills) {
  const cAndroidDungeon& second = *rules::AndroidRow(DataTables::instance(), 2);
  int kills = 0;
  game_.events().Android_Kill_Receive_UI.Bind(&game_, [&](int count) { kills = count; });
  const auto expect_recorded = [&] {
    ExpectReturnToMainStage();
    EXPECT_EQ(game_.ServerAccount().FindDungeon(KMT_AndroidDungeon)->MaxKillCount, kills);
  };

  // Each step's start names the step that the run has reached.
  std::vector<int> starts;
  account::hooks::badges::StageStart.Bind(&game_, [&](eKlvModeType) { starts.push_back(game_.store().NowDungeonID); });
  Start(KMT_AndroidDungeon, 1);
  game_.Until([&] { return kills > second.MonsterStartKill; }, 120, "the second step");
  account::hooks::badges::StageStart.Unbind();
  EXPECT_EQ(starts, (std::vector{1, 2}));
  game_.events().OnExit_Dungeon();
  expect_recorded();

  Start(KMT_AndroidDungeon, 2);
  EXPECT_EQ(kills, second.MonsterStartKill);
  game_.Until([this] { return game_.controller().state() != GAME_PLAY; }, 400, "the time to run out");
  expect_recorded();

  // No hero of the account could win the last step, which the test wins by force.
  game_.server().conditions.refuses_overwhelmed_wins = false;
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

// The kill that reaches the top of the ladder counts as a clear for a frame, then the run ends as a lost one does.
TEST_F(ModesTest, TheTopOfTheAndroidLadderPassesTheClearOnItsWayOut) {
  game_.server().conditions.refuses_overwhelmed_wins = false;
  Start(KMT_AndroidDungeon, DataTables::instance().KlvDungeon_DataTable.AndroidDungeon.Last()->StageNumber);
  game_.SlayAll();
  std::vector<RUN_STATE> states{game_.controller().state()};
  while (states.back() != GAME_OVER_FINISH_STATE_WAIT && states.size() < 5) {
    game_.Step();
    states.push_back(game_.controller().state());
  }
  EXPECT_EQ(states, (std::vector{GAME_CLEAR_INIT, GAME_OVER_INIT, GAME_OVER_FINISH_STATE_WAIT}));
  ExpectReturnToMainStage();
}

// A main stage's outcome switches break-through through the request path, and it holds once the server agrees.
TEST_F(ModesTest, AMainStageRunSwitchesBreakThroughAsItsOutcomeCallsFor) {
  const auto switches = [] { return account::AskedCount(PacketId::SetBreakThrough); };
  const auto breaks_through = [this] { return game_.store().MainStageData->IsBreakThrough; };
  const int best = game_.store().MainStageData->MaxClearId;
  ASSERT_TRUE(breaks_through());
  ASSERT_GE(best, GameConst::OFFLINE_REWARD_START_STAGE);
  const int before = switches();
  Start(KMT_MainMode, best + 1);
  BattleGame::Slay(*game_.hero().My_Common_Script);
  ExpectReturnToMainStage();
  EXPECT_EQ(switches(), before + 1);
  EXPECT_FALSE(breaks_through());

  // A cleared stage that is its own fall-back leads on, which switches it on again.
  game_.server().conditions.refuses_overwhelmed_wins = false;
  const cMainStage* leads_on =
      DataTables::instance().MainStage_DataTable.MainStage.FindIf([&](const cMainStage& stage) {
        return stage.StageNumber < best && stage.FailBackStage == stage.StageNumber &&
               stage.MainStageType != eMainStageType::MST_NomalRepeatStage;
      });
  ASSERT_NE(leads_on, nullptr);
  Start(KMT_MainMode, leads_on->StageNumber);
  game_.SlayAll();
  ExpectReturnToMainStage();
  EXPECT_EQ(switches(), before + 2);
  EXPECT_TRUE(breaks_through());
}

TEST_F(ModesTest, TheArenaPaysPointsByItsOutcome) {
  const auto& row = *DataTables::instance().Arena_DataTable.BattlePointGet.Find(
      &cBattlePointGet::ArenaDifficultyLevelType, eArenaDifficultyLevelType::ADLT_Hard);
  const int win = row.StartBattlePoint + row.WinBattlePoint;
  const auto wound_hero = [this] { game_.hero().My_Common_Script->HP_NOW /= 2; };
  // A win is believed no sooner than the hero could fell its opponent, and the poses follow the fall. The hero lasts
  // until then, whoever it meets.
  const auto fell_in_time = [&] {
    CHAR_COMMON_Script& hero = *game_.hero().My_Common_Script;
    hero.HP_NOW = hero.HP_MAX = BigInteger::Pow(10, 200);
    const auto soonest = [&] {
      const server::Account& kept = ServerRecord();
      return (game_.server().Now() - kept.arena_started).TotalSeconds() >= kept.arena_shortest_win - 2;
    };
    game_.Until(soonest, GameConst::ARENA_TIME_LIMIT, "the soonest fall");
    game_.SlayAll();
  };
  const std::pair<std::function<void()>, int> endings[] = {
      {fell_in_time, win},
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

// Each start names the step that the total is working on, so a big hit skips steps.
TEST_F(ModesTest, TheGuildBossStartsTheStepsItsDamageReachesAndSkipsThoseItPasses) {
  game_.Wait(0.5);
  const int starts = game_.server().RequestCount(PacketId::DungeonStart);
  std::vector<int> steps;
  account::hooks::badges::StageStart.Bind(&game_, [&](eKlvModeType) { steps.push_back(game_.store().NowDungeonID); });
  Start(KMT_GuildBossDungeon, 1);
  game_.Wait(3);
  account::hooks::badges::StageStart.Unbind();

  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front(), 1);
  EXPECT_EQ(std::ranges::adjacent_find(steps, std::ranges::greater_equal{}), steps.end()) << "the steps rise";
  EXPECT_NE(std::ranges::adjacent_find(steps, [](int one, int next) { return next > one + 1; }), steps.end())
      << "a big hit skips steps";
  EXPECT_EQ(game_.server().RequestCount(PacketId::DungeonStart) - starts, std::ssize(steps));
  game_.events().OnExit_Dungeon();
  ExpectReturnToMainStage();
}

TEST_F(ModesTest, TheGuildBossKeepsTheTotalOfAFullAttemptOnly) {
  Start(KMT_GuildBossDungeon, 1);
  game_.Wait(10);
  EXPECT_GT(game_.store().NowDungeonID, 2);
  game_.events().OnExit_Dungeon();
  ExpectReturnToMainStage();
  EXPECT_EQ(ServerRecord().guild_boss_damage, 0);

  // The total of the attempt that was left is not kept for the next one's record.
  Start(KMT_GuildBossDungeon, 1);
  EXPECT_EQ(game_.events().Temp_GuildDungeon_Total_Dmg, 0);
  game_.UntilState(GAME_OVER);
  ExpectReturnToMainStage();
  EXPECT_GT(ServerRecord().guild_boss_damage, 0);
  EXPECT_EQ(BestOnServer(KMT_GuildBossDungeon),
            rules::GuildBossStepsPassed(DataTables::instance(), ServerRecord().guild_boss_damage));
}

}  // namespace
