// Attendance days, mail, consumables, events, research and profile items: requests whose reply says little more than
// yes, so that both sides work out the change. A reward given back is not credited yet: pass it to CreditReward.
#pragma once

#include <optional>
#include <span>

#include "protocol/messages/ids.h"
#include "rules/account.h"

inline namespace ServerCore {
struct ReqGetAttendanceEventReward;
struct ReqGetMailReward;
struct RspGetMailReward;
struct ReqUseConsumeItem;
struct RspUseConsumeItem;
struct ReqProfileTitleMount;
struct ReqProfileImageMount;
struct ReqProfileFrameMount;
struct ReqChangeNickName;
struct ReqOfflineReward;
struct RspOfflineReward;
struct ReqJoinGameEvent;
struct RspJoinGameEvent;
}  // namespace ServerCore

namespace rules {

struct Asking;
struct Paid;

// A missing board is added with its first day checked.
std::shared_ptr<AttendanceEventData> AttendanceBoard(Account& account, eAttendanceType type);
// Whether the board has a day to claim, read without adding it: one that the account lacks is new, on its first day.
bool CanClaimAttendance(const Account& account, eAttendanceType type);
// Pays every day that is checked and not yet paid. Nothing when there is none.
std::optional<RewardData> ClaimAttendance(const DataTables& tables, Account& account, eAttendanceType type);

bool HasExpired(const MailData& mail, DateTime now);
// Pays those of the mails that are held and unclaimed, and starts the buffs in them. Expiry is for the caller to test.
RewardData ClaimMail(const DataTables& tables, Account& account, std::span<const uint64_t> mail_ids, DateTime now);

// Uses up boxes or buff items that the account holds, and starts the buff once for each. What boxes hold is drawn
// by the server.
void UseConsumable(const DataTables& tables, Account& account, eItemType item, int amount, DateTime now);

// Whether the account may join the event: it has not ended, and the account takes no part in it already.
bool CanJoinEvent(const Account& account, const GameEventData& event, DateTime now);
// Adds a copy of the event, in place of an ended run of it, and gives its start reward. Nothing when it has ended or
// the account takes part already.
std::optional<RewardData> JoinEvent(const DataTables& tables, Account& account, const GameEventData& event,
                                    DateTime now);

// Adds the record of a research system at level 1, unless it is held.
void OpenResearch(Account& account, eResearchSystemType type);

// `slot` is that of the title, the profile image or the frame.
bool OwnsProfileItem(const Account& account, eEquipmentSlotType slot, eItemType item);
void Mount(Account& account, eEquipmentSlotType slot, eItemType item);

// The requests of the above. Of the mails asked for, the server pays those that are held, unclaimed and not expired,
// and its reply names them; what boxes hold is drawn by the server and named in its reply.
// A board of the tables with days checked and not paid; a board that the account lacks has its first day checked.
ErrorCode Check(const Asking& asking, const Account& account, const ReqGetAttendanceEventReward& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqGetAttendanceEventReward& request, Paid& paid);
ErrorCode Check(const Asking& asking, const Account& account, const ReqGetMailReward& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqGetMailReward& request,
                const RspGetMailReward& outcome, Paid& paid);
ErrorCode Check(const Asking& asking, const Account& account, const ReqUseConsumeItem& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqUseConsumeItem& request,
                const RspUseConsumeItem& outcome, Paid& paid);
ErrorCode Apply(const Asking& asking, Account& account, const ReqProfileTitleMount& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqProfileImageMount& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqProfileFrameMount& request);
// A new name costs its diamonds; whether the name is free, and its suffix, only the server knows.
ErrorCode Check(const Asking& asking, const Account& account, const ReqChangeNickName& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqChangeNickName& request);

// What the server pays for the time away, and the events that it enters the account into with the purchases of their
// shops begun afresh, are named in its replies.
ErrorCode Apply(const Asking& asking, Account& account, const ReqOfflineReward& request,
                const RspOfflineReward& outcome, Paid& paid);
ErrorCode Apply(const Asking& asking, Account& account, const ReqJoinGameEvent& request,
                const RspJoinGameEvent& outcome, Paid& paid);

// The mails of `asked` that can be paid now.
std::vector<uint64_t> PayableMail(const Account& account, std::span<const uint64_t> asked, DateTime now);

// The most boxes that one request opens, which bounds its work and the size of its reply.
inline constexpr int kMostBoxesAtOnce = 10'000;

}  // namespace rules
