/*
 * Works out when days and seasons turn, resets an account's daily state, and runs roulette draws.
 * `ResetDay` raises the attendance count that `OpenGuideQuests` then reads, and returns each
 * roulette to its first draw. `AvailableDraw` is the one place that decides whether a draw is on
 * offer; the badge query, `Check` and `Apply` all go through it. `SpinRoulette` only books a draw
 * that was found that way.
 */
#include "rules/calendar.h"

#include <algorithm>

#include "protocol/messages/account.h"
#include "protocol/messages/shop.h"
#include "rules/amounts.h"
#include "rules/lookup.h"
#include "rules/quest_counting.h"
#include "rules/quest_state.h"
#include "rules/request.h"
#include "rules/rewards.h"

namespace rules {
namespace {

constexpr int kGuideDays = 7;

// Midnight of the first such weekday after today, Sunday being 0: a week on from that weekday itself.
DateTime NextWeekday(DateTime now, int weekday) {
  // The result lies 1 to 7 days ahead. For Monday (1) asked on a Wednesday (3), (1 - 3 + 6) % 7 +
  // 1 gives 5 days; asked on a Monday it gives 7. Adding 6 keeps the left side of the remainder
  // from going negative.
  return now.Date().AddDays((weekday - static_cast<int>(now.DayOfWeek()) + 6) % 7 + 1);
}

void ResetDailyQuests(const DataTables& tables, Account& account) {
  for (const auto& quest : account.sQuestData->QuestInfo) {
    const cQuestBase* row = QuestRow(tables, quest->QuestIdx);
    // Quests without a table row, and those of other groups, keep their progress.
    if (!row || (row->QuestGroupType != eQuestGroupType::QGT_DailyQuest &&
                 row->QuestGroupType != eQuestGroupType::QGT_GuildQuest)) {
      continue;
    }
    quest->Count = 0;
    quest->State = eQuestStatusType::QST_ActiveQuest;
  }
}

bool CanPay(const Account& account, const cRouletteDrawData& draw) {
  using enum eGoodsSaleType;
  // Only an item price is tested against the account; free and advert draws need nothing here, and
  // any other sale type is refused.
  if (draw.GoodsSaleType == GST_Item) return Currency(account, draw.ItemType) >= draw.Price;
  return draw.GoodsSaleType == GST_Free || draw.GoodsSaleType == GST_Ads;
}

}  // namespace

// Gives 60 to 300 seconds in steps of a minute: account 7 has remainder 2, so its day begins at
// 00:03:00.
int DayDelaySeconds(uint64_t account_id) { return static_cast<int>(account_id % 5) * 60 + 60; }

DateTime NextDayBoundary(uint64_t account_id, DateTime now) {
  return now.Date().AddDays(1).AddSeconds(DayDelaySeconds(account_id));
}

DateTime GuildSeasonEnd(DateTime now) { return NextWeekday(now, 1); }
DateTime ArenaSeasonEnd(DateTime now) { return NextWeekday(now, 3); }

// Someone who joined on a Monday waits 7 days, on a Saturday 2, on a Sunday 8.
DateTime JoinNextMonday(DateTime joined) { return joined.Date().AddDays(8 - static_cast<int>(joined.DayOfWeek())); }

void ResetDay(const DataTables& tables, Account& account, DateTime now) {
  // Comes first because `OpenGuideQuests` below picks its quests by the new count.
  ++account.sAttendanceCount;
  account.MainStageData->IsReceivedDailyReward = false;
  ResetDailyQuests(tables, account);
  for (const auto& roulette : account.sRoulettes) {
    roulette->DrawCount = 0;
    // Ends a wait that is still running, and leaves a time already past as it is.
    roulette->NextDrawTime = std::min(roulette->NextDrawTime, now);
  }
  OpenGuideQuests(tables, account);
  // Has to follow `ResetDailyQuests`, which would set the counts of the daily quests back to 0.
  CountAction(tables, account, Action::DailyLogin);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqUpdateDailyInfo&) {
  ResetDay(asking.tables, account, asking.now);
  return ErrorCode::Success;
}

void AdvanceAttendanceBoards(Account& account) {
  for (const auto& board : account.sAttendanceData) ++board->CheckCount;
}

void OpenGuideQuests(const DataTables& tables, Account& account) {
  if (account.sAttendanceCount > kGuideDays) return;
  for (const cGuideQuestBase& guide : tables.Quest_DataTable.GuideQuestBase) {
    if (guide.GuideQuestDays == account.sAttendanceCount && QuestRow(tables, guide.QuestIDX)) {
      OpenQuest(account, guide.QuestIDX);
    }
  }
}

const cRouletteDrawData* AvailableDraw(const DataTables& tables, const Account& account, const Roulette& roulette,
                                       DateTime now) {
  const cRoulettePublicData* row = RouletteRow(tables, roulette.Idx);
  // The draw limit and the stage that opens the roulette hold for paid draws too.
  if (!row || roulette.DrawCount >= row->MaxDrawTime || account.MainStageData->MaxClearId < row->OpenStageIDX) {
    return nullptr;
  }
  // Draw rows are numbered from 1 while `DrawCount` holds the draws already made, so a count of 0
  // looks up draw 1.
  const cRouletteDrawData* draw = RouletteDrawRow(tables, roulette.Idx, roulette.DrawCount + 1);
  if (!draw || (roulette.NextDrawTime > now && draw->GoodsSaleType != eGoodsSaleType::GST_Item)) return nullptr;
  return CanPay(account, *draw) ? draw : nullptr;
}

const cRouletteDrawData* DueDraw(const DataTables& tables, const Account& account, const Roulette& roulette,
                                 DateTime now) {
  return roulette.NextDrawTime > now ? nullptr : AvailableDraw(tables, account, roulette, now);
}

// Tests nothing itself: `draw` has to be the row that `AvailableDraw` gave for this roulette,
// before `DrawCount` moves on.
void SpinRoulette(const DataTables& tables, Account& account, Roulette& roulette, const cRouletteDrawData& draw,
                  DateTime now) {
  constexpr int kSpinSeconds = 10;
  if (draw.GoodsSaleType == eGoodsSaleType::GST_Item) Consume(account, draw.ItemType, draw.Price);
  if (draw.GoodsSaleType == eGoodsSaleType::GST_Ads) CountAction(tables, account, Action::ViewAd);
  ++roulette.DrawCount;
  // The spin's own 10 seconds are added to the cool-down, so a `CoolTime` of 300 puts the next
  // draw 310 seconds away.
  roulette.NextDrawTime = now.AddSeconds(draw.CoolTime + kSpinSeconds);
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqGetRouletteItem& request) {
  const auto roulette = FindBy(account.sRoulettes, &Roulette::Idx, request.Idx);
  if (!roulette) return ErrorCode::InvalidRequest;
  // Adding the lenience lets a request through whose cool-down ends within that margin.
  const bool offered = AvailableDraw(asking.tables, account, *roulette, asking.now + asking.lenience) != nullptr;
  return offered ? ErrorCode::Success : ErrorCode::Restriction;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqGetRouletteItem& request,
                const RspGetRouletteItem& outcome, Paid& paid) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  const auto roulette = FindBy(account.sRoulettes, &Roulette::Idx, request.Idx);
  // The dereference relies on the `Check` above, which found a draw with these same arguments. The
  // lenience serves only to find the draw; the next wait is measured from the plain time.
  SpinRoulette(asking.tables, account, *roulette,
               *AvailableDraw(asking.tables, account, *roulette, asking.now + asking.lenience), asking.now);
  paid.reward = outcome.Rewards;
  paid.credited = CreditReward(asking.tables, account, paid.reward);
  return ErrorCode::Success;
}

}  // namespace rules
