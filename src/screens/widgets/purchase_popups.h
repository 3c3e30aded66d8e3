// The popups between a shop screen and its purchase: the amount to buy, a yes or no for one unit, and what the
// costumes of a package bring.
#pragma once

#include <vector>

#include "account/shop/shop_model.h"
#include "engine/widgets/widgets.h"
#include "ui/popups/popup_base.h"

// "ConsumeBox": how many units of goods sold for an item to buy, from one up to what the limit and the player's
// items allow.
class ConsumeBoxVC : public PopupUIBase, public IBuyable {
 public:
  // Opens the picker for the goods, which reports the outcome to `itr`. Null when it cannot be opened.
  static ConsumeBoxVC* Open(int goods, bool costume, Ref<IBuyable> itr);

  void OpenShop(int goods, bool costume, Ref<IBuyable> itr);
  // The min button (true) and the max button (false).
  void OnClickMax(bool left);
  // The minus button (true) and the plus button (false).
  void OnClickAmount(bool left);
  void OnClickConfirm();

  void OnLock(bool value) override { serverDelay = value; }
  void OnClose() override { CloseUI(); }
  void OnRespon(bool bought, bool respon) override;

  int maxAmount = 0;
  int curAmount = 0;
  int64_t canAmount = 0;

 private:
  void ResetAmount(int bought);
  void SetButtons();
  void ShowAmount() const;

  WIDGET(Image, goodsImage);
  WIDGET(Image, goodsBigImage);
  WIDGET(Text, itemNameText);
  WIDGET(Text, amountText);
  WIDGET(Button, minButton);
  WIDGET(Button, maxButton);
  WIDGET(Button, minusButton);
  WIDGET(Button, plusButton);
  WIDGET(Button, confirmButton);

  eItemType consumeItem{};
  int price = 0;
  int goodsIdx = 0;
  int limit = 0;
  int64_t goodsAmount = 0;
  Ref<IBuyable> buyable;
  bool isCostume = false;
};

// `CostumeConfirmPurchase_Popup_UI`: buy one unit of a package sold for an item, yes or no.
class CostumeBoxVC : public PopupUIBase, public IBuyable {
 public:
  static CostumeBoxVC* Open(int goods, Ref<IBuyable> itr);

  void Init(int idx, Ref<IBuyable> itr);
  void OnClickBuy();

  void OnLock(bool value) override;
  void OnClose() override { CloseUI(); }
  void OnRespon(bool bought, bool rep) override;

 private:
  int goods = 0;
  Ref<IBuyable> shop;
  bool accepted = false;  // the shop model took the purchase on
};

// One costume of the preview.
class CostumeEffectRow : public Component {
 public:
  WIDGET(Image, iconImage);
  WIDGET(Image, rarityImage);
  WIDGET(Text, effectText);
};

// "CostumeEffect_Popup_UI": the owned effects of the costumes that a package holds.
class CostumeEffectVC : public PopupUIBase {
 public:
  static CostumeEffectVC* Open(eGoodsType goods);

  // The costumes of the goods.
  void Initialize(eGoodsType goods);
  void Initialize(const std::vector<eItemType>& costumes);

 private:
  WIDGET_LIST(CostumeEffectRow, layers);
};
