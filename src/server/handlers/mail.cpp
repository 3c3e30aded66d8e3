// The mailbox, and the coupons that pay into it.

#include <algorithm>

#include "base/strings.h"
#include "protocol/messages/quests.h"
#include "protocol/messages/shop.h"
#include "rules/claims.h"
#include "rules/rewards.h"
#include "server/handlers/handlers.h"
#include "server/play/mailbox.h"

namespace server {
namespace {

RspGetMailList Handle(Context& context, const ReqGetMailList&) {
  DeliverDueMail(context);
  return {{}, context.player().sMailData};
}

// Pays the mails that can be paid and names them; one that has just expired does not hold up the others.
RspGetMailReward Handle(Context& context, const ReqGetMailReward& request) {
  return ApplyDecided(context, request, [&](RspGetMailReward& reply) {
    reply.MailIdList = rules::PayableMail(context.player(), request.MailIdList, context.now);
  });
}

RspConsumeCoupon Handle(Context& context, const ReqConsumeCoupon& request) {
  const auto& coupons = context.conditions.coupons;
  const auto coupon = std::ranges::find(coupons, ToUpper(request.CouponStr), &Coupon::code);
  Require(coupon != coupons.end(), ErrorCode::NotFound);
  std::vector<std::string>& used = context.account().used_coupons;
  Require(std::ranges::count(used, coupon->code) == 0, ErrorCode::ConsumedCoupon);
  Require(context.now < coupon->expires, ErrorCode::ExpiredCoupon);
  if (context.player().MainStageData->MaxClearId < coupon->required_stage) {
    return {{ErrorCode::InvalidRequest}, coupon->required_stage};
  }
  used.push_back(coupon->code);
  PostCouponMail(context, *coupon);
  return {};
}

}  // namespace

void AddMailHandlers(Router& router) {
  router.Add<ReqGetMailList>(Handle);
  router.Add<ReqGetMailReward>(Handle);
  router.Add<ReqConsumeCoupon>(Handle);
}

}  // namespace server
