// Sweeps: the rewards of a cleared dungeon stage for tickets, without a fight.
#pragma once

#include <functional>

#include "protocol/messages/ids.h"
#include "rules/account.h"

inline namespace ServerCore {
struct ReqDungeonSweep;
struct RspDungeonSweep;
struct ReqAndroidDailyReward;
}  // namespace ServerCore

inline namespace nDataTables {
struct cAndroidDungeon;
struct cDungeon;
struct cMainStage;
}  // namespace nDataTables

namespace rules {

struct Asking;
struct Paid;

// The most runs that one sweep may take.
inline constexpr int kMostSweepsAtOnce = 10;

// The hero's bonus on the sweeps of one mode; `ET_None` for a mode without one.
eEffectType SweepBonus(eKlvModeType mode);
// The factor on what one run pays, from the hero's totals of the bonus of every sweep and of the mode's own, each of
// which is 1 when the hero has none.
float SweepMultiplier(eKlvModeType mode, const std::function<float(eEffectType)>& total);
// One run's share of a sweep reward: `amount` scaled by the multiplier in single precision, in whole units.
int64_t SweepAmount(float multiplier, int64_t amount);

// How many stages the mode's own table lists; 0 for a mode without one.
int DungeonStageCount(const DataTables& tables, eKlvModeType mode);
// The mode's lobby row, when it can be swept at all.
const cDungeon* SweepDungeon(const DataTables& tables, eKlvModeType mode);
// The stage that a sweep pays for: the best one cleared, 0 when there is none.
int SweepStage(const Account& account, eKlvModeType mode);
// The guild medals that one run of the guild boss pays at a step; 0 for every other mode.
int SweepMedals(const DataTables& tables, eKlvModeType mode, int stage);

// The server draws what the runs pay and names it in its reply.
ErrorCode Check(const Asking& asking, const Account& account, const ReqDungeonSweep& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqDungeonSweep& request, const RspDungeonSweep& outcome,
                Paid& paid);

// The android dungeon's daily reward grows with the main stage reached, on the last repeating stage up to it (or the
// last stage of all), and with the best android step cleared (or the first step).
const cMainStage* AndroidRewardStage(const DataTables& tables, const Account& account);
const cAndroidDungeon* AndroidRewardStep(const DataTables& tables, const Account& account);
// What the daily reward pays now: gold and experience raised by the hero's bonuses, Growth Stones, and the step's
// own reward.
RewardData AndroidDailyPrize(const Asking& asking, const Account& account);
// Due once a step is cleared and its time has come; it is next due at the following midnight.
ErrorCode Check(const Asking& asking, const Account& account, const ReqAndroidDailyReward& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqAndroidDailyReward& request, Paid& paid);

}  // namespace rules
