// The shop: a column of tabs, and the goods or the packages of the chosen tab.
#pragma once

#include <map>

#include "account/listeners.h"
#include "account/shop/shop_model.h"
#include "screens/shop/package_cells.h"
#include "screens/widgets/item_slots.h"
#include "screens/widgets/shop_goods.h"
#include "ui/popups/popup_base.h"

// A tab of the shop.
struct ShopTabData {
  eShopType data{};
  std::string icon;
  int name = 0;  // a key of the "NAME" texts
  int lockChapter = 0;
  int lockStage = 0;
  int stage = 0;  // the main stage that opens it
  int sortId = 0;
  bool isPackage = false;
};

class ShopSlot : public KeyScrollSlot<ShopTabData, eShopType> {
 public:
  void UpdateUI() override;
  void OnClickLocked() const;

 private:
  void InitUI() override;

  WIDGET_LIST(Image, iconImage);
  WIDGET_LIST(Text, shopName);
  WIDGET(Node, lockObj);
  WIDGET(Text, lockText);
};

class ShopScroll : public mirel::InfiniteVerticalScroll<ShopTabData> {
 public:
  // Highlights the tab of that shop, and no other.
  void SlotActive(eShopType shop);
  void SlotDeActive();
  void SetAction(std::function<void(eShopType, bool)> action);

  eShopType curShop = eShopType::ST_None;

 private:
  void UpdateSlotIdx(ScrollSlot<ShopTabData>& slot, int idx) override;
};

// "Shop_Popup_UI". Its catalogue is built once, when the popup is made; opening it again only sorts, unlocks and
// refreshes.
class ShopVC : public PopupUIBase, public IBuyable, public IEvent, public mirel::IAdGoods {
 public:
  using GoodsSale = ShopGoodsSale;
  using PackageSale = ShopPackageSale;

  // Opens the shop on the tab of that shop, or on its first tab for `ST_None`.
  static ShopVC* Open(eShopType shop);

  void OpenShop();
  void OpenShop(eShopType shop);
  void SelectShop(eShopType shop, bool isPackage);
  void SelectGoods(GoodsSale data);
  void SelectPackage(PackageSale data);
  void OpenFinance();
  void OnClickMoveAdPackage();
  // Puts the bought-out packages of the tab last.
  void SortPackage(eShopType shop, bool update);
  // Moves the hidden packages that have opened into their tabs.
  void CalcHidePackage();

  void OpenUI() override;
  void CloseUI() override;
  void UpdateUI() override;

  void OnLock(bool value) override;
  void OnClose() override { CloseUI(); }
  void OnRespon(bool bought, bool rep) override;
  void OnEvent() override;
  // Rewards or items have changed.
  void OnRewards();
  void OnAdUpdate() override;

  eShopType curShop = eShopType::ST_None;

 private:
  struct Hidden {
    eShopType shop;
    ShopPackageData data;
  };

  void OnCreate() override;
  void OnDestroy() override;
  void BuildTabs();
  void BuildGoods(eShopType shop);
  void BuildPackages(eShopType shop, bool removal_owned);
  // Takes the first record of that goods type out of a package tab.
  bool RemovePackage(eShopType shop, eGoodsType type);
  // Redraws the package grid from the tab's records where it stands, when it shows that tab.
  void Relay(eShopType shop);
  void RefreshCounters() const;

  WIDGET(ShopScroll, shopScroll);
  WIDGET(ShopGoodsScroll, goodsScroll);
  WIDGET(ShopPackageScroll, packageScroll);
  WIDGET_LIST(ResourceSlot, counters);
  WIDGET(Node, adPackageButton);

  std::map<eShopType, std::vector<ShopGoodsData>> goodsDic;
  std::map<eShopType, std::vector<ShopPackageData>> packageDic;
  std::vector<Hidden> hideList;
  bool isPackage = false;
  bool isCostume = false;
  bool isAdDel = false;
  bool isAdTrial = false;
  eShopType adBuffShop = eShopType::ST_None;
  eShopType adPackageShop = eShopType::ST_None;
  RewardUpdates rewards{[this] { OnRewards(); }};
};
