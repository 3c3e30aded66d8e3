// The requests of the dungeon lobby and the upgrade dungeon.
#include <algorithm>

#include "protocol/messages/battle.h"
#include "rules/dungeons.h"
#include "rules/request.h"
#include "rules/rewards.h"
#include "server/accounts/player.h"
#include "server/handlers/handlers.h"
#include "server/play/loot.h"

namespace server {
namespace {

using enum eItemType;
using enum eKlvModeType;

// Keeps a hostile table from drawing without end.
constexpr int64_t kMostDraws = 10'000;

// Serves any table whose rows have a StageNumber. It gives null for a stage without a row, and the
// sweep then pays nothing.
template <class Row>
const Row* StageRow(const Table<Row>& stages, int stage) {
  return stages.Find(&Row::StageNumber, stage);
}

// What `runs` runs of the stage pay, each scaled by the hero's sweep bonus.
RewardData SweepReward(Context& context, eKlvModeType mode, int stage, int runs) {
  // The hero's stats are worked out once, so every run of the sweep has the same bonus.
  const stats::Finals hero = StatsOf(context.tables, context.player(), context.now);
  const float factor =
      rules::SweepMultiplier(mode, [&hero](eEffectType effect) { return hero.Return_PLS_Attribute(effect); });
  // One run is scaled first and then multiplied, so 5 runs pay exactly five times what one run
  // pays, however SweepAmount treats fractions.
  const auto scaled = [factor, runs](int64_t amount) { return rules::SweepAmount(factor, amount) * runs; };
  // Growth stones run into large numbers, so they are scaled in double precision.
  const auto stones = [factor, runs](int64_t amount) {
    // A float cannot tell 16,777,217 from 16,777,216, so amounts beyond that would lose their last
    // digits.
    return SaturateCast<int64_t>(static_cast<double>(factor) * static_cast<double>(amount)) * runs;
  };
  const auto& dungeons = context.tables.KlvDungeon_DataTable;
  const auto& draws = context.tables.Reward_DataTable.RandomFixReward;
  RewardData reward;
  const auto add = [&](eItemType item, int64_t amount) {
    // Rewards of zero are left out, so the reply lists no item without an amount.
    if (amount > 0) rules::AppendItem(context.tables, reward, item, amount);
  };
  const auto draw = [&](int reward_idx, int64_t count) {
    // The cap is applied before the count is narrowed to int, so a huge count cannot wrap: 25,000
    // draws become 10,000.
    AppendDraws(context, reward, draws.Find(&cRandomFixReward::RewardIDX, reward_idx),
                static_cast<int>(std::min<int64_t>(count, kMostDraws)));
  };
  switch (mode) {
    case KMT_VovMineDungeon:
      if (const auto* row = StageRow(dungeons.VovMineDungeon, stage)) {
        add(IT_EnchantStone, scaled(row->EnchantStoneSweepReward));
        add(IT_Conversionstone, scaled(row->OptionEnchantStoneSweepReward));
      }
      break;
    case KMT_PetDungeon:
      // The scaled figure is a number of draws here, not an amount of an item: if one run scales
      // to 2 draws, 3 runs make 6.
      if (const auto* row = StageRow(dungeons.PetDungeon, stage))
        draw(row->PetSweepRewardIDX, scaled(row->SweepRewardCount));
      break;
    case KMT_ResearchCenterDungeon:
      if (const auto* row = StageRow(dungeons.ResearchCenterDungeon, stage)) {
        add(IT_GreenMaterial, scaled(row->GreenMaterialSweepReward));
        add(IT_BlueMaterial, scaled(row->BlueMaterialSweepReward));
        add(IT_PurpleMaterial, scaled(row->PurpleMaterialSweepReward));
        add(IT_VovCrystalMaterial, scaled(row->VovCrystalMaterialSweepReward));
      }
      break;
    case KMT_UnjuHeavyIndustryDungeon:
      if (const auto* row = StageRow(dungeons.UnjuHeavyIndustryDungeon, stage)) {
        draw(row->UnjuDungeonSweepRewardIDX, scaled(row->SweepRewardCount));
        add(IT_Growthstone, stones(row->UnjuDungeonSweepGrowthStone));
      }
      break;
    case KMT_GuildBossDungeon:
      if (const auto* row = dungeons.GuildBossDungeon.Find(&cGuildBossDungeon::StepNumber, stage)) {
        // The guild boss pays its fixed reward once for each run, without the hero's sweep bonus.
        rules::AppendFixReward(context.tables, reward, row->StepSweepReward, runs);
      }
      break;
    // Any other mode pays nothing and gives an empty reward.
    default:
      break;
  }
  // Draws may name the same item several times, so the list is merged before it is returned.
  return rules::Merged(reward);
}

RspDungeonSweep Handle(Context& context, const ReqDungeonSweep& request) {
  return ApplyDecided(context, request, [&](RspDungeonSweep& reply) {
    // The client chooses only the mode and the number of runs; the stage is taken from the
    // player's own progress.
    reply.Rewards =
        SweepReward(context, request.ModeType, rules::SweepStage(context.player(), request.ModeType), request.Count);
  });
}

}  // namespace

void AddDungeonHandlers(Router& router) {
  router.Add<ReqDungeonSweep>(Handle);
  router.Add<ReqAndroidDailyReward>(Handle);
}

}  // namespace server
