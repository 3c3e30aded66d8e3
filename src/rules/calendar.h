// The day change, the seasons, and the roulettes whose draws a new day renews.
#pragma once

#include "protocol/messages/ids.h"
#include "rules/account.h"

inline namespace nDataTables {
struct cRouletteDrawData;
}
inline namespace ServerCore {
struct ReqGetRouletteItem;
struct RspGetRouletteItem;
struct ReqUpdateDailyInfo;
}  // namespace ServerCore

namespace rules {

struct Asking;
struct Paid;

// How many seconds after midnight an account's day begins; this spreads the daily requests.
int DayDelaySeconds(uint64_t account_id);
DateTime NextDayBoundary(uint64_t account_id, DateTime now);

// The coming Monday and Wednesday at midnight, when the server settles the guild and the arena seasons.
DateTime GuildSeasonEnd(DateTime now);
DateTime ArenaSeasonEnd(DateTime now);
// From when a member shares in the guild's season rewards. Weeks run from Sunday here, so a member who joined on a
// Sunday waits for the Monday of the week after.
DateTime JoinNextMonday(DateTime joined);

// Starts a new day: attendance count, main-stage daily reward, daily quests, roulettes, the day's
// guide quests and the login count. The attendance boards and the shop have steps of their own.
void ResetDay(const DataTables& tables, Account& account, DateTime now);
// The account's share of a new day, which the client applies once the server has turned it: `ResetDay` at the
// asker's time. The server turns the attendance boards, the goods and the old mail beside it.
ErrorCode Apply(const Asking& asking, Account& account, const ReqUpdateDailyInfo& request);
// Checks one more day on every attendance board.
void AdvanceAttendanceBoards(Account& account);
// Opens the guide quests of the account's present attendance day.
void OpenGuideQuests(const DataTables& tables, Account& account);

// The row of the draw that a roulette offers now and the account can pay; null when there is none. A draw paid with
// an item does not wait out the cool-down.
const cRouletteDrawData* AvailableDraw(const DataTables& tables, const Account& account, const Roulette& roulette,
                                       DateTime now);
// The same, past the cool-down only: what a badge announces.
const cRouletteDrawData* DueDraw(const DataTables& tables, const Account& account, const Roulette& roulette,
                                 DateTime now);

// Takes the price or counts the advert of a draw, and starts the wait for the next. The prize is the server's to draw.
void SpinRoulette(const DataTables& tables, Account& account, Roulette& roulette, const cRouletteDrawData& draw,
                  DateTime now);

// A spin of a roulette that the account holds and that offers a draw; the prize is the one that the server drew and
// names in its reply.
ErrorCode Check(const Asking& asking, const Account& account, const ReqGetRouletteItem& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqGetRouletteItem& request,
                const RspGetRouletteItem& outcome, Paid& paid);

}  // namespace rules
