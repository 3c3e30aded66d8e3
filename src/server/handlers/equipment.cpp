// The requests of gear, rings, costumes, the player's info and the option re-roll.
#include "rules/equipment.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

template <class Request>
typename Request::Reply Handle(Context& context, const Request& request) {
  Require(rules::Apply(context.asking(), context.player(), request));
  return {};
}

}  // namespace

void AddEquipmentHandlers(Router& router) {
  // Gear: mounting, levels, option slots and ring grades.
  router.Add<ReqEquipmentMount>(Handle);
  router.Add<ReqRingMount>(Handle);
  router.Add<ReqCostumeMount>(Handle);
  router.Add<ReqEquipmentLvUp>(Handle);
  router.Add<ReqRingLvUp>(Handle);
  router.Add<ReqEquipmentSlotLvUp>(Handle);
  router.Add<ReqRingGradeUp>(Handle);
}

}  // namespace server
