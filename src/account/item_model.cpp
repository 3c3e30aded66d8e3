/*
 * Answers the screens' questions about items by handing them to the rules along with the game's
 * tables or the player's store. It keeps no state and changes nothing in the account. An item may
 * have no row, so the methods that read a row test it for null first, and callers of ItemTable
 * must do the same.
 */
#include "account/item_model.h"

#include "account/model_support.h"
#include "foundation/number_text.h"
#include "rules/amounts.h"
#include "rules/lookup.h"
#include "rules/rewards.h"
#include "rules/shop.h"

using namespace account;

namespace {

using enum eItemGroupType;

constexpr eItemGroupType ownItemList[] = {IGT_Costume, IGT_WeaponCostume, IGT_ProfileFrameItem, IGT_ProfileItem,
                                          IGT_UpgradeDungeonItem};

}  // namespace

const cItem* ItemDataModel::ItemTable(eItemType item) { return rules::ItemRow(Tables(), item); }

bool ItemDataModel::IsEquipItem(eItemType item) { return rules::EquipmentRow(Tables(), item) != nullptr; }

bool ItemDataModel::IsOwnItem(eItemType item) {
  const cItem* row = ItemTable(item);
  // An item without a row belongs to no group, so the answer is false.
  return row && std::ranges::count(ownItemList, row->ItemGroupType) > 0;
}

bool ItemDataModel::IsNotItem(eItemType item) {
  const cItem* row = ItemTable(item);
  return row && row->ItemGroupType == IGT_TitleItem;
}

bool ItemDataModel::IsFinance(eItemType item) { return rules::IsCurrency(Tables(), item); }

int64_t ItemDataModel::GetItemAmount(eItemType item) { return rules::ItemAmount(Store(), item); }

bool ItemDataModel::CompareItemAmount(eItemType item, int64_t amount) {
  return rules::CanAfford(Store(), item, amount);
}

std::string ItemDataModel::GetItemAmountStr(eItemType item, int64_t amount) {
  // These two are written as plain integers; all other items go through the big-number text.
  if (item == eItemType::IT_FreeCoin || item == eItemType::IT_Dia) {
    return String_Script::Format(STRING_FORMAT::INTEGER_1, amount);
  }
  return BigInteger_Script::BigInteger_Text_1(amount);
}

std::vector<FinanceData> ItemDataModel::GetFixReward(int idx) {
  std::vector<FinanceData> entries;
  const cFixReward* row = rules::FixRewardRow(Tables(), idx);
  if (!row) return entries;
  for (const auto& [item, count] : row->RewardItem) {
    // The first empty slot ends the reward: slots holding A, none and B give A alone.
    if (item == eItemType::IT_None) break;
    entries.push_back({item, count});
  }
  return entries;
}

RewardData ItemDataModel::GetReward(eGoodsType goods, int multiple) {
  return rules::GoodsReward(Tables(), goods, multiple);
}

std::string ItemDataModel::NORMAL_RARITY() {
  const cItem* row = ItemTable(eItemType::IT_Dia);
  return row ? row->ItemBackGroundColorCode : "";
}
