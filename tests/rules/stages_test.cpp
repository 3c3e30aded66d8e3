/*
 * Plays runs of the main stages and dungeons and checks which stage comes next, what is kept as
 * the best, and when the daily android reward is due. A run is set up with StartRun, which puts
 * the stage into the account, and then closed by the finishing or clearing call that reads it
 * back. Most expectations rest on the small stage table of 300 stages, where stage 300 is not a
 * repeat stage and falls back to 290. Table-driven tests reuse one account, so each case first
 * resets the state it depends on.
 */
#include "protocol/messages/battle.h"
#include "rules/amounts.h"
#include "rules/dungeons.h"
#include "rules/quest_counting.h"
#include "rules/request.h"
#include "rules/stage_progress.h"
#include "small_world.h"

namespace rules {
namespace {

using enum eKlvModeType;
using Stages = RulesTest;

TEST_F(Stages, AMainStageRunLeadsToTheNextOne) {
  struct Case {
    const char* what;
    bool break_through;
    int best;
    int stage;
    bool cleared;
    int next;
    int new_best;
    // Empty when the run leaves the break-through setting alone, otherwise the value it is to
    // change to.
    std::optional<bool> switches{};
  };
  const Case cases[] = {
      {"a loss falls back", true, 200, 201, false, 200, 200, false},
      {"a loss far behind the best stays", false, 200, 121, false, 121, 200},
      {"an early loss keeps breaking through", true, 11, 12, false, 10, 11},
      {"a first clear moves on", true, 20, 21, true, 22, 21},
      {"a replay jumps to the front", true, 50, 21, true, 51, 50},
      {"farming stays on a repeat stage", false, 25, 20, true, 20, 25},
      {"farming falls back after a first clear", false, 20, 21, true, 20, 21},
      {"a stage that is its own fall-back leads on", false, 2, 3, true, 4, 3, true},
      {"replaying such a stage keeps the best", false, 50, 3, true, 4, 50, true},
      {"the last stage ends the break-through", true, 299, 300, true, 290, 300, false},
      {"a replay with nothing left ends it too", true, 300, 40, true, 290, 300, false},
  };
  // The quest shows whether a run counted as a first clear: its count may rise only when the best
  // does.
  const auto first_clears =
      Quest({.UserActionType = eUserActionType::UAT_MainStage_FirstClearStage, .RepeatCount = 99});
  for (const Case& c : cases) {
    // Replaces the whole progress record, so nothing of the previous case's run is carried over.
    SCOPED_TRACE(c.what);
    *account.MainStageData = {.IsBreakThrough = c.break_through, .MaxClearId = c.best};
    first_clears->Count = 0;
    StartRun(account, KMT_MainMode, c.stage);
    const MainStageOutcome outcome = FinishMainStage(tables, account, c.cleared);
    EXPECT_EQ(account.NowDungeonID, c.next);
    // The server hears of no loss: the stage played last stays the one whose start it saw.
    if (!c.cleared) {
      // The next stage is already chosen in NowDungeonID, so after a loss the two fields differ.
      EXPECT_EQ(account.MainStageData->LastPlayId, c.stage);
    }
    EXPECT_EQ(account.MainStageData->MaxClearId, c.new_best);
    EXPECT_EQ(outcome.break_through, c.switches);
    EXPECT_EQ(first_clears->Count, c.new_best > c.best ? 1 : 0);
  }
}

TEST_F(Stages, EnteringChoosesTheStageToPlay) {
  struct Case {
    bool break_through;
    int last_played;
    int best;
    int stage;
  };
  // Breaking through starts at stage 1 if nothing was played yet, else at the stage after the
  // best, or at 290 when 300 is cleared. Farming returns to the fall-back of the stage played
  // last, so 25 gives 20; stage 3 is its own fall-back and leads on to 4.
  const Case cases[] = {{true, 0, 40, 1},    {true, 20, 40, 41},  {true, 300, 300, 290},
                        {false, 20, 40, 20}, {false, 25, 40, 20}, {false, 3, 40, 4}};
  for (const Case& c : cases) {
    *account.MainStageData = {.IsBreakThrough = c.break_through, .LastPlayId = c.last_played, .MaxClearId = c.best};
    EXPECT_TRUE(ResumeMainStage(tables, account));
    EXPECT_EQ(account.NowDungeonID, c.stage) << "from " << c.last_played;
    EXPECT_EQ(account.MainStageData->LastPlayId, c.stage);
  }
}

TEST_F(Stages, PlayNeverStepsPastALastStageThatIsItsOwnFallBack) {
  // The rows are copied into the list before Assign replaces the table they come from. Both stages
  // are below 10 and thus their own fall-back, so after stage 2 there is neither a next stage nor
  // an earlier one to fall back to.
  tables.MainStage_DataTable.MainStage.Assign({*MainStageRow(tables, 1), *MainStageRow(tables, 2)});
  for (const bool break_through : {true, false}) {
    *account.MainStageData = {.IsBreakThrough = break_through, .MaxClearId = 1};
    StartRun(account, KMT_MainMode, 2);
    FinishMainStage(tables, account, true);
    EXPECT_EQ(account.NowDungeonID, 2);
    ResumeMainStage(tables, account);
    EXPECT_EQ(account.NowDungeonID, 2);
  }
}

// The first clear of the table's last stage counts as any first clear does, while breaking through too: the best, its
// record and the first-clear quests. A repeat stage is then farmed, another kind falls back.
TEST_F(Stages, TheLastStageFirstClearedIsKeptWhateverItsKind) {
  using enum eMainStageType;
  const auto first_clears =
      Quest({.UserActionType = eUserActionType::UAT_MainStage_FirstClearStage, .RepeatCount = 99});
  for (const auto& [kind, next] : {std::pair{MST_NomalRepeatStage, 300}, std::pair{MST_NomalStage, 290}}) {
    SCOPED_TRACE(EnumName(kind));
    std::vector<cMainStage> stages(tables.MainStage_DataTable.MainStage.begin(),
                                   tables.MainStage_DataTable.MainStage.end());
    // Only stage 300 changes its kind; its fall-back stays 290.
    stages.back().MainStageType = kind;
    tables.MainStage_DataTable.MainStage.Assign(stages);
    // A new account clears the stage record as well, which would otherwise still read 300 from the
    // first round. It also drops the quest list, so the quest is put back below.
    account = {};
    *account.MainStageData = {.IsBreakThrough = true, .MaxClearId = 299};
    first_clears->Count = 0;
    account.sQuestData->QuestInfo = {first_clears};
    StartRun(account, KMT_MainMode, 300);
    const MainStageOutcome outcome = FinishMainStage(tables, account, true);
    EXPECT_TRUE(outcome.first_clear);
    EXPECT_EQ(outcome.break_through, false);
    EXPECT_EQ(account.MainStageData->MaxClearId, 300);
    EXPECT_EQ(RecordCount(account, eRecordDataType::RDT_MainStage_MaxClearStage), 300);
    EXPECT_EQ(first_clears->Count, 1);
    EXPECT_EQ(account.NowDungeonID, next);
    // After a clear the last played stage moves along with the next one, unlike after a loss.
    EXPECT_EQ(account.MainStageData->LastPlayId, next);
  }
}

TEST_F(Stages, ReplayingALowerDungeonStageKeepsTheBest) {
  const auto dungeon = Add(account.sDungeonData, {.ModeType = KMT_PetDungeon});
  // The better stage comes first, so a rule that merely stored the latest clear would end at 3.
  for (const int stage : {7, 3}) {
    StartRun(account, KMT_PetDungeon, stage);
    ClearRun(tables, account, now);
  }
  EXPECT_EQ(dungeon->MaxClearId, 7);
  EXPECT_EQ(RecordCount(account, eRecordDataType::RDT_PetDungeon_MaxClearStage), 7);
}

TEST_F(Stages, AnAndroidRunRecordsItsKillsAndTheLastStepItFinished) {
  for (int step = 1; step <= 3; ++step) {
    cAndroidDungeon row{.StageNumber = step};
    // Step 1 covers kills 0 to 100, step 2 100 to 200 and step 3 200 to 300.
    row.MonsterStartKill = (step - 1) * 100;
    row.ClearConditionKill = step * 100;
    AddRow(tables.KlvDungeon_DataTable.AndroidDungeon, row);
  }
  const auto dungeon = Add(account.sDungeonData, {.ModeType = KMT_AndroidDungeon});
  // The two quests lie on either side of the 150 kills made below: the first is just met, the
  // second is one short.
  const auto reached =
      Quest({.QuestGroupType = eQuestGroupType::QGT_AndroidDungeonKillQuest, .PurposeCount = 150, .RepeatCount = 1});
  const auto ahead =
      Quest({.QuestGroupType = eQuestGroupType::QGT_AndroidDungeonKillQuest, .PurposeCount = 151, .RepeatCount = 1});

  StartRun(account, KMT_AndroidDungeon, 1);
  ClearRun(tables, account, now);
  // The first clear makes the reward due from the midnight after the fixed noon of 15 May.
  EXPECT_EQ(dungeon->AndroidDailyRewardTime, DateTime(2030, 5, 16));

  StartRun(account, KMT_AndroidDungeon, 2);
  FinishAndroidRun(tables, account, 150, 150);
  // 150 kills fall short of the 200 that step 2 asks for, so step 1 remains the last one finished.
  EXPECT_EQ(dungeon->MaxClearId, 1);
  EXPECT_EQ(reached->State, eQuestStatusType::QST_ActiveQuestAchieve);
  EXPECT_EQ(ahead->State, eQuestStatusType::QST_ActiveQuest);
  // The next run starts in the step whose kill range holds the record: 150 lies in step 2. A
  // record of 999 is beyond every range and gives the last step.
  EXPECT_EQ(AndroidStartStage(tables, account), 2);

  dungeon->MaxKillCount = 999;
  EXPECT_EQ(AndroidStartStage(tables, account), 3);
}

// The daily reward is reckoned on the last repeat stage reached (the last stage of all before any), grows with the
// hero's gold bonus and the best step, and is due again at the next midnight.
TEST_F(Stages, TheAndroidDailyRewardIsPaidOnceADayOnTheRepeatStageReached) {
  std::vector<cMainStage> stages(tables.MainStage_DataTable.MainStage.begin(),
                                 tables.MainStage_DataTable.MainStage.end());
  // Index 19 is stage 20, the repeat stage that a best of 25 leads to.
  stages[19].OffLineFixGoldReward = 100;
  tables.MainStage_DataTable.MainStage.Assign(stages);
  for (int step = 1; step <= 2; ++step) {
    cAndroidDungeon row{.StageNumber = step};
    row.DailyGoldMultiple = step;
    row.DailyRewardIDX = 1;
    AddRow(tables.KlvDungeon_DataTable.AndroidDungeon, row);
  }
  const auto reward_stage = [&](int cleared) {
    account.MainStageData->MaxClearId = cleared;
    return AndroidRewardStage(tables, account)->StageNumber;
  };
  // With no repeat stage reached the table's last stage is taken. A best of 300 gives 290, since
  // 300 itself is not a repeat stage.
  EXPECT_EQ(reward_stage(0), 300);
  EXPECT_EQ(reward_stage(25), 20);
  EXPECT_EQ(reward_stage(300), 290);

  // The helper above leaves its last argument in the account, so the best is set back to 25 to
  // make stage 20 the one that pays.
  account.MainStageData->MaxClearId = 25;
  const Asking asking{.tables = tables, .now = now, .hero_total = [](eEffectType effect) {
                        return effect == eEffectType::ET_GoldDropIncrease ? 1.5f : 1.0f;
                      }};
  Paid paid;
  EXPECT_EQ(Apply(asking, account, ReqAndroidDailyReward{}, paid), ErrorCode::InvalidRequest);  // never played
  const auto dungeon = Add(account.sDungeonData, {.ModeType = KMT_AndroidDungeon});
  EXPECT_EQ(Apply(asking, account, ReqAndroidDailyReward{}, paid), ErrorCode::InvalidRequest);  // never cleared
  dungeon->MaxClearId = 2;
  // One second too early is refused, while a due time equal to the present moment is accepted.
  dungeon->AndroidDailyRewardTime = now.AddSeconds(1);
  EXPECT_EQ(Apply(asking, account, ReqAndroidDailyReward{}, paid), ErrorCode::Restriction);

  dungeon->AndroidDailyRewardTime = now;
  ASSERT_EQ(Apply(asking, account, ReqAndroidDailyReward{}, paid), ErrorCode::Success);
  // Stage 20's 100 gold times the 1.5 bonus times step 2's multiple of 2 makes 300, and reward
  // bundle 1 adds ten gold and the ticket.
  EXPECT_EQ(ItemAmount(account, eItemType::IT_Gold), 100 * 3 / 2 * 2 + 10);
  EXPECT_EQ(ItemAmount(account, eItemType::IT_VovMineSweepTicket), 1);
  // Paying moves the due time to the next midnight, which is why the same request fails right
  // after.
  EXPECT_EQ(dungeon->AndroidDailyRewardTime, DateTime(2030, 5, 16));
  EXPECT_EQ(Apply(asking, account, ReqAndroidDailyReward{}, paid), ErrorCode::Restriction);
}

// A sweep's bonus scales in single precision, so a 1% bonus on 100 pays 101, not the 100 that the multiplier's
// widened value just below 1.01 would give.
TEST(SweepAmounts, TheBonusScalesInSinglePrecision) {
  // Fractions are cut off, so half of 3 pays 1. That is why the rounding of the product matters:
  // 300 at 1% more must reach 303 before the cut, or it would pay 302.
  const struct {
    float multiplier;
    int64_t amount, paid;
  } cases[] = {{1.0f, 7, 7}, {1.0f + 0.01f, 100, 101}, {1.0f + 0.01f, 300, 303}, {2.0f, 5, 10}, {0.5f, 3, 1}};
  for (const auto& [multiplier, amount, paid] : cases) {
    EXPECT_EQ(SweepAmount(multiplier, amount), paid) << multiplier << " x " << amount;
  }
}

}  // namespace
}  // namespace rules
