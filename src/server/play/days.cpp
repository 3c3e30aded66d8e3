/*
 * Moves an account on to a new day and its arena on to a new season. Both happen when a call finds
 * the stored date or season number behind context.now, and the stored value is raised along with
 * the reset, so a second call in the same day or season changes nothing.
 */
#include "server/play/days.h"

#include "protocol/messages/account.h"
#include "rules/calendar.h"
#include "rules/shop.h"
#include "server/play/mailbox.h"

namespace server {
namespace {

constexpr int kDaysPerSeason = 7;

DateTime FirstSeasonStart() { return DateTime(2020, 1, 1); }

}  // namespace

bool TurnDay(Context& context) {
  Account& account = context.account();
  // A clock set back does not turn the day again.
  if (account.day >= context.now.Date()) return false;
  account.day = context.now.Date();
  account.play_time_count = 0;
  account.play_time_rest = {};

  rules::Account& player = context.player();
  Require(rules::Apply(context.asking(), player, ReqUpdateDailyInfo{}));
  rules::AdvanceAttendanceBoards(player);
  rules::RenewGoods(context.tables, player, context.now);
  EmptyOldMail(player, context.now);
  return true;
}

void RenewAttendanceBoards(Context& context) {
  for (const auto& board : context.player().sAttendanceData) {
    const auto* row = context.tables.Attendance_DataTable.AttendanceData.Find(&cAttendanceData::AttendanceType,
                                                                              board->AttendanceType);
    if (!row) continue;
    if (row->AttendanceRepetition && board->ReceiveCount >= row->MaxAttendanceDay)
      *board = {board->AttendanceType, 1, 0};
    // CheckCount is capped first, because ReceiveCount is then capped by it.
    board->CheckCount = std::min(board->CheckCount, row->MaxAttendanceDay);
    board->ReceiveCount = std::min(board->ReceiveCount, board->CheckCount);
  }
}

// 7 January 2020 gives 6 / 7 + 1 = 1, and 8 January gives 7 / 7 + 1 = 2.
int ArenaSeason(DateTime now) { return (now - FirstSeasonStart()).Days() / kDaysPerSeason + 1; }

RspGetArenaInfo& CurrentArena(Context& context) {
  RspGetArenaInfo& arena = context.account().arena;
  const int season = ArenaSeason(context.now);
  if (arena.SeasonNum >= season) return arena;
  // This is the season the account last saw, which may lie several seasons back.
  arena.PrevSeasonNum = std::exchange(arena.SeasonNum, season);
  arena.PrevAccumulateBattlePoint = std::exchange(arena.AccumulateBattlePoint, 0);
  arena.PrevBattlePoint = std::exchange(arena.BattlePoint, 0);
  arena.bPrevTierRewardReceived = false;
  arena.BattlePointReward.clear();
  arena.bNeedReMatching = true;
  // Season 2 ends 14 days after the start, the moment season 3 begins.
  arena.EndTime = FirstSeasonStart().AddDays(season * kDaysPerSeason);
  return arena;
}

}  // namespace server
