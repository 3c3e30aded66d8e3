/*
 * Gathers reward entries from fixed-reward rows, goods types and item lists on one builder, then
 * credits the whole to the store.
 */
#include "account/rewards/reward_getter.h"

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
    // Blank entries are passed over before the tables are asked, so a list may carry IT_None.
    if (item != eItemType::IT_None) rules::AppendItem(DataTables::instance(), data, item, amount);
  }
}

// Counts entries, not amounts: one currency and the same item added twice give 3.
int RewardGetter::GetRewardCount() const { return CountOf(data.FinanceRewards) + CountOf(data.ItemRewards); }

void RewardGetter::ApplyData(bool show) const {
  // A copy, because a listener may start the next claim on this builder.
  if (!rules::IsEmpty(data)) Server_Data_Info_Script::instance().Set_RewardData(RewardData(data), show);
}
