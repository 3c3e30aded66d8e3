// Packages: the record of a package row, its cell and the grid of cells. The shop's package tabs and the offers
// show them.
#pragma once

#include "screens/widgets/item_scrolls.h"
#include "screens/widgets/shop_goods.h"

// What a tapped package cell hands to its screen.
struct ShopPackageSale : ShopGoodsSale {
  bool isAdDel = false;
  bool isAdTrial = false;
  bool isCostume = false;
};

struct ShopPackageData : ShopGoodsData {
  int explain = 0;  // a key of the "GOODSEXPLAIN" texts
  eGoodsType goodsType{};
  std::vector<ScrollItemSlotData> packageItem;
  int disCountRate = 0;
  std::string financeImg;
  std::string packageBackImg;
  bool isCostume = false;
  int64_t diaAmount = 0;
  bool hide = false;   // it waits for a stage, a level or a quest
  int explainLen = 0;  // how many figures the description takes
};

namespace shop {

// The record of a package row. Its amount is that of its gold or experience, or else the multiples of its box.
ShopPackageData MakePackageData(const cShopGoods& goods);

}  // namespace shop

class PackageSlot : public ScrollSlot<ShopPackageData> {
 public:
  // A closed package says, when its cover is tapped, what opens it.
  void SayWhatOpens() const;
  void UpdateUI() override;
  // Gives the cell's button to `action`.
  void SetAction(std::function<void(ShopPackageSale)> action);
  // Locks the cell for good, as an offer that has run out; or frees it.
  void GoodsLock(bool value);
  void OpenEffectPopup();

  bool isLock = false;  // it cannot be bought now

 private:
  void InitUI() override;
  void SetSaleState(bool locked, bool on_sale);

  WIDGET(Image, packageImage);
  WIDGET(Node, adPackage);
  WIDGET(Node, costumePackage);
  WIDGET(Image, backImage);
  WIDGET(Image, financeImage);
  WIDGET(Image, costumeImage);
  WIDGET(Text, nameText);
  WIDGET(Node, tagRoot);
  WIDGET(Node, tagSpace);
  WIDGET_LIST(Image, goodsTag);
  WIDGET(Node, disCountObj);
  WIDGET(Localizer, disCountText);
  WIDGET(Text, packageExplainText);
  WIDGET(ImageItemScroll, scroll);
  WIDGET(Text, limitText);
  WIDGET(Text, soldOutText);
  WIDGET(Text, cacheText);
  WIDGET(Text, costText);
  WIDGET(Image, costImage);
  WIDGET(Text, adCost);
  WIDGET(Node, lockObj);
  WIDGET(Text, lockText);
  WIDGET(Button, buyButton);

  BuyGoodsHistory history;
  ShopPackageSale send;
};

class ShopPackageScroll : public mirel::InfiniteGridScroll<ShopPackageData> {
 public:
  void AddData(std::vector<ShopPackageData> records);
  using mirel::InfiniteGridScroll<ShopPackageData>::AddData;
  void Enable(bool shown);
  void SetAction(std::function<void(ShopPackageSale)> action);
  // Redraws the cells from the records; nothing before the first records.
  void UpdateScroll();

 private:
  bool filled = false;
};
