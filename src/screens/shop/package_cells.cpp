/*
 * Turns rows of the goods table into package records and draws each record as a cell.
 * MakePackageData gathers what a package holds; InitUI fills the parts of a cell that follow from
 * the record alone and ends in UpdateUI, which reads the purchase history again and settles limit,
 * cover, button and dot. After a purchase UpdateUI is therefore enough. A tap hands over `send`,
 * which InitUI made from the record.
 */
#include "screens/shop/package_cells.h"

#include "account/item_model.h"
#include "account/shop/shop_badges.h"
#include "account/shop/shop_model.h"
#include "account/shorthand.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "screens/widgets/purchase_popups.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(PackageSlot);
REGISTER_COMPONENT(ShopPackageScroll);
REGISTER_ACTIONS(&PackageSlot::OpenEffectPopup, &PackageSlot::SayWhatOpens);

namespace {

using enum eGoodsSaleType;
using enum eItemType;

// Looks for the highest placeholder first, so a text with {0} and {3} counts 4, not 1. The numbers
// match the arguments that InitUI passes: {0} diamonds, {1} chapter, {2} stage, {3} amount. An
// unknown key gives 0.
int ExplainLength(int explain) {
  const std::string text = Localize::Has("GOODSEXPLAIN", explain) ? Localize::Format("GOODSEXPLAIN", explain) : "";
  if (text.find("{3}") != std::string::npos) return 4;
  if (text.find("{2}") != std::string::npos) return 3;
  if (text.find("{0}") != std::string::npos) return 1;
  return 0;
}

bool IsCostume(const cItem& item) {
  return item.ItemGroupType == eItemGroupType::IGT_Costume || item.ItemGroupType == eItemGroupType::IGT_WeaponCostume;
}

// A box of stage multiples counts as the sum of its multiples.
int64_t BoxAmount(eItemType box) {
  const cItem_BigRewardBox* row = Tables().Item_DataTable.Item_BigRewardBox.Find(&cItem_BigRewardBox::ItemType, box);
  // The first multiple is widened before the additions, so the sum is taken in 64 bits. Multiples
  // of 2, 3 and 4 give 9.
  return row ? int64_t{row->GoldMultiple} + row->ExpMultiple + row->GrowthstoneMultiple : 0;
}

}  // namespace

namespace shop {

ShopPackageData MakePackageData(const cShopGoods& goods) {
  ShopPackageData data;
  // Assigns only the shared base part; the package's own fields keep their defaults until the
  // lines below set them.
  static_cast<ShopGoodsData&>(data) = MakeGoodsData(goods);
  data.amount = 0;
  data.explain = goods.Description;
  data.goodsType = goods.GoodsType;
  data.disCountRate = goods.DiscountRate;
  data.financeImg = goods.FinancePileImg;
  data.packageBackImg = goods.GoodsBackGroundImg;
  data.hide = goods.ProductDisplayStatus;
  const auto rows = Tables().Item_DataTable.GoodsItemMapping.FindAll(&cGoodsItemMapping::GoodsType, goods.GoodsType);
  const cGoodsItemMapping* counted = nullptr;
  const cGoodsItemMapping* box = nullptr;
  bool dia = false;
  for (const cGoodsItemMapping* row : rows) {
    const eItemType item = row->ItemType;
    // Only the first diamond row counts: the exchange sets `dia` as it tests it, so a later row
    // cannot overwrite the amount.
    if (item == IT_Dia && !std::exchange(dia, true)) data.diaAmount = row->Amount;
    if (!counted && (item == IT_Gold || item == IT_Exp)) counted = row;
    if (!box && item != IT_Dia && item != IT_Gold && item != IT_Mileage && item != IT_Exp) box = row;
    if (const cItem* entry = ItemDataModel::ItemTable(item)) {
      data.packageItem.push_back({item, row->Amount});
      data.isCostume = data.isCostume || IsCostume(*entry);
    }
  }
  // Gold or experience wins over a box wherever the rows stand: a box followed by 500 gold gives
  // 500. With neither, the amount stays 0.
  if (counted) {
    data.amount = counted->Amount;
  } else if (box) {
    data.amount = BoxAmount(box->ItemType);
  }
  data.explainLen = ExplainLength(data.explain);
  // A package that opens at stage 1 passes 0 for both chapter and stage to its description.
  if (data.stage == 1) data.chapterIdx = data.stageIdx = 0;
  return data;
}

}  // namespace shop

void PackageSlot::InitUI() {
  history = ShopDataModel::GetGoods(data.data);
  // The values follow the field order of ShopPackageSale: the base sale, ad removal, ad trial,
  // costume. Reordering those fields would silently swap the flags.
  send = {{data.data, data.saleType},
          data.goodsType == eGoodsType::GT_Ad_Removal_Package,
          data.goodsType == eGoodsType::GT_FreeExperience,
          data.isCostume};
  nameText->SetText(Localize::Format("GOODS", data.name));
  packageExplainText->SetText(
      Localize::Has("GOODSEXPLAIN", data.explain)
          ? Localize::Format("GOODSEXPLAIN", data.explain, data.diaAmount, data.chapterIdx, data.stageIdx, data.amount)
          : std::string());
  // Badges count from 1 and tags from 0: badge 2 lights goodsTag[1], and badge 0 lights none.
  for (size_t i = 0; i < goodsTag.size(); ++i) goodsTag[i]->node()->SetActive(data.badge == static_cast<int>(i) + 1);
  tagSpace->SetActive(data.badge != 0);
  scroll->InitData(data.packageItem, false);
  backImage->node()->SetActive(!data.packageBackImg.empty());
  if (!data.packageBackImg.empty()) backImage->SetSprite(data.packageBackImg);
  financeImage->node()->SetActive(!data.financeImg.empty());
  if (!data.financeImg.empty()) financeImage->SetSprite(data.financeImg);

  // Exactly one of the three pictures shows. Ad removal goes before costume, so a removal package
  // that also holds a costume shows `adPackage`.
  packageImage->node()->SetActive(!send.isAdDel && !send.isCostume);
  adPackage->SetActive(send.isAdDel);
  costumePackage->SetActive(!send.isAdDel && send.isCostume);
  (send.isCostume && !send.isAdDel ? costumeImage : packageImage)->SetSprite(data.icon);

  costImage->node()->SetActive(data.saleType == GST_Item);
  costText->node()->SetActive(data.saleType == GST_Item);
  cacheText->node()->SetActive(data.saleType == GST_Free);
  adCost->node()->SetActive(data.saleType == GST_Ads);
  if (data.saleType == GST_Item) {
    const cItem* price = ItemDataModel::ItemTable(data.item);
    costImage->SetSprite(price ? price->ItemImg : std::string());
  }
  (data.saleType == GST_Item   ? costText
   : data.saleType == GST_Free ? cacheText
                               : adCost)
      ->SetText(shop::PriceText(data.saleType, data.price, true));

  disCountObj->SetActive(data.disCountRate != 0);
  disCountText->SetLocalize("UI", 833, data.disCountRate);
  lockText->SetText(shop::LockText(data));
  UpdateUI();
}

void PackageSlot::UpdateUI() {
  if (data.data == 0) return;
  history = ShopDataModel::GetGoods(data.data);
  bool dot = false;
  // A package sold for an item gets a dot only through `hide`; the free and advert ones show it
  // while they can be bought.
  if (data.hide) {
    dot = ShopVovDotManager::instance().GoodsVovDot(data.data);
  } else if (data.saleType == GST_Free || data.saleType == GST_Ads) {
    dot = ShopDataModel::CanBuyItem(data.data, data.limitCount, data.level, data.stage);
  }
  limitText->SetText(shop::LimitText(data.resetType, data.limitCount, history.BuyCount));
  if (data.limitCount > 0) {
    // With a limit of 3, two purchases give text 415 and three give 409.
    soldOutText->SetText(Localize::Format("UI", history.BuyCount < data.limitCount ? 415 : 409));
  }
  const bool locked = shop::IsLocked(data);
  const bool on_sale = shop::IsOnSale(data, history);
  // Must run before the dot is set, because it writes the `isLock` that the next line reads.
  SetSaleState(locked, on_sale);
  SetVovDot(dot && !isLock);
}

// A lock takes precedence over being sold out: only one of the two covers shows, though both
// disable the button. The tags go with the cover that is up, or with none when the package is on
// sale.
void PackageSlot::SetSaleState(bool locked, bool on_sale) {
  isLock = locked || !on_sale;
  lockObj->SetActive(locked);
  SetActive(!locked && !on_sale);
  buyButton->SetInteractable(!isLock);
  shop::PlaceTags(*tagRoot, goodsTag, *node(), locked ? lockObj.get() : isLock ? activeObj.get() : nullptr);
}

void PackageSlot::SayWhatOpens() const { PopupUIManager::Notice().Text(lockText->text()); }

// Reads neither the record nor the history, so the next UpdateUI works the state out anew.
void PackageSlot::GoodsLock(bool value) {
  isLock = value;
  lockObj->SetActive(value);
  SetActive(false);
  buyButton->SetInteractable(!value);
  SetVovDot(false);
}

void PackageSlot::SetAction(std::function<void(ShopPackageSale)> action) {
  // The handler holds the cell and reads `send` at the tap, so a cell that has since taken another
  // record hands over the current one.
  buyButton->clicked.Add(this, [this, action] {
    if (buyButton->interactable()) action(send);
  });
}

void PackageSlot::OpenEffectPopup() { CostumeEffectVC::Open(data.goodsType); }

// Also returns to the top, which suits a change of tab; the shop calls InitData directly when the
// list of the open tab changes.
void ShopPackageScroll::AddData(std::vector<ShopPackageData> records) {
  Init();
  filled = true;
  InitData(std::move(records));
  ScrollTop();
}

void ShopPackageScroll::Enable(bool shown) { node()->SetActive(shown); }

void ShopPackageScroll::SetAction(std::function<void(ShopPackageSale)> action) {
  Init();
  WireSlots<PackageSlot>([action](PackageSlot& slot) { slot.SetAction(action); });
}

void ShopPackageScroll::UpdateScroll() {
  if (filled) InitView();
}
