// The requests of pets, skills, relics, summons and the stone exchange.
#include <algorithm>

#include "foundation/tables/data_tables.h"
#include "protocol/messages/companions.h"
#include "protocol/messages/shop.h"
#include "rules/pets.h"
#include "rules/relics.h"
#include "rules/skills.h"
#include "rules/summons.h"
#include "server/handlers/handlers.h"
#include "server/play/loot.h"

namespace server {
namespace {

// Summons: the server draws, and the shared rule settles the price, the reward and the summon level.
template <class Request>
typename Request::Reply HandleSummon(Context& context, const Request& request) {
  return ApplyDecided(context, request, [&](typename Request::Reply& reply) {
    reply.Rewards =
        rules::DrawSummon(context.tables, context.player(), request.SummonType, request.Count, context.random);
  });
}

// Nothing is drawn here: the reward follows from the tables and the player's state alone.
RspGetSummonLvReward HandleLevelReward(Context& context, const ReqGetSummonLvReward& request) {
  return ApplyDecided(context, request, [&](RspGetSummonLvReward& reply) {
    reply.Rewards = rules::SummonLevelReward(context.tables, context.player(), request.SummonType);
  });
}

// Relics and antiquity relics: the server rolls each attempt against its level's chance, out of ten million.
template <class Request>
typename Request::Reply HandleRelicAttempt(Context& context, const Request& request, const rules::RelicFamily& family) {
  return ApplyDecided(context, request, [&](typename Request::Reply& reply) {
    // The row is dereferenced without a test, which counts on ApplyDecided having checked the
    // request before it calls this function.
    const cRelicLevelup& attempt =
        *rules::NextRelicAttempt(context.tables, context.player(), family, request.EffectType);
    // A LevelUpProb of 2,500,000 wins on rolls 0 to 2,499,999, a quarter of the scale. A chance of
    // 0 never wins, since no roll lies below 0.
    reply.IsPromoted = context.random.Range(0, rules::kRelicChanceScale) < attempt.LevelUpProb;
  });
}

// A draw by weight; the first row where the weights add up to nothing.
template <class Row>
const Row* DrawByWeight(Random& random, const std::vector<const Row*>& rows, int32_t Row::*weight) {
  // With the fallback to the first row, the result is null only when there are no rows at all.
  const Row* drawn = DrawWeighted(random, rows, weight);
  return drawn || rows.empty() ? drawn : rows.front();
}

// Each merge draws a merge group for the pieces' rarity, then a piece of that group.
void DrawMerges(Context& context, eEquipmentRarity rarity, int merges, eItemType fallback, RewardData& reward) {
  // The groups depend only on the rarity and are gathered once; the pieces depend on the group
  // drawn and are gathered anew for each merge.
  const auto& pets = context.tables.Pet_DataTable;
  std::vector<const cPetMergeGroupRate*> groups;
  for (const auto& row : pets.PetMergeGroupRate) {
    if (row.PetRarity == rarity) groups.push_back(&row);
  }
  for (int merge = 0; merge < merges; ++merge) {
    const auto* group = DrawByWeight(context.random, groups, &cPetMergeGroupRate::MergeGroupRate);
    std::vector<const cPetMergeGetRate*> pieces;
    for (const auto& row : pets.PetMergeGetRate) {
      // Without a group no piece is gathered, so the draw below gives null and the fallback is
      // paid.
      if (group && row.ItemMergeGroupType == group->ItemMergeGroupType) pieces.push_back(&row);
    }
    const auto* piece = DrawByWeight(context.random, pieces, &cPetMergeGetRate::GetProb);
    // Each merge adds exactly one entry of one piece, whatever the tables hold: 3 merges add 3
    // entries, even if they name the same piece.
    reward.ItemRewards.push_back({piece ? piece->ItemType : fallback, 1});
  }
}

RspPetPieceMerge HandlePieceMerge(Context& context, const ReqPetPieceMerge& request) {
  return ApplyDecided(context, request, [&](RspPetPieceMerge& reply) {
    // The piece being merged also serves as the fallback, so a rarity without merge rows gives
    // that same piece back.
    const eEquipmentRarity rarity = rules::PetOfPiece(context.tables, request.ItemType)->EquipmentRarity;
    DrawMerges(context, rarity, request.Count, request.ItemType, reply.Rewards);
  });
}

RspPetPieceMergeAll HandlePieceMergeAll(Context& context, const ReqPetPieceMergeAll& request) {
  return ApplyDecided(context, request, [&](RspPetPieceMergeAll& reply) {
    for (const eEquipmentRarity rarity : request.MergeRarity) {
      // No single piece is named in this request, so the first piece of the rarity is the
      // fallback, or IT_None if the rarity has none.
      const auto pieces = rules::PiecesOfRarity(context.tables, rarity);
      // The number of merges comes from what the player holds, not from the client, which names
      // only the rarities.
      DrawMerges(context, rarity, rules::MergesOfRarity(context.tables, context.player(), rarity),
                 pieces.empty() ? eItemType::IT_None : pieces.front(), reply.Rewards);
    }
  });
}

}  // namespace

void AddCollectionHandlers(Router& router) {
  // Summons.
  router.Add<ReqSummonItem>(HandleSummon<ReqSummonItem>);
  router.Add<ReqSummonRelic>(HandleSummon<ReqSummonRelic>);
  router.Add<ReqGetSummonLvReward>(HandleLevelReward);

  // Relics.
  router.Add<ReqRelicLvUp>([](Context& context, const ReqRelicLvUp& request) {
    // The relic requests differ only in their family. The lambda supplies it, because the router
    // calls a handler with just the context and the request.
    return HandleRelicAttempt(context, request, rules::Relics());
  });
  router.Add<ReqAntiquityRelicLvUp>([](Context& context, const ReqAntiquityRelicLvUp& request) {
    return HandleRelicAttempt(context, request, rules::AntiquityRelics());
  });

  // Skills.
  router.Add<ReqGetSkill>(Handle);
  router.Add<ReqSkillGradeUp>(Handle);
  // Pets.
  router.Add<ReqPetGradeUp>(Handle);
  router.Add<ReqPetPieceMerge>(HandlePieceMerge);
  router.Add<ReqPetPieceMergeAll>(HandlePieceMergeAll);
  router.Add<ReqGetPetReward>(Handle);
}

}  // namespace server
