#pragma once

#include "protocol/messages/records/items.h"

// Merges and orders reward and item lists by keys from the tables. Every sort works in place, removes the entries
// that have no key, and gives ascending keys; with `highOrder` false that order is then reversed as a whole.
class DataBaseSort {
 public:
  // Both lists by ascending sorting order. A list of one entry is left alone.
  static void RewardSortOreder(RewardData& reward);
  // One entry for each item type, in the order of first appearance.
  [[nodiscard]] static RewardData RewardCombine(const RewardData& reward);

  // By the item's sorting order.
  static void ItemSortOrder(std::vector<CommonItemData>& items, bool highOrder);
  static void ItemSortOrder(Records<CommonItemData>& items, bool highOrder);
  static void FinanSortOrder(std::vector<FinanceData>& currencies, bool highOrder);

  // By how grand a summon of the item looks, then by equipment grade.
  static void ItemSortSummon(std::vector<CommonItemData>& items, bool highOrder);
  static void FinanSortSummon(std::vector<FinanceData>& currencies, bool highOrder);
};
