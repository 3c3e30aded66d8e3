#include "account/skills.h"

#include "account/ask.h"
#include "account/shorthand.h"
#include "protocol/messages/companions.h"
#include "rules/skills.h"

namespace account {
namespace {

// A refusal puts the whole account back as it was before the ask, the rule's quest counts and records with the skill
// and its costs; the asker redraws from the account as it now is, and then the refusal's notice opens over it.
void Tell(const RspError& reply, const SkillSettled& settled) {
  if (reply.Error != ErrorCode::Success && reply.Error != ErrorCode::ReplyUnreadable) {
    Journal::instance().PutBackAnswered();
  }
  if (settled) settled(reply.Error);
  protocol::ShowRefusal(reply);
}

}  // namespace

ErrorCode AskGetSkill(eSkillType type, eSkillNumberIDX skill, SkillSettled settled) {
  return Ask(ReqGetSkill{type, skill},
             {Lifetime::Forever(), [settled](const RspGetSkill& reply) { Tell(reply, settled); }});
}

ErrorCode AskSkillGradeUp(eSkillNumberIDX skill, SkillSettled settled) {
  return Ask(ReqSkillGradeUp{skill},
             {Lifetime::Forever(), [settled](const RspSkillGradeUp& reply) { Tell(reply, settled); }});
}

}  // namespace account
