/*
 * Tests buying for diamonds and for adverts, the retrying of advert loads, and the shop's badges.
 * The fixture swaps in three small goods rows and a balance of 350 diamonds before it logs in and
 * enters, then loads a first advert. Purchases pass from the shop model to the scripted peer, and
 * Buyer records what the view is told. Adverts move on only when the services are pumped, while
 * delays need engine frames, so the tests alternate LetAdvertsPlay and Run.
 */
#include "account/shop/shop_model.h"
#include "account/store.h"

#include "account/hooks.h"
#include "account/shop/shop_badges.h"
#include "openers/hud.h"
#include "platform/services.h"
#include "scripted_game.h"

namespace {

using enum eGoodsSaleType;
using enum eGoodsType;
using enum eItemType;
using testing::ElementsAre;

constexpr int kGoldForDiamonds = 1;
constexpr int kGoldForAdvert = 3;
constexpr int kTrial = 137;

struct Buyer : IBuyable, Tracked {
  void OnLock(bool value) override { locked = value; }
  void OnClose() override { ++closes; }
  void OnRespon(bool bought, bool) override { answers.push_back(bought); }
  bool locked = false;
  int closes = 0;
  std::vector<bool> answers;
};

class Shop : public ScriptedGame {
 protected:
  Shop() {
    ChangeTables([](DataTables& tables) {
      constexpr auto kTab = eShopType::ST_AdsShop;
      tables.Shop_DataTable.ShopMapping.Assign({{.ShopType = kTab, .ShopUIUse = true}});
      // The first row costs 100 diamonds a unit; the second is paid for by an advert and can be
      // bought again after 5 seconds; the third opens with stage 21.
      tables.Shop_DataTable.ShopGoods.Assign({
          {kGoldForDiamonds, GT_Dia08, kTab, GST_Item, IT_Dia, 100},
          {.GoodsIDX = kGoldForAdvert,
           .GoodsType = GT_Dia08,
           .ShopType = kTab,
           .GoodsSaleType = GST_Ads,
           .RepurchaseDelaySec = 5},
          {.GoodsIDX = kTrial,
           .GoodsType = GT_FreeExperience,
           .ShopType = kTab,
           .StageOpenNumber = 21,
           .ProductDisplayStatus = true},
      });
      // One unit of the goods pays out 10 gold.
      tables.Item_DataTable.GoodsItemMapping.Assign({{GT_Dia08, IT_Gold, 10}});
    });
    Add(snapshot.FinanceData, {IT_Dia, 350});
    snapshot.QuestData->MainQuestIdx = 1;  // goods go on sale once the first main quest is under way
    LogIn();
    Enter();
    AD_MAX_Script::i().ADMAX_Init();
    LetAdvertsPlay();
  }

  void LetAdvertsPlay() {
    // No engine frame runs here, so game time stands still while an advert loads or plays.
    for (int turn = 0; turn < 4; ++turn) services.Pump();
  }

  platform::Services& services = platform::Services::Current();
  ShopDataModel& shop = ShopDataModel::instance();
  Buyer buyer;
};

TEST_F(Shop, OnlyAnAcceptedPurchaseIsPaidForAndTheViewHearsWhichItWas) {
  // Four units cost 400 of the 350 diamonds, so the client sends nothing and the view gets no
  // answer.
  shop.BuyItem(kGoldForDiamonds, 4, &buyer);
  EXPECT_TRUE(IsIdle());
  EXPECT_FALSE(buyer.locked);

  shop.BuyItem(kGoldForDiamonds, 3, &buyer);
  // Asked while the first purchase awaits its reply. The single refusal below leaves the client
  // idle, so this one was never sent.
  shop.BuyItem(kGoldForDiamonds, 1, &buyer);
  Refuse<ReqBuyGoods>();
  EXPECT_TRUE(IsIdle());
  EXPECT_EQ(store.Get_Currency(IT_Dia), 350);

  shop.BuyItem(kGoldForDiamonds, 3, &buyer);
  Answer<ReqBuyGoods>();
  // Three units: 350 - 3 * 100 leaves 50 diamonds, and 3 * 10 gives 30 gold.
  EXPECT_EQ(store.Get_Currency(IT_Dia), 50);
  EXPECT_EQ(store.Get_Currency(IT_Gold), 30);
  EXPECT_THAT(buyer.answers, ElementsAre(false, true));
  EXPECT_FALSE(buyer.locked);
}

TEST_F(Shop, AnAdvertThatEarnsNothingUnlocksTheView) {
  using enum platform::AdvertOutcome;
  for (const auto outcome : {ClosedEarly, DisplayFails}) {
    services.adverts.outcome = outcome;
    shop.BuyItem(kGoldForAdvert, 1, &buyer);
    EXPECT_TRUE(buyer.locked);
    LetAdvertsPlay();
    EXPECT_FALSE(buyer.locked);
    // Idle means that no purchase went out for the unearned advert.
    EXPECT_TRUE(IsIdle());
  }
}

TEST_F(Shop, AnAdvertWatchedWhileLoggedOutIsPaidOnceAfterEntering) {
  shop.BuyItem(kGoldForAdvert, 1, &buyer);
  // Set before the advert ends, so the reward is earned with no login to claim it; it has to wait
  // for the next Enter.
  Server_Data_Info_Script::instance().isLoginState = ServerLoginState::Disconnected;
  LetAdvertsPlay();
  EXPECT_TRUE(IsIdle());
  LogIn();
  Enter();
  EXPECT_EQ(Answer<ReqBuyGoods>().GoodsIdx, kGoldForAdvert);
  EXPECT_EQ(store.Get_Currency(IT_Gold), 10);
  // Entering again must not send the same purchase a second time.
  Enter();
  EXPECT_TRUE(IsIdle());
}

TEST_F(Shop, FailedAdvertLoadsAreRetriedAtDoublingIntervals) {
  const auto is_loaded = [] { return AD_MAX_Script::i().AD_IsLoad_Check(AD_KIND::REWARD); };
  services.adverts.outcome = platform::AdvertOutcome::LoadFails;
  // The fixture has already loaded an advert, so loading starts afresh, now with failure set.
  AD_MAX_Script::i().ADMAX_Init();
  LetAdvertsPlay();
  // Covers the first wait of 2 seconds; the retry fails too, which doubles the wait to 4.
  Run(2.1);
  LetAdvertsPlay();
  services.adverts.outcome = platform::AdvertOutcome::Watched;
  // At 3.8 seconds the second retry is not yet due. The 0.4 below brings the total to 4.2, past
  // the 4 seconds.
  Run(3.8);
  LetAdvertsPlay();
  EXPECT_FALSE(is_loaded());
  Run(0.4);
  LetAdvertsPlay();
  EXPECT_TRUE(is_loaded());
}

TEST_F(Shop, DotsFollowRepurchaseTimesAndNewPackagesUntilSeen) {
  bool dot = false;
  int trial_offers = 0;
  account::hooks::badges::ShopVovDot.Bind(this, [&](bool on) { dot = on; });
  openers::Hud.Free_Trial_Popup_Init.Bind(this, [&](const Callback<void()>&) { ++trial_offers; });
  ShopVovDotManager& badges = ShopVovDotManager::instance();
  // Starts the advert goods' 5-second delay, so the dot is off at first and on after 7 seconds.
  shop.ApplyPurchase(*rules::GoodsRow(DataTables::instance(), kGoldForAdvert), 1, false);
  badges.Initialize();
  EXPECT_FALSE(dot);
  Run(7);
  EXPECT_TRUE(dot);

  // Raises the cleared stage from 20 to 21, which opens the trial. The second StageClear must not
  // offer it again.
  store.MainStageData->MaxClearId = 21;
  hub.StageClear();
  hub.StageClear();
  EXPECT_EQ(trial_offers, 1);
  badges.ShopOpen(eShopType::ST_AdsShop);
  EXPECT_TRUE(badges.GoodsVovDot(kTrial));
  // The trial's dot survives opening the tab and goes out once the shop closes.
  badges.ShopClose();
  EXPECT_FALSE(badges.GoodsVovDot(kTrial));
}

}  // namespace
