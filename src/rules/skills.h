// Learning the hero's skills and raising their grades.
#pragma once

#include "protocol/messages/ids.h"
#include "rules/account.h"

inline namespace ServerCore {
struct ReqGetSkill;
struct ReqSkillGradeUp;
}  // namespace ServerCore

inline namespace nDataTables {
struct cAcquireSkills;
struct cSkillsLevelUp;
}  // namespace nDataTables

namespace rules {

struct Asking;

inline constexpr int kTopSkillGrade = 14;
// The hero's active skills are numbered from 1 to this; the passive ones follow.
inline constexpr int kLastActiveSkill = 17;

// The condition that opens a skill: a character level when its level is at least its stage, else a main stage.
bool IsLevelCondition(const cAcquireSkills& row);
bool SkillLocked(const DataTables& tables, const Account& account, eSkillNumberIDX skill);
// What the next grade of an owned skill costs; null at the top grade or without a row.
const cSkillsLevelUp* NextGradeCost(const DataTables& tables, const Account& account, eSkillNumberIDX skill);
// The account holds every cost of the next grade.
bool CanRaiseSkill(const DataTables& tables, const Account& account, eSkillNumberIDX skill);

// Learns a skill that is open and not owned yet, at grade 0; it costs nothing.
ErrorCode Apply(const Asking& asking, Account& account, const ReqGetSkill& request);
// Raises an owned skill by a grade, for its skill book and its two materials.
ErrorCode Apply(const Asking& asking, Account& account, const ReqSkillGradeUp& request);

}  // namespace rules
