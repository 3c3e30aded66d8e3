#pragma once

#include <functional>

#include "account/shop/advert_gateway.h"
#include "protocol/messages/ids.h"
#include "protocol/messages/records.h"
#include "rules/shop.h"

// The view of a purchase.
class IBuyable {
 public:
  virtual ~IBuyable() = default;
  virtual void OnLock(bool locked) = 0;
  virtual void OnClose() = 0;
  // The server has answered. `rep` says that goods just bought cannot be bought again right away.
  virtual void OnRespon(bool bought, bool rep) = 0;
  // A buyer that leaves the server's refusal to the error notice alone, without the shop's toast.
  virtual bool LeavesRefusalToNotice() const { return false; }
};

namespace mirel {
// A view that shows goods differently while the advert-removal trial runs.
class IAdGoods {
 public:
  virtual ~IAdGoods() = default;
  virtual void OnAdUpdate() = 0;
};
}  // namespace mirel

// Buys goods, one purchase at a time, and times the advert-removal trial.
class ShopDataModel : public Tracked {
 public:
  static constexpr eGoodsType LIMIT_SPECIAL_GOODSTYPE = eGoodsType::GT_TimeLimit_Packacge;
  static constexpr int AD_DISCOUNT_GOODSIDX = rules::kAdvertDiscountGoods;
  static constexpr int AD_REMOVE_GOODSIDX = rules::kAdvertRemovalGoods;

  static ShopDataModel& instance() { return RunLocal<ShopDataModel>(); }
  // The store that the game was installed from.

  void Init();
  void InitScene() { adGoods.Clear(); }
  // After entering the game: sends the purchase of an advert that was watched while logged out.
  void Enter();

  // Checks the purchase, plays its advert if it has one, sends it and applies it. The buff panel plays its adverts
  // itself, and gives each buff's first activation without one (`skip_advert`).
  void BuyItem(int idx, int amount, Ref<IBuyable> buy, bool skip_advert = false);
  // Everything that an accepted purchase changes (see `rules::Purchase`), with the stats and badges that follow from
  // it. For screens that send the request themselves; `show` opens the reward popup.
  void ApplyPurchase(const cShopGoods& goods, int amount, bool show);
  // Buys one without a view or an advert, and shows no reward. `done` hears whether it was bought.
  void BuyQuietly(const cShopGoods& goods, std::function<void(bool bought)> done);

  // Copies of the account's records; blank where it has none.
  static BuyGoodsHistory GetGoods(int idx);
  static MonthlyAcquiredPackages GetMonthlyPackage(eGoodsType type);
  static bool GetBuy(int idx) { return GetGoods(idx).BuyCount > 0; }
  // A `buyLimit` of -1 takes the limit, level and stage from the goods' row, and one of 0 tests none of the three.
  static bool CanBuyItem(int idx, int buyLimit = -1, int level = 0, int stage = 0);
  // An exchange goods of an event's shop waits for the player: it grants something, its limit is not reached and the
  // player holds its price. The event's badge on the menu and its own popup both go by this.
  static bool EventGoodsWaits(const cShopGoods& goods);
  // The day change.
  static void InitGoodsHistory();

  // Adverts are skipped, for good or on trial.
  static bool IsEnableAdDel();
  static bool IsBuyAdPackage();
  // The toast that the player holds too little of the goods' price; unknown goods cannot be bought at all.
  static void ShowShortage(const cShopGoods* goods);
  // Schedules the end of a running trial.
  void CalcAdBuffTime();
  template <class Listener>
  void AddAdGoods(Listener* itr) {
    adGoods.Add(itr);
  }

  std::vector<eShopType> packageList;  // the shops that are shown as package pages

 private:
  void PayWithItem();
  void PayWithAdvert();
  void ResultAdsItem(AD_RECEIVE_RESULT result);
  void SendBuyItem();
  // `answered`: the verdict is the server's, not a refusal before sending.
  void RecvBuyItem(const cShopGoods& goods, int amount, const Ref<IBuyable>& view, ErrorCode error,
                   const rules::Paid& paid, bool answered);
  void TellPurchase(const cShopGoods& goods, int amount, const rules::Paid& paid, bool show);
  void InitData();
  void Unlock() const;
  void AdBuffEnd() const;

  // The purchase in progress.
  Ref<IBuyable> shop;
  const cShopGoods* buyTable = nullptr;
  int buyAmount = 0;

  bool isShoping = false;   // it waits for its reply
  bool isAdReward = false;  // its advert is watched, and it waits for the game to be entered
  bool isAdRecved = false;  // the advert now showing has earned its reward

  Listeners<mirel::IAdGoods> adGoods;
};
