// Attendance days, mail, consumables, events, research and profile items: requests whose reply says little more than
// yes, so that both sides work out the change. A reward given back is not credited yet: pass it to CreditReward.
#pragma once

#include <optional>
#include <span>

#include "rules/account.h"

namespace rules {

// A missing board is added with its first day checked.
std::shared_ptr<AttendanceEventData> AttendanceBoard(Account& account, eAttendanceType type);
// Pays every day that is checked and not yet paid. Nothing when there is none.
std::optional<RewardData> ClaimAttendance(const DataTables& tables, Account& account, eAttendanceType type);

bool HasExpired(const MailData& mail, DateTime now);
// Pays those of the mails that are held and unclaimed, and starts the buffs in them. Expiry is for the caller to test.
RewardData ClaimMail(const DataTables& tables, Account& account, std::span<const uint64_t> mail_ids, DateTime now);

// Uses up boxes or buff items that the account holds, and starts the buff once for each. What boxes hold is drawn
// by the server.
void UseConsumable(const DataTables& tables, Account& account, eItemType item, int amount, DateTime now);

// Adds a copy of the event, in place of an ended run of it, and gives its start reward. Nothing when it has ended or
// the account takes part already.
std::optional<RewardData> JoinEvent(const DataTables& tables, Account& account, const GameEventData& event,
                                    DateTime now);

// Adds the record of a research system at level 1, unless it is held.
void OpenResearch(Account& account, eResearchSystemType type);

// `slot` is that of the title, the profile image or the frame.
bool OwnsProfileItem(const Account& account, eEquipmentSlotType slot, eItemType item);
void Mount(Account& account, eEquipmentSlotType slot, eItemType item);

}  // namespace rules
