/*
 * Orders reward lists by keys looked up in the data tables. Each public sort hands its list and a
 * key function to the shared Sort, which drops entries without a key and orders the rest in place.
 * Merging is separate and returns a new reward.
 */
#include "account/rewards/reward_order.h"

#include <algorithm>

#include "rules/amounts.h"
#include "rules/lookup.h"
#include "rules/rewards.h"

namespace {

using rules::Holding;
using SortKey = std::optional<std::pair<int, int>>;

template <class Row, class Column>
SortKey KeyFrom(const Row* row, Column Row::*column, int second = 0) {
  // No row means no key, and that is what makes Sort drop the entry. `second` decides between
  // equal first parts.
  return row ? SortKey({static_cast<int>(row->*column), second}) : std::nullopt;
}

SortKey SortingOrder(eItemType item) {
  return KeyFrom(rules::ItemRow(DataTables::instance(), item), &cItem::ItemSortingOrder);
}

SortKey SummonDisplay(eItemType item) {
  const DataTables& tables = DataTables::instance();
  const auto* equipment = rules::HoldingOf(item) == Holding::Equipment ? rules::EquipmentRow(tables, item) : nullptr;
  // Keys compare part by part: (2,0), (2,3) and (1,5) come out as (1,5), (2,0), (2,3). Items that
  // are not equipment, or have no equipment row, carry 0 as second part.
  return KeyFrom(tables.Summon_DataTable.SummonItemGet.Find(&cSummonItemGet::ItemType, item),
                 &cSummonItemGet::SummonEffectDisplayType, equipment ? static_cast<int>(equipment->EquipmentGrade) : 0);
}

eItemType TypeOf(const CommonItemData& entry) { return entry.ItemType; }
eItemType TypeOf(const FinanceData& entry) { return entry.ItemType; }
// Dereferenced without a test, so a list of shared entries must hold no null.
eItemType TypeOf(const std::shared_ptr<CommonItemData>& entry) { return entry->ItemType; }

template <class Entry>
void Sort(std::vector<Entry>& entries, SortKey (*key_of)(eItemType), bool ascending) {
  const auto key = [&](const Entry& entry) { return key_of(TypeOf(entry)); };
  std::erase_if(entries, [&](const Entry& entry) { return !key(entry); });
  std::ranges::stable_sort(entries, {}, key);
  // Reversing the sorted list turns ties around as well: A and B with equal keys, in that order,
  // end up as B, A.
  if (!ascending) std::ranges::reverse(entries);
}

}  // namespace

// A lone entry stays even without a key, though a longer list would lose it.
void DataBaseSort::RewardSortOreder(RewardData& reward) {
  if (reward.FinanceRewards.size() > 1) FinanSortOrder(reward.FinanceRewards, true);
  if (reward.ItemRewards.size() > 1) ItemSortOrder(reward.ItemRewards, true);
}

RewardData DataBaseSort::RewardCombine(const RewardData& reward) { return rules::Merged(reward); }

void DataBaseSort::ItemSortOrder(std::vector<CommonItemData>& items, bool highOrder) {
  Sort(items, SortingOrder, highOrder);
}

void DataBaseSort::ItemSortOrder(Records<CommonItemData>& items, bool highOrder) {
  Sort(items, SortingOrder, highOrder);
}

void DataBaseSort::FinanSortOrder(std::vector<FinanceData>& currencies, bool highOrder) {
  Sort(currencies, SortingOrder, highOrder);
}

void DataBaseSort::ItemSortSummon(std::vector<CommonItemData>& items, bool highOrder) {
  Sort(items, SummonDisplay, highOrder);
}

void DataBaseSort::FinanSortSummon(std::vector<FinanceData>& currencies, bool highOrder) {
  Sort(currencies, SummonDisplay, highOrder);
}
