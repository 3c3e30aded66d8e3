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
  // The android dungeon's daily reward, with the hero's gold and experience bonuses.
  void SetAndroid(const cMainStage& main, const cAndroidDungeon& android, bool init);

  const RewardData& GetReward() const { return data; }
  // Experience is no entry.
  int GetRewardCount() const;
  // The entries that have an item type, currencies first. Amounts stop at the largest 32-bit number.
  std::vector<CommonItemData> GetRewardList() const;

  // Credits the reward unless it is empty; `show` opens the reward popup.
  void ApplyData(bool show) const;

  // By descending sorting order, without the entries that have no item row.
  static std::vector<CommonItemData> SortCommonOrder(std::vector<CommonItemData> items);

 private:
  RewardData data;
};
