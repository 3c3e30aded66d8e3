// Where the hero stands in the main stages and the dungeons, and what a finished run changes.
// The run meant is always the one in `NowDungeonModeType` and `NowDungeonID`.
#pragma once

#include <optional>

#include "base/big_integer.h"
#include "protocol/messages/ids.h"
#include "rules/account.h"

inline namespace ServerCore {
struct ReqAndroidKillRecord;
struct ReqDungeonClear;
struct ReqDungeonStart;
struct ReqGuildDamageRecord;
struct ReqSetBreakThrough;
struct ReqMainStageDailyReward;
}  // namespace ServerCore

namespace rules {

struct Asking;
struct Paid;

// Whether the main stages go on past a cleared boss or repeat the stage.
ErrorCode Apply(const Asking& asking, Account& account, const ReqSetBreakThrough& request);
// The daily reward of the band of main stages that the best clear lies in, once a day.
ErrorCode Check(const Asking& asking, const Account& account, const ReqMainStageDailyReward& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqMainStageDailyReward& request, Paid& paid);

// Puts the hero on the main stage to play after entering the game. False when the table lacks the
// stage that the choice depends on.
bool ResumeMainStage(const DataTables& tables, Account& account);

// Notes the run that starts. Lost runs are never reported, so this is all the server learns of them.
void StartRun(Account& account, eKlvModeType mode, int stage);
ErrorCode Apply(const Asking& asking, Account& account, const ReqDungeonStart& request);

struct MainStageOutcome {
  bool first_clear = false;
  // Set when the run switches break-through; that takes effect once the server has accepted it.
  std::optional<bool> break_through;
};

// Moves on from a won or lost main stage, and counts first and repeated clears.
MainStageOutcome FinishMainStage(const DataTables& tables, Account& account, bool cleared);

// Raises the bests of the current dungeon. `kills` and `cleared` matter in the android dungeon only.
void RecordDungeonBest(Account& account, int kills, bool cleared);

// Everything but the reward that the report of a won run changes: main-stage progress or the
// dungeon's bests, lifetime records and quests. An android step only starts the daily reward timer.
MainStageOutcome ClearRun(const DataTables& tables, Account& account, DateTime now);
// The report of a won run: what `ClearRun` changes for the run that it names, and `outcome`, what that decided of the
// main stage. The reward, which the server draws, is credited apart once it is known (`CreditDungeonReward`).
ErrorCode Apply(const Asking& asking, Account& account, const ReqDungeonClear& request, MainStageOutcome& outcome);

// Everything that the end of an android run changes.
void FinishAndroidRun(const DataTables& tables, Account& account, int kills, int streak);
// The same for the run that ended on the step that the record names.
ErrorCode Apply(const Asking& asking, Account& account, const ReqAndroidKillRecord& request);

// Before the first android step is on record, lets the daily reward begin on the next day.
void StartAndroidDailyReward(Account& account, DateTime now);

// Makes the kill quests that the best kill count has reached claimable. Returns whether any is.
bool PromoteAndroidKillQuests(const DataTables& tables, Account& account);

// The first stage of the band that holds the best kill count.
int AndroidStartStage(const DataTables& tables, const Account& account);

// The number of the guild boss's steps that a total of damage has passed.
int GuildBossStepsPassed(const DataTables& tables, const BigInteger& total);
// An attempt at the guild boss that beat the best one: the steps that it passed become the dungeon's best. Whether it
// beat it is the server's to judge, which alone keeps the best total.
ErrorCode Apply(const Asking& asking, Account& account, const ReqGuildDamageRecord& request);

// The lifetime record that holds the best stage of a mode.
eRecordDataType BestStageRecord(eKlvModeType mode);

}  // namespace rules
