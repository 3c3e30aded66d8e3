// The monthly packages: timed buffs, and periods of a daily reward by mail.
#pragma once

#include "account/shop/shop_model.h"
#include "screens/shop/package_cells.h"
#include "ui/popups/popup_base.h"

namespace shop {
// A time left in its largest unit: days, hours, minutes, or "under a minute".
std::string TimeLeftText(int64_t seconds);
}  // namespace shop

class MonthlyPackageSlot : public KeyScrollSlot<ShopPackageData, int> {
 public:
  void UpdateUI() override;
  void SetAction(std::function<void(int, eGoodsSaleType, eGoodsType, bool)> action);
  // A closed package says, when its cover is tapped, what opens it.
  void SayWhatOpens() const;

  bool isBuff = false;
  eItemType buffItem = eItemType::IT_None;

 private:
  void InitUI() override;

  WIDGET(Image, packageImage);
  WIDGET(Image, backImage);
  WIDGET(Image, financeImage);
  WIDGET(Text, packageName);
  WIDGET(Text, explainText);
  WIDGET(Text, buffText);
  WIDGET(Text, delayText);
  WIDGET(Text, lockText);
  WIDGET(Text, mileageText);
  WIDGET(Text, limitText);
  WIDGET(Text, priceText);
  WIDGET(Image, priceImage);
  WIDGET(Node, lockPanel);
  WIDGET(Node, delayPanel);
  WIDGET(Node, buffPanel);
  WIDGET(Node, panel);
  WIDGET(ImageItemScroll, scroll);
  WIDGET(Button, buyButton);
};

class MonthlyPackageScroll : public mirel::InfiniteVerticalScroll<ShopPackageData> {};

// "MonthlyPackageShop_Popup_UI".
class MonthlyShopVC : public PopupUIBase, public IBuyable {
 public:
  void OpenUI() override;
  void SelectPakage(int goodsIdx, eGoodsSaleType saleType, eGoodsType goodsType, bool buff);

  void OnLock(bool value) override { serverDelay = value; }
  void OnClose() override {}
  void OnRespon(bool bought, bool rep) override;

 private:
  void OnCreate() override;

  WIDGET(MonthlyPackageScroll, scroll);
  bool isBuff = false;
  eGoodsType goodsType{};
};
