/*
 * Turns a goods row of the data tables into the record that a shop cell shows, and keeps the cell
 * in step with the player's progress and purchases. The grid passes records to its cells, where
 * InitUI draws what the record fixes and then calls UpdateUI for what changes with purchases,
 * level and cleared stages. The functions in the shop namespace hold the rules for texts, locks
 * and sales; they keep no state and read the player's data when called. A tap goes back to the
 * screen as a goods index with its sale type.
 */
#include "screens/widgets/shop_goods.h"

#include "account/item_model.h"
#include "account/server_clock.h"
#include "account/shop/shop_model.h"
#include "account/shorthand.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "rules/lookup.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(GoodsSlot);
REGISTER_ACTIONS(&GoodsSlot::SayWhatOpens);
REGISTER_COMPONENT(ShopGoodsScroll);

namespace {

using enum eGoodsSaleType;

// An even grey with full alpha, so tags over a cover get darker without turning translucent.
constexpr Color kTagTint{0.45f, 0.45f, 0.45f, 1};

}  // namespace

namespace shop {

ShopGoodsData MakeGoodsData(const cShopGoods& goods) {
  ShopGoodsData data{.data = goods.GoodsIDX,
                     .icon = goods.GoodsImg,
                     .name = goods.GoodsName,
                     .iconSize = goods.IconSize,
                     .buyOne = goods.BuyOne,
                     .badge = goods.Badge,
                     .saleType = goods.GoodsSaleType,
                     .resetType = goods.GoodsResetType,
                     .limitCount = goods.BuyLimitCount,
                     .level = goods.CharacterOpenLv,
                     .stage = goods.StageOpenNumber,
                     .questIdx = goods.QuestOpenNumber,
                     .item = goods.ItemType,
                     .price = goods.Price,
                     .isBuyTime = goods.RepurchaseDelaySec != 0,
                     .sortId = goods.GoodsSortingOrder};
  bool counted = false;
  bool mileage = false;
  // One goods type can map to several items, but the cell has room for one amount and one mileage
  // figure. std::exchange returns the old flag, so the first row of each kind is taken and later
  // ones are passed over: mileage 5, an item of 100 and an item of 3 give mileageAmount 5 and
  // amount 100.
  for (const cGoodsItemMapping* row :
       Tables().Item_DataTable.GoodsItemMapping.FindAll(&cGoodsItemMapping::GoodsType, goods.GoodsType)) {
    if (row->ItemType == eItemType::IT_Mileage) {
      if (!std::exchange(mileage, true)) data.mileageAmount = row->Amount;
    } else if (!std::exchange(counted, true)) {
      data.amount = row->Amount;
    }
  }
  FillStageNumbers(data);
  return data;
}

void FillStageNumbers(ShopGoodsData& data) {
  const cMainStage* stage = rules::MainStageRow(Tables(), data.stage);
  data.chapterIdx = stage ? stage->ChapterIDX : 0;
  data.stageIdx = stage ? stage->ChapterStageIDX : 0;
}

std::string LimitText(eGoodsResetType reset, int limit, int bought) {
  if (limit < 1) return {};
  const int key = [reset] {
    switch (reset) {
      case eGoodsResetType::GRT_Day:
        return 414;
      case eGoodsResetType::GRT_Weekly:
        return 413;
      case eGoodsResetType::GRT_Monthly:
        return 623;
      default:
        return 412;
    }
  }();
  // With a limit of 10 and 3 bought, the text gets 7 and 10.
  return Localize::Format("UI", key, limit - bought, limit);
}

std::string PriceText(eGoodsSaleType sale, int price, bool honours_removal) {
  switch (sale) {
    case GST_Item:
      return String_Script::Grouped(price);
    case GST_Free:
      return Localize::Format("UI", ui_text::kFreeText);
    case GST_Ads:
      return Localize::Format(
          "UI", honours_removal && ShopDataModel::IsEnableAdDel() ? ui_text::kFreeText : ui_text::kAdvertText);
    default:
      return {};
  }
}

// The level is tested before the stage, so a goods that waits for both names its level first. The
// stage text uses chapterIdx and stageIdx, which FillStageNumbers must have set from the same
// stage.
std::string LockText(const ShopGoodsData& data) {
  if (Store().sCharacterData->Level < data.level) return Localize::Format("EXPLAIN", 1224, data.level);
  if (Store().MainStageData->MaxClearId < data.stage) {
    return Localize::Format("EXPLAIN", 1225, data.chapterIdx, data.stageIdx);
  }
  return {};
}

// Tests the same two conditions as LockText. Change them together, or a locked cell could have no
// text to explain it.
bool IsLocked(const ShopGoodsData& data) {
  return Store().sCharacterData->Level < data.level || Store().MainStageData->MaxClearId < data.stage;
}

// A limit of 3 still sells at a count of 2 and stops at 3. The wait is over at the very second of
// RepurchaseTime.
bool IsOnSale(const ShopGoodsData& data, const BuyGoodsHistory& history) {
  return (data.limitCount == 0 || history.BuyCount < data.limitCount) &&
         UpdateInfo::ServerTime() >= history.RepurchaseTime;
}

void PlaceTags(Node& holder, const std::vector<Ref<Image>>& tags, Node& cell, Node* cover) {
  for (const Ref<Image>& tag : tags) tag->SetColor(cover ? kTagTint : Color{1, 1, 1, 1});
  if (cover) return holder.SetParent(cover);
  holder.SetParent(&cell);
  holder.SetSiblingIndex(1);  // over the card, under the covers
}

}  // namespace shop

void GoodsSlot::InitUI() {
  history = ShopDataModel::GetGoods(data.data);
  const Sprite icon = Sprite::Load(data.icon);
  goodsSmallImage->node()->SetActive(data.iconSize);
  goodsImage->node()->SetActive(!data.iconSize);
  (data.iconSize ? goodsSmallImage : goodsImage)->SetSprite(icon);

  mileageColum->SetActive(data.mileageAmount != 0);
  mileageAmount->SetText(std::to_string(data.mileageAmount));
  buyOneImage->SetActive(data.buyOne);
  // Badges count from 1 and the list from 0: badge 2 shows goodsTag[1], and badge 0 matches no
  // tag.
  for (size_t i = 0; i < goodsTag.size(); ++i) goodsTag[i]->node()->SetActive(data.badge == static_cast<int>(i) + 1);
  tagSpace->SetActive(data.badge != 0);

  // The name goes to one of two text widgets: itemName when a tag is shown beside it, itemLongName
  // when there is none.
  const std::string name = Localize::Format("GOODS", data.name);
  itemName->node()->SetActive(data.badge != 0);
  itemLongName->node()->SetActive(data.badge == 0);
  (data.badge != 0 ? itemName : itemLongName)->SetText(name);
  itemAmount->SetText(String_Script::Grouped(data.amount));

  costText->node()->SetActive(data.saleType == GST_Item);
  costImage->node()->SetActive(data.saleType == GST_Item);
  cacheText->node()->SetActive(data.saleType == GST_Free);
  adCostText->node()->SetActive(data.saleType == GST_Ads);
  // A goods with an item price never shows the dot. For free and advert goods the dot depends on
  // whether they can be taken now, so UpdateUI sets it.
  if (data.saleType == GST_Item) {
    costImage->SetSprite(ItemDataModel::ItemTable(data.item) ? ItemDataModel::ItemTable(data.item)->ItemImg : "");
    costText->SetText(shop::PriceText(GST_Item, data.price, true));
    SetVovDot(false);
  } else {
    (data.saleType == GST_Free ? cacheText : adCostText)->SetText(shop::PriceText(data.saleType, data.price, true));
  }
  lockText->SetText(shop::LockText(data));
  UpdateUI();
}

void GoodsSlot::UpdateUI() {
  // Index 0 marks a cell that has no goods yet.
  if (data.data == 0) return;
  // Read again on each update, because a purchase changes both the count and the time of the next
  // sale that are used below.
  history = ShopDataModel::GetGoods(data.data);
  if (data.saleType == GST_Free || data.saleType == GST_Ads) {
    SetVovDot(ShopDataModel::CanBuyItem(data.data, data.limitCount, data.level, data.stage));
  }
  dailyText->SetText(shop::LimitText(data.resetType, data.limitCount, history.BuyCount));
  // Tells apart two reasons for a closed sale: with a limit of 3, three purchases read as sold
  // out, while fewer read as not yet, for a wait still running. Being sold out also takes away the
  // dot set above.
  if (data.limitCount > 0) {
    const bool sold_out = history.BuyCount == data.limitCount;
    soldOutText->SetText(Localize::Format("UI", sold_out ? ui_text::kSoldOutText : ui_text::kNotYetText));
    if (sold_out) SetVovDot(false);
  }
  SetSaleState(shop::IsLocked(data), shop::IsOnSale(data, history));
}

// Being locked outranks being off sale, so the two covers never show together. A locked cell puts
// its tags on lockObj, an unlocked one that is off sale puts them on activeObj, and an open one
// takes them back and accepts taps.
void GoodsSlot::SetSaleState(bool locked, bool on_sale) {
  const bool open = !locked && on_sale;
  lockObj->SetActive(locked);
  SetActive(!locked && !on_sale);
  SetInteract(open);
  shop::PlaceTags(*tagRoot, goodsTag, *node(), locked ? lockObj.get() : open ? nullptr : activeObj.get());
}

// Init comes first both here and in SetAction, so neither relies on the other having run.
void ShopGoodsScroll::AddData(std::vector<ShopGoodsData> records) {
  Init();
  InitData(std::move(records));
  ScrollTop();
}

void ShopGoodsScroll::Enable(bool shown) { node()->SetActive(shown); }

// Each cell gets its own copy of the action, so whatever the action captures must live as long as
// the cells do. The full record is cut down to the index and sale type before the screen sees it.
void ShopGoodsScroll::SetAction(std::function<void(ShopGoodsSale)> action) {
  Init();
  WireSlots<GoodsSlot>([action](GoodsSlot& slot) {
    slot.SetAction(std::function<void(ShopGoodsData)>([action](const ShopGoodsData& data) {
      action({data.data, data.saleType});
    }));
  });
}

// Repeats the text that InitUI put on the lock instead of working it out again, so the notice and
// the cover agree.
void GoodsSlot::SayWhatOpens() const { PopupUIManager::Notice().Text(lockText->text()); }
