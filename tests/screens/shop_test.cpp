#include <fmt/format.h>
#include <gtest/gtest.h>

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/hooks.h"
#include "account/item_model.h"
#include "account/server_clock.h"
#include "account/shop/advert_gateway.h"
#include "account/shop/shop_badges.h"
#include "account/shop/shop_model.h"
#include "account/store.h"
#include "drive/modes.h"
#include "drive/session.h"
#include "engine/audio/audio.h"
#include "engine/scene/clock.h"
#include "foundation/build_settings.h"
#include "foundation/content_archive.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "openers/shop.h"
#include "platform/analytics.h"
#include "rules/lookup.h"
#include "rules/record_search.h"
#include "rules/shop.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/shop/ad_buffs.h"
#include "screens/shop/game_pass.h"
#include "screens/shop/monthly_shop.h"
#include "screens/shop/notice_ticker.h"
#include "screens/shop/offers.h"
#include "screens/shop/package_cells.h"
#include "screens/shop/shop_popup.h"
#include "screens/widgets/item_scrolls.h"
#include "screens/widgets/purchase_popups.h"
#include "screens/widgets/shop_goods.h"
#include "server/administration.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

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
  ShopVC& Reopen(eShopType shop) {
    PopupUIManager::CloseForcePopup();
    Wait(0.4);
    return Open(shop);
  }
  void Settle() {
    drive::AwaitReplies(*this);
    Wait(0.5);
  }
  // A buff's purchase goes out a moment after its advert has closed.
  void SettleBuff() {
    Wait(0.6);
    Settle();
  }
  static int64_t Held(eItemType item) { return ItemDataModel::GetItemAmount(item); }
  static const cShopGoods& Goods(eShopType shop, int nth = 0) {
    return *DataTables::instance().Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, shop).at(nth);
  }
  static int Bought(const cShopGoods& goods) { return ShopDataModel::GetGoods(goods.GoodsIDX).BuyCount; }
  // The advert removal's discount offer starts, with the coins to pay for it; true once it runs.
  bool StartAdvertDiscount() {
    Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
    server::EditAccount(server(), store.AccId, [&](rules::Account& account) {
      store.Add_Currency(IT_FreeCoin, 1'000);
      account = store.Clone();
    });
    SaveData_Script::Send_Data().disAdPState = PackageState::DeActive;
    PackageMainIconVC::Instance()->EnableLimitIcon(PackageType::AdDiscount);
    Wait(1.5);
    return SaveData_Script::Send_Data().disAdPState == PackageState::Active;
  }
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
  EXPECT_FALSE(game.Find("confirmButton/priceText")) << "the picker shows the amount and what it gives";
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
  game.Reopen(ST_AdsShop);
  EXPECT_EQ(game.TextOf("goodsScroll/soldOutText[0]"), Localize::Format("UI", 409));
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

// Goods sold for an advert are bought once it has played, and then wait their time before they sell again.
TEST(Shop, AnAdvertGoodsIsBoughtAfterItsAdvertAndThenWaitsBeforeItSellsAgain) {
  Shopping game;
  game.Open(ST_AdsShop);
  const cShopGoods& goods = *rules::GoodsRow(DataTables::instance(), eGoodsType::GT_Ad_Dia);
  ASSERT_GT(goods.RepurchaseDelaySec, 0);
  const auto holds_goods = [&](int cell) {
    Node* node = game.Find(Format("goodsScroll/sendButton[{0}]", cell));
    while (node && !node->Get<GoodsSlot>()) node = node->parent();
    return node && node->Get<GoodsSlot>()->data.data == goods.GoodsIDX;
  };
  int cell = 0;
  while (cell < 20 && !holds_goods(cell)) ++cell;
  ASSERT_LT(cell, 20);
  const std::string button = Format("goodsScroll/sendButton[{0}]", cell);
  EXPECT_EQ(game.TextOf(Format("goodsScroll/adCostText[{0}]", cell)), Localize::Format("UI", 58));
  const int64_t diamonds = Shopping::Held(IT_Dia);
  const auto advert_ready = [] { return AD_MAX_Script::i().AD_IsLoad_Check(AD_KIND::REWARD); };

  game.Until(advert_ready, 30, "an advert to be ready");
  game.Tap(button);
  game.Settle();
  EXPECT_EQ(Shopping::Bought(goods), 1);
  EXPECT_GT(Shopping::Held(IT_Dia), diamonds);
  game.Reopen(ST_AdsShop);
  EXPECT_FALSE(game.Get(button).Get<Button>()->interactable()) << "it waits before it sells again";

  PopupUIManager::CloseForcePopup();
  game.Wait(goods.RepurchaseDelaySec + 1);
  game.Open(ST_AdsShop);
  EXPECT_TRUE(game.Get(button).Get<Button>()->interactable());
  game.Until(advert_ready, 30, "an advert to be ready");
  game.Tap(button);
  game.Settle();
  EXPECT_EQ(Shopping::Bought(goods), 2);
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

// An advert goods bought and waiting out its time before it sells again is dimmed at once, and its dot goes out with
// the dot of its tab: a dot on a cell that cannot be taken would call the player to nothing.
TEST(Shop, AnAdvertGoodsWaitingItsTimeLosesItsDotAsItIsBought) {
  Shopping game;
  game.Open(ST_AdsShop);
  const cShopGoods& goods = *rules::GoodsRow(DataTables::instance(), eGoodsType::GT_Ad_Dia);
  ASSERT_GT(goods.RepurchaseDelaySec, 0);
  ASSERT_GT(goods.BuyLimitCount, 1);
  int cell = 0;
  const auto slot = [&](int nth) -> GoodsSlot* {
    Node* node = game.Find(Format("goodsScroll/sendButton[{0}]", nth));
    while (node && !node->Get<GoodsSlot>()) node = node->parent();
    return node ? node->Get<GoodsSlot>() : nullptr;
  };
  while (cell < 20 && !(slot(cell) && slot(cell)->data.data == goods.GoodsIDX)) ++cell;
  ASSERT_LT(cell, 20);
  Node& dot = *slot(cell)->node()->Find("vovDotImage");
  game.Until([] { return AD_MAX_Script::i().AD_IsLoad_Check(AD_KIND::REWARD); }, 30, "an advert to be ready");
  ASSERT_TRUE(dot.active());

  game.Tap(Format("goodsScroll/sendButton[{0}]", cell));
  game.Settle();
  ASSERT_EQ(Shopping::Bought(goods), 1);
  EXPECT_FALSE(game.Get(Format("goodsScroll/sendButton[{0}]", cell)).Get<Button>()->interactable());
  EXPECT_FALSE(dot.active()) << "the cell waits, so it calls for nothing";
}

// On every tab of goods the first goods is bought up to its limit, whatever it is paid with.
TEST(Shop, TheFirstGoodsOfEveryTabIsBoughtUpToItsLimit) {
  Shopping game;
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  server::EditAccount(game.server(), store.AccId, [&](rules::Account& account) {
    for (const eItemType currency : {IT_Dia, IT_FreeCoin, IT_Mileage}) store.Add_Currency(currency, 10'000'000);
    account = store.Clone();
  });
  int tabs = 0;
  for (const cShopMapping& tab : DataTables::instance().Shop_DataTable.ShopMapping) {
    if (!tab.ShopUIUse || tab.ShopUIType) continue;
    game.Reopen(tab.ShopType);
    Node* cell = &game.Get("goodsScroll/sendButton[0]");
    while (cell && !cell->Get<GoodsSlot>()) cell = cell->parent();
    ASSERT_TRUE(cell) << EnumName(tab.ShopType);
    const cShopGoods& goods = *rules::GoodsRow(DataTables::instance(), cell->Get<GoodsSlot>()->data.data);
    for (int bought = 0; bought < std::max(goods.BuyLimitCount, 1) && Shopping::Bought(goods) == bought; ++bought) {
      if (goods.GoodsSaleType == eGoodsSaleType::GST_Ads) {
        game.Until([] { return AD_MAX_Script::i().AD_IsLoad_Check(AD_KIND::REWARD); }, 30, "an advert");
      }
      game.Reopen(tab.ShopType);
      game.Tap("goodsScroll/sendButton[0]");
      game.Wait(0.4);
      if (game.Find("maxButton")) game.Run("tap maxButton\ntap confirmButton");
      game.Settle();
    }
    if (goods.BuyLimitCount > 0) {
      EXPECT_EQ(Shopping::Bought(goods), goods.BuyLimitCount) << EnumName(tab.ShopType);
      EXPECT_FALSE(game.Get("goodsScroll/sendButton[0]").Get<Button>()->interactable()) << EnumName(tab.ShopType);
    } else {
      EXPECT_GT(Shopping::Bought(goods), 0) << EnumName(tab.ShopType);
    }
    ++tabs;
  }
  EXPECT_GE(tabs, 3);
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
  ASSERT_TRUE(game.Find("Buy_Button"));
  EXPECT_FALSE(game.Find("goodsNameText")) << "a plain yes or no";
  game.Tap("Buy_Button");
  game.Settle();

  EXPECT_EQ(Shopping::Bought(start), 1);
  EXPECT_FALSE(game.Find("Buy_Button"));
  EXPECT_NE(game.TextOf("packageScroll/nameText[1]"), name) << "bought out, it moves behind those on sale";
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

// A package bought down the list re-sorts the list where the player is, without a jump back to its top.
TEST(Shop, APackageBoughtDownTheListLeavesItWhereItWas) {
  Shopping game;
  ShopVC& shop = game.Open(ST_PackageShop);
  game.Drag("packageScroll", {0, -600});
  game.Wait(0.5);
  const ScrollView& view = *game.Get("packageScroll").Get<ScrollView>();
  const Vec2 scrolled = view.offset();
  ASSERT_GT(std::abs(scrolled.y), 100);

  const cShopGoods& set = *rules::GoodsRow(DataTables::instance(), eGoodsType::GT_DragonHunter_Costume);
  shop.SelectPackage({{set.GoodsIDX, eGoodsSaleType::GST_Item}, false, false, true});
  game.Wait(0.4);
  game.Tap("Buy_Button");
  game.Settle();
  ASSERT_EQ(Shopping::Bought(set), 1);
  EXPECT_EQ(view.offset().y, scrolled.y);
}

// The starter package waits for a step of the main quest chain: a new player does not see it, and the first opening
// after that step shows it.
TEST(Shop, APackageThatWaitsForAQuestAppearsOnlyOnceTheQuestIsPassed) {
  Shopping game("new");
  const DataTables& tables = DataTables::instance();
  const cShopGoods& start = *rules::GoodsRow(tables, eGoodsType::GT_Start_Package);
  ASSERT_TRUE(start.ProductDisplayStatus);
  ASSERT_GT(start.QuestOpenNumber, Server_Data_Info_Script::instance().sQuestData->MainQuestIdx);
  const auto listed = [&] {
    return std::ranges::count(game.Get("packageScroll").Get<ShopPackageScroll>()->datas, start.GoodsIDX,
                              &ShopPackageData::data) > 0;
  };
  game.Open(ST_PackageShop);
  EXPECT_FALSE(listed());

  game.Run(fmt::format("quest {}", rules::QuestRow(tables, start.QuestOpenNumber)->NextIDX));
  game.Reopen(ST_PackageShop);
  EXPECT_TRUE(listed());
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
  EXPECT_FALSE(game.Find("Buy_Button"));
}

// A tag stays readable over the cover of a cell that cannot be bought, and goes back over the cell once it can.
TEST(Shop, AGoodsTagLiesAboveTheCoverThatItsCellShows) {
  Shopping game;
  game.Open(ST_SpecialShop);
  Node* cell = &game.Get("goodsScroll/sendButton[0]");
  while (cell && !cell->Get<GoodsSlot>()) cell = cell->parent();
  ASSERT_TRUE(cell);
  GoodsSlot& slot = *cell->Get<GoodsSlot>();
  const auto cover_of_tags = [&] { return std::string(cell->Find("tagRoot")->parent()->name()); };
  ShopGoodsData record = slot.data;
  record.badge = 2;
  record.level = 100'000;
  slot.Initialize(record, slot.idx);
  game.Wait(0.2);
  EXPECT_EQ(cover_of_tags(), "lockObj");
  EXPECT_NE(cell->Find("goodsTag")->Get<Image>()->color().r, 1) << "tinted";

  record.level = 0;
  slot.Initialize(record, slot.idx);
  EXPECT_EQ(cover_of_tags(), cell->name());
  EXPECT_EQ(cell->Find("tagRoot")->sibling_index(), 1) << "under the covers";
}

// A closed tab says under its name which stage opens it, and says it again when tapped, as a locked menu button does.
TEST(Shop, ALockedTabNamesTheStageThatOpensIt) {
  Shopping game("new");
  game.Open(ST_None);
  const Node& lock = game.Get("shopScroll/lockObj");
  const ShopTabData& tab = lock.parent()->Get<ShopSlot>()->data;
  const cMainStage& stage = *rules::MainStageRow(DataTables::instance(), tab.stage);
  ASSERT_GT(tab.stage, Server_Data_Info_Script::instance().MainStageData->MaxClearId);
  game.Tap("shopScroll/lockObj");
  game.Wait(0.2);
  EXPECT_EQ(game.TextOf("contentText"), Localize::Format("UI", 514, stage.ChapterIDX, stage.ChapterStageIDX));
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

// A closed package or goods says on its cover what opens it, and says it again when the cover is tapped.
TEST(Shop, AClosedCellSaysWhatOpensItWhenTapped) {
  Shopping game("new");
  game.Open(ST_GrowthPackageShop);
  const Node& cover = game.Get("packageScroll/lockObj");
  const ShopPackageData& package = cover.parent()->Get<PackageSlot>()->data;
  const cMainStage& stage = *rules::MainStageRow(DataTables::instance(), package.stage);
  ASSERT_GT(package.stage, Server_Data_Info_Script::instance().MainStageData->MaxClearId);
  game.Tap("packageScroll/lockObj");
  game.Wait(0.2);
  EXPECT_EQ(game.TextOf("contentText"),
            fmt::format("Unlocks after stage {}-{}.", stage.ChapterIDX, stage.ChapterStageIDX));
  game.Wait(3);

  game.Reopen(ST_SpecialShop);
  Node* cell = &game.Get("goodsScroll/sendButton[0]");
  while (cell && !cell->Get<GoodsSlot>()) cell = cell->parent();
  ASSERT_TRUE(cell);
  GoodsSlot& slot = *cell->Get<GoodsSlot>();
  ShopGoodsData record = slot.data;
  record.level = 100'000;
  slot.Initialize(record, slot.idx);
  game.Tap("goodsScroll/lockObj");
  game.Wait(0.2);
  EXPECT_EQ(game.TextOf("contentText"), "Unlocks at character level 100000.");
  EXPECT_TRUE(drive::AccountDifferences(game).empty()) << "nothing is bought";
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
  // Each costume's owned effects with their values as they are, without padding decimals.
  EXPECT_EQ(game.TextOf("layers[0]/effectText"), "HP Boost IX 9.58%\nEXP Gain 2%\nOption slots: 2");
  EXPECT_EQ(game.TextOf("layers[1]/effectText"), "Attack Boost IX 9.58%\nGold Gain 2%\nOption slots: 2");
  EXPECT_FALSE(game.Find("layers[0]/nameText")) << "a row shows the costume's icon and effects";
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
  EXPECT_FALSE(game.Find("AD_List[1]/Advert_Icon")) << "the first activation plays no advert";

  game.Tap("AD_List[1]/Button_OJ");
  game.SettleBuff();
  const auto buff = Server_Data_Info_Script::instance().GetBuffItem(IT_AdBuff02_Gold);
  ASSERT_TRUE(buff);
  EXPECT_EQ(buff->Level, 1);
  EXPECT_EQ(buff->Exp, 1);
  EXPECT_TRUE(game.Find("AD_List[1]/Buff_Duration_OJ")) << "a running buff cannot be watched for";
  EXPECT_EQ(game.TextOf("AD_List[1]/Button_Text"), Localize::Format("UI", 58));
  EXPECT_TRUE(game.Get("AD_List[1]/Advert_Icon").active());
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

// The server's refusal of a buff is told by the error notice alone, without the shop's toast.
TEST(AdvertBuffs, ARefusedBuffIsToldByTheErrorNoticeAlone) {
  Shopping game;
  game.Tap("Buff_Button");
  game.Wait(0.5);
  game.Run("fault refuse BuyGoods Restriction");
  game.Tap("AD_List[1]/Button_OJ");
  game.SettleBuff();
  EXPECT_TRUE(Server_Data_Info_Script::instance().Return_NewBuff(IT_AdBuff02_Gold)) << "nothing was granted";
  EXPECT_TRUE(game.Find("Notice_Popup_UI"));
  EXPECT_FALSE(game.Find("NOTICE_MESSAGE_UI_Panel"));
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

// Opens the panel, takes the buff of the given row for free, and lets it run out on both sides.
void TakeABuffUntilItRunsOut(Shopping& game, int row, eItemType buff) {
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  game.Tap("Buff_Button");
  game.Wait(0.5);
  game.Tap("AD_List[" + std::to_string(row) + "]/Button_OJ");
  game.SettleBuff();
  server::EditAccount(game.server(), store.AccId, [&](rules::Account& account) {
    store.GetBuffItem(buff)->EndTime = UpdateInfo::ServerTime().AddSeconds(-1);
    account = store.Clone();
  });
  game.Wait(1.5);
}

// The music makes way for the advert and comes back as it closes, though the purchase may not be answered yet.
TEST(AdvertBuffs, TheMusicComesBackAsTheAdvertClosesBeforeItsPurchaseIsAnswered) {
  Shopping game;
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  TakeABuffUntilItRunsOut(game, 0, IT_AdBuff01_EXP);
  const Sound* music = SoundManager::AudioClip_Load(SOUND_LOAD_TYPE::BG, "Sound_MainStage_BGM");
  ASSERT_TRUE(music);

  bool& shows_adverts = ClientBuildSetting::Instance().isAdTest;
  shows_adverts = true;
  game.Until([] { return AD_MAX_Script::i().AD_IsLoad_Check(AD_KIND::REWARD); }, 30, "an advert to be ready");
  game.Run("fault delay BuyGoods 5");
  SoundManager::i().Sound_BG_Play(SOUND_BGM_INDEX::INDEX_1, "Sound_Title_BGM");
  game.Tap("AD_List[0]/Button_OJ");
  game.Wait(1);
  shows_adverts = false;
  EXPECT_EQ(store.GetBuffItem(IT_AdBuff01_EXP)->Exp, 1) << "not answered yet";
  EXPECT_EQ(Audio::Get().loop(0), music);
  game.Settle();
  EXPECT_EQ(store.GetBuffItem(IT_AdBuff01_EXP)->Exp, 2);
}

// A first activation shows no advert, yet its close starts the main stage's music again as an advert's does.
TEST(AdvertBuffs, AFirstActivationStartsTheMainStageMusicAgain) {
  Shopping game;
  game.Tap("Buff_Button");
  game.Wait(0.5);
  SoundManager::i().Sound_BG_Play(SOUND_BGM_INDEX::INDEX_1, "Sound_Title_BGM");
  game.Tap("AD_List[1]/Button_OJ");
  game.Step();
  EXPECT_EQ(Audio::Get().loop(0), SoundManager::AudioClip_Load(SOUND_LOAD_TYPE::BG, "Sound_MainStage_BGM"));
}

// The panel counts a buff's time by the online clock, as the buff bar and the hero's stats do. Through a long frame
// that clock runs on in full, where the server's clock makes up one second until the next ping.
TEST(AdvertBuffs, ABuffsTimeLeftFollowsTheOnlineClockThroughALongFrame) {
  Shopping game;
  game.Tap("Buff_Button");
  game.Wait(0.5);
  game.Tap("AD_List[1]/Button_OJ");
  game.SettleBuff();
  Server_Data_Info_Script::instance().GetBuffItem(IT_AdBuff02_Gold)->EndTime =
      UI_Manager_Script::instance().Online_Status_Timer.AddSeconds(60.5);
  game.game().Step(10);
  game.Step();
  EXPECT_EQ(game.TextOf("AD_List[1]/Buff_Duration"), "50s");
}

// An advert closed before its reward buys nothing and leaves the panel free for the next one.
TEST(AdvertBuffs, AnAdvertClosedEarlyBuysNothingAndTheNextOneBuysTheBuff) {
  Shopping game;
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  TakeABuffUntilItRunsOut(game, 0, IT_AdBuff01_EXP);

  bool& shows_adverts = ClientBuildSetting::Instance().isAdTest;
  shows_adverts = true;
  platform::AdvertOutcome& outcome = game.game().services.adverts.outcome;
  const auto advert_ready = [] { return AD_MAX_Script::i().AD_IsLoad_Check(AD_KIND::REWARD); };
  outcome = platform::AdvertOutcome::ClosedEarly;
  game.Until(advert_ready, 30, "an advert to be ready");
  game.Tap("AD_List[0]/Button_OJ");
  game.SettleBuff();
  EXPECT_EQ(store.GetBuffItem(IT_AdBuff01_EXP)->Exp, 1);
  EXPECT_TRUE(game.Get("AD_List[0]/Button_OJ").Get<Button>()->interactable());

  outcome = platform::AdvertOutcome::Watched;
  game.Until(advert_ready, 30, "an advert to be ready");
  game.Tap("AD_List[0]/Button_OJ");
  game.SettleBuff();
  shows_adverts = false;
  EXPECT_EQ(store.GetBuffItem(IT_AdBuff01_EXP)->Exp, 2);
}

bool Offered(Shopping& game, int row) {
  return game.Get(Format("AD_List[{0}]/Button_OJ", row)).Get<Button>()->interactable();
}
int BuysAsked() { return account::AskedCount(PacketId::BuyGoods); }

// A watched advert's purchase goes out half a second after the advert has closed; until its reply every button is off,
// and a tap on another buff meanwhile starts nothing.
TEST(AdvertBuffs, AWatchedAdvertsPurchaseGoesOutAMomentAfterTheClose) {
  Shopping game;
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  TakeABuffUntilItRunsOut(game, 0, IT_AdBuff01_EXP);
  game.Until([] { return AD_MAX_Script::i().AD_IsLoad_Check(AD_KIND::REWARD); }, 30, "an advert to be ready");
  game.Run("fault delay BuyGoods 2");
  const int asked = BuysAsked();
  game.Tap("AD_List[0]/Button_OJ");
  game.Step(2);  // the advert plays and closes
  game.Tap("AD_List[1]/Button_OJ");
  game.Wait(0.4);
  EXPECT_EQ(BuysAsked(), asked);
  game.Wait(0.2);
  EXPECT_EQ(BuysAsked(), asked + 1);
  game.Wait(1);
  for (int row = 0; row < 4; ++row) EXPECT_FALSE(Offered(game, row)) << "row " << row << " before the reply";
  game.Settle();
  EXPECT_EQ(store.GetBuffItem(IT_AdBuff01_EXP)->Exp, 2);
  EXPECT_EQ(BuysAsked(), asked + 1);
  EXPECT_TRUE(store.Return_NewBuff(IT_AdBuff02_Gold)) << "the second tap went nowhere";
  EXPECT_TRUE(Offered(game, 1));
}

// An advert closed early gives the buttons back half a second after its close; the next advert's purchase still waits
// its own half second, and its buttons stay off until the reply.
TEST(AdvertBuffs, AfterAnAdvertClosedEarlyTheNextPurchaseWaitsItsOwnMoment) {
  Shopping game;
  TakeABuffUntilItRunsOut(game, 0, IT_AdBuff01_EXP);
  platform::AdvertOutcome& outcome = game.game().services.adverts.outcome;
  const auto advert_ready = [] { return AD_MAX_Script::i().AD_IsLoad_Check(AD_KIND::REWARD); };
  outcome = platform::AdvertOutcome::ClosedEarly;
  game.Until(advert_ready, 30, "an advert to be ready");
  game.Tap("AD_List[0]/Button_OJ");
  game.Step(2);
  game.Wait(0.3);
  EXPECT_FALSE(Offered(game, 0));
  game.Wait(0.3);
  EXPECT_TRUE(Offered(game, 0));

  outcome = platform::AdvertOutcome::Watched;
  game.Until(advert_ready, 30, "an advert to be ready");
  game.Run("fault delay BuyGoods 2");
  const int asked = BuysAsked();
  game.Tap("AD_List[0]/Button_OJ");
  game.Step(2);
  EXPECT_EQ(BuysAsked(), asked);
  game.Wait(1);
  EXPECT_EQ(BuysAsked(), asked + 1);
  EXPECT_FALSE(Offered(game, 1)) << "a purchase on its way";
  game.Settle();
  EXPECT_EQ(Server_Data_Info_Script::instance().GetBuffItem(IT_AdBuff01_EXP)->Exp, 2);
}

// While the game is being entered again, the panel takes the blocker away after three seconds and gives the buttons
// back; the purchase waits at the hub and goes out once the game is entered.
TEST(AdvertBuffs, WhileTheGameIsNotEnteredThePurchaseWaitsAndTheScreenIsGivenBack) {
  Shopping game;
  game.Tap("Buff_Button");
  game.Wait(0.5);
  const int asked = BuysAsked();
  game.Tap("AD_List[1]/Button_OJ");  // a first activation waits as after an advert
  // The game is left at once, with the blocker up.
  UI_Manager_Script::instance().Entered = false;
  UI_POPUPMANAGER_Script::Block_UI(true);
  game.Wait(2.8);
  EXPECT_TRUE(game.Find("UI_Block"));
  EXPECT_FALSE(Offered(game, 0));
  game.Wait(0.4);
  EXPECT_FALSE(game.Find("UI_Block"));
  EXPECT_TRUE(Offered(game, 0));
  EXPECT_EQ(BuysAsked(), asked);
  UI_Manager_Script::instance().Entered = true;
  game.Step();
  EXPECT_EQ(BuysAsked(), asked + 1);
  game.Settle();
  ASSERT_TRUE(Server_Data_Info_Script::instance().GetBuffItem(IT_AdBuff02_Gold));
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

// A development build without the advert test plays the advert out at once, with a toast about the advert package;
// the purchase still waits its moment.
TEST(AdvertBuffs, ADevelopmentBuildBuysWithoutAnAdvertAfterTheSameMoment) {
  Shopping game;
  TakeABuffUntilItRunsOut(game, 0, IT_AdBuff01_EXP);
  ClientBuildSetting& build = ClientBuildSetting::Instance();
  const ClientBuildSetting kept = build;
  build.buildType = BuildType::Develop;
  build.isAdTest = false;
  game.game().services.adverts.outcome = platform::AdvertOutcome::DisplayFails;
  const int asked = BuysAsked();
  game.Tap("AD_List[0]/Button_OJ");
  game.Wait(0.1);
  EXPECT_EQ(game.TextOf("NOTICE_MESSAGE_UI_Panel/contentText"), "광고패키지 없음 / None_AD_Package");
  EXPECT_EQ(BuysAsked(), asked);
  game.SettleBuff();
  build = kept;
  EXPECT_EQ(Server_Data_Info_Script::instance().GetBuffItem(IT_AdBuff01_EXP)->Exp, 2);
}

// A running buff's time left is drawn again on every frame.
TEST(AdvertBuffs, ARunningBuffsTimeLeftIsDrawnEveryFrame) {
  Shopping game;
  game.Tap("Buff_Button");
  game.Wait(0.5);
  game.Tap("AD_List[1]/Button_OJ");
  game.SettleBuff();
  DateTime& end = Server_Data_Info_Script::instance().GetBuffItem(IT_AdBuff02_Gold)->EndTime;
  const std::pair<int, std::string> cases[] = {
      {26 * 3600 + 5 * 60 + 30, "26.1h 5m"}, {59, "59s"}, {10 * 60 + 1, "10m 1s"}};
  for (const auto& [seconds, shown] : cases) {
    end = UpdateInfo::ServerTime().AddSeconds(seconds + 0.5);
    game.Step();
    EXPECT_EQ(game.TextOf("AD_List[1]/Buff_Duration"), shown) << seconds;
  }
}

// The spinner beside a running buff's time turns half a turn a second.
TEST(AdvertBuffs, ARunningBuffsSpinnerTurnsHalfATurnASecond) {
  Shopping game;
  game.Tap("Buff_Button");
  game.Wait(0.5);
  game.Tap("AD_List[1]/Button_OJ");
  game.SettleBuff();
  const Node& spinner = game.Get("AD_List[1]/Rotate_OJ");
  const Quat before = spinner.local_rotation;
  game.Wait(0.25);
  EXPECT_NEAR(std::abs((spinner.local_rotation * before.Inverse()).Angles().z), 45, 1);
}

// Each buff is switched on for free once, then for an advert once it has run out, which brings it experience; each
// purchase is reported.
TEST(AdvertBuffs, EachBuffIsTakenThenWatchedForAgainAndEveryPurchaseIsReported) {
  Shopping game;
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  const auto& events = game.game().services.analytics.events();
  // Those of the buffs; the advert adds its own.
  const auto names = [&](platform::AnalyticsService service, size_t from) {
    std::vector<std::string> sent;
    for (size_t i = from; i < events.size(); ++i) {
      const std::string& name = events[i].name;
      if (events[i].service == service && (name.find("AdBuff") != std::string::npos || name == "ad_click")) {
        sent.push_back(name);
      }
    }
    return sent;
  };
  const std::pair<eItemType, const char*> buffs[] = {{IT_AdBuff01_EXP, "Exp"},
                                                     {IT_AdBuff02_Gold, "Gold"},
                                                     {IT_AdBuff03_ATKSpeed, "A_Speed"},
                                                     {IT_AdBuff04_ATKPower, "Power"}};
  const char* bought[] = {"Klv_AdBuff01_EXP", "Klv_AdBuff02_Gold", "Klv_AdBuff03_ATKSpeed", "Klv_AdBuff04_ATKPower"};
  game.Tap("Buff_Button");
  game.Wait(0.5);
  for (int row = 0; row < 4; ++row) {
    const std::string line = Format("AD_List[{0}]/", row);
    const size_t before = events.size();
    game.Tap(line + "Button_OJ");
    game.SettleBuff();
    ASSERT_TRUE(Server_Data_Info_Script::instance().GetBuffItem(buffs[row].first)) << buffs[row].second;
    EXPECT_EQ(names(platform::AnalyticsService::Primary, before), std::vector<std::string>{bought[row]});

    // The buff has run out on both sides.
    server::EditAccount(game.server(), store.AccId, [&](rules::Account& account) {
      Server_Data_Info_Script::instance().GetBuffItem(buffs[row].first)->EndTime =
          UpdateInfo::ServerTime().AddSeconds(-1);
      account = store.Clone();
    });
    game.Wait(1.5);
    ASSERT_FALSE(game.Find(line + "Buff_Duration_OJ"));
    const size_t watched = events.size();
    game.Tap(line + "Button_OJ");
    game.SettleBuff();
    EXPECT_EQ(Server_Data_Info_Script::instance().GetBuffItem(buffs[row].first)->Exp, 2) << buffs[row].second;
    EXPECT_GT(Server_Data_Info_Script::instance().GetBuffItem(buffs[row].first)->EndTime, UpdateInfo::ServerTime());
    EXPECT_EQ(names(platform::AnalyticsService::Secondary, watched),
              (std::vector<std::string>{std::string("AdBuff_") + buffs[row].second, "ad_click"}));
    EXPECT_EQ(names(platform::AnalyticsService::Primary, watched), std::vector<std::string>{bought[row]});
  }
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

// Where adverts are shown and none can be, the panel says so itself and its buttons stay free; nothing is bought.
TEST(AdvertBuffs, WithNoAdvertToShowThePanelSaysSoAndBuysNothing) {
  Shopping game;
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  TakeABuffUntilItRunsOut(game, 1, IT_AdBuff02_Gold);
  ASSERT_FALSE(game.Find("AD_List[1]/Buff_Duration_OJ"));

  bool& shows_adverts = ClientBuildSetting::Instance().isAdTest;
  shows_adverts = true;
  game.game().services.device.reachable = false;
  game.Tap("AD_List[1]/Button_OJ");
  game.Wait(0.5);
  shows_adverts = false;
  game.game().services.device.reachable = true;
  ASSERT_TRUE(game.Find("Notice_Popup_UI"));
  EXPECT_EQ(game.TextOf("descriptionText"), Localize::Format("UI", 523));
  EXPECT_EQ(store.GetBuffItem(IT_AdBuff02_Gold)->Exp, 1);
  EXPECT_TRUE(game.Get("AD_List[1]/Button_OJ").Get<Button>()->interactable());
}

// While the trial of advert removal runs, every buff counts at its top level without adverts.
TEST(AdvertBuffs, TheTrialShowsEveryBuffAtItsTopLevel) {
  Shopping game;
  const cShopGoods& trial = *rules::GoodsRow(DataTables::instance(), eGoodsType::GT_FreeExperience);
  ShopVC& shop = game.Open(ST_PackageShop);
  ShopDataModel::instance().BuyItem(trial.GoodsIDX, 1, &shop);
  game.Settle();
  PopupUIManager::CloseForcePopup();
  game.Wait(0.4);
  game.Tap("Buff_Button");
  game.Wait(0.5);
  for (int row = 0; row < 4; ++row) {
    const std::string line = Format("AD_List[{0}]/", row);
    EXPECT_EQ(game.TextOf(line + "Buff_Level"), Localize::Format("UI", 27, 10));
    EXPECT_TRUE(game.Find(line + "Buff_Duration_OJ"));
    EXPECT_FALSE(game.Find(line + "New_Dot"));
    EXPECT_FALSE(game.Get(line + "Button_OJ").Get<Button>()->interactable());
  }
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

// From a day on, the hours are all of them, with their fraction; below, each unit is a whole number.
TEST(AdvertBuffs, ATimeLeftShowsItsTwoLargestUnits) {
  drive::Driver game({.bare = true});
  const std::pair<int64_t, const char*> cases[] = {{26 * 3600 + 5 * 60 + 7, "26.1h 5m"},
                                                   {23 * 3600 + 59 * 60, "23h 59m"},
                                                   {3600, "1h 0m"},
                                                   {61, "1m 1s"},
                                                   {59, "59s"}};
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
  // Bought up to its limit, the pass keeps its purchase button, disabled.
  EXPECT_TRUE(game.Find("purchaseButton"));
  EXPECT_FALSE(game.Get("purchaseButton").Get<Button>()->interactable());
  EXPECT_TRUE(std::ranges::any_of(pass.clearList, [&](int quest) {
    return rules::QuestRow(DataTables::instance(), quest)->QuestGroupType == first.PaidQuestGroupType;
  })) << "the pass opens its rewards";

  game.Tap("acceptAllButton");
  game.Settle();
  EXPECT_TRUE(pass.clearList.empty());
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

// A reward icon of a shop, pass or guild row says, when tapped, what it is: the item explanation for an item with
// places to get it, and otherwise a toast of its name and explanation; guild medals, which are no item, by their name.
TEST(RewardIcons, AnIconOfAShopPassOrGuildRowSaysWhatItIs) {
  Shopping game;
  const auto name_of = [](eItemType item) {
    return Localize::Format("Item", ItemDataModel::ItemTable(item)->ItemName);
  };
  const auto tap = [&](const std::string& root, const std::function<bool(const Node&)>& wanted) {
    for (const Node* node : game.Get(root).Subtree()) {
      if (!node->active_in_hierarchy() || !wanted(*node)) continue;
      const std::optional<Vec2> point = drive::Driver::PointOn(*node);
      ASSERT_TRUE(point) << node->Path() << " takes no taps";
      game.PressAt(*point, 0);
      game.Wait(0.2);
      return;
    }
    FAIL() << "no such icon under " << root;
  };
  const auto toast = [&] { return game.Find("contentText") ? game.TextOf("contentText") : std::string(); };
  const auto close_all = [&] {
    game.Wait(3);
    PopupUIManager::CloseForcePopup();
    UI_POPUPMANAGER_Script::Instance()->All_Close();
    game.Wait(0.4);
  };
  const auto shop_tile = [](eItemType item) {
    return [item](const Node& node) {
      const ScrollItemSlot* slot = node.Get<ScrollItemSlot>();
      return slot && slot->data.itemType == item;
    };
  };

  // The monthly blessings' boost has nowhere to be had: a toast names it and says what it does.
  game.Run("tap Shop_Button\nwait 0.6");
  game.Tap("button[2]");  // the monthly tab
  game.Wait(0.4);
  const cItem& boost = *ItemDataModel::ItemTable(IT_GoodsBuff_Gold);
  tap("Shop_Popup_UI", shop_tile(IT_GoodsBuff_Gold));
  EXPECT_EQ(toast(), name_of(IT_GoodsBuff_Gold) + "\n" + Localize::Format("Explain", boost.ItemExplain));
  // Diamonds have places to get them: the explanation opens.
  tap("Shop_Popup_UI", shop_tile(IT_Dia));
  EXPECT_EQ(game.TextOf("Item_Name"), name_of(IT_Dia));
  close_all();

  // A pass reward not yet due names itself instead of claiming nothing.
  game.Tap("Pass_Button");
  game.Settle();
  const int claims = account::AskedCount(PacketId::GetQuestReward);
  tap("PASS_UI_Panel", [](const Node& node) { return node.name() == "infoButton"; });
  EXPECT_TRUE(game.Find("Item_Name") || !toast().empty()) << "the reward says what it is";
  EXPECT_EQ(account::AskedCount(PacketId::GetQuestReward), claims);
  close_all();

  // A guild mission's medals and coins.
  game.Run("guild\nwait 1\ntap guildUI\nwait 1\nback\nwait 0.5\ntap pageTab[4]\nwait 1");
  const auto guild_reward = [](eItemType item) {
    return [item](const Node& node) {
      const RewardSlot* slot = node.Get<RewardSlot>();
      return slot && slot->data.item == item;
    };
  };
  tap("Guild_Popup_UI", guild_reward(IT_None));
  EXPECT_EQ(toast(), Localize::Format("UI", ui_text::kMedalText));
  tap("Guild_Popup_UI", guild_reward(IT_GuildCoin));
  EXPECT_EQ(game.TextOf("Item_Name"), name_of(IT_GuildCoin));
}

// The pass page shows, of the two items it names, only those that are costumes.
TEST(GamePass, ThePageShowsOnlyTheCostumesThatThePassNames) {
  Shopping game;
  game.Tap("Pass_Button");
  game.Settle();
  const cPassSystemAttribute& first = *DataTables::instance().Quest_DataTable.PassSystemAttribute.First();
  int costumes = 0;
  for (const eItemType item : {first.DisplayItemType1, first.DisplayItemType2}) {
    const cItem* row = rules::ItemRow(DataTables::instance(), item);
    costumes += row && (row->ItemGroupType == eItemGroupType::IGT_Costume ||
                        row->ItemGroupType == eItemGroupType::IGT_WeaponCostume);
  }
  ASSERT_LT(costumes, 2) << "the first pass names an item that is no costume";
  for (int i = 0; i < 2; ++i) EXPECT_EQ(game.Find(Format("rewardSlot[{0}]", i)) != nullptr, i < costumes) << i;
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
  // A row shows the package's currency pile, and its background only where the goods names one.
  EXPECT_EQ(game.Find("scroll/financeImage") != nullptr, !package.FinancePileImg.empty());
  EXPECT_EQ(game.Find("scroll/backImage") != nullptr, !package.GoodsBackGroundImg.empty());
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

// The popup finds the running event's schedule row by the event system type, as the badge does: a row of another
// system type that comes first is passed over.
TEST(Events, ThePopupTakesTheScheduleRowOfTheEventsSystemType) {
  Shopping game;
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  const cEventScheduleData event = *tables->Event_Schedule_DataTable.EventScheduleData.First();
  ASSERT_EQ(ToInt(event.KlvEventType), ToInt(event.EventSystemType)) << "the running event names both";
  cEventScheduleData other = event;
  other.EventSystemType = eEventSystemType::EST_BingoEvent;
  other.EventName = tables->Dungeon_DataTable.Dungeon.First()->DungeonName;
  cEventScheduleData shown = event;
  shown.KlvEventType = eKlvEventType::KET_SakuraEvent;
  tables->Event_Schedule_DataTable.EventScheduleData.Assign({other, shown});
  DataTables::SetInstance(tables);

  game.Tap("eventImage");
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("nameText"), Localize::Format("NAME", event.EventName));
  EXPECT_TRUE(game.Find("shopUI/button[0]")) << "its exchange shop";
  DataTables::SetInstance(ContentArchive::BuiltIn().tables);
}

// An exchange cell tells the amount of its goods' first mapping row, a mileage row among them.
TEST(Events, AnExchangeCellTellsTheAmountOfItsGoodsFirstMapping) {
  Shopping game;
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  const cEventScheduleData& event = *tables->Event_Schedule_DataTable.EventScheduleData.First();
  std::vector<cGoodsItemMapping> mappings;
  for (const cShopGoods* goods : tables->Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, event.ShopType)) {
    mappings.push_back({.GoodsType = goods->GoodsType, .ItemType = IT_Mileage, .Amount = 7});
  }
  ASSERT_FALSE(mappings.empty());
  for (const cGoodsItemMapping& row : tables->Item_DataTable.GoodsItemMapping) mappings.push_back(row);
  tables->Item_DataTable.GoodsItemMapping.Assign(std::move(mappings));
  DataTables::SetInstance(tables);

  game.Tap("eventImage");
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("shopUI/itemAmount[0]"), "7");
  DataTables::SetInstance(ContentArchive::BuiltIn().tables);
}

// The menu's count of the event badge and the event popup go by one rule: goods sold out to their limit wait for no
// one, however many event items the player holds.
TEST(Events, GoodsSoldOutToTheirLimitLightNoEventBadge) {
  Shopping game;
  const cEventScheduleData& event = *DataTables::instance().Event_Schedule_DataTable.EventScheduleData.First();
  const auto goods = DataTables::instance().Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, event.ShopType);
  const int64_t cheapest = std::ranges::min(goods, {}, &cShopGoods::Price)->Price;
  const auto hold_and_buy = [&](int short_of_limit) {
    server::EditAccount(game.server(), Server_Data_Info_Script::instance().AccId, [&](rules::Account& account) {
      account.Finance_Client[event.EventItemType] = cheapest;
      for (const cShopGoods* each : goods) {
        if (each->Price > cheapest) continue;
        rules::FindOrAdd(account.sBuyGoodsHistory, &BuyGoodsHistory::GoodsIdx, each->GoodsIDX)->BuyCount =
            each->BuyLimitCount - short_of_limit;
      }
    });
    drive::Reenter(game);
    PopupUIManager::CloseForcePopup();
    game.Wait(0.5);
  };
  const auto badge = [&] { return game.Find("eventVovDot") != nullptr; };
  // One goods short of its limit is one left to buy.
  for (const int short_of_limit : {0, 1}) {
    SCOPED_TRACE(short_of_limit);
    const bool waits = short_of_limit > 0;
    hold_and_buy(short_of_limit);
    // Entering lights the badge while the event runs; the menu works it out again after an offline reward.
    account::hooks::badges::RefreshEventVovDot();
    game.Wait(0.1);
    EXPECT_EQ(badge(), waits) << "by the menu's count";
    game.Tap("eventImage");
    game.Wait(0.5);
    PopupUIManager::Instance().CloseLast();
    game.Wait(0.4);
    EXPECT_EQ(badge(), waits) << "on leaving the event popup";
  }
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

// A maintenance warning an hour ahead, on its first of five runs.
GameNoticeUIView* StartMaintenanceRuns(Shopping& game) {
  account::hooks::popups::GameNotice(
      {.NotiType = eSystemAlarmType::SAT_Inspect,
       .StringKey = 9930,
       .RepeatCnt = 5,
       .Param1 = UpdateInfo::ServerTime().AddSeconds(3600).ToString("yyyy-MM-ddTHH:mm:ss")});
  game.Wait(0.5);
  return PopupUIManager::Instance().GameNotice<GameNoticeUIView>();
}

// A running notice keeps itself above a popup that opens after it.
TEST(NoticeTicker, ARunningNoticeStaysAboveAPopupOpenedAfterIt) {
  Shopping game;
  GameNoticeUIView* ticker = StartMaintenanceRuns(game);
  ASSERT_TRUE(ticker && ticker->isAnim);
  PopupUIManager::OpenNotice().InitContent(ui_text::kNoticeTitleText, ui_text::kNoAdvertText);
  game.Wait(0.3);
  const Node& view = *ticker->node();
  ASSERT_EQ(view.parent(), game.Get("Notice_Popup_UI").parent());
  EXPECT_EQ(view.sibling_index(), view.parent()->child_count() - 1);
}

// The run goes by game time: while the game stands still, so does the text.
TEST(NoticeTicker, TheRunStandsWhileTheGameIsPaused) {
  Shopping game;
  GameNoticeUIView* ticker = StartMaintenanceRuns(game);
  ASSERT_TRUE(ticker && ticker->isAnim);
  const auto place = [&] { return game.Get("noticeText").rect()->anchored_position().x; };
  Clock::SetScale(0);
  const float paused = place();
  game.Wait(1);
  const float after_pause = place();
  Clock::SetScale(1);
  EXPECT_EQ(after_pause, paused);
  game.Wait(1);
  EXPECT_LT(place(), paused) << "it runs on once the game goes on";
}

}  // namespace

namespace {

// A mail package whose purchase the server refuses adds no days.
TEST(MonthlyShop, ARefusedPurchaseAddsNoDays) {
  Shopping game;
  game.Run("tap Menu_Button\nwait 0.6\ntap Monthly_Button\nwait 0.6");
  const cShopGoods& goods = Shopping::Goods(ST_MonthlyPackageShop);
  const DateTime before = ShopDataModel::GetMonthlyPackage(goods.GoodsType).EndDate;
  game.Tap("scroll/buyButton[0]");
  game.Wait(0.4);
  game.Run("fault refuse BuyGoods Restriction");
  game.Tap("confirmButton");
  game.Settle();
  EXPECT_EQ(ShopDataModel::GetMonthlyPackage(goods.GoodsType).EndDate, before);
  EXPECT_FALSE(game.Find("scroll/buffPanel"));
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

// A package shows its pile of the finance, and its mileage even when it brings none.
TEST(MonthlyShop, ASlotShowsItsFinancePileAndItsMileage) {
  Shopping game;
  game.Run("tap Menu_Button\nwait 0.6\ntap Monthly_Button\nwait 0.6");
  const cShopGoods& goods = Shopping::Goods(ST_MonthlyPackageShop);
  ASSERT_FALSE(goods.FinancePileImg.empty());
  ASSERT_TRUE(goods.GoodsBackGroundImg.empty());
  ASSERT_TRUE(game.Find("scroll/financeImage[0]"));
  EXPECT_EQ(game.Get("scroll/financeImage[0]").Get<Image>()->sprite().name(), goods.FinancePileImg);
  EXPECT_FALSE(game.Find("scroll/backImage[0]"));
  ASSERT_TRUE(game.Find("scroll/mileageText[0]"));
  EXPECT_EQ(game.TextOf("scroll/mileageText[0]"), "0");
}

// The contents strip of an event package and of a monthly package stays where it is under a finger, even with more
// contents than it shows.
TEST(MonthlyShop, APackagesContentsStripTakesNoDrag) {
  struct Case {
    const char* name;
    eShopType shop;
    const char* open;
  };
  for (const Case& each :
       {Case{"event", ST_EventPackageShop, "tap eventShopImage\nwait 0.5"},
        Case{"monthly", ST_MonthlyPackageShop, "tap Menu_Button\nwait 0.6\ntap Monthly_Button\nwait 0.6"}}) {
    SCOPED_TRACE(each.name);
    Shopping game;
    auto tables = std::make_shared<DataTables>(DataTables::instance());
    const cShopGoods& goods = Shopping::Goods(each.shop);
    constexpr int kContents = 14;
    if (each.shop == ST_MonthlyPackageShop) {
      const int reward =
          tables->MailSystem_DataTable.DailyRewardMail.Find(&cDailyRewardMail::GoodsType, goods.GoodsType)->RewardIDX;
      std::vector<cFixReward> rows(tables->Reward_DataTable.FixReward.begin(),
                                   tables->Reward_DataTable.FixReward.end());
      cFixReward& row = *std::ranges::find(rows, reward, &cFixReward::RewardIDX);
      for (int i = 0; i < kContents; ++i) row.RewardItem[i] = {IT_Gold, i + 1};
      tables->Reward_DataTable.FixReward.Assign(std::move(rows));
    } else {
      std::vector<cGoodsItemMapping> mappings;
      for (int i = 0; i < kContents; ++i)
        mappings.push_back({.GoodsType = goods.GoodsType, .ItemType = IT_Gold, .Amount = i + 1});
      for (const cGoodsItemMapping& row : tables->Item_DataTable.GoodsItemMapping) {
        if (row.GoodsType != goods.GoodsType) mappings.push_back(row);
      }
      tables->Item_DataTable.GoodsItemMapping.Assign(std::move(mappings));
    }
    DataTables::SetInstance(tables);
    game.Run(each.open);
    ScrollView& strip = *game.Get("scroll/scroll").Get<ScrollView>();
    ASSERT_GT(strip.content()->size().x, strip.viewport()->size().x + 200) << "the contents run past the strip";
    game.Drag("scroll/scroll", {-400, 0});
    game.Wait(0.5);
    EXPECT_EQ(strip.offset().x, 0);
    DataTables::SetInstance(ContentArchive::BuiltIn().tables);
  }
}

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

// The event shop opened again after its window has ended closes at once, with one close sound and no open sound.
TEST(EventShop, OpenedAfterItsWindowClosesOnceWithItsSound) {
  Shopping game;
  const auto plays = [](std::string_view name) {
    return Audio::Get().effect_plays(Audio::Get().Find("14_Sound_File/SE/" + std::string(name)));
  };
  ASSERT_TRUE(DataModelManager::Instance().EventShopEnable());
  openers::Shop.EventShop();
  game.Wait(0.4);
  ASSERT_TRUE(PopupUIManager::Contains("EVENT_SHOP_UI_Panel"));
  game.Back();
  game.Wait(0.4);
  ASSERT_FALSE(PopupUIManager::Contains("EVENT_SHOP_UI_Panel"));
  DataModelManager::Instance().eventPackage->EndTime = UpdateInfo::ServerTime().AddSeconds(-1);
  const int closes = plays(ui::kCloseSound);
  const int opens = plays(ui::kOpenSound);
  openers::Shop.EventShop();
  game.Wait(0.4);
  EXPECT_FALSE(PopupUIManager::Contains("EVENT_SHOP_UI_Panel"));
  EXPECT_EQ(plays(ui::kCloseSound) - closes, 1);
  EXPECT_EQ(plays(ui::kOpenSound), opens);
}

// A package without a daily mail lists no contents, and one that opens at the first stage names it on its cover.
TEST(MonthlyShop, APackageShowsOnlyItsMailsContentsAndNamesTheFirstStage) {
  Shopping game;
  const auto original = std::make_shared<const DataTables>(DataTables::instance());
  DataTables tables = *original;
  const cShopGoods& first = Shopping::Goods(ST_MonthlyPackageShop);
  const cShopGoods& explorer = Shopping::Goods(ST_MonthlyPackageShop, 3);
  std::vector<cShopGoods> goods(tables.Shop_DataTable.ShopGoods.begin(), tables.Shop_DataTable.ShopGoods.end());
  for (cShopGoods& row : goods) {
    if (row.GoodsIDX == first.GoodsIDX) row.StageOpenNumber = 1;
  }
  std::vector<cDailyRewardMail> mails;
  for (const cDailyRewardMail& mail : tables.MailSystem_DataTable.DailyRewardMail) {
    if (mail.GoodsType != explorer.GoodsType) mails.push_back(mail);
  }
  tables.Shop_DataTable.ShopGoods.Assign(std::move(goods));
  tables.MailSystem_DataTable.DailyRewardMail.Assign(std::move(mails));
  DataTables::SetInstance(std::make_shared<const DataTables>(std::move(tables)));
  const cMainStage* stage = rules::MainStageRow(DataTables::instance(), 1);
  ASSERT_TRUE(stage && stage->ChapterIDX == 1 && stage->ChapterStageIDX == 1);
  Server_Data_Info_Script::instance().MainStageData->MaxClearId = 0;

  game.Run("tap Menu_Button\nwait 0.6\ntap Monthly_Button\nwait 0.6");
  EXPECT_TRUE(game.Find("scroll/lockPanel[0]"));
  EXPECT_EQ(game.TextOf("scroll/lockText[0]"), Localize::Format("UI", 514, 1, 1));
  EXPECT_TRUE(game.Find("scroll/panel[2]")) << "a mail package lists its mail's reward";
  EXPECT_FALSE(game.Find("scroll/panel[3]")) << "the buffs alone are no contents";
  DataTables::SetInstance(original);
}

// Boosts bought in a shop are paid like any goods, with the reward popup; only the advert buffs' own panel shows none.
TEST(MonthlyShop, APackageOfBoostsOpensTheRewardPopup) {
  Shopping game("late");
  game.Run("tap Menu_Button\nwait 0.6\ntap Monthly_Button\nwait 0.6");
  const cShopGoods& goods = Shopping::Goods(ST_MonthlyPackageShop, 2);
  ASSERT_TRUE(rules::BuffRow(DataTables::instance(), IT_GoodsBuff_Gold)) << "the package grants boosts alone";
  ASSERT_TRUE(game.Find("scroll/buyButton[2]"));
  game.Tap("scroll/buyButton[2]");
  game.Wait(0.4);
  game.Tap("confirmButton");
  game.Settle();
  ASSERT_EQ(Shopping::Bought(goods), 1);
  EXPECT_TRUE(game.Find("Reward_Popup_UI") && game.Find("Reward_Popup_UI")->active_in_hierarchy());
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

// A purchase of the offer that the server refuses leaves the offer running, to be bought before its end.
TEST(Offers, ARefusedPurchaseKeepsTheOffer) {
  Shopping game;
  PackageMainIconVC& icons = *PackageMainIconVC::Instance();
  auto& record = SaveData_Script::Send_Data();
  record.specailPState = PackageState::DeActive;
  icons.specailPackageStage = 40;
  account::hooks::screens::SpecailPackageCalc(40);
  game.Wait(1.5);
  ASSERT_EQ(record.specailPState, PackageState::Active);
  auto* offer = dynamic_cast<LimitPackageVC*>(PopupUIManager::FindOpen("TimeLimitPackage_Popup_UI"));
  ASSERT_TRUE(offer);
  game.Run("fault refuse BuyGoods Restriction");
  offer->OnClickBuy();
  game.Settle();
  EXPECT_EQ(record.specailPState, PackageState::Active);
  EXPECT_TRUE(game.Find("specialIcon"));
  EXPECT_TRUE(PopupUIManager::FindOpen("TimeLimitPackage_Popup_UI"));
}

// An offer that starts while a dungeon's run goes on against the clock waits behind its icon.
TEST(Offers, TheSpecialOfferHoldsUpNoDungeonRun) {
  Shopping game;
  auto& record = SaveData_Script::Send_Data();
  record.specailPState = PackageState::DeActive;
  PackageMainIconVC::Instance()->specailPackageStage = 40;
  drive::StartMode(game, eKlvModeType::KMT_VovMineDungeon, 1);
  account::hooks::screens::SpecailPackageCalc(40);
  game.Wait(1.5);
  EXPECT_EQ(record.specailPState, PackageState::Active);
  EXPECT_FALSE(PopupUIManager::FindOpen("TimeLimitPackage_Popup_UI"));
}

// The growth panel slides in where the offers' icons stand: they step aside while it is open, and the offer runs on.
TEST(Offers, TheIconsStepAsideForTheGrowthPanel) {
  Shopping game;
  auto& record = SaveData_Script::Send_Data();
  record.specailPState = PackageState::DeActive;
  PackageMainIconVC::Instance()->specailPackageStage = 40;
  account::hooks::screens::SpecailPackageCalc(40);
  game.Wait(1.5);
  game.Back();  // the offer's popup
  game.Wait(0.4);
  ASSERT_TRUE(game.Find("specialIcon"));

  game.Tap("Open_button_OJ");
  game.Wait(1);
  EXPECT_FALSE(game.Find("specialIcon"));
  game.Back();
  game.Wait(1);
  EXPECT_TRUE(game.Find("specialIcon"));
  EXPECT_EQ(record.specailPState, PackageState::Active);
}

// The list of new packages keeps its arrows with a single package, whose arrows lead back to it.
TEST(Offers, AListOfOnePackageKeepsItsArrows) {
  Shopping game;
  openers::Shop.OpenOffer(Shopping::Goods(ST_GrowthPackageShop, 0));
  game.Wait(0.5);
  auto* list = dynamic_cast<NewPackageListVC*>(PopupUIManager::FindOpen("PackageGoods_Popup_UI"));
  ASSERT_TRUE(list);
  ASSERT_TRUE(game.Find("leftButton"));
  ASSERT_TRUE(game.Find("rightButton"));
  game.Tap("rightButton");
  EXPECT_EQ(list->prevTab, 0);
  EXPECT_EQ(game.TextOf("tabCountText"), "1/1");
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
  EXPECT_EQ(game.TextOf("tabList[1]/sendButton/nameLocalize"), Localize::Format("UI", 775));
  EXPECT_FALSE(game.Find("tabList[2]")) << "a tab for each package";
  game.Tap("tabList[1]/sendButton");
  EXPECT_EQ(list->prevTab, 1);
  EXPECT_EQ(game.TextOf("tabCountText"), "2/2");
  EXPECT_TRUE(game.Find("tabList[1]/activeObj"));
  EXPECT_FALSE(game.Find("tabList[0]/activeObj"));
  game.Tap("rightButton");
  EXPECT_EQ(list->prevTab, 0) << "past the last comes the first";
  game.Tap("leftButton");
  EXPECT_EQ(list->prevTab, 1) << "before the first comes the last";
  game.Tap("tabList[0]/sendButton");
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

// The discount counts down on its popup and its icon, and taken in time it removes the adverts and ends for good.
TEST(Offers, TheAdvertRemovalDiscountIsTakenBeforeItsTimeRunsOut) {
  Shopping game;
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  auto& record = SaveData_Script::Send_Data();
  ASSERT_TRUE(game.StartAdvertDiscount());
  const auto shown = [&] { return game.TextOf("AD_REMOVAL_SALE_POPUP_UI_Panel/timeText"); };
  const std::string first = shown();
  EXPECT_EQ(first.substr(0, 2), Localize::Format("UI", 687, 0, "23", "59", "58").substr(0, 2)) << first;
  EXPECT_NE(first.find("23"), std::string::npos) << first;
  game.Wait(2.2);
  EXPECT_NE(shown(), first) << "it counts down";

  game.Back();
  game.Wait(0.4);
  ASSERT_FALSE(game.Find("AD_REMOVAL_SALE_POPUP_UI_Panel"));
  game.Tap("adDiscountIcon");
  game.Wait(0.5);
  game.Tap("AD_REMOVAL_SALE_POPUP_UI_Panel/buyButton");
  game.Settle();
  EXPECT_EQ(Shopping::Bought(*rules::GoodsRow(DataTables::instance(), ShopDataModel::AD_DISCOUNT_GOODSIDX)), 1);
  EXPECT_TRUE(store.Return_AD_Package());
  EXPECT_TRUE(Server_Data_Info_Script::instance().GetBuffItem(IT_AdBuff01_EXP)->IsUnlimit)
      << "the buffs stay on for good";
  EXPECT_EQ(record.disAdPState, PackageState::Done);
  game.Back();  // the reward
  game.Wait(0.4);
  EXPECT_FALSE(game.Find("AD_REMOVAL_SALE_POPUP_UI_Panel"));
  EXPECT_FALSE(game.Find("adDiscountIcon"));
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

// A refused purchase of the advert removal in the shop is no purchase: the discount offer of it stays on its icon.
TEST(Offers, ARefusedAdvertRemovalInTheShopKeepsTheDiscountOffer) {
  Shopping game;
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  auto& record = SaveData_Script::Send_Data();
  ASSERT_TRUE(game.StartAdvertDiscount());
  game.Back();
  game.Wait(0.4);
  ASSERT_TRUE(game.Find("adDiscountIcon"));

  ShopVC& shop = game.Open(ST_PackageShop);
  game.Run("fault refuse BuyGoods");
  shop.SelectPackage({{ShopDataModel::AD_REMOVE_GOODSIDX, eGoodsSaleType::GST_Item}, true, false, false});
  game.Wait(0.4);
  game.Tap("Buy_Button");
  game.Settle();
  ASSERT_EQ(Shopping::Bought(*rules::GoodsRow(DataTables::instance(), ShopDataModel::AD_REMOVE_GOODSIDX)), 0);
  EXPECT_FALSE(store.Return_AD_Package());
  EXPECT_EQ(record.disAdPState, PackageState::Active);
  PopupUIManager::CloseForcePopup();
  game.Wait(0.4);
  EXPECT_TRUE(game.Find("adDiscountIcon")) << "the offer is still there to take";
}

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

namespace {

// A goods whose dot went out as it was bought gets no wake-up of its own: the dot comes back with the next look at
// every goods, which a wake-up set by a look at one goods brings.
TEST(ShopBadges, AWakeUpOfOneGoodsBringsBackTheDotsOfGoodsThatHaveWaitedOutTheirTime) {
  Shopping game;
  const DataTables& tables = DataTables::instance();
  const cShopGoods& bought = *rules::GoodsRow(tables, eGoodsType::GT_Ad_Dia);
  const cShopGoods& waiting = *rules::GoodsRow(tables, eGoodsType::GT_Ad_FreeCoin);
  const auto advert_goods = tables.Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, ST_AdsShop);
  const DateTime now = UpdateInfo::ServerTime();
  server::EditAccount(game.server(), Server_Data_Info_Script::instance().AccId, [&](rules::Account& account) {
    const auto record = [&](const cShopGoods& goods) {
      return rules::FindOrAdd(account.sBuyGoodsHistory, &BuyGoodsHistory::GoodsIdx, goods.GoodsIDX);
    };
    for (const cShopGoods* each : advert_goods) record(*each)->BuyCount = std::max(each->BuyLimitCount, 1);
    record(bought)->BuyCount = 1;
    record(bought)->RepurchaseTime = now.AddSeconds(100);
    record(waiting)->RepurchaseTime = now.AddSeconds(200);  // sold out for the day, and waiting
  });
  drive::Reenter(game);
  PopupUIManager::CloseForcePopup();
  game.Wait(0.5);

  ShopVovDotManager& dots = ShopVovDotManager::instance();
  for (const cShopGoods* each : advert_goods) dots.GoodsCaculate(each->GoodsIDX);  // their dots go out
  dots.GoodsCaculate(waiting.GoodsIDX);                                            // and this one sets its wake-up
  EXPECT_FALSE(dots.ShopTypeVovDot(ST_AdsShop));
  game.Wait(150);
  EXPECT_FALSE(dots.ShopTypeVovDot(ST_AdsShop)) << "nothing looks again at the goods that was bought";
  game.Wait(100);
  EXPECT_TRUE(dots.ShopTypeVovDot(ST_AdsShop)) << "the wake-up looks at every goods";
}

}  // namespace
