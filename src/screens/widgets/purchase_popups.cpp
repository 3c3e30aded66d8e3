/*
 * Asks the player before a purchase, and previews the costumes of a package. Both buying popups
 * pass themselves to BuyItem as its IBuyable: OnLock sets serverDelay, which makes their click
 * handlers return early, and OnRespon hands the outcome on to the IBuyable they were opened with.
 * In the amount picker, a change of amount goes through SetButtons, which clamps it, and then
 * ShowAmount, which prints it. The preview buys nothing; it turns goods into costume items and
 * fills one row widget for each.
 */
#include "screens/widgets/purchase_popups.h"

#include <algorithm>

#include "account/item_model.h"
#include "account/shorthand.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "rules/lookup.h"
#include "rules/shop.h"
#include "screens/widgets/effect_text.h"
#include "screens/widgets/shop_goods.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(ConsumeBoxVC);
REGISTER_COMPONENT(CostumeBoxVC);
REGISTER_COMPONENT(CostumeEffectRow);
REGISTER_COMPONENT(CostumeEffectVC);
REGISTER_ACTIONS(&ConsumeBoxVC::OnClickMax, &ConsumeBoxVC::OnClickAmount, &ConsumeBoxVC::OnClickConfirm,
                 &CostumeBoxVC::OnClickBuy);

namespace {

// The picker's upper bound for goods whose BuyLimitCount is 0.
constexpr int kUnlimited = 9999;

int64_t Owned(eItemType item) { return ItemDataModel::GetItemAmount(item); }

bool IsCostume(eItemType item) {
  const cItem* row = ItemDataModel::ItemTable(item);
  return row &&
         (row->ItemGroupType == eItemGroupType::IGT_Costume || row->ItemGroupType == eItemGroupType::IGT_WeaponCostume);
}

// A flat value as it is, a ratio as a percentage, both without padding decimals.
std::string EffectLine(const EffectValue& effect) {
  // A ratio of 0.25 reads "25%", while a flat 300 stays "300".
  const std::string value = UI_Manager_Script::Effect_EnumChecker(effect.Type) ? Format("{0}", effect.Value)
                                                                               : Format("{0}%", effect.Value * 100);
  return screens::EffectName(effect.Type) + " " + value;
}

}  // namespace

ConsumeBoxVC* ConsumeBoxVC::Open(int goods, bool costume, Ref<IBuyable> itr) {
  ConsumeBoxVC* popup = PopupUIManager::OpenUI<ConsumeBoxVC>(PopupEnum::ConsumeBox);
  if (popup) popup->OpenShop(goods, costume, std::move(itr));
  return popup;
}

void ConsumeBoxVC::OpenShop(int goods, bool costume, Ref<IBuyable> itr) {
  const cShopGoods* row = rules::GoodsRow(Tables(), goods);
  if (!row) return CloseUI();
  const ShopGoodsData record = shop::MakeGoodsData(*row);
  // Just one of the two images is active, chosen by IconSize, and the sprite goes to that same
  // one.
  goodsBigImage->node()->SetActive(!row->IconSize);
  goodsImage->node()->SetActive(row->IconSize);
  (row->IconSize ? goodsImage : goodsBigImage)->SetSprite(row->GoodsImg);
  goodsAmount = record.amount;
  buyable = std::move(itr);
  isCostume = costume;
  consumeItem = row->ItemType;
  price = row->Price;
  goodsIdx = goods;
  // -1 marks goods with a delay between purchases and overrides their count limit; 0 means no
  // limit.
  limit = row->RepurchaseDelaySec > 0 ? -1 : row->BuyLimitCount;
  // This comes last because it works from the limit, price, item and amount stored above.
  ResetAmount(ShopDataModel::GetGoods(goods).BuyCount);
}

// A goods that waits between purchases goes one unit at a time. A price of nothing buys nothing more.
void ConsumeBoxVC::ResetAmount(int bought) {
  // With a limit of 5, 1 already bought, a price of 100 and 250 items owned, maxAmount is 4 and
  // canAmount is min(4, 2) = 2. The check on the price also keeps the division from dividing by
  // zero.
  maxAmount = limit < 0 ? 1 : limit != 0 ? limit - bought : kUnlimited;
  curAmount = 1;
  canAmount = price > 0 ? std::min<int64_t>(maxAmount, Owned(consumeItem) / price) : 0;
  SetButtons();
  ShowAmount();
}

// Clamps curAmount to its range, then sets the buttons to match. The order of the cases matters: a
// maximum of one disables all four before the amount is looked at, and an amount of one is settled
// before the upper bounds are.
void ConsumeBoxVC::SetButtons() {
  const auto set = [this](bool lower, bool higher) {
    minusButton->SetInteractable(lower);
    minButton->SetInteractable(lower);
    plusButton->SetInteractable(higher);
    maxButton->SetInteractable(higher);
  };
  if (maxAmount == 1) {
    set(false, false);
  } else if (curAmount == 1) {
    set(false, canAmount > 1);
  } else if (curAmount < 1) {
    curAmount = 1;
    set(false, true);
  } else if (curAmount >= maxAmount || curAmount >= canAmount) {
    // The lower bound of the two is where the amount stops: with maxAmount 4 and canAmount 2, a
    // step from 2 to 3 comes back to 2.
    curAmount = static_cast<int>(curAmount >= maxAmount ? maxAmount : canAmount);
    set(true, false);
  } else {
    set(true, true);
  }
  // The product is taken in 64 bits, since 9999 units at a price of 1,000,000 would overflow an
  // int. A player who cannot pay for even one unit still sees an amount of 1, with the confirm
  // button disabled.
  confirmButton->SetInteractable(Owned(consumeItem) >= int64_t{curAmount} * price);
  itemNameText->SetText(std::to_string(curAmount * goodsAmount));
}

void ConsumeBoxVC::ShowAmount() const { amountText->SetText(Format("{0}/{1}", curAmount, maxAmount)); }

void ConsumeBoxVC::OnClickMax(bool left) {
  if (serverDelay) return;
  // A player who can afford nothing has a canAmount of 0; raising it to 1 keeps the max button
  // from choosing zero units.
  canAmount = std::max<int64_t>(canAmount, 1);
  curAmount = left ? 1 : static_cast<int>(std::min<int64_t>(maxAmount, canAmount));
  SetButtons();
  ShowAmount();
}

void ConsumeBoxVC::OnClickAmount(bool left) {
  if (serverDelay) return;
  // The step may leave the range by one; SetButtons brings it back before the amount is printed.
  curAmount += left ? -1 : 1;
  SetButtons();
  ShowAmount();
}

void ConsumeBoxVC::OnClickConfirm() {
  if (serverDelay) return;
  ShopDataModel::instance().BuyItem(goodsIdx, curAmount, this);
}

void ConsumeBoxVC::OnRespon(bool bought, bool respon) {
  // The opener hears the outcome before the popup closes or resets.
  if (buyable) buyable->OnRespon(bought, respon);
  if (respon) return CloseUI();
  // Without `respon` the popup stays open and starts again at one unit, against the bought count
  // as it stands now.
  ResetAmount(ShopDataModel::GetGoods(goodsIdx).BuyCount);
}

CostumeBoxVC* CostumeBoxVC::Open(int goods, Ref<IBuyable> itr) {
  CostumeBoxVC* popup = PopupUIManager::OpenUI<CostumeBoxVC>(PopupEnum::CostumeConfirmPurchase_Popup_UI);
  if (popup) popup->Init(goods, std::move(itr));
  return popup;
}

void CostumeBoxVC::Init(int idx, Ref<IBuyable> itr) {
  goods = idx;
  shop = std::move(itr);
}

// The lock holds only while the shop model has the purchase; one that it refuses at once leaves the popup free.
void CostumeBoxVC::OnClickBuy() {
  if (serverDelay) return;
  // Set before the call, because BuyItem may call OnLock or OnRespon on this popup before it
  // returns.
  serverDelay = true;
  accepted = false;
  ShopDataModel::instance().BuyItem(goods, 1, this);
  if (!accepted) serverDelay = false;
}

void CostumeBoxVC::OnLock(bool value) {
  // Once true, this stays true for the rest of the purchase, so a lock that is taken and released
  // within BuyItem still counts as accepted.
  accepted = accepted || value;
  serverDelay = value;
}

// Closes on either outcome, where the amount picker may stay open for another try.
void CostumeBoxVC::OnRespon(bool bought, bool rep) {
  if (shop) shop->OnRespon(bought, rep);
  CloseUI();
}

CostumeEffectVC* CostumeEffectVC::Open(eGoodsType goods) {
  CostumeEffectVC* popup = PopupUIManager::OpenUI<CostumeEffectVC>(PopupEnum::CostumeEffect_Popup_UI);
  if (popup) popup->Initialize(goods);
  return popup;
}

void CostumeEffectVC::Initialize(eGoodsType goods) {
  std::vector<eItemType> costumes;
  for (const cGoodsItemMapping* row :
       Tables().Item_DataTable.GoodsItemMapping.FindAll(&cGoodsItemMapping::GoodsType, goods)) {
    // Goods may map to other items as well, which the preview leaves out.
    if (IsCostume(row->ItemType)) costumes.push_back(row->ItemType);
  }
  Initialize(costumes);
}

void CostumeEffectVC::Initialize(const std::vector<eItemType>& costumes) {
  size_t shown = 0;
  for (const eItemType item : costumes) {
    const cCostumeData* costume = Tables().Costume_DataTable.CostumeData.Find(&cCostumeData::ItemType, item);
    const cItem* row = ItemDataModel::ItemTable(item);
    // A costume without both of its rows takes up no widget, so the filled rows stay contiguous:
    // if the second of three is missing, the third goes into layers[1]. Costumes beyond the last
    // widget are dropped.
    if (!costume || !row || shown == layers.size()) continue;
    CostumeEffectRow& layer = *layers[shown++];
    layer.node()->SetActive(true);
    layer.iconImage->SetSprite(row->ItemImg);
    layer.rarityImage->SetSprite(row->ItemBackGroundColorCode);
    std::vector<std::string> lines;
    for (const EffectValue& effect : costume->OwnedEffect) {
      // Entries with the zero effect type are unused columns and give no line.
      if (effect.Type != eEffectType{}) lines.push_back(EffectLine(effect));
    }
    if (costume->OptionSlotCount != 0)
      lines.push_back(Localize::Format("UI", ui_text::kOptionSlotsText, costume->OptionSlotCount));
    std::string text;
    // The line break goes before each line but the first, so the text has none at its end.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    layer.effectText->SetText(text);
  }
  // Hides the rows left over from a longer list shown before.
  for (size_t i = shown; i < layers.size(); ++i) layers[i]->node()->SetActive(false);
}
