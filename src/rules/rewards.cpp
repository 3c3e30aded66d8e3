/*
 * Builds reward bundles out of table rows and mails, then pays a bundle into the account's
 * currencies, records, events and experience. The Append functions sort entries into a currency
 * list with 64-bit amounts and an item list with int counts. CreditReward and CreditDungeonReward
 * walk both lists and share CreditLoot for the groups they treat alike, but differ in events,
 * experience and cosmetic items. Stack does the record keeping for both, and the returned Credited
 * lists what was new or usable.
 */
#include "rules/rewards.h"

#include "base/numbers.h"
#include "rules/amounts.h"
#include "rules/lookup.h"

namespace rules {
namespace {

using enum eItemGroupType;

// Narrows to int by a saturating add onto zero, so 3,000,000,000 ends at the top of the int range
// instead of wrapping.
int ItemCount(int64_t amount) {
  int count = 0;
  AddSaturating(count, amount);
  return count;
}

// A base of 200 with a bonus of 1.5 and a multiple of 3 gives 0.5 * 200 + 200 = 300, then 900. The
// conversion to a whole number comes before the multiple, so a fraction is not multiplied.
// Reordering the float steps can change the rounding and with it the amount.
int64_t Boosted(int base, float bonus, int multiple) {
  const auto amount = static_cast<float>(base);
  return SaturateCast<int64_t>((bonus - 1.0f) * amount + amount) * multiple;
}

// Gold 10, stones 5, gold 7 becomes gold 17, stones 5. It serves both lists, since it needs only
// ItemType and Amount of an entry.
template <typename Entry>
std::vector<Entry> MergedEntries(const std::vector<Entry>& entries) {
  std::vector<Entry> merged;
  for (const Entry& entry : entries) {
    const auto earlier = std::ranges::find(merged, entry.ItemType, &Entry::ItemType);
    if (earlier == merged.end()) {
      merged.push_back(entry);
    } else {
      AddSaturating(earlier->Amount, entry.Amount);
    }
  }
  return merged;
}

// Adds to the item of every event that uses it; false when none does.
bool CreditEvents(Account& account, eItemType item, int64_t amount, bool first_only) {
  bool matched = false;
  for (const auto& event : account.eventData) {
    if (event->ItemData.ItemType != item) continue;
    AddSaturating(event->ItemData.Amount, amount);
    matched = true;
    // Several events may use the same item; without this stop each of them gets the full amount.
    if (first_only) break;
  }
  return matched;
}

void CreditExp(Account& account, int64_t amount) { AddSaturating(account.sCharacterData->Exp, amount); }

// Adds to the owned record, or starts one at `first_amount`. True when it is new.
template <typename Record>
bool Stack(Records<Record>& records, const CommonItemData& item, std::optional<int> first_amount = {}) {
  if (const auto owned = FindItem(records, item.ItemType)) {
    AddSaturating(owned->Amount, item.Amount);
    return false;
  }
  // FindItem has found nothing, so this appends a record. `first_amount` replaces the credited
  // amount for a new record only; later credits add in full.
  FindOrAddItem(records, item.ItemType)->Amount = first_amount.value_or(item.Amount);
  return true;
}

void StackConsumable(Account& account, const CommonItemData& item, Credited& credited) {
  Stack(account.sCounsumeItemData, item);
  // Reports the amount of this entry, not the new total, and one entry per credit even when an
  // item repeats.
  credited.consumables.push_back(item);
}

// The groups that both kinds of crediting treat alike.
void CreditLoot(Account& account, const cItem& row, const CommonItemData& item, Credited& credited) {
  // A group that matches no branch below is dropped without a trace. The range tests rely on the
  // order of the enumerators, so a group inserted between the bounds of a range would be stacked
  // as equipment or as a ring.
  const eItemGroupType group = row.ItemGroupType;
  if (group == IGT_Finance) {
    AddCurrency(account, item.ItemType, item.Amount);
  } else if (group == IGT_Item && row.ItemUseType != eItemUseType::IUT_None) {
    StackConsumable(account, item, credited);
  } else if (group == IGT_Item) {
    Stack(account.CommonItemData, item);
  } else if (group >= IGT_Weapon && group <= IGT_Goggles) {
    Stack(account.sEquipmentData, item);
  } else if (group >= IGT_VovRing && group <= IGT_BrownRing) {
    Stack(account.sRingData, item);
  } else if (group == IGT_Pet) {
    // A pet not yet held starts at 1 whatever the amount, so a reward of 5 gives 1. For a held pet
    // with 2, the same reward gives 7.
    Stack(account.sPetData, account.FindPet(item.ItemType) ? item : CommonItemData{item.ItemType, 1});
  } else if (group == IGT_UpgradeDungeonItem) {
    // A new record starts at 0 whatever the amount; only credits after that raise it.
    Stack(account.sUpgradeDungeonItemData, item, 0);
  }
}

void CreditItem(Account& account, const cItem& row, const CommonItemData& item, Credited& credited) {
  switch (row.ItemGroupType) {
    case IGT_Buff:
      if (row.ItemUseType == eItemUseType::IUT_ManualUse) StackConsumable(account, item, credited);
      break;
    case IGT_Costume:
      if (Stack(account.sCostumeData, item)) credited.new_costumes.push_back(item.ItemType);
      break;
    case IGT_WeaponCostume:
      // Weapon costumes share the record list with other costumes; only the report keeps them
      // apart.
      if (Stack(account.sCostumeData, item)) credited.new_weapon_costumes.push_back(item.ItemType);
      break;
    case IGT_ArenaTier:
      Stack(account.arenaTierData, item);
      break;
    case IGT_TitleItem:
      Stack(account.sTitleData, item);
      break;
    case IGT_ProfileItem:
      Stack(account.sProfileData, item);
      break;
    case IGT_ProfileFrameItem:
      Stack(account.sFrameData, item);
      break;
    default:
      CreditLoot(account, row, item, credited);
  }
}

// Handles the entries that never reach a list or a total of their own; false for all others.
bool CreditSpecial(Account& account, eItemType item, int64_t amount) {
  // True means there is nothing left to credit: `IT_None` is swallowed, and an item that an event
  // uses goes to the events alone and never reaches a record or currency.
  if (item == eItemType::IT_None || CreditEvents(account, item, amount, false)) return true;
  if (item != eItemType::IT_Exp) return false;
  CreditExp(account, amount);
  return true;
}

}  // namespace

bool IsEmpty(const RewardData& reward) {
  // Looks at the lists, not the amounts, so an entry with an amount of 0 already makes the bundle
  // count as filled.
  return reward.ExpReward == 0 && reward.FinanceRewards.empty() && reward.ItemRewards.empty();
}

bool IsCurrency(const DataTables& tables, eItemType item) {
  const cItem* row = ItemRow(tables, item);
  return row && row->ItemGroupType == IGT_Finance;
}

void AppendItem(const DataTables& tables, RewardData& reward, eItemType item, int64_t amount) {
  // An item without a row is not a currency here, so it lands in the item list with its amount cut
  // to int.
  if (IsCurrency(tables, item)) {
    reward.FinanceRewards.push_back({item, amount});
  } else {
    reward.ItemRewards.push_back({item, ItemCount(amount)});
  }
}

void AppendByRange(RewardData& reward, eItemType item, int64_t amount) {
  // AppendItem has no such case: there `IT_Exp` becomes a list entry, which CreditReward later
  // turns into experience.
  if (item == eItemType::IT_Exp) {
    AddSaturating(reward.ExpReward, amount);
  } else if (HoldingOf(item) == Holding::Currency) {
    reward.FinanceRewards.push_back({item, amount});
  } else if (item != eItemType::IT_None) {
    reward.ItemRewards.push_back({item, ItemCount(amount)});
  }
}

void AppendFixReward(const DataTables& tables, RewardData& reward, int reward_idx, int times) {
  const cFixReward* row = FixRewardRow(tables, reward_idx);
  if (!row) return;
  for (const auto& entry : row->RewardItem) {
    if (entry.Count == 0) break;
    // Widened before multiplying, because a count of 2,000,000 taken 2,000 times no longer fits an
    // int.
    AppendItem(tables, reward, entry.Item, int64_t{entry.Count} * times);
  }
}

void AppendGoods(const DataTables& tables, RewardData& reward, eGoodsType goods, int times) {
  for (const cGoodsItemMapping& row : tables.Item_DataTable.GoodsItemMapping) {
    if (row.GoodsType == goods) AppendItem(tables, reward, row.ItemType, int64_t{row.Amount} * times);
  }
}

void AppendMail(const DataTables& tables, RewardData& reward, const MailData& mail) {
  AppendFixReward(tables, reward, mail.FixRewardIdx);
  for (const CommonItemData& item : mail.ItemRewards) {
    if (item.ItemType != eItemType::IT_None) AppendItem(tables, reward, item.ItemType, item.Amount);
  }
  AppendGoods(tables, reward, mail.GoodsType);
}

// The two bundles must be different objects: appending a list to itself would invalidate the
// iterators being read.
void AppendReward(RewardData& reward, const RewardData& other) {
  AddSaturating(reward.ExpReward, other.ExpReward);
  std::ranges::copy(other.FinanceRewards, std::back_inserter(reward.FinanceRewards));
  std::ranges::copy(other.ItemRewards, std::back_inserter(reward.ItemRewards));
}

RewardData FixReward(const DataTables& tables, int reward_idx) {
  RewardData reward;
  AppendFixReward(tables, reward, reward_idx);
  return reward;
}

RewardData AndroidDailyReward(const cMainStage& stage, const cAndroidDungeon& android, float gold_bonus,
                              float exp_bonus) {
  RewardData reward;
  reward.ExpReward = Boosted(stage.OffLineFixExpReward, exp_bonus, android.DailyExpMultiple);
  reward.FinanceRewards.push_back(
      {eItemType::IT_Gold, Boosted(stage.OffLineFixGoldReward, gold_bonus, android.DailyGoldMultiple)});
  // Growth stones take no hero bonus and get no entry at 0, whereas gold is listed even when it
  // comes to 0.
  const int64_t stones = int64_t{stage.FirstClearFixGrowthstoneReward} * android.DailyGrowthStoneMultiple;
  if (stones > 0) reward.FinanceRewards.push_back({eItemType::IT_Growthstone, stones});
  return reward;
}

RewardData Merged(const RewardData& reward) {
  return {reward.ExpReward, MergedEntries(reward.FinanceRewards), MergedEntries(reward.ItemRewards)};
}

Credited CreditReward(const DataTables& tables, Account& account, const RewardData& reward) {
  Credited credited;
  CreditExp(account, reward.ExpReward);
  for (const auto& [currency, amount] : reward.FinanceRewards) {
    // Event items and experience may sit in the currency list too, so they are sorted out before
    // AddCurrency.
    if (!CreditSpecial(account, currency, amount)) AddCurrency(account, currency, amount);
  }
  for (const CommonItemData& item : reward.ItemRewards) {
    if (CreditSpecial(account, item.ItemType, item.Amount)) continue;
    if (const cItem* row = ItemRow(tables, item.ItemType)) CreditItem(account, *row, item, credited);
  }
  return credited;
}

Credited CreditDungeonReward(const DataTables& tables, Account& account, const RewardData& reward) {
  Credited credited;
  CreditExp(account, reward.ExpReward);
  for (const auto& [currency, amount] : reward.FinanceRewards) {
    AddCurrency(account, currency, amount);
  }
  for (const CommonItemData& item : reward.ItemRewards) {
    if (CreditEvents(account, item.ItemType, item.Amount, true)) continue;
    const cItem* row = ItemRow(tables, item.ItemType);
    // Experience is recognised by the group of the item's row here, not by `IT_Exp` as in
    // CreditSpecial.
    if (row && row->ItemGroupType == IGT_Exp) {
      CreditExp(account, item.Amount);
    } else if (row) {
      CreditLoot(account, *row, item, credited);
    }
  }
  return credited;
}

}  // namespace rules
