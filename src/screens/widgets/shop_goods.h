// Goods on sale, as every shop screen lists them: the record of a goods row, its cell and the grid of cells.
#pragma once

#include <functional>
#include <string>

#include "account/listeners.h"
#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"
#include "protocol/messages/records/progress.h"
#include "ui/lists/infinite_scroll.h"

inline namespace nDataTables {
struct cShopGoods;
}

// What a tapped goods cell hands to its screen.
struct ShopGoodsSale {
  int goodsIdx = 0;
  eGoodsSaleType saleType{};
};

// One goods of a shop, as its cell shows it.
struct ShopGoodsData {
  int data = 0;  // goods index
  std::string icon;
  int name = 0;  // a key of the "GOODS" texts
  bool iconSize = false;
  int64_t mileageAmount = 0;
  bool buyOne = false;
  int badge = 0;  // 0 for none, n for the n-th tag
  int64_t amount = 0;
  eGoodsSaleType saleType{};
  eGoodsResetType resetType{};
  int limitCount = 0;  // 0 for no limit
  int level = 0;
  int stage = 0;
  int questIdx = 0;
  int chapterIdx = 0;  // of `stage`
  int stageIdx = 0;
  eItemType item{};  // the price
  int price = 0;
  bool isBuyTime = false;  // it waits between purchases
  int sortId = 0;
};

namespace shop {

// The record of a goods row. Its amount is that of the first item that is not mileage.
ShopGoodsData MakeGoodsData(const cShopGoods& goods);
// Fills the chapter and stage-in-chapter numbers of the record's `stage`; zero when no main stage has that number.
void FillStageNumbers(ShopGoodsData& data);

// What is left of the limit in its period, or empty when the goods has none.
std::string LimitText(eGoodsResetType reset, int limit, int bought);
// The price in figures, "Free", or the advert's label; `honours_removal` labels an advert free while adverts are
// skipped.
std::string PriceText(eGoodsSaleType sale, int price, bool honours_removal);
// The character level or the stage that the goods waits for, or empty.
std::string LockText(const ShopGoodsData& data);
bool IsLocked(const ShopGoodsData& data);
// Not yet bought out, and past the wait after the last purchase.
bool IsOnSale(const ShopGoodsData& data, const BuyGoodsHistory& history);
// The goods' tags stay readable over the cover that its cell shows: they move above it, tinted. Without a cover they go
// back over the cell in their own colours.
void PlaceTags(Node& holder, const std::vector<Ref<Image>>& tags, Node& cell, Node* cover);

}  // namespace shop

// A cell of goods: its picture, name, price, limit and lock.
class GoodsSlot : public ScrollButtonSlot<ShopGoodsData> {
 public:
  void UpdateUI() override;
  // A closed goods says, when its cover is tapped, what opens it.
  void SayWhatOpens() const;

 private:
  void InitUI() override;
  void SetSaleState(bool locked, bool on_sale);

  WIDGET(Text, itemName);
  WIDGET(Text, itemLongName);
  WIDGET(Image, goodsImage);
  WIDGET(Image, goodsSmallImage);
  WIDGET(Node, tagRoot);
  WIDGET(Node, tagSpace);
  WIDGET_LIST(Image, goodsTag);
  WIDGET(Node, mileageColum);
  WIDGET(Text, mileageAmount);
  WIDGET(Node, buyOneImage);
  WIDGET(Text, itemAmount);
  WIDGET(Text, dailyText);
  WIDGET(Text, soldOutText);
  WIDGET(Text, cacheText);
  WIDGET(Text, costText);
  WIDGET(Image, costImage);
  WIDGET(Text, adCostText);
  WIDGET(Node, lockObj);
  WIDGET(Text, lockText);

  BuyGoodsHistory history;
};

// The grid of goods cells. A hidden grid keeps its cells.
class ShopGoodsScroll : public mirel::InfiniteGridScroll<ShopGoodsData> {
 public:
  // Shows the records from the top.
  void AddData(std::vector<ShopGoodsData> records);
  using mirel::InfiniteGridScroll<ShopGoodsData>::AddData;
  void Enable(bool shown);
  void SetAction(std::function<void(ShopGoodsSale)> action);
};
