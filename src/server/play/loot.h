#pragma once

#include <algorithm>
#include <vector>

#include "server/context.h"

// The rewards that the server decides by chance or by the hero's stats.
namespace server {

// A chance that never fails: 100,000 is one percent.
inline constexpr int64_t kCertain = 10'000'000;

// One of the rows, drawn in proportion to its weight; null when the weights add up to nothing.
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

// Adds `draws` draws from a bundle, each giving one entry by the weight of its rate. A null row gives nothing.
void AppendDraws(Context& context, RewardData& reward, const cRandomFixReward* row, int draws = 1);

RewardData FirstClearReward(Context& context, const cMainStage& stage);
RewardData RepeatClearReward(Context& context, const cMainStage& stage);
RewardData OfflineReward(Context& context, const cMainStage& stage, int clears);

// The stage whose rewards stand for the hero's progress: the best one that can be farmed.
const cMainStage& FarmedStage(Context& context);

}  // namespace server
