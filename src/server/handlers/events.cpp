// Notices, the seasonal events and the attendance boards.

#include "protocol/messages/shop.h"
#include "rules/record_search.h"
#include "rules/rewards.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

// Each event, and each sale of event packages, lasts one calendar month.
DateTime MonthStart(DateTime now) { return DateTime(now.Year(), now.Month(), 1); }

eKlvEventType EventOfMonth(int month) {
  if (month == 4) return eKlvEventType::KET_SakuraEvent;
  return month == 7 || month == 8 ? eKlvEventType::KET_SummerEvent : eKlvEventType::KET_BladeEvent;
}

Records<BuyGoodsHistory> RestockShop(Context& context, eShopType shop) {
  Records<BuyGoodsHistory> restocked;
  for (const cShopGoods* goods : context.tables.Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, shop)) {
    if (const auto history = context.player().FindPurchase(goods->GoodsIDX)) {
      history->BuyCount = 0;
      restocked.push_back(history);
    }
  }
  return restocked;
}

RspGameNoti Handle(Context& context, const ReqGameNoti&) {
  RspGameNoti reply;
  for (const GameNotiData& notice : context.conditions.notices) {
    if (notice.EndTime >= context.now) reply.GameNotiData.push_back(std::make_shared<GameNotiData>(notice));
  }
  return reply;
}

// Lists only an event that is newly joined, because the client pays the start reward of each one listed.
RspJoinGameEvent Handle(Context& context, const ReqJoinGameEvent&) {
  rules::Account& player = context.player();
  const eKlvEventType type = EventOfMonth(context.now.Month());
  const auto* row = context.tables.Event_Schedule_DataTable.EventScheduleData.Find(&cEventScheduleData::KlvEventType, type);
  if (!row || rules::FindBy(player.eventData, &GameEventData::EventType, ToInt(type))) return {};

  const GameEventData event{ToInt(type), MonthStart(context.now).AddMonths(1), {row->EventItemType, 0}};
  player.eventData.push_back(std::make_shared<GameEventData>(event));
  rules::CreditReward(context.tables, player, rules::FixReward(context.tables, row->EventStartRewardIDX));
  return {{}, {std::make_shared<GameEventData>(event)}, RestockShop(context, row->ShopType)};
}

RspGetEventPackageSchedule Handle(Context& context, const ReqGetEventPackageSchedule&) {
  const DateTime start = MonthStart(context.now);
  const EventPackageScheduleData sale{eShopType::ST_EventPackageShop, start, start.AddMonths(1)};
  return {{}, {std::make_shared<EventPackageScheduleData>(sale)}};
}

RspGetAttendanceEventReward Handle(Context& context, const ReqGetAttendanceEventReward& request) {
  rules::Account& player = context.player();
  const auto board = rules::FindBy(player.sAttendanceData, &AttendanceEventData::AttendanceType, request.AttendanceType);
  Require(board && board->ReceiveCount < board->CheckCount);
  RewardData reward;
  for (const cAttendanceReward& day : context.tables.Attendance_DataTable.AttendanceReward) {
    if (day.AttendanceType == board->AttendanceType && day.AttendanceDay > board->ReceiveCount &&
        day.AttendanceDay <= board->CheckCount) {
      rules::AppendFixReward(context.tables, reward, day.RewardIDX);
    }
  }
  board->ReceiveCount = board->CheckCount;
  rules::CreditReward(context.tables, player, reward);
  return {};
}

}  // namespace

void AddEventHandlers(Router& router) {
  router.Add<ReqGameNoti>(Handle);
  router.Add<ReqJoinGameEvent>(Handle);
  router.Add<ReqGetEventPackageSchedule>(Handle);
  router.Add<ReqGetAttendanceEventReward>(Handle);
}

}  // namespace server
