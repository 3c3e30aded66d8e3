#include "rules/claims.h"

#include "rules/amounts.h"
#include "rules/buffs.h"
#include "rules/lookup.h"
#include "rules/rewards.h"

namespace rules {

std::shared_ptr<AttendanceEventData> AttendanceBoard(Account& account, eAttendanceType type) {
  if (auto board = FindBy(account.sAttendanceData, &AttendanceEventData::AttendanceType, type)) return board;
  return account.sAttendanceData.emplace_back(
      std::make_shared<AttendanceEventData>(AttendanceEventData{.AttendanceType = type, .CheckCount = 1}));
}

std::optional<RewardData> ClaimAttendance(const DataTables& tables, Account& account, eAttendanceType type) {
  const auto board = AttendanceBoard(account, type);
  if (board->ReceiveCount >= board->CheckCount) return std::nullopt;
  RewardData reward;
  for (const auto* day :
       tables.Attendance_DataTable.AttendanceReward.FindAll(&cAttendanceReward::AttendanceType, type)) {
    if (day->AttendanceDay > board->ReceiveCount && day->AttendanceDay <= board->CheckCount) {
      AppendFixReward(tables, reward, day->RewardIDX);
    }
  }
  board->ReceiveCount = board->CheckCount;
  return reward;
}

bool HasExpired(const MailData& mail, DateTime now) { return !mail.IsPreserve && mail.EndTime && *mail.EndTime < now; }

RewardData ClaimMail(const DataTables& tables, Account& account, std::span<const uint64_t> mail_ids, DateTime now) {
  RewardData reward;
  for (const uint64_t id : mail_ids) {
    const auto mail = FindBy(account.sMailData, &MailData::MailId, id);
    if (!mail || mail->IsGetReward) continue;
    mail->IsGetReward = true;
    AppendMail(tables, reward, *mail);
  }
  UseAutomaticBuffs(tables, account, reward, now);
  return reward;
}

void UseConsumable(const DataTables& tables, Account& account, eItemType item, int amount, DateTime now) {
  Consume(account, item, amount);
  if (!BuffRow(tables, item)) return;
  for (int use = 0; use < amount; ++use) UseBuffItem(tables, account, item, now);
}

std::optional<RewardData> JoinEvent(const DataTables& tables, Account& account, const GameEventData& event,
                                    DateTime now) {
  const auto held = FindBy(account.eventData, &GameEventData::EventType, event.EventType);
  if (event.EndTime < now || (held && held->EndTime >= now)) return std::nullopt;
  std::erase(account.eventData, held);
  account.eventData.push_back(std::make_shared<GameEventData>(event));

  const auto* row = tables.Event_Schedule_DataTable.EventScheduleData.Find(&cEventScheduleData::KlvEventType,
                                                                           static_cast<eKlvEventType>(event.EventType));
  return row ? FixReward(tables, row->EventStartRewardIDX) : RewardData{};
}

void OpenResearch(Account& account, eResearchSystemType type) {
  const auto research = FindOrAdd(account.sResearchData, &ResearchData::ResearchType, type);
  research->Level = std::max(research->Level, 1);
}

bool OwnsProfileItem(const Account& account, eEquipmentSlotType slot, eItemType item) {
  using enum eEquipmentSlotType;
  if (slot == EST_TitleItem) return FindItem(account.sTitleData, item) != nullptr;
  if (slot == EST_ProfileItem) return FindItem(account.sProfileData, item) != nullptr;
  return slot == EST_ProfileFrameItem && FindItem(account.sFrameData, item);
}

void Mount(Account& account, eEquipmentSlotType slot, eItemType item) {
  FindOrAdd(account.sEquipSlotData, &EquipSlotData::SlotType, slot)->ItemType = item;
}

}  // namespace rules
