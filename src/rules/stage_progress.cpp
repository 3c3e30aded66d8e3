/*
 * Keeps the account's current run, given by `NowDungeonModeType` and `NowDungeonID`, in step with
 * what is started, won and lost, and raises the bests that follow from it. The request handlers
 * for starts, clears and android kills first write the run into the account with StartRun; the
 * finishing functions then read it from there, so that order matters. Main stages go through
 * FinishMainStage, which picks the next stage by the break-through flag. A switch of that flag is
 * merely proposed in the outcome; the flag itself changes when ReqSetBreakThrough is applied.
 */
#include "rules/stage_progress.h"

#include <algorithm>

#include "protocol/messages/battle.h"
#include "rules/lookup.h"
#include "rules/quest_counting.h"
#include "rules/request.h"
#include "rules/rewards.h"

namespace rules {
namespace {

using enum eKlvModeType;

// A lost stage sends the hero back only to a stage less than this far behind the best one.
constexpr int kFallBackReach = 75;

bool IsRepeatStage(const cMainStage& stage) { return stage.MainStageType == eMainStageType::MST_NomalRepeatStage; }

// A stage that is its own fall-back leads on to the next one, if there is a next one.
bool LeadsOn(const DataTables& tables, const cMainStage& stage) {
  // Stage 10 with FailBackStage 10 leads on if row 11 exists; with FailBackStage 5 it does not,
  // and stage 5 is farmed instead.
  return !IsRepeatStage(stage) && stage.FailBackStage == stage.StageNumber &&
         MainStageRow(tables, stage.StageNumber + 1);
}

// The stage that is farmed in place of `stage`.
int FarmStage(const cMainStage& stage) { return IsRepeatStage(stage) ? stage.StageNumber : stage.FailBackStage; }

// Moves both the stage to play and the stage played last, which ResumeMainStage starts from. Code
// that must leave the latter alone sets `NowDungeonID` directly.
void MoveTo(Account& account, int stage) {
  account.NowDungeonID = stage;
  account.MainStageData->LastPlayId = stage;
}

void FallBack(Account& account, const cMainStage& stage, MainStageOutcome& outcome) {
  const auto& progress = *account.MainStageData;
  if (progress.IsBreakThrough && progress.MaxClearId >= GameConst::OFFLINE_REWARD_START_STAGE) {
    outcome.break_through = false;
  }
  // Only the stage to play next moves: no request tells the server of a loss, so the stage played last follows
  // when the next run starts, on both sides at once.
  const bool in_reach = stage.FailBackStage > progress.MaxClearId - kFallBackReach;
  // With a best of 200 the limit is 125: a fall-back stage of 126 is taken, while one of 125 is
  // too far behind and the lost stage is tried again.
  account.NowDungeonID = in_reach ? stage.FailBackStage : stage.StageNumber;
}

// Goes by the best clear, not by the stage just won, so FinishMainStage must have raised
// `MaxClearId` before: after a first clear of 50 the hero moves to 51.
void BreakThrough(const DataTables& tables, Account& account, MainStageOutcome& outcome) {
  const int best = account.MainStageData->MaxClearId;
  if (MainStageRow(tables, best + 1)) {
    MoveTo(account, best + 1);
    return;
  }
  // Past the end of the table there is nothing left to break through, so the hero turns to farming
  // what the last cleared stage points to.
  outcome.break_through = false;
  if (const cMainStage* last = MainStageRow(tables, best)) MoveTo(account, FarmStage(*last));
}

// Runs while break-through is off. A stage that leads on proposes to switch it on; otherwise the
// same farm stage comes round again.
void KeepFarming(const DataTables& tables, Account& account, const cMainStage& stage, MainStageOutcome& outcome) {
  if (LeadsOn(tables, stage)) {
    outcome.break_through = true;
    MoveTo(account, stage.StageNumber + 1);
  } else {
    account.NowDungeonID = FarmStage(stage);
  }
}

}  // namespace

bool ResumeMainStage(const DataTables& tables, Account& account) {
  const auto& progress = *account.MainStageData;
  account.NowDungeonModeType = KMT_MainMode;
  // Nothing has been played yet, so the hero begins at stage 1; this is the one path that does not
  // consult the table.
  if (progress.LastPlayId < 1) {
    MoveTo(account, 1);
    return true;
  }
  if (progress.IsBreakThrough) {
    // The stage after the best may not exist, as when the last one is cleared. The hero then drops
    // to the fall-back of the best stage.
    MoveTo(account, progress.MaxClearId + 1);
    if (MainStageRow(tables, account.NowDungeonID)) return true;
    const cMainStage* last = MainStageRow(tables, progress.MaxClearId);
    if (last) MoveTo(account, last->FailBackStage);
    return last != nullptr;
  }
  // Set before the lookup, so the account names the stage played last even when its row is missing
  // and false is returned.
  account.NowDungeonID = progress.LastPlayId;
  const cMainStage* stage = MainStageRow(tables, progress.LastPlayId);
  if (stage) MoveTo(account, LeadsOn(tables, *stage) ? stage->StageNumber + 1 : FarmStage(*stage));
  return stage != nullptr;
}

void StartRun(Account& account, eKlvModeType mode, int stage) {
  account.NowDungeonModeType = mode;
  account.NowDungeonID = stage;
  // Stage numbers of other modes must not get in here, or ResumeMainStage would take a dungeon's
  // number for a main stage.
  if (mode == KMT_MainMode) account.MainStageData->LastPlayId = stage;
}

MainStageOutcome FinishMainStage(const DataTables& tables, Account& account, bool cleared) {
  MainStageOutcome outcome;
  const cMainStage* stage = MainStageRow(tables, account.NowDungeonID);
  if (!stage) {
    // The current number has no row, so nothing is counted; the hero is put back on a main stage
    // and the caller gets an outcome without a first clear or a switch.
    ResumeMainStage(tables, account);
    return outcome;
  }
  if (!cleared) {
    FallBack(account, *stage, outcome);
    return outcome;
  }

  auto& progress = *account.MainStageData;
  // Compared before the best is raised just below; afterwards the test would be false for every
  // clear.
  outcome.first_clear = progress.MaxClearId < stage->StageNumber;
  if (outcome.first_clear) {
    progress.MaxClearId = stage->StageNumber;
    CountAction(tables, account, Action::MainStageFirstClear);
    UpdateRecord(account, BestStageRecord(KMT_MainMode), progress.MaxClearId);
  }
  if (progress.IsBreakThrough) {
    BreakThrough(tables, account, outcome);
  } else {
    KeepFarming(tables, account, *stage, outcome);
  }
  CountAction(tables, account, Action::MainStageRepeatClear);
  return outcome;
}

// Bests only rise, and an account without a record of the dungeon is left as it is. A lost android
// step still proves the one before it: falling on step 8 gives 7.
void RecordDungeonBest(Account& account, int kills, bool cleared) {
  const auto dungeon = account.FindDungeon(account.NowDungeonModeType);
  if (!dungeon) return;
  int stage = account.NowDungeonID;
  if (account.NowDungeonModeType == KMT_AndroidDungeon) {
    dungeon->MaxKillCount = std::max(dungeon->MaxKillCount, kills);
    if (!cleared) --stage;
  }
  dungeon->MaxClearId = std::max(dungeon->MaxClearId, stage);
}

MainStageOutcome ClearRun(const DataTables& tables, Account& account, DateTime now) {
  MainStageOutcome outcome;
  const eKlvModeType mode = account.NowDungeonModeType;
  // Android bests, records and kill quests wait for the kill report, which FinishAndroidRun
  // handles, so this returns before the StageClear count as well.
  if (mode == KMT_AndroidDungeon) {
    StartAndroidDailyReward(account, now);
    return outcome;
  }
  if (mode == KMT_MainMode) {
    outcome = FinishMainStage(tables, account, true);
  } else if (mode != KMT_GuildBossDungeon) {
    UpdateRecord(account, BestStageRecord(mode), account.NowDungeonID);
    RecordDungeonBest(account, 0, true);
  }
  CountAction(tables, account, Action::StageClear);
  return outcome;
}

void FinishAndroidRun(const DataTables& tables, Account& account, int kills, int streak) {
  if (const cAndroidDungeon* step = AndroidRow(tables, account.NowDungeonID)) {
    // If step 8 asks for 100 kills, then 100 put 8 on record and 99 put 7.
    const bool cleared = kills >= step->ClearConditionKill;
    UpdateRecord(account, BestStageRecord(KMT_AndroidDungeon), cleared ? step->StageNumber : step->StageNumber - 1);
    RecordDungeonBest(account, kills, cleared);
  }
  UpdateRecord(account, eRecordDataType::RDT_AndroidDungeon_MaxKillCount, kills);
  CountAction(tables, account, Action::AndroidKills, {.amount = streak});
  // Must follow RecordDungeonBest, because the quests are judged by the stored best kill count and
  // not by `kills`.
  PromoteAndroidKillQuests(tables, account);
}

void StartAndroidDailyReward(Account& account, DateTime now) {
  const auto dungeon = account.FindDungeon(KMT_AndroidDungeon);
  if (dungeon && dungeon->MaxClearId == 0) dungeon->AndroidDailyRewardTime = now.Date().AddDays(1);
}

bool PromoteAndroidKillQuests(const DataTables& tables, Account& account) {
  using enum eQuestStatusType;
  const auto dungeon = account.FindDungeon(KMT_AndroidDungeon);
  const int kills = dungeon ? dungeon->MaxKillCount : 0;
  bool claimable = false;
  for (const cQuestBase& row : tables.Quest_DataTable.QuestBase) {
    if (row.QuestGroupType != eQuestGroupType::QGT_AndroidDungeonKillQuest) continue;
    // Adds the quest's record if the account lacks it, even when the kills do not suffice yet.
    const auto quest = FindOrAdd(account.sQuestData->QuestInfo, &QuestInfo::QuestIdx, row.QuestIDX);
    // A completed quest keeps its state, so its reward does not become claimable again.
    if (quest->State != QST_Questcomplete && kills >= row.PurposeCount) {
      quest->State = QST_ActiveQuestAchieve;
    }
    claimable |= quest->State == QST_ActiveQuestAchieve;
  }
  return claimable;
}

int AndroidStartStage(const DataTables& tables, const Account& account) {
  const auto dungeon = account.FindDungeon(KMT_AndroidDungeon);
  if (!dungeon) return 1;
  const auto& steps = tables.KlvDungeon_DataTable.AndroidDungeon;
  const auto band = std::ranges::find_if(steps, [&](const cAndroidDungeon& step) {
    return step.MonsterStartKill <= dungeon->MaxKillCount && dungeon->MaxKillCount <= step.ClearConditionKill;
  });
  // No band holds the count, as when it lies above the last one. The number of rows then serves as
  // the last stage, which relies on steps numbered from 1 without gaps.
  if (band == steps.end()) return static_cast<int>(steps.size());
  // Steps may share a MonsterStartKill, and the first of them is wanted. If steps 1 to 3 all start
  // at 0 and clear at 10, 20 and 30, a best of 15 finds step 2 but starts at 1.
  return std::ranges::find(steps, band->MonsterStartKill, &cAndroidDungeon::MonsterStartKill)->StageNumber;
}

int GuildBossStepsPassed(const DataTables& tables, const BigInteger& total) {
  const auto& steps = tables.KlvDungeon_DataTable.GuildBossRecommendedPower;
  // A step whose damage is met exactly counts as passed: with steps at 100, 200 and 300, a total
  // of 200 stops at step 3 and gives 2. When no step is above the total, all are passed.
  const auto* next = steps.FindIf([&total](const auto& step) { return step.StepDamage_BigInteger() > total; });
  return next ? next->StepNumber - 1 : CountOf(steps);
}

eRecordDataType BestStageRecord(eKlvModeType mode) {
  using enum eRecordDataType;
  switch (mode) {
    case KMT_MainMode:
      return RDT_MainStage_MaxClearStage;
    case KMT_AndroidDungeon:
      return RDT_AndroidDungeon_MaxClearStage;
    case KMT_VovMineDungeon:
      return RDT_MVovMineDungeon_MaxClearStage;
    case KMT_MachineDungeon:
      return RDT_MachineDungeon_MaxClearStage;
    case KMT_PetDungeon:
      return RDT_PetDungeon_MaxClearStage;
    case KMT_ResearchCenterDungeon:
      return RDT_ResearchCenterDungeon_MaxClearStage;
    case KMT_UpgradeDungeon:
      return RDT_UpgradeDungeon_MaxClearStage;
    case KMT_UnjuHeavyIndustryDungeon:
      return RDT_UnjuHeavyIndustryDungeon_MaxClearStage;
    // The guild boss ends up here too, having no record for a best stage.
    default:
      return RDT_None;
  }
}

ErrorCode Apply(const Asking&, Account& account, const ReqDungeonStart& request) {
  StartRun(account, request.ModeType, request.DungeonId);
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqDungeonClear& request, MainStageOutcome& outcome) {
  StartRun(account, request.ModeType, request.DungeonId);
  outcome = ClearRun(asking.tables, account, asking.now);
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqAndroidKillRecord& request) {
  StartRun(account, KMT_AndroidDungeon, request.DungeonId);
  FinishAndroidRun(asking.tables, account, request.AndroidKillMax, request.AndroidKillStreak);
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking&, Account& account, const ReqGuildDamageRecord& request) {
  // Overwrites rather than taking the higher value, and adds the dungeon's record on the first
  // attempt.
  FindOrAdd(account.sDungeonData, &DungeonData::ModeType, KMT_GuildBossDungeon)->MaxClearId = request.DungeonId;
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking&, Account& account, const ReqSetBreakThrough& request) {
  account.MainStageData->IsBreakThrough = request.IsBreakThrough;
  return ErrorCode::Success;
}

namespace {

// Both ends of a band belong to it. Null when no band holds the best clear, and then no daily
// reward is due.
const cStageReward* DailyBand(const DataTables& tables, const Account& account) {
  const int best = account.MainStageData->MaxClearId;
  return tables.StageReward_DataTable.StageReward.FindIf(
      [&](const cStageReward& row) { return row.STAGE_Number_Min <= best && best <= row.STAGE_Number_Max; });
}

}  // namespace

ErrorCode Check(const Asking& asking, const Account& account, const ReqMainStageDailyReward&) {
  const bool due = DailyBand(asking.tables, account) && !account.MainStageData->IsReceivedDailyReward;
  return due ? ErrorCode::Success : ErrorCode::InvalidRequest;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqMainStageDailyReward& request, Paid& paid) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  account.MainStageData->IsReceivedDailyReward = true;
  // Check has just found the band, so the row is not null here.
  paid.reward = FixReward(asking.tables, DailyBand(asking.tables, account)->RewardIDX);
  paid.credited = CreditReward(asking.tables, account, paid.reward);
  return ErrorCode::Success;
}

}  // namespace rules
