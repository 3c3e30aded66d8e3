/*
 * Puts mail into a player's mailbox, be it a welcome, a coupon's gift or a timed one. The posting
 * functions all end in PostMail, which numbers and dates the mail, while DeliverDueMail uses the
 * account's last delivery time to decide what is due.
 */
#include "server/play/mailbox.h"

#include "foundation/tables/game_const.h"
#include "rules/claims.h"

namespace server {
namespace {

constexpr int kWelcomeText = 1;
constexpr int kWelcomeReward = 900;
constexpr int kCouponText = 2;
// The ids below are those of the advert mails, which the client builds itself.
constexpr uint64_t kFirstMailId = 1'000'000;
// Not a hard limit: a mailbox this full is first cleared of claimed and expired mail, and the new
// mail is added even if 100 remain.
constexpr size_t kMailboxSize = 100;

DateTime TodayAt(const std::string& date_time, DateTime now) {
  return now.Date() + DateTime::Parse(date_time).value_or(DateTime()).TimeOfDay();
}

MailData Gift(int text, int reward_idx, DateTime end) {
  return {.EndTime = end, .MailStringIdx = text, .FixRewardIdx = reward_idx};
}

}  // namespace

void PostMail(Store& store, rules::Account& player, MailData mail, DateTime now) {
  if (player.sMailData.size() >= kMailboxSize) EmptyOldMail(player, now);
  mail.MailId = kFirstMailId + store.NextNumber("mail");
  mail.ReceivedTime = now;
  // Mail without an end time, such as the welcome mail, is marked as preserved.
  mail.IsPreserve = !mail.EndTime;
  player.sMailData.push_back(std::make_shared<MailData>(std::move(mail)));
}

void PostWelcomeMail(Store& store, rules::Account& player, DateTime now) {
  PostMail(store, player, {.MailStringIdx = kWelcomeText, .FixRewardIdx = kWelcomeReward}, now);
}

void PostCouponMail(Context& context, const Coupon& coupon) {
  const DateTime end = context.now.AddSeconds(GameConst::COUPON_EXPIRY_TIME_SEC);
  PostMail(context.store, context.player(), Gift(kCouponText, coupon.reward_idx, end), context.now);
}

bool DeliverDueMail(Context& context) {
  const DateTime now = context.now;
  // Read before the update, since a mail is posted if it fell due after this time and no later
  // than now. With a last delivery at 09:00, a 12:00 gift is posted at 13:00 and not again at
  // 14:00.
  const DateTime last_delivery = context.account().mail_delivered_until;
  context.account().mail_delivered_until = std::max(last_delivery, now);
  rules::Account& player = context.player();
  bool delivered = false;
  const auto post_from = [&](DateTime due, const auto& row) {
    if (due <= last_delivery || due > now) return;
    PostMail(context.store, player, Gift(row.MailStringIDX, row.RewardIDX, now.AddSeconds(row.ExpiryTimeSec)), now);
    delivered = true;
  };

  const auto& mail_tables = context.tables.MailSystem_DataTable;
  for (const cTimeEvent& row : mail_tables.TimeEvent) {
    if (now < TodayAt(row.ReceiveEndTime, now)) post_from(TodayAt(row.ReceiveAvailableTime, now), row);
  }
  for (const auto& package : player.monthlyData) {
    const auto* row = mail_tables.DailyRewardMail.Find(&cDailyRewardMail::GoodsType, package->GoodsType);
    // Due at midnight, so a package gives its mail at the first delivery of a day, and missed days
    // are not made up.
    if (row && now < package->EndDate) post_from(now.Date(), *row);
  }
  return delivered;
}

void EmptyOldMail(rules::Account& player, DateTime now) {
  std::erase_if(player.sMailData, [&](const auto& mail) { return mail->IsGetReward || rules::HasExpired(*mail, now); });
}

Push NewMailNotice(uint64_t account_id) {
  return Push::Notice({NotiType::NewMail}, [account_id](const Session& to) { return to.account_id == account_id; });
}

}  // namespace server
