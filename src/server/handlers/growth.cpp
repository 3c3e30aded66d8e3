// Gold upgrades, levels, stat points, crystals and tech research.

#include "protocol/messages/growth.h"

#include "rules/growth.h"
#include "rules/lookup.h"
#include "server/handlers/handlers.h"
#include "server/play/loot.h"

namespace server {
namespace {

// Adds the growth requests, most of which go to the generic Handle in handlers.h. A crystal
// level-up goes through ApplyDecided instead: the rule's checks, then the promotion result, then
// the change. The draw is strict and starts at 0, so a total chance of 0 never succeeds.
bool DrawVovSuccess(Context& context) {
  const VurAvuriData& crystals = *context.player().sVurAvuriData;
  const int level = crystals.Crystal.ValueOr(eCrystalType::PCT_VovCrystal);
  const int chance = rules::VovCrystalRow(context.tables, level)->EnhanceProbability + crystals.VovCorrection;
  return context.random.Range(int64_t{0}, kCertain) < chance;
}

RspVurAvuriCrystalLvUp Handle(Context& context, const ReqVurAvuriCrystalLvUp& request) {
  return ApplyDecided(context, request, [&](RspVurAvuriCrystalLvUp& reply) {
    // Short-circuits, so the other crystal types are promoted without using up a random number.
    reply.IsPromoted = request.CrystalType != eCrystalType::PCT_VovCrystal || DrawVovSuccess(context);
  });
}

}  // namespace

void AddGrowthHandlers(Router& router) {
  router.Add<ReqGrowthStatusUp>(Handle);
  router.Add<ReqCharLvUp>(Handle);
  router.Add<ReqCharStatusUp>(Handle);
  router.Add<ReqCharStatusReset>(Handle);
  router.Add<ReqVurAvuriCrystalLvUp>(Handle);
  router.Add<ReqTechResearchLvUp>(Handle);
}

}  // namespace server
