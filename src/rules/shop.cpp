/*
 * Sells shop goods: Check tests unlocks, stock and price, and Apply has Purchase take the payment,
 * write the history and start buffs or packages before CreditReward pays out the items. The
 * history record of each goods holds the count for the current period, the end of that period and
 * the earliest next purchase. RenewGoods clears counts whose period has ended; the stock tests
 * read the stored count as it is, so it has to run before them for a new period to count.
 */
#include "rules/shop.h"

#include "foundation/tables/game_const.h"
#include "protocol/messages/shop.h"
#include "rules/amounts.h"
#include "rules/buffs.h"
#include "rules/lookup.h"
#include "rules/quest_counting.h"
#include "rules/request.h"
#include "rules/rewards.h"

namespace rules {
namespace {

using enum eGoodsResetType;

bool Renews(const cShopGoods& goods) {
  const eGoodsResetType reset = goods.GoodsResetType;
  return reset == GRT_Day || reset == GRT_Weekly || reset == GRT_Monthly;
}

// Handles only the three resets that Renews accepts; anything but monthly and weekly moves by one
// day.
DateTime PeriodAfter(const cShopGoods& goods, DateTime start) {
  if (goods.GoodsResetType == GRT_Monthly) return start.AddMonths(1);
  return start.AddDays(goods.GoodsResetType == GRT_Weekly ? 7 : 1);
}

// The end of the period that holds `now`. A record without one starts its first period today.
DateTime PeriodEnd(const cShopGoods& goods, DateTime last_end, DateTime now) {
  // The result is later than `now`, even when a period ends exactly then. A weekly end on day 1,
  // seen on day 17, steps through days 8 and 15 to day 22. A first period starts at today's
  // midnight, so a week runs from the day of purchase, not from a fixed weekday.
  DateTime end = last_end == DateTime() ? now.Date() : last_end;
  while (end <= now) end = PeriodAfter(goods, end);
  return end;
}

void RecordPurchase(Account& account, const cShopGoods& goods, int count, DateTime now) {
  const auto history = FindOrAdd(account.sBuyGoodsHistory, &BuyGoodsHistory::GoodsIdx, goods.GoodsIDX);
  // Only the first purchase of a period sets its end, so this test must come before the count is
  // raised. An end that still lies ahead is kept by PeriodEnd.
  if (history->BuyCount == 0 && Renews(goods)) history->ResetTime = PeriodEnd(goods, history->ResetTime, now);
  AddSaturating(history->BuyCount, count);
  history->RepurchaseTime = now.AddSeconds(goods.RepurchaseDelaySec);
}

// An advert starts its buff afresh, where an item adds to the time that is left.
void RestartAdvertBuffs(const DataTables& tables, Account& account, const RewardData& reward, DateTime now) {
  for (const CommonItemData& item : reward.ItemRewards) {
    const cBuff* row = BuffRow(tables, item.ItemType);
    const auto held = FindItem(account.sBuffData, item.ItemType);
    if (row && row->Sortation && held) held->EndTime = now;
  }
}

void StartBuffs(const DataTables& tables, Account& account, const cShopGoods& goods, const RewardData& reward,
                DateTime now) {
  // The trial returns early, so neither the automatic buffs nor the advert removal below apply to
  // it.
  if (goods.GoodsType == eGoodsType::GT_FreeExperience) return StartAdvertTrial(tables, account, now);
  // Must precede UseAutomaticBuffs: with the old end moved to `now`, no remaining time is left to
  // add to.
  if (goods.GoodsSaleType == eGoodsSaleType::GST_Ads) RestartAdvertBuffs(tables, account, reward, now);
  UseAutomaticBuffs(tables, account, reward, now);

  if (goods.GoodsType == eGoodsType::GT_Ad_Removal_Package || goods.GoodsIDX == kAdvertRemovalGoods ||
      goods.GoodsIDX == kAdvertDiscountGoods) {
    account.sPlayerData->IsAdsSkip = true;
    ApplyAdvertPackage(tables, account);
  }
}

void ExtendMonthlyPackage(const DataTables& tables, Account& account, eGoodsType type, int count, DateTime now) {
  const auto* mail = tables.MailSystem_DataTable.DailyRewardMail.Find(&cDailyRewardMail::GoodsType, type);
  // Goods whose type has no daily mail row are not a package, and no record is made for them.
  if (!mail) return;
  const auto package = FindOrAdd(account.monthlyData, &MonthlyAcquiredPackages::GoodsType, type);
  // A new or lapsed package counts from the coming midnight, while a running one keeps its end and
  // gains days on top. Bought on day 1 with a GiveTime of 30, it ends as day 32 begins; a second
  // purchase moves that to day 62.
  if (package->EndDate < now) package->EndDate = now.Date().AddDays(1);
  package->EndDate = package->EndDate.AddDays(static_cast<double>(mail->GiveTime) * count);
}

}  // namespace

const cShopGoods* GoodsRow(const DataTables& tables, int goods_idx) {
  return tables.Shop_DataTable.ShopGoods.Find(&cShopGoods::GoodsIDX, goods_idx);
}

const cShopGoods* GoodsRow(const DataTables& tables, eGoodsType type) {
  return tables.Shop_DataTable.ShopGoods.Find(&cShopGoods::GoodsType, type);
}

// Returns a copy, with a count of 0 when nothing was bought, so callers need no null test.
// Changing it does not change the account.
BuyGoodsHistory PurchasesOf(const Account& account, int goods_idx) {
  const auto history = account.FindPurchase(goods_idx);
  return history ? *history : BuyGoodsHistory{.GoodsIdx = goods_idx};
}

bool IsUnlocked(const Account& account, const cShopGoods& goods) {
  return account.MainStageData->MaxClearId >= goods.StageOpenNumber &&
         account.sCharacterData->Level >= goods.CharacterOpenLv;
}

bool IsWithinLimit(const Account& account, const cShopGoods& goods, int count) {
  // Summed in 64 bits so that a huge count can't wrap past the limit. A limit of 0 means none;
  // with a limit of 5 and 3 bought, 2 more pass and 3 do not. Counts of 0 or less are refused.
  const int64_t total = int64_t{PurchasesOf(account, goods.GoodsIDX).BuyCount} + count;
  return count > 0 && (goods.BuyLimitCount == 0 || total <= goods.BuyLimitCount);
}

bool IsInStock(const Account& account, const cShopGoods& goods, int count, DateTime now) {
  return IsWithinLimit(account, goods, count) && now >= PurchasesOf(account, goods.GoodsIDX).RepurchaseTime;
}

int64_t TotalPrice(const cShopGoods& goods, int count) {
  // Adverts, free goods and other sale types cost 0, which Purchase and the guild's diamond count
  // rely on.
  return goods.GoodsSaleType == eGoodsSaleType::GST_Item ? int64_t{goods.Price} * count : 0;
}

bool CanPayFor(const Account& account, const cShopGoods& goods, int count) {
  using enum eGoodsSaleType;
  if (goods.GoodsSaleType == GST_Item) return CanAfford(account, goods.ItemType, TotalPrice(goods, count));
  // A sale type other than item, free or advert can't be paid for here.
  return goods.GoodsSaleType == GST_Free || goods.GoodsSaleType == GST_Ads;
}

RewardData GoodsReward(const DataTables& tables, eGoodsType type, int count) {
  RewardData reward;
  if (type == eGoodsType::GT_None) return reward;
  for (const auto* row : tables.Item_DataTable.GoodsItemMapping.FindAll(&cGoodsItemMapping::GoodsType, type)) {
    AppendByRange(reward, row->ItemType, int64_t{row->Amount} * count);
  }
  return reward;
}

// Makes no checks of its own and does not credit the returned reward: the caller does both, the
// checks before and the crediting after.
RewardData Purchase(const DataTables& tables, Account& account, const cShopGoods& goods, int count, DateTime now) {
  const RewardData reward = GoodsReward(tables, goods.GoodsType, count);
  if (const int64_t price = TotalPrice(goods, count)) Consume(account, goods.ItemType, price);
  RecordPurchase(account, goods, count, now);
  if (goods.GoodsSaleType == eGoodsSaleType::GST_Ads) CountAction(tables, account, Action::ViewAd);
  StartBuffs(tables, account, goods, reward, now);
  ExtendMonthlyPackage(tables, account, goods.GoodsType, count, now);
  return reward;
}

void RenewGoods(const DataTables& tables, Account& account, DateTime now) {
  for (const auto& history : account.sBuyGoodsHistory) {
    const cShopGoods* goods = GoodsRow(tables, history->GoodsIdx);
    if (!goods || !Renews(*goods) || history->ResetTime > now) continue;
    history->ResetTime = PeriodEnd(*goods, history->ResetTime, now);
    history->BuyCount = 0;
    // Cuts a repurchase delay that reaches into the new period down to `now`; a time already past
    // stays.
    history->RepurchaseTime = std::min(history->RepurchaseTime, now);
  }
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqBuyGoods& request) {
  const cShopGoods* goods = GoodsRow(asking.tables, request.GoodsIdx);
  const bool on_sale = goods && IsUnlocked(account, *goods) &&
                       goods->QuestOpenNumber < account.sQuestData->MainQuestIdx &&
                       (goods->ShopType != eShopType::ST_GuildShop || asking.in_guild);
  // Only goods sold for an item can be bought several at a time; an advert or a free offer gives
  // one per request.
  if (!on_sale || (request.BuyCount != 1 && goods->GoodsSaleType != eGoodsSaleType::GST_Item)) {
    return ErrorCode::InvalidRequest;
  }
  // The lenience helps only this test: with 2 seconds of it, a delay with 1 second left passes.
  // Apply still records the purchase at the plain `now`.
  if (!IsInStock(account, *goods, request.BuyCount, asking.now + asking.lenience)) return ErrorCode::Restriction;
  if (!CanPayFor(account, *goods, request.BuyCount)) return ErrorCode::NotEnoughResource;
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqBuyGoods& request, Paid& paid) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  const cShopGoods* goods = GoodsRow(asking.tables, request.GoodsIdx);
  paid.reward = Purchase(asking.tables, account, *goods, request.BuyCount, asking.now);
  // Comes after Purchase, which has already started the automatic buffs; CreditReward does not
  // keep those as items.
  paid.credited = CreditReward(asking.tables, account, paid.reward);
  if (goods->ItemType == eItemType::IT_Dia && asking.in_guild) {
    paid.guild_diamonds = TotalPrice(*goods, request.BuyCount);
    // Rounded down, so 250 diamonds at 100 per medal would give 2.
    paid.guild_medals = static_cast<int>(paid.guild_diamonds / GameConst::DIA_MEDAL_POINT_CONVERSION_VALUE);
  }
  return ErrorCode::Success;
}

}  // namespace rules
