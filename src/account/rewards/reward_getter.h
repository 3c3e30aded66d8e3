#pragma once

#include "rules/rewards.h"

// Builds the reward of a claim from the tables, and applies it to the store. It appends to what it holds, so a claim
// starts with `Init` or with an `init` of true. Entries are never merged.
class RewardGetter {
 public:
  void Init() { data = {}; }

  // A fixed-reward row. A missing row is an empty reward.
  void SetRewardData(int idx, bool init);
  void AddReward(int idx);
  void AddReward(eGoodsType goods);
  void AddReward(const std::vector<CommonItemData>& items);
  void AddReward(const RewardData& other) { rules::AppendReward(data, other); }

  const RewardData& GetReward() const { return data; }
  // Experience is no entry.
  int GetRewardCount() const;

  // Credits the reward unless it is empty; `show` opens the reward popup.
  void ApplyData(bool show) const;

 private:
  RewardData data;
};
