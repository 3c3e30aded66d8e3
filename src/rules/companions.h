// The companions: when they join, what their levels, grades and skills cost, and the requests that change them.
#pragma once

#include <optional>

#include "foundation/tables/rows/companions.h"
#include "protocol/messages/companions.h"
#include "rules/account.h"
#include "rules/request.h"

namespace rules {

// Whether the companion's condition is met: the hero's level when its row asks for a level above 1, else the best
// main stage. False for a companion without a row.
bool IsCompanionAvailable(const DataTables& tables, const Account& account, eCompanionType companion);

const cCompanionPromotion* PromotionRow(const DataTables& tables, int grade);
const cCompanionSkillLvUp* SkillUpRow(const DataTables& tables, int skill_level);
// The growth stones of the step from `level` to the next; nothing without a row.
std::optional<int64_t> CompanionLevelCost(const DataTables& tables, int level);
int HighestCompanionGrade(const DataTables& tables);
int HighestCompanionSkillLevel(const DataTables& tables);

// The two upgrades that the server rolls, a grade and a skill level, differ only in these terms.
enum class CompanionRoll { Grade, Skill };
struct RollTerms {
  eItemType stone{};
  int cost = 0;
  int chance = 0;      // the base chance of the step, of kRollScale
  int correction = 0;  // what earlier failures have added
  int from = 0;        // the grade's level cap, or the skill level, now
  int to = 0;          // and after the step
};
inline constexpr int kRollScale = 10'000'000;
// Per cent of the chance scale: the chance shown is the value divided by this, truncated.
inline constexpr int kRollPoint = 100'000;
// Nothing when the companion is at its last step.
std::optional<RollTerms> RollTermsOf(const DataTables& tables, const CompanionData& companion, CompanionRoll roll);
// Whether a drawn number below kRollScale succeeds.
bool RollSucceeds(const RollTerms& terms, int drawn);

// Joining and the profile's reward are applied once the server agrees; these are the checks made before asking.
ErrorCode Check(const Asking& asking, const Account& account, const ReqGetCompanion& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqGetCompanion& request);
// A request of `Count` levels changes the account as `Count` requests of one do.
ErrorCode Apply(const Asking& asking, Account& account, const ReqCompanionLvUp& request);
bool Merge(ReqCompanionLvUp& into, const ReqCompanionLvUp& step);
// The fee is paid whether the roll succeeds or not; a failure adds to the bonus chance and a success clears it.
ErrorCode Check(const Asking& asking, const Account& account, const ReqCompanionGradeUp& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqCompanionGradeUp& request,
                const RspCompanionGradeUp& outcome);
ErrorCode Check(const Asking& asking, const Account& account, const ReqCompanionSkillLvUp& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqCompanionSkillLvUp& request,
                const RspCompanionSkillLvUp& outcome);
// The reward of a companion's profile, once.
ErrorCode Check(const Asking& asking, const Account& account, const ReqGetCompanionProfileReward& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqGetCompanionProfileReward& request, Paid& paid);

}  // namespace rules

namespace rules {

// A companion's stat `index` at `level`, as its level tab shows it: 0 to 5 its six own stats, 6 to 8 its three owned
// effects. Below level 1 the base values alone.
float CompanionAttribute(const DataTables& tables, eCompanionType companion, int level, int index);
// The first level from which owned effect 2 or 3 (`index` 7 or 8) counts; none when no level gives it.
std::optional<int> OwnedEffectLevel(const DataTables& tables, eCompanionType companion, int index);
// Whether the companion's table has the level.
bool HasCompanionLevel(const DataTables& tables, eCompanionType companion, int level);

// What could be done for a companion now: join, or a level, a skill level, a grade or an option to roll.
struct CompanionChances {
  bool acquire = false;
  bool level = false;
  bool skill = false;
  bool grade = false;
  bool option = false;
  bool any() const { return acquire || level || skill || grade || option; }
};
// `pending_levels` are levels of a press under way that the account does not hold yet.
CompanionChances ChancesOf(const DataTables& tables, const Account& account, eCompanionType companion,
                           int pending_levels = 0);
// The grade that opens each option slot, in slot order.
std::vector<int> OptionSlotGrades(const DataTables& tables);
int OptionSlotCount(const DataTables& tables, int grade);

}  // namespace rules
