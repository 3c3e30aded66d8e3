// Building reward bundles from the tables, and crediting them to an account.
#pragma once

#include "rules/account.h"

inline namespace nDataTables {
struct cAndroidDungeon;
struct cMainStage;
}  // namespace nDataTables

namespace rules {

bool IsEmpty(const RewardData& reward);
bool IsCurrency(const DataTables& tables, eItemType item);

// The Append functions add entries to the currency or the item list and never merge them.
void AppendItem(const DataTables& tables, RewardData& reward, eItemType item, int64_t amount);
// Goes by the item's number instead of its row, adds experience to `ExpReward`, and skips `IT_None`.
void AppendByRange(RewardData& reward, eItemType item, int64_t amount);
// The pairs of a fixed-reward row up to the first count of zero; nothing for a missing row.
void AppendFixReward(const DataTables& tables, RewardData& reward, int reward_idx, int times = 1);
void AppendGoods(const DataTables& tables, RewardData& reward, eGoodsType goods, int times = 1);
// The fixed reward, the items and the goods of a mail.
void AppendMail(const DataTables& tables, RewardData& reward, const MailData& mail);
void AppendReward(RewardData& reward, const RewardData& other);

RewardData FixReward(const DataTables& tables, int reward_idx);

// The part of the android dungeon's daily reward that scales with the main stage. The bonuses are
// the hero's gold and experience factors, 1 meaning none.
RewardData AndroidDailyReward(const cMainStage& stage, const cAndroidDungeon& android, float gold_bonus,
                              float exp_bonus);

// One entry for each item type, in the order of first appearance.
RewardData Merged(const RewardData& reward);

// What a crediting brought that screens want to hear about.
struct Credited {
  std::vector<CommonItemData> consumables;
  std::vector<eItemType> new_costumes;
  std::vector<eItemType> new_weapon_costumes;
};

// Credits any reward but that of a cleared run. Buff items that use themselves are not kept: see
// UseBuffItem.
Credited CreditReward(const DataTables& tables, Account& account, const RewardData& reward);

// Credits the reward of a cleared run. It takes every currency entry for a currency, feeds only the
// first event that uses an item, and drops buffs, costumes, tier items and profile items.
Credited CreditDungeonReward(const DataTables& tables, Account& account, const RewardData& reward);

}  // namespace rules
