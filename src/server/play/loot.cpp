/*
 * Turns a stage's table row into the rewards of a clear, scaled by the hero's stats and by chance.
 * The three stage functions copy their own columns into a Yield and hand it to Harvest, which
 * multiplies the amounts by the hero's bonuses, rolls the drops for each clear and merges the
 * result. AppendDrops decides how many clears hit, and AppendDraws then picks what each hit gives.
 */
#include "server/play/loot.h"

#include <algorithm>

#include "base/numbers.h"
#include "foundation/tables/game_const.h"
#include "rules/lookup.h"
#include "rules/rewards.h"
#include "server/accounts/player.h"

namespace server {
namespace {

using enum eEffectType;

// One column group of a stage's rewards.
struct Yield {
  struct Drop {
    int reward_idx = 0;
    int chance = 0;
  };

  // The stage functions fill these by position, so a moved field shifts their values. Drops left
  // out, as in a first clear, keep reward_idx 0 and are skipped by AppendDrops.
  int gold = 0;
  int exp = 0;
  int stones = 0;
  Drop item{};
  Drop accessory{};
  Drop skill_book{};
  Drop flask{};
};

// What the hero's stats multiply a yield by.
struct Bonuses {
  double gold, exp, stones, item, accessory, skill_book;
};

Bonuses BonusesOf(Context& context) {
  const stats::Finals finals = StatsOf(context.tables, context.player(), context.now);
  const cBaseStateType* first_row = context.tables.BaseStatType_DataTable.BaseStateType.First();
  const cBaseStateType base = first_row ? *first_row : cBaseStateType{};
  // Counts what a stat has above the base row's value, so a hero at its starting stats gets a
  // factor of 1, and one below them loses nothing.
  const auto gain = [&](eEffectType stat, float start) { return std::max(finals.PLS_StatusData[stat] - start, 0.0f); };
  const auto factor = [&](eEffectType stat, float start, float cap) { return 1.0 + std::min(gain(stat, start), cap); };
  // The Ad and Hot gains are added to the capped factor, so the cap does not limit them and they
  // do not multiply each other. A capped gain of 0.5 with an Ad gain of 1 gives 1 + 0.5 + 1 = 2.5.
  return {
      .gold = factor(ET_GoldDropIncrease, base.BST_GoldDropIncrease, GameConst::GOLDDROPINCREASE_MAX) +
              gain(ET_AdGoldDropIncrease, base.BST_AdGoldDropIncrease) +
              gain(ET_HotGoldDropIncrease, base.BST_HotGoldDropIncrease),
      .exp = factor(ET_ExpDropIncrease, base.BST_ExpDropIncrease, GameConst::EXPDROPINCREASE_MAX) +
             gain(ET_AdExpDropIncrease, base.BST_AdExpDropIncrease) +
             gain(ET_HotExpDropIncrease, base.BST_HotExpDropIncrease),
      .stones =
          factor(ET_GrowthStoneDropIncrease, base.BST_GrowthStoneIncrease, GameConst::GROWTHSTONEDROPINCREASE_MAX) +
          gain(ET_HotGrowthStoneIncrease, base.BST_HotGrowthStoneIncrease),
      .item = factor(ET_ItemDropIncrease, base.BST_ItemDropChance, GameConst::ITEMDROPINCREASE_MAX),
      .accessory = factor(ET_AccessoryDropIncrease, base.BST_AccessoryDropChance, GameConst::ACCESSORYDROPINCREASE_MAX),
      .skill_book =
          factor(ET_SkillBookDropIncrease, base.BST_SkillBookDropChance, GameConst::SKILLBOOKDROPINCREASE_MAX),
  };
}

void AppendCurrency(RewardData& reward, eItemType currency, int64_t amount) {
  if (amount > 0) reward.FinanceRewards.push_back({currency, amount});
}

void AppendDrops(Context& context, RewardData& reward, const Table<cRandomFixReward>& bundles, Yield::Drop drop,
                 double bonus, int clears) {
  if (drop.reward_idx <= 0) return;
  // The bonus raises the chance, not the size of a hit: 2,000,000 at a bonus of 1.5 is 3,000,000
  // out of kCertain, or 30 percent. A chance past kCertain still gives one hit a clear.
  const int64_t chance = SaturateCast<int64_t>(drop.chance * bonus);
  int hits = 0;
  for (int clear = 0; clear < clears; ++clear) hits += context.random.Range(int64_t{0}, kCertain) < chance;
  AppendDraws(context, reward, bundles.Find(&cRandomFixReward::RewardIDX, drop.reward_idx), hits);
}

RewardData Harvest(Context& context, const Yield& yield, int clears) {
  const Bonuses bonuses = BonusesOf(context);
  // Converts once, after multiplying by the clears, so fractions add up: 3 at a bonus of 1.5 over
  // 10 clears is 45, which converting 4.5 each time would miss.
  const auto total = [clears](int amount, double bonus) { return SaturateCast<int64_t>(amount * bonus * clears); };
  RewardData reward{.ExpReward = total(yield.exp, bonuses.exp)};
  AppendCurrency(reward, eItemType::IT_Gold, total(yield.gold, bonuses.gold));
  AppendCurrency(reward, eItemType::IT_Growthstone, total(yield.stones, bonuses.stones));

  const auto& bundles = context.tables.Reward_DataTable;
  AppendDrops(context, reward, bundles.RandomReward, yield.item, bonuses.item, clears);
  AppendDrops(context, reward, bundles.RandomFixReward, yield.accessory, bonuses.accessory, clears);
  AppendDrops(context, reward, bundles.RandomFixReward, yield.skill_book, bonuses.skill_book, clears);
  AppendDrops(context, reward, bundles.RandomFixReward, yield.flask, 1, clears);
  return rules::Merged(reward);
}

}  // namespace

void AppendDraws(Context& context, RewardData& reward, const cRandomFixReward* row, int draws) {
  if (!row) return;
  int64_t total_rate = 0;
  for (const ItemChance& entry : row->RewardItem) total_rate += entry.Rate;
  for (int draw = 0; draw < draws && total_rate > 0; ++draw) {
    int64_t roll = context.random.Range(int64_t{0}, total_rate);
    const ItemChance* entry = row->RewardItem.data();
    // Walks the entries until the roll falls inside one: with rates 50, 30 and 20, a roll of 60
    // passes the first, leaves 10 and stops at the second. The loop has no end check, so the roll
    // must be below total_rate.
    for (; roll >= entry->Rate; ++entry) roll -= entry->Rate;
    // Experience has a field of its own, and IT_None is a blank that uses up its draw.
    if (entry->Item == eItemType::IT_Exp) {
      reward.ExpReward += entry->Count;
    } else if (entry->Item != eItemType::IT_None) {
      rules::AppendItem(context.tables, reward, entry->Item, entry->Count);
    }
  }
}

RewardData FirstClearReward(Context& context, const cMainStage& stage) {
  const Yield yield{stage.FirstClearFixGoldReward,
                    stage.FirstClearFixExpReward,
                    stage.FirstClearFixGrowthstoneReward,
                    {stage.FirstClearRewardItemIDX, stage.FirstClearRewardItemChance}};
  RewardData reward = Harvest(context, yield, 1);
  // Added after Harvest, so the hero's bonuses do not raise the diamonds.
  AppendCurrency(reward, eItemType::IT_Dia, stage.FirstClearFixDiaReward);
  return reward;
}

RewardData RepeatClearReward(Context& context, const cMainStage& stage) {
  const Yield yield{stage.RepeatFixGoldReward,
                    stage.RepeatFixExpReward,
                    stage.RepeatFixGrowthstoneReward,
                    {stage.RepeatRewardItemIDX, stage.RepeatRewardItemChance},
                    {stage.RepeatRewardIAccDX, stage.RepeatRewardAccChance},
                    {stage.RepeatRewardSkillbookDX, stage.RepeatRewardSkillbookChance},
                    {stage.RepeatRewardResearchFlaskIDX, stage.RepeatRewardResearchFlaskChance}};
  return Harvest(context, yield, 1);
}

RewardData OfflineReward(Context& context, const cMainStage& stage, int clears) {
  const Yield yield{stage.OffLineFixGoldReward,
                    stage.OffLineFixExpReward,
                    stage.OffLineFixGrowthstoneReward,
                    {stage.OffLineRewardItemIDX, stage.OffLineRewardItemChance},
                    {stage.OffLineRewardIAccDX, stage.OffLineRewardAccChance},
                    {stage.OffLineRewardSkillbookDX, stage.OffLineRewardSkillbookChance},
                    {stage.OffLineRewardResearchFlaskIDX, stage.OffLineRewardResearchFlaskChance}};
  return Harvest(context, yield, clears);
}

const cMainStage& FarmedStage(Context& context) {
  // A hero that has cleared nothing is treated as having cleared stage 1.
  const cMainStage* best = rules::MainStageRow(context.tables, std::max(context.player().MainStageData->MaxClearId, 1));
  Require(best != nullptr, ErrorCode::TableError);
  if (best->MainStageType == eMainStageType::MST_NomalRepeatStage) return *best;
  // A best stage of another type leads to the row that it names, one step and no further; without
  // such a row the best stage itself serves.
  const cMainStage* fall_back = rules::MainStageRow(context.tables, best->FailBackStage);
  return fall_back ? *fall_back : *best;
}

}  // namespace server
