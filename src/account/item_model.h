#pragma once

#include <array>
#include <string>

#include "engine/draw/sprite.h"
#include "protocol/messages/records/items.h"

inline namespace nDataTables {
struct cItem;
}

// Item rows, the amounts that the player holds, and rewards as screens show them.
class ItemDataModel {
 public:
  static constexpr std::array adList = {eItemType::IT_AdBuff01_EXP, eItemType::IT_AdBuff02_Gold,
                                        eItemType::IT_AdBuff03_ATKSpeed, eItemType::IT_AdBuff04_ATKPower};

  // Null for an unknown item, for which the questions below give false.
  static const cItem* ItemTable(eItemType item);
  static bool IsEquipItem(eItemType item);
  // Owned at most once, and so shown without an amount.
  static bool IsOwnItem(eItemType item);
  // Not shown among items.
  static bool IsNotItem(eItemType item);
  static bool IsFinance(eItemType item);

  // Pets, costumes, experience and the like are not kept as amounts: they read as 0 and never suffice.
  static int64_t GetItemAmount(eItemType item);
  static bool CompareItemAmount(eItemType item, int64_t amount);
  static std::string GetItemAmountStr(eItemType item, int64_t amount);

  // The pairs of a fixed-reward row up to the first without an item, whatever their kinds.
  static std::vector<FinanceData> GetFixReward(int idx);
  // What so many units of a goods type hold.
  static RewardData GetReward(eGoodsType goods, int multiple);

  // The background of an item of normal rarity.
  static std::string NORMAL_RARITY();
};
