#include "account/skills.h"

#include "account/ask.h"
#include "account/shorthand.h"
#include "protocol/messages/companions.h"
#include "rules/skills.h"

namespace account {
namespace {

// The asker redraws from the account as it now is, and then a refusal's notice opens over it.
void Tell(const RspError& reply, const SkillSettled& settled) {
  if (settled) settled(reply.Error);
  protocol::ShowRefusal(reply);
}

}  // namespace

// A refusal leaves the account as the rule made it until the refusal's notice enters the game again, as for every
// other request: putting back the grade and the costs alone would leave the rule's quest counts and records behind.
ErrorCode AskGetSkill(eSkillType type, eSkillNumberIDX skill, SkillSettled settled) {
  return Ask(ReqGetSkill{type, skill},
             {Lifetime::Forever(), [settled](const RspGetSkill& reply) { Tell(reply, settled); }});
}

ErrorCode AskSkillGradeUp(eSkillNumberIDX skill, SkillSettled settled) {
  return Ask(ReqSkillGradeUp{skill},
             {Lifetime::Forever(), [settled](const RspSkillGradeUp& reply) { Tell(reply, settled); }});
}

}  // namespace account
