/*
 * Tests whether an account may learn or raise a skill, and carries both out on its skill list. A
 * request that fails a test returns before anything changes. Learning adds a record at grade 0,
 * and raising looks up its price by the grade in that record, so the two paths meet in `Grade`.
 * Each success is then passed on to the quest counting.
 */
#include "rules/skills.h"

#include <array>

#include "foundation/tables/data_tables.h"
#include "protocol/messages/companions.h"
#include "rules/amounts.h"
#include "rules/quest_counting.h"
#include "rules/request.h"

namespace rules {
namespace {

const cAcquireSkills* AcquireRow(const DataTables& tables, eSkillNumberIDX skill) {
  return tables.SkillLevelUp_DataTable.AcquireSkills.Find(&cAcquireSkills::SkillNumberIDX, skill);
}

// The request names the type itself, so it must agree with the number: skill 18 sent as ST_Active
// is refused even with a display row, since active skills end at 17.
bool Shown(const DataTables& tables, eSkillNumberIDX skill, eSkillType type) {
  if (type == eSkillType::ST_Active) {
    const auto* row = tables.Skill_DataTable.ActiveSkillDisplay.Find(&cActiveSkillDisplay::SkillNumberIDX, skill);
    return row && row->SkillRarity != eSkillRarity{} && static_cast<int>(skill) <= kLastActiveSkill;
  }
  if (type == eSkillType::ST_Passive) {
    return tables.PassiveSkill_DataTable.PassiveSkillDisplay.Find(&cPassiveSkillDisplay::SkillNumberIDX, skill) &&
           static_cast<int>(skill) > kLastActiveSkill;
  }
  return false;
}

struct Cost {
  eItemType item;
  int64_t amount;
};

// Slots that the row leaves unused come back too, so callers filter them with Present.
std::array<Cost, 3> CostsOf(const cSkillsLevelUp& row) {
  return {Cost{row.SkillBooklItem, row.SkillBooklItemCost}, Cost{row.MaterialItem1, row.MaterialItem1Cost},
          Cost{row.MaterialItem2, row.MaterialItem2Cost}};
}

bool Present(const Cost& cost) { return cost.item != eItemType::IT_None && cost.amount > 0; }

}  // namespace

bool IsLevelCondition(const cAcquireSkills& row) { return row.SkillAcquisitionLevel >= row.SkillAcquisitionStage; }

// A skill without a row counts as open. Reaching the threshold exactly is enough: where level 30
// is asked for, 29 is locked and 30 is not.
bool SkillLocked(const DataTables& tables, const Account& account, eSkillNumberIDX skill) {
  const cAcquireSkills* row = AcquireRow(tables, skill);
  if (!row) return false;
  if (IsLevelCondition(*row)) return account.sCharacterData->Level < row->SkillAcquisitionLevel;
  return account.MainStageData->MaxClearId < row->SkillAcquisitionStage;
}

const cSkillsLevelUp* NextGradeCost(const DataTables& tables, const Account& account, eSkillNumberIDX skill) {
  const auto owned = account.FindSkill(skill);
  if (!owned || owned->Grade >= kTopSkillGrade) return nullptr;
  // Rows are keyed by the grade to leave, not the one to reach: the step from 3 to 4 is priced in
  // the row with SkillLevel 3.
  return tables.SkillLevelUp_DataTable.SkillsLevelUp.Find(&cSkillsLevelUp::SkillNumberIDX, skill,
                                                          &cSkillsLevelUp::SkillLevel, owned->Grade);
}

bool CanRaiseSkill(const DataTables& tables, const Account& account, eSkillNumberIDX skill) {
  const cSkillsLevelUp* row = NextGradeCost(tables, account, skill);
  if (!row) return false;
  for (const Cost& cost : CostsOf(*row)) {
    if (Present(cost) && ItemAmount(account, cost.item) < cost.amount) return false;
  }
  return true;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqGetSkill& request) {
  if (!Shown(asking.tables, request.SkillIdx, request.SkillType)) return ErrorCode::InvalidRequest;
  if (account.FindSkill(request.SkillIdx)) return ErrorCode::InvalidRequest;
  if (SkillLocked(asking.tables, account, request.SkillIdx)) return ErrorCode::InvalidRequest;
  auto learnt = std::make_shared<SkillData>();
  learnt->SkillIdx = request.SkillIdx;
  learnt->Grade = 0;
  account.sSkillData.push_back(std::move(learnt));
  CountAction(asking.tables, account, Action::SkillAcquired);
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqSkillGradeUp& request) {
  const cSkillsLevelUp* row = NextGradeCost(asking.tables, account, request.SkillIdx);
  // All costs are tested before the first is taken, so a refusal leaves the items untouched.
  if (!row || !CanRaiseSkill(asking.tables, account, request.SkillIdx)) return ErrorCode::InvalidRequest;
  for (const Cost& cost : CostsOf(*row)) {
    if (Present(cost)) Consume(account, cost.item, cost.amount);
  }
  const auto owned = account.FindSkill(request.SkillIdx);
  // The record exists here, because NextGradeCost gives null for a skill that is not owned.
  ++owned->Grade;
  const bool active = static_cast<int>(request.SkillIdx) <= kLastActiveSkill;
  UpdateRecord(
      account,
      active ? eRecordDataType::RDT_ActiveSkillGradeCount_Total : eRecordDataType::RDT_PassiveSkillGradeCount_Total, 1);
  CountAction(asking.tables, account, active ? Action::ActiveSkillGradeUp : Action::PassiveSkillGradeUp);
  CountAction(asking.tables, account, Action::SkillGrade);
  return ErrorCode::Success;
}

}  // namespace rules
