#pragma once

#include "server/context.h"

namespace server {

// Numbers and dates the mail, and puts it into the mailbox.
void PostMail(Store& store, rules::Account& player, MailData mail, DateTime now);
void PostWelcomeMail(Store& store, rules::Account& player, DateTime now);
void PostCouponMail(Context& context, const Coupon& coupon);

// Posts the timed gifts and the monthly packages' daily mails that have come due. Returns whether any has.
bool DeliverDueMail(Context& context);

// Drops the claimed and the expired mails.
void EmptyOldMail(rules::Account& player, DateTime now);

Push NewMailNotice(uint64_t account_id);

}  // namespace server
