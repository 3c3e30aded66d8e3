// The hub's attendance boards, boxes, buffs and research records.
#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/model_support.h"
#include "protocol/messages/account.h"
#include "protocol/messages/growth.h"
#include "protocol/messages/shop.h"
#include "rules/calendar.h"
#include "rules/claims.h"
#include "rules/lookup.h"
#include "rules/research.h"

using namespace account;
using enum eAttendanceType;

namespace {

// Compares the days received with the board's length: on a 14-day board, 14 is complete and 13 is
// not. The row is tested first, so a type without one never reaches GetAttendanceData.
bool IsBoardComplete(eAttendanceType type) {
  const auto* row = Tables().Attendance_DataTable.AttendanceData.Find(&cAttendanceData::AttendanceType, type);
  return row && DataModelManager::GetAttendanceData(type)->ReceiveCount == row->MaxAttendanceDay;
}

// A costume owned for the first time adds its possession effect; one owned already adds nothing.
bool BroughtACostume(const rules::Paid& paid) {
  return !paid.credited.new_costumes.empty() || !paid.credited.new_weapon_costumes.empty();
}

// Null when the account holds no record of that type, which SendResearch takes as the sign to ask.
std::shared_ptr<ResearchData> HeldResearch(eResearchSystemType type) {
  return rules::FindBy(Store().sResearchData, &ResearchData::ResearchType, type);
}

}  // namespace

void DataModelManager::SetAttendance(eAttendanceType type, Ref<IEnable> view) {
  // Only these two boards keep a view to redraw; for any other type the call does nothing.
  if (type == ADT_14Attendance) attendUI = view;
  if (type == ADT_NewUserAttendance) newAttendUI = view;
}

std::shared_ptr<AttendanceEventData> DataModelManager::GetAttendanceData(eAttendanceType type) {
  return rules::AttendanceBoard(Store(), type);
}

bool DataModelManager::CanAttendacneData(eAttendanceType type) { return rules::CanClaimAttendance(Store(), type); }

void DataModelManager::InitAttendance() {
  for (const eAttendanceType type : {ADT_NewUserAttendance, ADT_14Attendance, ADT_28Attendance}) {
    hooks::badges::AttendanceVovDot(type, CanAttendacneData(type));
  }
}

void DataModelManager::UpdateAttendance() {
  // The boards advance before the views are enabled, so that the views draw the new state.
  rules::AdvanceAttendanceBoards(Store());
  if (newAttendUI) newAttendUI->OnEnabled(true);
  if (attendUI) attendUI->OnEnabled(true);
}

// A board that neither the account nor the tables know is not read, which would add it.
void DataModelManager::SendAttendance(eAttendanceType type, Ref<IEnable> itr) {
  const bool known = rules::FindBy(Store().sAttendanceData, &AttendanceEventData::AttendanceType, type) ||
                     Tables().Attendance_DataTable.AttendanceData.Find(&cAttendanceData::AttendanceType, type);
  // The insert comes last, so only a claim that is about to be sent is marked as pending. If it
  // came first, a board that cannot be claimed would stay marked and block later claims.
  if (!known || !CanAttendacneData(type) || !reqAttendance.insert(type).second) {
    if (itr) itr->OnEnabled(false);
    return;
  }
  const auto settled = [this, type](ErrorCode verdict, const rules::Paid& paid) {
    RecvAttendacne(type, verdict, paid);
  };
  // A failure returned at once goes through the same handler with nothing paid, which also clears
  // the pending mark.
  if (const ErrorCode verdict = AskThenApply(ReqGetAttendanceEventReward{type}, settled);
      verdict != ErrorCode::Success) {
    RecvAttendacne(type, verdict, {});
  }
}

void DataModelManager::RecvAttendacne(eAttendanceType type, ErrorCode verdict, const rules::Paid& paid) {
  // Cleared on every outcome, so a refused claim can be tried again.
  reqAttendance.erase(type);
  const bool paid_out = verdict == ErrorCode::Success;
  if (paid_out && IsBoardComplete(type)) hooks::analytics::Attendance(type);
  if (type == ADT_14Attendance && attendUI) attendUI->OnEnabled(true);
  if (type == ADT_NewUserAttendance && newAttendUI) newAttendUI->OnEnabled(true);

  if (paid_out && !rules::IsEmpty(paid.reward)) Store().Show_Paid(paid, true);
  // The new user board refreshes the costume stats on every payment, other boards only when a new
  // costume came with it.
  if (paid_out && (type == ADT_NewUserAttendance || BroughtACostume(paid))) RefreshCostumeStats();
  hooks::badges::AttendanceVovDot(type, CanAttendacneData(type));
}

// The view hears nullptr whenever nothing was opened, as when 5 boxes are asked for and 3 are
// held.
void DataModelManager::ConsumeBox(eItemType item, int amount, Ref<IRewardable> itr) {
  const auto held = rules::FindItem(Store().sCounsumeItemData, item);
  if (!held || held->Amount < amount) {
    if (itr) itr->OnReward(nullptr);
    return;
  }
  const auto settled = [this, item, itr](ErrorCode verdict, const rules::Paid& paid, const RspUseConsumeItem& reply) {
    if (verdict != ErrorCode::Success) {
      if (itr) itr->OnReward(nullptr);
      return;
    }
    if (rules::BuffRow(Tables(), item)) RefreshBuffStats();
    // The item is looked up again because the amount found before the request may no longer be
    // right once the use has been applied.
    if (const auto left = rules::FindItem(Store().sCounsumeItemData, item)) UseBagItem(*left);
    if (itr) itr->OnReward(&reply.Rewards);
    Store().Show_Paid(paid, false);
    if (BroughtACostume(paid)) RefreshCostumeStats();
    hooks::badges::SkillVovDot();
  };
  // Covers a failure known at once; a failure that comes with the reply is reported in the handler
  // above.
  if (AskThenApply(ReqUseConsumeItem{item, amount}, settled) != ErrorCode::Success && itr) itr->OnReward(nullptr);
}

void DataModelManager::SendResearch(eResearchSystemType type) {
  // A record already held is never asked for again, so repeated calls cost no request.
  if (HeldResearch(type)) return;
  AskThenApply(ReqGetResearch{type}, Settled{}, NoRefusal);  // a refusal is asked again the next time
}
