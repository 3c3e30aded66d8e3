/*
 * Buys goods, joins events and claims mail against a small account, checking stock, price, renewal
 * and the effects that start with a purchase. The goods fixture replaces the item, buff and
 * mapping tables, and each purchase is made at the same fixed moment; the passing of time is shown
 * by handing later moments to the checks. Purchases stay recorded in the account, so later checks
 * within a test build on the earlier ones.
 */
#include "rules/shop.h"

#include "rules/amounts.h"
#include "rules/buffs.h"
#include "rules/claims.h"
#include "small_world.h"

namespace {

using enum eGoodsSaleType;
using enum eGoodsType;
using enum eItemType;

class Goods : public RulesTest {
 protected:
  Goods() {
    // Assign replaces the whole table, so of the small world's items only this buff remains, and
    // it is used as soon as it is received.
    tables.Item_DataTable.Item.Assign({{.ItemType = IT_AdBuff01_EXP,
                                        .ItemGroupType = eItemGroupType::IGT_Buff,
                                        .ItemUseType = eItemUseType::IUT_AutoUse}});
    tables.Buff_DataTable.Buff.Assign({{.ItemType = IT_AdBuff01_EXP, .DurationTime = 600, .Sortation = true},
                                       {.ItemType = IT_ADRemovalBuff, .DurationTime = 3600}});
    tables.Item_DataTable.GoodsItemMapping.Assign(
        {{GT_AdBuff_Exp, IT_AdBuff01_EXP, 1}, {GT_Ad_Dia, IT_Gold, 2'000'000}});
  }

  RewardData Buy(const cShopGoods& goods, int count = 1) { return rules::Purchase(tables, account, goods, count, now); }
  // Dereferences the search result, so it may be called only after something has started the buff.
  const BuffData& Buff() const { return *rules::FindItem(account.sBuffData, IT_AdBuff01_EXP); }
};

using Claims = RulesTest;

TEST_F(Goods, TheLimitAndThePriceCountEveryUnitWithoutWrapping) {
  cShopGoods goods{.GoodsType = GT_Ad_Dia, .GoodsSaleType = GST_Item, .ItemType = IT_Dia, .Price = 1 << 16};
  rules::AddCurrency(account, IT_Dia, 1'000'000'000);
  // 65,536 units at 65,536 each cost 2^32, which would wrap to 0 in 32 bits and look affordable.
  EXPECT_FALSE(rules::CanPayFor(account, goods, 1 << 16));
  // 2,000 units of 2,000,000 gold also exceed an int.
  EXPECT_EQ(Buy(goods, 2000).FinanceRewards.at(0).Amount, 4'000'000'000);
  EXPECT_EQ(rules::Currency(account, IT_Dia), 1'000'000'000 - 2000 * 65536);

  // With 2,000 units already bought, two are left: three are too many, and the int maximum must
  // not wrap when added to the 2,000.
  goods.BuyLimitCount = 2002;
  for (const int count : {-1, 0, 3, std::numeric_limits<int>::max()}) {
    EXPECT_FALSE(rules::IsInStock(account, goods, count, now)) << count;
  }
  EXPECT_TRUE(rules::IsInStock(account, goods, 2, now));
}

// A limit of 0 is none, and a delay of 0 lets the goods be bought again at once.
TEST_F(Goods, TheLimitAndTheDelayDecideWhenTheGoodsCanBeBoughtAgain) {
  struct Case {
    int limit;
    int delay;
    bool again_at_once;
    bool again_a_minute_later;
  };
  // In the third case one unit is left and the 60 second delay is over at exactly 60 seconds; in
  // the last, 61 seconds leave one to wait.
  const Case cases[] = {{0, 0, true, true}, {1, 0, false, false}, {2, 60, false, true}, {0, 61, false, false}};
  for (int idx = 1; const Case& c : cases) {
    // Each case has its own goods index, as purchases are remembered per index and would otherwise
    // count against the next case.
    const cShopGoods goods{
        .GoodsIDX = idx++, .GoodsSaleType = GST_Free, .BuyLimitCount = c.limit, .RepurchaseDelaySec = c.delay};
    ASSERT_TRUE(rules::IsInStock(account, goods, 1, now));
    Buy(goods);
    EXPECT_EQ(rules::IsInStock(account, goods, 1, now), c.again_at_once) << goods.GoodsIDX;
    EXPECT_EQ(rules::IsInStock(account, goods, 1, now.AddSeconds(60)), c.again_a_minute_later) << goods.GoodsIDX;
  }
}

TEST_F(Goods, WeeklyGoodsRenewAfterTheirWeekAndCatchUpAfterAnAbsence) {
  const cShopGoods goods{.GoodsIDX = 9, .BuyLimitCount = 1, .GoodsResetType = eGoodsResetType::GRT_Weekly};
  AddRow(tables.Shop_DataTable.ShopGoods, goods);
  Buy(goods);
  rules::RenewGoods(tables, account, now.AddDays(6));
  EXPECT_FALSE(rules::IsWithinLimit(account, goods, 1));
  // Resets come every seven days from the purchase date. After 30 days the next one is day 35, so
  // a single step to day 14 would not do.
  rules::RenewGoods(tables, account, now.AddDays(30));
  EXPECT_TRUE(rules::IsWithinLimit(account, goods, 1));
  EXPECT_EQ(rules::PurchasesOf(account, 9).ResetTime, now.Date().AddDays(35));
}

TEST_F(Goods, AnAdvertRestartsItsBuffWhereMailAddsToIt) {
  const auto watched =
      Quest({.UserActionType = eUserActionType::UAT_ViewAdsCount, .PurposeCount = 5, .RepeatCount = 5});
  const cShopGoods advert{.GoodsType = GT_AdBuff_Exp, .GoodsSaleType = GST_Ads};
  Buy(advert);
  Buy(advert);
  // The second advert sets the end anew; adding would give 1200 seconds.
  EXPECT_EQ(Buff().EndTime, now.AddSeconds(600));
  EXPECT_EQ(watched->Count, 2);

  Add(account.sMailData, {.MailId = 4, .ItemRewards = {{IT_AdBuff01_EXP, 1}}});
  // The same mail named twice in one request pays once. Its buff adds 600 seconds to the running
  // 600, and a second payment would make it 1800.
  const uint64_t twice[] = {4, 4};
  EXPECT_EQ(rules::ClaimMail(tables, account, twice, now).ItemRewards.size(), 1u);
  EXPECT_EQ(Buff().EndTime, now.AddSeconds(1200));
}

TEST_F(Goods, TheTrialAndThePackagesTakeEffectWithThePurchase) {
  Buy({.GoodsIDX = 137, .GoodsType = GT_FreeExperience});
  EXPECT_TRUE(rules::SkipsAdverts(account, now));
  // The trial lasts the 3600 seconds of the IT_ADRemovalBuff row and is already over at its end
  // time.
  EXPECT_FALSE(rules::SkipsAdverts(account, now.AddHours(1)));
  Buy({.GoodsIDX = rules::kAdvertDiscountGoods});
  EXPECT_TRUE(rules::SkipsAdverts(account, now.AddHours(1)));
  EXPECT_TRUE(Buff().IsUnlimit);

  AddRow(tables.MailSystem_DataTable.DailyRewardMail, {.GoodsType = GT_Dia08, .GiveTime = 30});
  Buy({.GoodsType = GT_Dia08});
  Buy({.GoodsType = GT_Dia08});
  // The second purchase extends the first one's record by its 30 days instead of restarting it.
  EXPECT_EQ(account.monthlyData.at(0)->EndDate, now.Date().AddDays(61));
}

TEST_F(Claims, AnEventIsJoinedOnceARun) {
  AddRow(tables.Event_Schedule_DataTable.EventScheduleData,
         {.KlvEventType = eKlvEventType{1}, .EventStartRewardIDX = 2});
  // An event's end time tells its runs apart: the same type with a later end can be joined again,
  // and the account's one entry is reused for it.
  const GameEventData event{.EventType = 1, .EndTime = now.AddDays(1)};
  EXPECT_EQ(rules::JoinEvent(tables, account, event, now).value().FinanceRewards.size(), 1u);
  EXPECT_FALSE(rules::JoinEvent(tables, account, event, now));
  EXPECT_FALSE(rules::JoinEvent(tables, account, event, now.AddDays(2)));
  EXPECT_TRUE(rules::JoinEvent(tables, account, {.EventType = 1, .EndTime = now.AddDays(9)}, now.AddDays(2)));
  EXPECT_EQ(account.eventData.size(), 1u);
}

}  // namespace
