// The running event with its exchange shop, and the shop of event packages.
#pragma once

#include "account/listeners.h"
#include "account/shop/shop_model.h"
#include "screens/shop/package_cells.h"
#include "screens/widgets/shop_goods.h"
#include "ui/popups/popup_base.h"

class EventVC;

// A goods of the exchange shop, paid with the event's item.
class EventGoods : public KeyScrollSlot<ShopGoodsData, int> {
 public:
  void UpdateUI() override;

 private:
  void InitUI() override;

  WIDGET(Text, itemName);
  WIDGET(Text, limitText);
  WIDGET(Image, itemImage);
  WIDGET(Text, itemAmount);
  WIDGET(Image, costItem);
  WIDGET(Text, costAmount);
  WIDGET(Node, soldOutObj);
};

class EventShopScroll : public mirel::InfiniteGridScroll<ShopGoodsData> {};

// The content of an event, hosted by the event popup.
class EventBase : public Component {
 public:
  virtual void Initialize(EventVC& host) = 0;
  void Panel(bool shown) { node()->SetActive(shown); }
  virtual void OpenUI() {}
  virtual void UpdateUI() {}
  virtual void CloseUI() {}
  // The language has changed: the texts written in code are written again.
  virtual void OnLanguage() {}
  virtual bool VovDot() const { return false; }
};

// The exchange shop of a shop event.
class EventShopTypeVC : public EventBase, public IBuyable {
 public:
  void Initialize(EventVC& host) override;
  void OpenUI() override { scroll->ScrollTop(); }
  void UpdateUI() override { scroll->UpdateSlot(); }
  void OnLanguage() override { scroll->InitView(); }
  bool VovDot() const override;

  void SelectGoods(int goodsIdx);
  void OnLock(bool locked) override;
  void OnClose() override {}
  void OnRespon(bool bought, bool rep) override;

 private:
  WIDGET(EventShopScroll, scroll);
  Ref<EventVC> ui;
  bool isDelay = false;
  eItemType eventItem = eItemType::IT_None;
};

// "EVENT_UI_Panel": the running event, the item collected for it and the time left.
class EventVC : public PopupUIBase, public IQuestable {
 public:
  void OpenUI() override;
  void CloseUI() override;
  void OnLock(bool value) override { serverDelay = value; }
  void OnEvent() override { OnRewards(); }
  // Rewards or items have changed.
  void OnRewards();
  // Closes for good, as when the event has ended.
  void Disable();

  const GameEventData& eventData() const { return shown; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLanguage() override;
  void ShowTexts();
  // The clock.
  void OnUpdate() override;

  WIDGET(EventShopTypeVC, shopUI);
  WIDGET(Text, remainText);
  WIDGET(Text, nameText);
  WIDGET(Text, shopNameText);
  WIDGET(Text, explainText);
  WIDGET(Image, itemImage);
  WIDGET(Text, itemAmountText);

  EventBase* curEvent = nullptr;
  eItemType curItem = eItemType::IT_None;
  bool isProgress = false;
  GameEventData shown;
  float time = 0;
  RewardUpdates rewards{[this] { OnRewards(); }};
};

// A package of the event shop.
class EventPackageSlotUI : public KeyScrollSlot<ShopPackageData, int> {
 public:
  void UpdateUI() override;
  void SetAction(std::function<void(int, eGoodsSaleType, bool)> action);

 private:
  void InitUI() override;

  WIDGET(Image, packageImage);
  WIDGET(Image, backImage);
  WIDGET(Image, financeImage);
  WIDGET(Text, packageName);
  WIDGET(Text, explainText);
  WIDGET(Text, limitText);
  WIDGET(Text, priceText);
  WIDGET(Image, priceImage);
  WIDGET(ImageItemScroll, scroll);
  WIDGET(Node, soldOutObj);
  WIDGET(Button, buyButton);
};

class EventPackageScroll : public mirel::InfiniteVerticalScroll<ShopPackageData> {};

// "EVENT_SHOP_UI_Panel": the packages of the event shop while its window is open.
class EventShopVC : public PopupUIBase, public IBuyable {
 public:
  void OpenUI() override;
  void CloseUI() override;
  void Disable();
  void SelectGoods(int goodsIdx, eGoodsSaleType saleType, bool isCostume);

  void OnLock(bool value) override { serverDelay = value; }
  void OnClose() override {}
  void OnRespon(bool bought, bool rep) override;

 private:
  void OnCreate() override;
  void OnLanguage() override;
  void OnUpdate() override;
  bool CloseIfOver();

  WIDGET(Text, remainText);
  WIDGET(EventPackageScroll, scroll);

  bool isProgress = false;
  EventPackageScheduleData eventData;
  float time = 0;
};
