// Buying goods: limits, prices, and everything that a purchase changes.
#pragma once

#include "protocol/messages/ids.h"
#include "rules/account.h"

inline namespace nDataTables {
struct cShopGoods;
}
inline namespace ServerCore {
struct ReqBuyGoods;
}

namespace rules {

struct Asking;
struct Paid;

// The two goods that remove adverts for good.
inline constexpr int kAdvertRemovalGoods = 2;
inline constexpr int kAdvertDiscountGoods = 27;

const cShopGoods* GoodsRow(const DataTables& tables, int goods_idx);
// The first goods of a type.
const cShopGoods* GoodsRow(const DataTables& tables, eGoodsType type);

// What has been bought of the goods in the present period; blank when nothing ever was.
BuyGoodsHistory PurchasesOf(const Account& account, int goods_idx);

// The account has the stage and the level that the goods ask for.
bool IsUnlocked(const Account& account, const cShopGoods& goods);
// `count` is positive and fits into what the limit leaves.
bool IsWithinLimit(const Account& account, const cShopGoods& goods, int count);
// As IsWithinLimit, and the wait after the last purchase is over.
bool IsInStock(const Account& account, const cShopGoods& goods, int count, DateTime now);

// In the goods' `ItemType`; zero unless they are sold for an item.
int64_t TotalPrice(const cShopGoods& goods, int count);
bool CanPayFor(const Account& account, const cShopGoods& goods, int count);

// What the units hold, unmerged.
RewardData GoodsReward(const DataTables& tables, eGoodsType type, int count);

// Makes a purchase that has passed the checks above, whichever screen asks: takes the price, notes it in the history,
// counts the advert, starts the buffs, the trial or the advert removal that it brings, and extends a monthly package.
// The reward is not credited yet: pass it to CreditReward.
RewardData Purchase(const DataTables& tables, Account& account, const cShopGoods& goods, int count, DateTime now);

// Buys goods that are on sale to the account (the guild shop to its members), in stock and affordable; only what is
// sold for an item comes more than one at a time. Credits the reward.
ErrorCode Check(const Asking& asking, const Account& account, const ReqBuyGoods& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqBuyGoods& request, Paid& paid);

// Starts a new period for the goods whose period has ended. Part of the day change.
void RenewGoods(const DataTables& tables, Account& account, DateTime now);

}  // namespace rules
