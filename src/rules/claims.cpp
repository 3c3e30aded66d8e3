/*
 * Carries out claims and small account changes: attendance, mail, consumables, events, research
 * and profile items. The first functions change the account and hand back an uncredited reward;
 * the `Apply` overloads below them take a request, and `Credit` or its like puts the reward into
 * the account and into `paid`. Where the server draws or picks something, `Apply` takes it from
 * the reply (`outcome`) and does not work it out again. Counters and flags on the records, such as
 * `ReceiveCount` and `IsGetReward`, keep a reward from being paid twice.
 */
#include "rules/claims.h"

#include <algorithm>

#include "foundation/tables/game_const.h"
#include "protocol/messages/account.h"
#include "protocol/messages/players.h"
#include "protocol/messages/quests.h"
#include "protocol/messages/shop.h"
#include "rules/amounts.h"
#include "rules/buffs.h"
#include "rules/lookup.h"
#include "rules/request.h"
#include "rules/rewards.h"

namespace rules {

namespace {

// One day checked and none received, so a board seen for the first time has a claim at once.
AttendanceEventData NewAttendanceBoard(eAttendanceType type) { return {.AttendanceType = type, .CheckCount = 1}; }

}  // namespace

std::shared_ptr<AttendanceEventData> AttendanceBoard(Account& account, eAttendanceType type) {
  if (auto board = FindBy(account.sAttendanceData, &AttendanceEventData::AttendanceType, type)) return board;
  return account.sAttendanceData.emplace_back(std::make_shared<AttendanceEventData>(NewAttendanceBoard(type)));
}

bool CanClaimAttendance(const Account& account, eAttendanceType type) {
  const auto held = FindBy(account.sAttendanceData, &AttendanceEventData::AttendanceType, type);
  // Works on a copy or a fresh value, so that asking leaves the account as it was.
  const AttendanceEventData board = held ? *held : NewAttendanceBoard(type);
  return board.ReceiveCount < board.CheckCount;
}

std::optional<RewardData> ClaimAttendance(const DataTables& tables, Account& account, eAttendanceType type) {
  const auto board = AttendanceBoard(account, type);
  // Nothing to claim gives no value at all, whereas checked days without a table row give an empty
  // reward and still count as received.
  if (board->ReceiveCount >= board->CheckCount) return std::nullopt;
  RewardData reward;
  for (const auto* day :
       tables.Attendance_DataTable.AttendanceReward.FindAll(&cAttendanceReward::AttendanceType, type)) {
    // Pays the days after the last one received, up to the last one checked: with 2 received and 5
    // checked, days 3, 4 and 5.
    if (day->AttendanceDay > board->ReceiveCount && day->AttendanceDay <= board->CheckCount) {
      AppendFixReward(tables, reward, day->RewardIDX);
    }
  }
  board->ReceiveCount = board->CheckCount;
  return reward;
}

// A mail without an end time does not expire, and one that ends exactly now can still be claimed.
bool HasExpired(const MailData& mail, DateTime now) { return !mail.IsPreserve && mail.EndTime && *mail.EndTime < now; }

RewardData ClaimMail(const DataTables& tables, Account& account, std::span<const uint64_t> mail_ids, DateTime now) {
  RewardData reward;
  for (const uint64_t id : mail_ids) {
    const auto mail = FindBy(account.sMailData, &MailData::MailId, id);
    if (!mail || mail->IsGetReward) continue;
    // Marked inside the loop, so an id that is listed twice pays once.
    mail->IsGetReward = true;
    AppendMail(tables, reward, *mail);
  }
  UseAutomaticBuffs(tables, account, reward, now);
  return reward;
}

void UseConsumable(const DataTables& tables, Account& account, eItemType item, int amount, DateTime now) {
  Consume(account, item, amount);
  if (!BuffRow(tables, item)) return;
  // Each use goes through `UseBuffItem` separately, so that it counts towards the buff's level and
  // adds its own duration: 3 uses of 600 seconds give 1800. A box has no buff row and has returned
  // above.
  for (int use = 0; use < amount; ++use) UseBuffItem(tables, account, item, now);
}

bool CanJoinEvent(const Account& account, const GameEventData& event, DateTime now) {
  const auto held = FindBy(account.eventData, &GameEventData::EventType, event.EventType);
  // An earlier run of the same event type blocks joining only until its end time has passed.
  return event.EndTime >= now && !(held && held->EndTime >= now);
}

std::optional<RewardData> JoinEvent(const DataTables& tables, Account& account, const GameEventData& event,
                                    DateTime now) {
  if (!CanJoinEvent(account, event, now)) return std::nullopt;
  // `CanJoinEvent` has made sure that a held run is over. The comparison is by pointer, so when
  // none is held the null result matches no entry.
  std::erase(account.eventData, FindBy(account.eventData, &GameEventData::EventType, event.EventType));
  account.eventData.push_back(std::make_shared<GameEventData>(event));

  // The two event enums are matched by their numeric value. An event without a schedule row is
  // still joined, with an empty reward.
  const auto* row = tables.Event_Schedule_DataTable.EventScheduleData.Find(&cEventScheduleData::KlvEventType,
                                                                           static_cast<eKlvEventType>(event.EventType));
  return row ? FixReward(tables, row->EventStartRewardIDX) : RewardData{};
}

void OpenResearch(Account& account, eResearchSystemType type) {
  const auto research = FindOrAdd(account.sResearchData, &ResearchData::ResearchType, type);
  // Lifts a new record to level 1 and leaves a higher level alone, so a repeated call changes
  // nothing.
  research->Level = std::max(research->Level, 1);
}

bool OwnsProfileItem(const Account& account, eEquipmentSlotType slot, eItemType item) {
  using enum eEquipmentSlotType;
  if (slot == EST_TitleItem) return FindItem(account.sTitleData, item) != nullptr;
  if (slot == EST_ProfileItem) return FindItem(account.sProfileData, item) != nullptr;
  // Any slot besides these three gives false, so nothing counts as owned for it.
  return slot == EST_ProfileFrameItem && FindItem(account.sFrameData, item);
}

void Mount(Account& account, eEquipmentSlotType slot, eItemType item) {
  // One record per slot: mounting replaces the item that was there.
  FindOrAdd(account.sEquipSlotData, &EquipSlotData::SlotType, slot)->ItemType = item;
}

namespace {

ErrorCode Credit(const Asking& asking, Account& account, RewardData reward, Paid& paid) {
  // Credit before the move: afterwards `reward` no longer holds the entries to be credited.
  paid.credited = CreditReward(asking.tables, account, reward);
  paid.reward = std::move(reward);
  return ErrorCode::Success;
}

// The three mount requests differ only in their slot, which is fixed at compile time by each
// caller.
template <eEquipmentSlotType kSlot, class Request>
ErrorCode MountOwned(Account& account, const Request& request) {
  if (!OwnsProfileItem(account, kSlot, request.ItemType)) return ErrorCode::InvalidRequest;
  Mount(account, kSlot, request.ItemType);
  return ErrorCode::Success;
}

bool IsUsable(const DataTables& tables, const cItem& item) {
  using enum eItemUseType;
  switch (item.ItemUseType) {
    case IUT_FixRewardBox:
    case IUT_RandomFixRewardBox:
    case IUT_RandomRewardBox:
    case IUT_BigRewardBox:
      return true;
    default:
      // An item that is not one of these boxes can be used only if the buff table has a row for
      // it.
      return BuffRow(tables, item.ItemType) != nullptr;
  }
}

}  // namespace

ErrorCode Check(const Asking& asking, const Account& account, const ReqGetAttendanceEventReward& request) {
  const auto& boards = asking.tables.Attendance_DataTable.AttendanceData;
  // Refuses a type that the tables lack before `ClaimAttendance` could add a board for it.
  if (!boards.Find(&cAttendanceData::AttendanceType, request.AttendanceType)) return ErrorCode::InvalidRequest;
  const auto board = FindBy(account.sAttendanceData, &AttendanceEventData::AttendanceType, request.AttendanceType);
  return !board || board->ReceiveCount < board->CheckCount ? ErrorCode::Success : ErrorCode::InvalidRequest;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqGetAttendanceEventReward& request, Paid& paid) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  auto reward = ClaimAttendance(asking.tables, account, request.AttendanceType);
  // `Check` has tested the same two counts; this keeps the dereference below from resting on that
  // alone.
  if (!reward) return ErrorCode::InvalidRequest;
  return Credit(asking, account, std::move(*reward), paid);
}

std::vector<uint64_t> PayableMail(const Account& account, std::span<const uint64_t> asked, DateTime now) {
  std::vector<uint64_t> payable;
  // Walks the held mails instead of the asked ids, so the result follows the account's order and
  // an id asked for twice does not repeat a mail.
  for (const auto& mail : account.sMailData) {
    if (!mail->IsGetReward && !HasExpired(*mail, now) && std::ranges::count(asked, mail->MailId)) {
      payable.push_back(mail->MailId);
    }
  }
  return payable;
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqGetMailReward& request) {
  return PayableMail(account, request.MailIdList, asking.now).empty() ? ErrorCode::NotFound : ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqGetMailReward& request,
                const RspGetMailReward& outcome, Paid& paid) {
  std::vector<uint64_t> paying;
  // Pays only ids that stand in both the reply and the request. Expiry is not tested again here:
  // the server's reply has settled it, and this side's clock may differ.
  std::ranges::copy_if(outcome.MailIdList, std::back_inserter(paying),
                       [&](uint64_t id) { return std::ranges::count(request.MailIdList, id) > 0; });
  if (paying.empty()) return ErrorCode::NotFound;
  return Credit(asking, account, ClaimMail(asking.tables, account, paying, asking.now), paid);
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqUseConsumeItem& request) {
  const cItem* item = ItemRow(asking.tables, request.ItemType);
  if (!item || HoldingOf(request.ItemType) != Holding::Consumable || !IsUsable(asking.tables, *item)) {
    return ErrorCode::InvalidRequest;
  }
  // The lower bound keeps a zero or negative amount from reaching `Consume`.
  if (request.UseAmount <= 0 || request.UseAmount > kMostBoxesAtOnce) return ErrorCode::InvalidRequest;
  if (account.MainStageData->MaxClearId < item->StageOpenNumber) return ErrorCode::Restriction;
  if (!CanAfford(account, request.ItemType, request.UseAmount)) return ErrorCode::NotEnoughResource;
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqUseConsumeItem& request,
                const RspUseConsumeItem& outcome, Paid& paid) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  // The items are used up before the reply's rewards are credited, so a reward of the same item
  // type is not what pays for the use.
  UseConsumable(asking.tables, account, request.ItemType, request.UseAmount, asking.now);
  return Credit(asking, account, outcome.Rewards, paid);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqOfflineReward&, const RspOfflineReward& outcome,
                Paid& paid) {
  return Credit(asking, account, outcome.Rewards, paid);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqJoinGameEvent&, const RspJoinGameEvent& outcome,
                Paid& paid) {
  for (const auto& renewed : outcome.BuyGoodsHistories) {
    // Overwrites the held record in place; a purchase that the account has no record of is not
    // added.
    if (const auto held = account.FindPurchase(renewed->GoodsIdx)) *held = *renewed;
  }
  for (const auto& event : outcome.GameEventData) {
    const auto reward = JoinEvent(asking.tables, account, *event, asking.now);
    // An event that the account already takes part in gives no value here, so its start reward is
    // not paid again.
    if (!reward || IsEmpty(*reward)) continue;
    const Credited credited = CreditReward(asking.tables, account, *reward);
    // Several events can pay in one reply, so each reward is added to `paid`; `Credit` would
    // replace what the event before it had left there.
    AppendReward(paid.reward, *reward);
    std::ranges::copy(credited.consumables, std::back_inserter(paid.credited.consumables));
    std::ranges::copy(credited.new_costumes, std::back_inserter(paid.credited.new_costumes));
    std::ranges::copy(credited.new_weapon_costumes, std::back_inserter(paid.credited.new_weapon_costumes));
  }
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking&, Account& account, const ReqProfileTitleMount& request) {
  return MountOwned<eEquipmentSlotType::EST_TitleItem>(account, request);
}

ErrorCode Apply(const Asking&, Account& account, const ReqProfileImageMount& request) {
  return MountOwned<eEquipmentSlotType::EST_ProfileItem>(account, request);
}

ErrorCode Apply(const Asking&, Account& account, const ReqProfileFrameMount& request) {
  return MountOwned<eEquipmentSlotType::EST_ProfileFrameItem>(account, request);
}

ErrorCode Check(const Asking&, const Account& account, const ReqChangeNickName&) {
  return CanAfford(account, eItemType::IT_Dia, GameConst::NICKNAME_CHANGE_COST) ? ErrorCode::Success
                                                                                : ErrorCode::NotEnoughResource;
}

ErrorCode Apply(const Asking&, Account& account, const ReqChangeNickName&) {
  // `Spend` reports whether the price was paid, so its result serves as the check and no call of
  // `Check` is needed.
  return Spend(account, eItemType::IT_Dia, GameConst::NICKNAME_CHANGE_COST) ? ErrorCode::Success
                                                                            : ErrorCode::NotEnoughResource;
}

}  // namespace rules
