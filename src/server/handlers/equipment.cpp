// The requests of gear, rings, costumes, the player's info and the option re-roll.
#include "rules/equipment.h"
#include "foundation/tables/game_const.h"
#include "rules/lookup.h"
#include "rules/rewards.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

template <class Request>
typename Request::Reply Handle(Context& context, const Request& request) {
  Require(rules::Apply(context.asking(), context.player(), request));
  return {};
}

// One entry of a table of weights, drawn in proportion to them; null when they add up to nothing.
template <class Row>
const Row* DrawWeighted(Random& random, const std::vector<const Row*>& rows, int32_t Row::*weight) {
  int64_t total = 0;
  for (const Row* row : rows) total += std::max(row->*weight, 0);
  if (total <= 0) return nullptr;
  int64_t roll = random.Range(int64_t{0}, total);
  for (const Row* row : rows) {
    roll -= std::max(row->*weight, 0);
    if (roll < 0) return row;
  }
  return nullptr;
}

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

RspRingMerge Handle(Context& context, const ReqRingMerge& request) {
  Require(rules::Check(context.asking(), context.player(), request));
  RspRingMerge reply;
  const eEquipmentRarity rarity = rules::RingRow(context.tables, request.ItemType)->EquipmentRarity;
  for (int merge = 0; merge < request.Count; ++merge) {
    const eItemType ring = DrawMergedRing(context.tables, context.random, rarity);
    if (ring == eItemType::IT_None) Require(ErrorCode::InvalidRequest);
    rules::AppendItem(context.tables, reply.Rewards, ring, 1);
  }
  reply.Rewards = rules::Merged(reply.Rewards);
  rules::Paid paid;
  Require(rules::Apply(context.asking(), context.player(), request, reply, paid));
  return reply;
}

RspRingMergeAll Handle(Context& context, const ReqRingMergeAll& request) {
  Require(rules::Check(context.asking(), context.player(), request));
  const auto owned = rules::RingsByRarity(context.tables, context.player());
  RspRingMergeAll reply;
  for (const eEquipmentRarity rarity : request.MergeRarity) {
    const int64_t merges = owned.at(rarity) / GameConst::RING_MERGE_COST;
    for (int64_t merge = 0; merge < merges; ++merge) {
      const eItemType ring = DrawMergedRing(context.tables, context.random, rarity);
      if (ring == eItemType::IT_None) Require(ErrorCode::InvalidRequest);
      rules::AppendItem(context.tables, reply.Rewards, ring, 1);
    }
  }
  reply.Rewards = rules::Merged(reply.Rewards);
  rules::Paid paid;
  Require(rules::Apply(context.asking(), context.player(), request, reply, paid));
  return reply;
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
}

}  // namespace server
