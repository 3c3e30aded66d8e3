#include "account/rewards/reward_getter.h"

#include "account/hooks.h"
#include "account/rewards/reward_order.h"
#include "account/store.h"
#include "foundation/tables/data_tables.h"
#include "rules/amounts.h"

void RewardGetter::SetRewardData(int idx, bool init) {
  if (init) Init();
  AddReward(idx);
}

void RewardGetter::AddReward(int idx) { rules::AppendFixReward(DataTables::instance(), data, idx); }

void RewardGetter::AddReward(eGoodsType goods) { rules::AppendGoods(DataTables::instance(), data, goods); }

void RewardGetter::AddReward(const std::vector<CommonItemData>& items) {
  for (const auto& [item, amount] : items) {
    if (item != eItemType::IT_None) rules::AppendItem(DataTables::instance(), data, item, amount);
  }
}

void RewardGetter::SetAndroid(const cMainStage& main, const cAndroidDungeon& android, bool init) {
  const auto& attribute = account::hooks::stats::Return_PLS_Attribute;
  if (init) Init();
  AddReward(rules::AndroidDailyReward(main, android, attribute(eEffectType::ET_GoldDropIncrease),
                                      attribute(eEffectType::ET_ExpDropIncrease)));
}

int RewardGetter::GetRewardCount() const { return CountOf(data.FinanceRewards) + CountOf(data.ItemRewards); }

std::vector<CommonItemData> RewardGetter::GetRewardList() const {
  std::vector<CommonItemData> list;
  for (const auto& [currency, amount] : data.FinanceRewards) {
    list.push_back({currency, 0});
    rules::AddSaturating(list.back().Amount, amount);
  }
  list.insert(list.end(), data.ItemRewards.begin(), data.ItemRewards.end());
  std::erase_if(list, [](const CommonItemData& entry) { return entry.ItemType == eItemType::IT_None; });
  return list;
}

void RewardGetter::ApplyData(bool show) const {
  // A copy, because a listener may start the next claim on this builder.
  if (!rules::IsEmpty(data)) Server_Data_Info_Script::instance().Set_RewardData(RewardData(data), show);
}

std::vector<CommonItemData> RewardGetter::SortCommonOrder(std::vector<CommonItemData> items) {
  DataBaseSort::ItemSortOrder(items, false);
  return items;
}
