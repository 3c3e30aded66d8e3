#include "account/skills.h"

#include <vector>

#include "account/ask.h"
#include "account/shorthand.h"
#include "foundation/tables/data_tables.h"
#include "protocol/messages/companions.h"
#include "rules/amounts.h"
#include "rules/skills.h"

namespace account {
namespace {

// What a grade-up took of one item, and the record that it came from, which gets it back whatever has replaced the
// account since.
struct Charged {
  eItemType item;
  std::shared_ptr<CommonItemData> record;  // none for a currency
  int64_t amount;
};

std::vector<Charged> ChargedBy(const cSkillsLevelUp& row) {
  const std::pair<eItemType, int64_t> costs[] = {{row.SkillBooklItem, row.SkillBooklItemCost},
                                                 {row.MaterialItem1, row.MaterialItem1Cost},
                                                 {row.MaterialItem2, row.MaterialItem2Cost}};
  std::vector<Charged> charged;
  for (const auto& [item, amount] : costs) {
    if (item != eItemType::IT_None && amount > 0) charged.push_back({item, rules::HeldRecord(Store(), item), amount});
  }
  return charged;
}

void GiveBack(const Charged& charged) {
  if (charged.record) {
    rules::AddSaturating(charged.record->Amount, charged.amount);
  } else {
    rules::AddCurrency(Store(), charged.item, charged.amount);
  }
}

// An unreadable reply has had the whole account put back already (see account/journal.h).
bool Refused(const RspError& reply) {
  return reply.Error != ErrorCode::Success && reply.Error != ErrorCode::ReplyUnreadable;
}

// The asker redraws from the account as it now is, and then a refusal's notice opens over it.
void Tell(const RspError& reply, const SkillSettled& settled) {
  if (settled) settled(reply.Error);
  protocol::ShowRefusal(reply);
}

}  // namespace

ErrorCode AskGetSkill(eSkillType type, eSkillNumberIDX skill, SkillSettled settled) {
  // The record that the rule adds, once it has.
  auto learnt = std::make_shared<std::shared_ptr<SkillData>>();
  const auto answered = [learnt, settled](const RspGetSkill& reply) {
    if (Refused(reply)) std::erase(Store().sSkillData, *learnt);
    Tell(reply, settled);
  };
  const ErrorCode verdict = Ask(ReqGetSkill{type, skill}, {Lifetime::Forever(), answered});
  if (verdict == ErrorCode::Success) *learnt = Store().FindSkill(skill);
  return verdict;
}

// The rule raises the record that is there now, and takes the costs from the records that are there now.
ErrorCode AskSkillGradeUp(eSkillNumberIDX skill, SkillSettled settled) {
  const cSkillsLevelUp* row = rules::NextGradeCost(DataTables::instance(), Store(), skill);
  const auto answered = [raised = Store().FindSkill(skill), charged = row ? ChargedBy(*row) : std::vector<Charged>{},
                         settled](const RspSkillGradeUp& reply) {
    if (Refused(reply)) {
      if (raised) --raised->Grade;
      for (const Charged& cost : charged) GiveBack(cost);
    }
    Tell(reply, settled);
  };
  return Ask(ReqSkillGradeUp{skill}, {Lifetime::Forever(), answered});
}

}  // namespace account
