// Goods, boxes and the roulette.

#include "protocol/messages/shop.h"

#include "rules/amounts.h"
#include "rules/calendar.h"
#include "rules/claims.h"
#include "rules/lookup.h"
#include "rules/rewards.h"
#include "rules/shop.h"
#include "server/handlers/handlers.h"
#include "server/play/loot.h"

namespace server {
namespace {

// Decides what opened boxes and the roulette give. Both handlers pass ApplyDecided a function that
// fills in the reply's rewards. For a box, OpenBoxes chooses by use type how to fill them, and
// BoxRow finds the box's row in the matching table, refusing with TableError if there is none.
template <class Row>
const Row& BoxRow(const Table<Row>& boxes, eItemType item) {
  const Row* row = boxes.Find(&Row::ItemType, item);
  Require(row != nullptr, ErrorCode::TableError);
  return *row;
}

// Pays in multiples of what the farmed stage yields offline: 3 boxes with a GoldMultiple of 10 at
// a stage yielding 50 give 3 * 10 * 50 = 1500 gold. ExpReward is set, not added to, so this
// expects a fresh reward.
void AppendStageMultiples(Context& context, RewardData& reward, const cItem_BigRewardBox& box, int64_t count) {
  const cMainStage& stage = FarmedStage(context);
  reward.ExpReward = count * box.ExpMultiple * stage.OffLineFixExpReward;
  const int64_t gold = count * box.GoldMultiple * stage.OffLineFixGoldReward;
  // A stage that yields no growthstones counts as yielding 1, so 2 boxes with a multiple of 5
  // still give 10.
  const int64_t stones = count * box.GrowthstoneMultiple * std::max(stage.OffLineFixGrowthstoneReward, 1);
  if (gold > 0) reward.FinanceRewards.push_back({eItemType::IT_Gold, gold});
  if (stones > 0) reward.FinanceRewards.push_back({eItemType::IT_Growthstone, stones});
}

RewardData OpenBoxes(Context& context, const cItem& box, int count) {
  const auto& items = context.tables.Item_DataTable;
  const auto& bundles = context.tables.Reward_DataTable;
  RewardData reward;
  // Both random tables hold cRandomFixReward rows, so one lambda serves either of them.
  const auto draw = [&](const Table<cRandomFixReward>& from, int reward_idx) {
    AppendDraws(context, reward, from.Find(&cRandomFixReward::RewardIDX, reward_idx), count);
  };
  switch (box.ItemUseType) {
    case eItemUseType::IUT_FixRewardBox:
      rules::AppendFixReward(context.tables, reward, BoxRow(items.Item_FixedRewardBox, box.ItemType).FixRewardIDX,
                             count);
      break;
    case eItemUseType::IUT_RandomFixRewardBox:
      draw(bundles.RandomFixReward, BoxRow(items.Item_RandomFixRewardBox, box.ItemType).RandomFixRewardIDX);
      break;
    case eItemUseType::IUT_RandomRewardBox:
      draw(bundles.RandomReward, BoxRow(items.Item_RandomRewardBox, box.ItemType).RandomRewardIDX);
      break;
    case eItemUseType::IUT_BigRewardBox:
      AppendStageMultiples(context, reward, BoxRow(items.Item_BigRewardBox, box.ItemType), count);
      break;
    default:
      break;  // a buff item, which the rule starts
  }
  // Several boxes can draw the same item more than once, hence the merging at the end.
  return rules::Merged(reward);
}

RspUseConsumeItem Handle(Context& context, const ReqUseConsumeItem& request) {
  return ApplyDecided(context, request, [&](RspUseConsumeItem& reply) {
    reply.Rewards = OpenBoxes(context, *rules::ItemRow(context.tables, request.ItemType), request.UseAmount);
  });
}

RspGetRouletteItem Handle(Context& context, const ReqGetRouletteItem& request) {
  return ApplyDecided(context, request, [&](RspGetRouletteItem& reply) {
    // Two lookups: the requested index leads to the roulette row, and its RewardIDX to the bundle
    // that is drawn from.
    const int wheel = rules::RouletteRow(context.tables, request.Idx)->RewardIDX;
    AppendDraws(context, reply.Rewards,
                context.tables.Reward_DataTable.RandomFixReward.Find(&cRandomFixReward::RewardIDX, wheel));
  });
}

}  // namespace

void AddShopHandlers(Router& router) {
  router.Add<ReqBuyGoods>(Handle);
  router.Add<ReqUseConsumeItem>(Handle);
  router.Add<ReqGetRouletteItem>(Handle);
}

}  // namespace server
