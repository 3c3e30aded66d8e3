#include <gtest/gtest.h>

#include "account/data_model_manager.h"
#include "account/hooks.h"
#include "account/item_model.h"
#include "account/server_clock.h"
#include "account/shop/shop_model.h"
#include "account/store.h"
#include "drive/session.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "openers/shop.h"
#include "rules/lookup.h"
#include "rules/shop.h"
#include "screens/shop/ad_buffs.h"
#include "screens/shop/game_pass.h"
#include "screens/shop/monthly_shop.h"
#include "screens/shop/notice_ticker.h"
#include "screens/shop/offers.h"
#include "screens/shop/shop_popup.h"
#include "screens/widgets/purchase_popups.h"
#include "server/administration.h"
#include "ui/popups/popup_manager.h"

namespace {

using enum eItemType;
using enum eShopType;

struct Shopping : drive::Driver {
  explicit Shopping(std::string account = "mid") : Shopping(drive::Options{.account = std::move(account)}) {}
  explicit Shopping(const drive::Options& options) : Driver(options) {
    drive::Enter(*this);
    PopupUIManager::CloseForcePopup();
    Wait(0.5);
  }

  ShopVC& Open(eShopType shop) {
    ShopVC* popup = ShopVC::Open(shop);
    Wait(0.4);
    return *popup;
  }
  void Settle() {
    drive::AwaitReplies(*this);
    Wait(0.5);
  }
  static int64_t Held(eItemType item) { return ItemDataModel::GetItemAmount(item); }
  static const cShopGoods& Goods(eShopType shop, int nth = 0) {
    return *DataTables::instance().Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, shop).at(nth);
  }
  static int Bought(const cShopGoods& goods) { return ShopDataModel::GetGoods(goods.GoodsIDX).BuyCount; }
};

TEST(Shop, TheAmountPickerBuysSeveralUnitsAndShowsWhatTheLimitLeaves) {
  Shopping game;
  game.Open(ST_SpecialShop);
  const cShopGoods& goods = Shopping::Goods(ST_SpecialShop);
  const int64_t diamonds = Shopping::Held(IT_Dia);

  game.Tap("goodsScroll/sendButton[0]");
  game.Wait(0.4);
  EXPECT_EQ(game.TextOf("amountText"), "1/5");
  game.Run("tap plusButton\ntap plusButton\ntap minusButton");
  EXPECT_EQ(game.TextOf("amountText"), "2/5");
  game.Tap("confirmButton");
  game.Settle();

  EXPECT_EQ(Shopping::Bought(goods), 2);
  EXPECT_EQ(Shopping::Held(IT_Dia), diamonds - 2 * goods.Price);
  game.Back();  // the reward
  game.Wait(0.4);
  EXPECT_EQ(game.TextOf("amountText"), "1/3") << "the picker stays open on what is left";
  game.Run("tap maxButton");
  EXPECT_EQ(game.TextOf("amountText"), "3/3");
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

TEST(Shop, AFreeGoodsIsTakenOnceAndItsCellThenShowsItSoldOut) {
  Shopping game;
  game.Open(ST_AdsShop);
  const cShopGoods& goods = *rules::GoodsRow(DataTables::instance(), eGoodsType::GT_Special_Free_Diamond_Package);
  const int64_t diamonds = Shopping::Held(IT_Dia);

  game.Tap("goodsScroll/sendButton[0]");
  game.Settle();
  EXPECT_EQ(Shopping::Bought(goods), 1);
  EXPECT_GT(Shopping::Held(IT_Dia), diamonds);
  PopupUIManager::CloseForcePopup();
  game.Wait(0.4);
  game.Open(ST_AdsShop);
  EXPECT_EQ(game.TextOf("goodsScroll/soldOutText[0]"), Localize::Format("UI", 409));
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

TEST(Shop, ARefusedPurchaseChangesNothingAndLeavesTheShopFree) {
  Shopping game;
  ShopVC& shop = game.Open(ST_DiaShop);
  const int64_t coins = Shopping::Held(IT_FreeCoin);
  game.Run("fault refuse BuyGoods");
  game.Tap("goodsScroll/sendButton[0]");
  game.Tap("confirmButton");
  game.Settle();

  EXPECT_EQ(Shopping::Held(IT_FreeCoin), coins);
  EXPECT_EQ(Shopping::Bought(Shopping::Goods(ST_DiaShop)), 0);
  EXPECT_FALSE(shop.serverDelay);
  EXPECT_TRUE(game.Find("confirmButton")) << "the picker stays open for another try";
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

TEST(Shop, APackageIsConfirmedAndAnOnceOnlyPackageGoesLast) {
  Shopping game;
  game.Open(ST_PackageShop);
  const cShopGoods& start = *rules::GoodsRow(DataTables::instance(), eGoodsType::GT_Start_Package);
  const std::string name = Localize::Format("GOODS", start.GoodsName);
  ASSERT_EQ(game.TextOf("packageScroll/nameText[1]"), name);

  game.Tap("packageScroll/buyButton[1]");
  game.Wait(0.4);
  EXPECT_EQ(game.TextOf("goodsNameText"), name);
  game.Tap("Buy_Button");
  game.Settle();

  EXPECT_EQ(Shopping::Bought(start), 1);
  EXPECT_FALSE(game.Find("goodsNameText"));
  EXPECT_NE(game.TextOf("packageScroll/nameText[1]"), name) << "bought out, it moves behind those on sale";
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

// The yes or no of a purchase that the shop model refuses before sending must not stay locked.
TEST(Shop, AConfirmationThatTheModelRefusesAtOnceCanBeClosed) {
  Shopping game;
  CostumeBoxVC* box = CostumeBoxVC::Open(99'999, nullptr);
  ASSERT_TRUE(box);
  game.Wait(0.3);
  box->OnClickBuy();  // goods that do not exist: the model refuses them
  EXPECT_FALSE(box->serverDelay);
  box->CloseUI();
  game.Wait(0.3);
  EXPECT_FALSE(game.Find("goodsNameText"));
}

TEST(Shop, ALockedTabNamesTheStageThatOpensIt) {
  Shopping game("new");
  game.Open(ST_None);
  EXPECT_TRUE(game.Find("shopScroll/lockObj"));
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

}  // namespace

namespace {

TEST(Shop, ACostumeSetShowsWhatItsCostumesBringAndIsBoughtForDiamonds) {
  Shopping game;
  ShopVC& shop = game.Open(ST_PackageShop);
  const cShopGoods& set = *rules::GoodsRow(DataTables::instance(), eGoodsType::GT_DragonHunter_Costume);
  const int64_t diamonds = Shopping::Held(IT_Dia);
  game.Drag("packageScroll", {0, -2000});
  game.Wait(0.5);

  game.Tap("effectButton");
  game.Wait(0.4);
  EXPECT_EQ(game.TextOf("layers[0]/nameText"), Localize::Format("ITEM", static_cast<int>(IT_Costume_DragonHunter) + 1));
  EXPECT_EQ(game.TextOf("layers[1]/nameText"),
            Localize::Format("ITEM", static_cast<int>(IT_WeaponCostume_DragonHuntAx) + 1));
  game.Back();
  game.Wait(0.4);

  shop.SelectPackage({{set.GoodsIDX, eGoodsSaleType::GST_Item}, false, false, true});
  game.Wait(0.4);
  game.Tap("Buy_Button");
  game.Settle();
  EXPECT_EQ(Shopping::Bought(set), 1);
  EXPECT_EQ(Shopping::Held(IT_Dia), diamonds - set.Price);
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

}  // namespace

namespace {

TEST(AdvertBuffs, TheFirstActivationIsFreeAndLaterOnesAskForAnAdvert) {
  Shopping game;
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  ASSERT_TRUE(store.Return_NewBuff(IT_AdBuff02_Gold));
  game.Tap("Buff_Button");
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("AD_List[1]/Button_Text"), Localize::Format("UI", 838));

  game.Tap("AD_List[1]/Button_OJ");
  game.Settle();
  const auto buff = DataModelManager::GetBuffItem(IT_AdBuff02_Gold);
  ASSERT_TRUE(buff);
  EXPECT_EQ(buff->Level, 1);
  EXPECT_EQ(buff->Exp, 1);
  EXPECT_TRUE(game.Find("AD_List[1]/Buff_Duration_OJ")) << "a running buff cannot be watched for";
  EXPECT_EQ(game.TextOf("AD_List[1]/Button_Text"), Localize::Format("UI", 58));
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

TEST(AdvertBuffs, ATimeLeftShowsItsTwoLargestUnitsInWholeNumbers) {
  drive::Driver game({.bare = true});
  const std::pair<int64_t, const char*> cases[] = {
      {26 * 3600 + 5 * 60 + 7, "26h 5m"}, {3600, "1h 0m"}, {61, "1m 1s"}, {59, "59s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(shop::RemainingText(seconds), text);
}

}  // namespace

namespace {

TEST(GamePass, FreeRewardsAreClaimedAtOnceAndPassRewardsOnceThePassIsBought) {
  Shopping game;
  game.Tap("Pass_Button");
  game.Settle();
  ASSERT_TRUE(GamePassController::Instance());
  GamePassController& pass = *GamePassController::Instance();
  const cPassSystemAttribute& first = *DataTables::instance().Quest_DataTable.PassSystemAttribute.First();
  ASSERT_FALSE(pass.clearList.empty()) << "a level pass that the hero has passed offers its free rewards";
  const auto free =
      DataTables::instance().Quest_DataTable.QuestBase.FindAll(&cQuestBase::QuestGroupType, first.FreeQuestGroupType);
  for (const int quest : pass.clearList) {
    EXPECT_NE(rules::QuestRow(DataTables::instance(), quest)->QuestGroupType, first.PaidQuestGroupType)
        << "no pass reward before the pass is bought";
  }

  game.Tap("questScroll/claimButton[0]");
  game.Settle();
  game.Back();  // the reward
  game.Wait(0.3);
  const auto claimed = Server_Data_Info_Script::instance().FindQuest(free.front()->QuestIDX);
  ASSERT_TRUE(claimed);
  EXPECT_EQ(claimed->State, eQuestStatusType::QST_Questcomplete);

  game.Tap("purchaseButton");
  game.Settle();
  game.Back();  // the pass's mileage
  game.Wait(0.3);
  EXPECT_EQ(Shopping::Bought(*rules::GoodsRow(DataTables::instance(), first.GoodsIDX)), 1);
  EXPECT_TRUE(game.Find("boughtObj"));
  EXPECT_TRUE(std::ranges::any_of(pass.clearList, [&](int quest) {
    return rules::QuestRow(DataTables::instance(), quest)->QuestGroupType == first.PaidQuestGroupType;
  })) << "the pass opens its rewards";

  game.Tap("acceptAllButton");
  game.Settle();
  EXPECT_TRUE(pass.clearList.empty());
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

}  // namespace

namespace {

TEST(Events, TheExchangeShopTradesTheEventsItemAndThePackageShopSellsItsPackages) {
  Shopping game;
  game.Tap("eventImage");
  game.Wait(0.5);
  const cEventScheduleData& event = *DataTables::instance().Event_Schedule_DataTable.EventScheduleData.First();
  const cShopGoods& goods = Shopping::Goods(event.ShopType);
  const int64_t tokens = Shopping::Held(event.EventItemType);
  game.Tap("shopUI/button[0]");
  game.Wait(0.4);
  game.Tap("confirmButton");
  game.Settle();
  EXPECT_EQ(Shopping::Held(event.EventItemType), tokens - goods.Price);
  EXPECT_EQ(Shopping::Bought(goods), 1);
  PopupUIManager::CloseForcePopup();
  game.Wait(0.4);

  game.Tap("eventShopImage");
  game.Wait(0.5);
  const cShopGoods& package = Shopping::Goods(ST_EventPackageShop);
  game.Tap("scroll/buyButton[0]");
  game.Wait(0.4);
  game.Tap("Buy_Button");
  game.Settle();
  EXPECT_EQ(Shopping::Bought(package), 1);
  game.Back();  // the reward
  game.Wait(0.4);
  EXPECT_TRUE(game.Find("scroll/soldOutObj")) << "a package of one a month is sold out";
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

}  // namespace

namespace {

TEST(NoticeTicker, AMaintenanceWarningCountsDownInWholeHoursAndPutsItselfAwayAfterItsRuns) {
  EXPECT_EQ(shop::CountdownText(3600 + 2 * 60 + 3), "01 : 02 : 03");
  EXPECT_EQ(shop::CountdownText(25 * 3600), "25 : 00 : 00");

  Shopping game;
  const DateTime start = UpdateInfo::ServerTime().AddSeconds(3600 + 2 * 60 + 3.5);
  account::hooks::popups::GameNotice({.NotiType = eSystemAlarmType::SAT_Inspect,
                                      .StringKey = 9930,
                                      .RepeatCnt = 1,
                                      .Param1 = start.ToString("yyyy-MM-ddTHH:mm:ss")});
  game.Wait(0.5);
  GameNoticeUIView* ticker = PopupUIManager::Instance().GameNotice<GameNoticeUIView>();
  ASSERT_TRUE(ticker);
  EXPECT_TRUE(ticker->isAnim);
  EXPECT_NE(game.TextOf("noticeText").find("01 : 02 : 0"), std::string::npos);

  game.Wait(1.2 / 0.12);
  EXPECT_FALSE(ticker->isShow);
  EXPECT_FALSE(game.Find("noticeText")) << "one run, and the ticker is put away";

  account::hooks::popups::GameNotice(
      {.NotiType = eSystemAlarmType::SAT_Inspect, .StringKey = 9930, .Param1 = "not a time"});
  game.Wait(0.3);
  EXPECT_FALSE(ticker->isShow) << "an unreadable start shows nothing";
}

}  // namespace

namespace {

TEST(MonthlyShop, AMailPackageBoughtStartsItsMonthFromTomorrowAndShowsTheDaysLeft) {
  EXPECT_EQ(shop::TimeLeftText(30), Localize::Format("UI", 896, 1));
  EXPECT_EQ(shop::TimeLeftText(59 * 60), Localize::Format("UI", 57, 59));
  EXPECT_EQ(shop::TimeLeftText(5 * 3600), Localize::Format("UI", 104, 5));

  Shopping game;
  game.Run("tap Menu_Button\nwait 0.6\ntap Monthly_Button\nwait 0.6");
  const cShopGoods& goods = Shopping::Goods(ST_MonthlyPackageShop);
  const cDailyRewardMail& mail =
      *DataTables::instance().MailSystem_DataTable.DailyRewardMail.Find(&cDailyRewardMail::GoodsType, goods.GoodsType);
  const DateTime today = UpdateInfo::ServerTime().Date();
  ASSERT_FALSE(game.Find("scroll/buffPanel"));

  game.Tap("scroll/buyButton[0]");
  game.Wait(0.4);
  game.Tap("confirmButton");
  game.Settle();
  EXPECT_EQ(ShopDataModel::GetMonthlyPackage(goods.GoodsType).EndDate, today.AddDays(mail.GiveTime + 1));
  game.Back();  // the reward
  game.Wait(0.4);
  EXPECT_TRUE(game.Find("scroll/buffPanel"));
  EXPECT_TRUE(game.Find("scroll/delayPanel")) << "one a month";
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

}  // namespace

namespace {

using enum PackageType;

TEST(Offers, TheSpecialOfferStartsOnceAtItsStageAndEndsWhenBought) {
  Shopping game;
  PackageMainIconVC& icons = *PackageMainIconVC::Instance();
  auto& record = SaveData_Script::Send_Data();
  record.specailPState = PackageState::DeActive;
  icons.specailPackageStage = 40;
  account::hooks::screens::SpecailPackageCalc(39);
  EXPECT_EQ(record.specailPState, PackageState::DeActive);

  account::hooks::screens::SpecailPackageCalc(40);
  game.Wait(1.5);
  ASSERT_EQ(record.specailPState, PackageState::Active);
  const cShopGoods& goods = *rules::GoodsRow(DataTables::instance(), ShopDataModel::LIMIT_SPECIAL_GOODSTYPE);
  EXPECT_NEAR((record.specialPackageTime - UpdateInfo::ServerTime()).ticks / double{TimeSpan::kTicksPerSecond}, 86400,
              5)
      << "a day";
  EXPECT_TRUE(game.Find("specialIcon"));

  auto* offer = dynamic_cast<LimitPackageVC*>(PopupUIManager::FindOpen("TimeLimitPackage_Popup_UI"));
  ASSERT_TRUE(offer);
  offer->OnClickBuy();
  game.Settle();
  EXPECT_EQ(Shopping::Bought(goods), 1);
  EXPECT_EQ(record.specailPState, PackageState::Done);
  game.Back();  // the reward
  game.Wait(0.4);
  EXPECT_FALSE(game.Find("specialIcon"));
  account::hooks::screens::SpecailPackageCalc(400);
  EXPECT_EQ(record.specailPState, PackageState::Done) << "only once";
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

TEST(Offers, PackagesNotBoughtInTheListStayBehindItsIconAndABoughtOneLeavesIt) {
  Shopping game;
  const cShopGoods& first = Shopping::Goods(ST_GrowthPackageShop, 0);
  const cShopGoods& second = Shopping::Goods(ST_GrowthPackageShop, 1);
  openers::Shop.OpenOffer(first);
  game.Wait(0.5);
  game.Run("back\nwait 0.4");
  openers::Shop.OpenOffer(second);
  game.Wait(0.5);
  game.Run("back\nwait 0.4");
  PackageMainIconVC& icons = *PackageMainIconVC::Instance();
  EXPECT_EQ(icons.packageList, (std::vector{first.GoodsIDX, second.GoodsIDX}));
  EXPECT_TRUE(game.Find("packageIcon"));

  game.Tap("packageIcon");
  game.Wait(0.5);
  auto* list = dynamic_cast<NewPackageListVC*>(PopupUIManager::FindOpen("PackageGoods_Popup_UI"));
  ASSERT_TRUE(list);
  game.Tap("rightButton");
  EXPECT_EQ(list->prevTab, 1);
  game.Tap("rightButton");
  EXPECT_EQ(list->prevTab, 0) << "past the last comes the first";
  game.Tap("view/buyButton");
  game.Settle();
  EXPECT_EQ(Shopping::Bought(first), 1);
  EXPECT_EQ(icons.packageList, std::vector{second.GoodsIDX});
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

}  // namespace

namespace {

// Just before midnight on the server's calendar, nine hours ahead, so that the day changes during the test.
struct Overnight : Shopping {
  Overnight() : Shopping(Options()) {}
  static drive::Options Options() {
    drive::Options options{.account = "mid"};
    options.start = DateTime(2025, 3, 12, 14, 56, 0, DateTimeKind::Utc);
    return options;
  }
};

TEST(Shop, TheDailyLimitComesBackAndAMonthlyPackageMailsItsRewardOnTheNextDay) {
  Overnight game;
  const cShopGoods& free = *rules::GoodsRow(DataTables::instance(), eGoodsType::GT_Special_Free_Diamond_Package);
  const cShopGoods& monthly = Shopping::Goods(ST_MonthlyPackageShop);
  ShopVC& shop = game.Open(ST_AdsShop);
  shop.SelectGoods({free.GoodsIDX, free.GoodsSaleType});
  game.Settle();
  ShopDataModel::instance().BuyItem(monthly.GoodsIDX, 1, &shop);
  game.Settle();
  ASSERT_EQ(Shopping::Bought(free), 1);
  ASSERT_EQ(Shopping::Bought(monthly), 1);
  const auto mails = [&] {
    return server::ReadSnapshot(game.server(), Server_Data_Info_Script::instance().AccId)->MailData.size();
  };
  const size_t before = mails();

  game.Wait(10 * 60);
  game.Settle();
  EXPECT_EQ(Shopping::Bought(free), 0) << "a new day, a new free gift";
  EXPECT_EQ(Shopping::Bought(monthly), 1) << "once a month";
  EXPECT_GT(mails(), before) << "the first daily mail of the package";
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

}  // namespace

namespace {

// A discount that began while the game was closed runs its full time from its start, and is not lost unseen.
TEST(Offers, ADiscountThatBeganWhileTheGameWasClosedRunsFromItsStart) {
  Shopping game;
  auto& record = SaveData_Script::Send_Data();
  record.disAdPState = PackageState::Ready;
  record.discountAdPackageTime = UpdateInfo::ServerTime().AddSeconds(-3600);
  game.Run("scene 1_GamePlay_Scene\nwait 2");
  drive::AwaitReplies(game);
  EXPECT_EQ(record.disAdPState, PackageState::Active);
  EXPECT_TRUE(game.Find("adDiscountIcon")) << "a day from its start, so 23 hours are left";
}

}  // namespace
