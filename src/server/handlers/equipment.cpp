// The requests of gear, rings, costumes, the player's info and the option re-roll.
#include "rules/equipment.h"
#include "foundation/tables/game_const.h"
#include "rules/lookup.h"
#include "rules/random_options.h"
#include "rules/rewards.h"
#include "rules/upgrade_dungeon.h"
#include "server/handlers/handlers.h"
#include "server/play/loot.h"

namespace server {
namespace {

// A ring that merging rings of the rarity gives: first its merge group, then a ring of that group.
eItemType DrawMergedRing(const DataTables& tables, Random& random, eEquipmentRarity rarity) {
  std::vector<const cRingMergeGroupRate*> groups;
  for (const auto& row : tables.Ring_DataTable.RingMergeGroupRate) {
    if (row.RingRarity == rarity) groups.push_back(&row);
  }
  const auto* group = DrawWeighted(random, groups, &cRingMergeGroupRate::MergeGroupRate);
  if (!group) return eItemType::IT_None;
  std::vector<const cRingMergeGetRate*> rings;
  for (const auto& row : tables.Ring_DataTable.RingMergeGetRate) {
    if (row.ItemMergeGroupType == group->ItemMergeGroupType) rings.push_back(&row);
  }
  const auto* ring = DrawWeighted(random, rings, &cRingMergeGetRate::GetProb);
  return ring ? ring->ItemType : eItemType::IT_None;
}

// Draws the rings that `merges` merges of the rarity make, as the reply gives them.
void DrawMergedRings(Context& context, RewardData& rewards, eEquipmentRarity rarity, int64_t merges) {
  for (int64_t merge = 0; merge < merges; ++merge) {
    const eItemType ring = DrawMergedRing(context.tables, context.random, rarity);
    if (ring == eItemType::IT_None) Require(ErrorCode::InvalidRequest);
    rules::AppendItem(context.tables, rewards, ring, 1);
  }
}

// A merge whose rings the server draws: the checks, the draw, and then the rule with the rings drawn.
template <class Request, class Draw>
typename Request::Reply HandleDrawn(Context& context, const Request& request, Draw draw) {
  return ApplyDecided(context, request, [&](typename Request::Reply& reply) {
    draw(reply.Rewards);
    reply.Rewards = rules::Merged(reply.Rewards);
  });
}

RspRingMerge Handle(Context& context, const ReqRingMerge& request) {
  return HandleDrawn(context, request, [&](RewardData& rewards) {
    const eEquipmentRarity rarity = rules::RingRow(context.tables, request.ItemType)->EquipmentRarity;
    DrawMergedRings(context, rewards, rarity, request.Count);
  });
}

RspRingMergeAll Handle(Context& context, const ReqRingMergeAll& request) {
  return HandleDrawn(context, request, [&](RewardData& rewards) {
    const auto owned = rules::RingsByRarity(context.tables, context.player());
    for (const eEquipmentRarity rarity : request.MergeRarity) {
      DrawMergedRings(context, rewards, rarity, owned.at(rarity) / GameConst::RING_MERGE_COST);
    }
  });
}

// The option re-roll screen: re-rolls and locks of every owner of random options.

// The owner's new list: one option a slot that it has open, the locked ones kept, each other slot a rarity drawn by
// the pool's chances and one of the pool's effects at that rarity's value.
std::vector<OptionEffect> DrawOptions(Context& context, const rules::OptionOwner& owner) {
  const auto pool = rules::OptionPool(context.tables, rules::CostOf(context.tables, owner)->pool);
  const std::vector<size_t> columns = rules::PoolColumns(pool);
  if (columns.empty()) Require(ErrorCode::InvalidRequest);
  const std::vector<OptionEffect>& held = *rules::OptionsOf(context.player(), owner);
  std::vector<OptionEffect> drawn(rules::OpenOptionSlots(context.tables, context.player(), owner));
  for (size_t slot = 0; slot < drawn.size(); ++slot) {
    if (slot < held.size() && held[slot].IsLocked) {
      drawn[slot] = held[slot];
      continue;
    }
    const cRandomOptionData* rarity = DrawWeighted(context.random, pool, &cRandomOptionData::ConversionProb);
    if (!rarity) Require(ErrorCode::InvalidRequest);
    const EffectValue& effect = rarity->RandomAbility[context.random.Pick(columns)];
    drawn[slot] = {.Idx = static_cast<int>(slot),
                   .Rarity = rarity->RandomOptionRarity,
                   .EffectType = effect.Type,
                   .Value = effect.Value};
  }
  return drawn;
}

template <rules::OptionChangeRequest Request>
typename Request::Reply HandleReroll(Context& context, const Request& request) {
  return ApplyDecided(context, request, [&](typename Request::Reply& reply) {
    reply.OptionEffect = DrawOptions(context, rules::OwnerOf(request));
  });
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
  router.Add<ReqEquipmentMerge>(Handle);
  router.Add<ReqEquipmentMergeAll>(Handle);
  router.Add<ReqRingMerge>(Handle);
  router.Add<ReqRingMergeAll>(Handle);
  // The option re-roll screen.
  router.Add<ReqEquipmentOptionChange>(HandleReroll);
  router.Add<ReqRingOptionChange>(HandleReroll);
  router.Add<ReqCostumeOptionChange>(HandleReroll);
  router.Add<ReqCompanionOptionChange>(HandleReroll);
  router.Add<ReqPetOptionChange>(HandleReroll);
  router.Add<ReqUpgradeDungeonItemOptionChange>(HandleReroll);
  router.Add<ReqResearchOptionChange>(HandleReroll);
  router.Add<ReqEquipmentOptionLock>(Handle);
  router.Add<ReqRingOptionLock>(Handle);
  router.Add<ReqCostumeOptionLock>(Handle);
  router.Add<ReqCompanionOptionLock>(Handle);
  router.Add<ReqPetOptionLock>(Handle);
  router.Add<ReqUpgradeDungeonItemOptionLock>(Handle);
  router.Add<ReqResearchOptionLock>(Handle);
  // The upgrade dungeon's items.
  router.Add<ReqUpgradeDungeonItemMount>(Handle);
}

}  // namespace server
