// The requests of pets, skills, relics, summons and the stone exchange.
#include "protocol/messages/companions.h"
#include "rules/pets.h"
#include "rules/skills.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

// Skills and pets: learnt and raised by the shared rule.
template <class Request>
typename Request::Reply HandleByRule(Context& context, const Request& request) {
  Require(rules::Apply(context.asking(), context.player(), request));
  return {};
}

}  // namespace

void AddCollectionHandlers(Router& router) {
  // Skills.
  router.Add<ReqGetSkill>(HandleByRule<ReqGetSkill>);
  router.Add<ReqSkillGradeUp>(HandleByRule<ReqSkillGradeUp>);
  // Pets.
  router.Add<ReqPetGradeUp>(HandleByRule<ReqPetGradeUp>);
  router.Add<ReqGetPetReward>([](Context& context, const ReqGetPetReward& request) {
    rules::Paid paid;
    Require(rules::Apply(context.asking(), context.player(), request, paid));
    return RspGetPetReward{};
  });
}

}  // namespace server
