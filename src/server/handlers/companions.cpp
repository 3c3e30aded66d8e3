// The requests of the allies: joining, levels, the grade and skill rolls and the profile's reward.
#include "protocol/messages/companions.h"

#include "rules/companions.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

// The grade and the skill level rise by the server's draw on the chance and the bonus of the step.
template <class Request>
typename Request::Reply Roll(Context& context, const Request& request, rules::CompanionRoll roll) {
  return ApplyDecided(context, request, [&](typename Request::Reply& reply) {
    const auto companion = context.player().FindCompanion(request.CompanionType);
    const rules::RollTerms terms = *rules::RollTermsOf(context.tables, *companion, roll);
    reply.IsPromoted = rules::RollSucceeds(terms, context.random.Range(0, rules::kRollScale));
  });
}

}  // namespace

void AddCompanionHandlers(Router& router) {
  router.Add<ReqGetCompanion>(Handle);
  router.Add<ReqCompanionLvUp>(Handle);
  router.Add<ReqGetCompanionProfileReward>(Handle);
  router.Add<ReqCompanionGradeUp>([](Context& context, const ReqCompanionGradeUp& request) {
    return Roll(context, request, rules::CompanionRoll::Grade);
  });
  router.Add<ReqCompanionSkillLvUp>([](Context& context, const ReqCompanionSkillLvUp& request) {
    return Roll(context, request, rules::CompanionRoll::Skill);
  });
}

}  // namespace server
