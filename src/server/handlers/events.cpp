// Notices, the seasonal events and the attendance boards.

#include "protocol/messages/shop.h"
#include "rules/claims.h"
#include "rules/rewards.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

// The event, and the sale of event packages, start afresh with each calendar month.
DateTime MonthStart(DateTime now) { return DateTime(now.Year(), now.Month(), 1); }

// Copies of the purchases of the shop, begun afresh.
Records<BuyGoodsHistory> RestockedShop(Context& context, eShopType shop) {
  Records<BuyGoodsHistory> restocked;
  for (const cShopGoods* goods : context.tables.Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, shop)) {
    if (const auto history = context.player().FindPurchase(goods->GoodsIDX)) {
      restocked.push_back(std::make_shared<BuyGoodsHistory>(*history));
      restocked.back()->BuyCount = 0;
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
RspJoinGameEvent Handle(Context& context, const ReqJoinGameEvent& request) {
  const cEventScheduleData* row = context.tables.Event_Schedule_DataTable.EventScheduleData.First();
  if (!row) return {};
  const GameEventData event{ToInt(row->KlvEventType), MonthStart(context.now).AddMonths(1), {row->EventItemType, 0}};
  if (!rules::CanJoinEvent(context.player(), event, context.now)) return {};
  RspJoinGameEvent reply{{}, {std::make_shared<GameEventData>(event)}, RestockedShop(context, row->ShopType)};
  ApplyRule(context, request, reply);
  return reply;
}

RspGetEventPackageSchedule Handle(Context& context, const ReqGetEventPackageSchedule&) {
  const DateTime start = MonthStart(context.now);
  const EventPackageScheduleData sale{eShopType::ST_EventPackageShop, start, start.AddMonths(1)};
  return {{}, {std::make_shared<EventPackageScheduleData>(sale)}};
}

}  // namespace

void AddEventHandlers(Router& router) {
  router.Add<ReqGameNoti>(Handle);
  router.Add<ReqJoinGameEvent>(Handle);
  router.Add<ReqGetEventPackageSchedule>(Handle);
  router.Add<ReqGetAttendanceEventReward>(Handle);
}

}  // namespace server
