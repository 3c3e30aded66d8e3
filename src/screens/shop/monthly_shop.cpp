/*
 * Turns the shop goods of type ST_MonthlyPackageShop into sorted rows once, when the popup is
 * created, and shows them in a scroll. Each slot draws the fixed part of its package in InitUI and
 * the part that moves with time, purchases and stage progress in UpdateUI. A tap passes from the
 * slot's button through SetAction to SelectPakage, which either opens a confirmation box or buys
 * at once. The reply comes back to OnRespon, which redraws the slots from the account data.
 */
#include "screens/shop/monthly_shop.h"

#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/server_clock.h"
#include "account/shorthand.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "screens/widgets/purchase_popups.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(MonthlyPackageSlot);
REGISTER_COMPONENT(MonthlyPackageScroll);
REGISTER_COMPONENT(MonthlyShopVC);
REGISTER_ACTIONS(&MonthlyPackageSlot::SayWhatOpens);

namespace {

using enum eGoodsSaleType;

constexpr int64_t kDay = 86400;

using account::ServerNow;

// An end already past gives 0, never a negative count, and a part of a second is dropped.
int64_t SecondsUntil(DateTime end) {
  const TimeSpan left = end - ServerNow();
  return left.ticks > 0 ? left.ticks / TimeSpan::kTicksPerSecond : 0;
}

const cDailyRewardMail* MailOf(eGoodsType type) {
  return Tables().MailSystem_DataTable.DailyRewardMail.Find(&cDailyRewardMail::GoodsType, type);
}

// Only the daily mail's reward makes up the contents of a monthly package: a package without one shows none. Its
// stage is named as it stands, the first one too.
ShopPackageData MonthlyRecord(const cShopGoods& goods) {
  ShopPackageData data = shop::MakePackageData(goods);
  data.packageItem.clear();
  data.amount = 0;
  shop::FillStageNumbers(data);
  if (const cDailyRewardMail* mail = MailOf(goods.GoodsType)) {
    for (const FinanceData& reward : ItemDataModel::GetFixReward(mail->RewardIDX)) {
      data.packageItem.push_back({reward.ItemType, reward.Amount});
      // With several rewards in the mail, the last one's amount is kept for the explanation text.
      data.amount = reward.Amount;
    }
  }
  return data;
}

}  // namespace

namespace shop {

// Units are tried from the largest down and cut, not rounded: 90000 seconds reads as 1 day, 86399
// as 23 hours, 3599 as 59 minutes. Anything below 60, 0 included, takes text 896 with a 1.
std::string TimeLeftText(int64_t seconds) {
  if (seconds >= kDay) return Localize::Format("UI", 870, seconds / kDay);
  if (seconds < 60) return Localize::Format("UI", 896, 1);
  if (seconds < 3600) return Localize::Format("UI", 57, seconds / 60);
  return Localize::Format("UI", 104, seconds / 3600);
}

}  // namespace shop

void MonthlyPackageSlot::InitUI() {
  key = data.data;
  isBuff = false;
  buffItem = eItemType::IT_None;
  // Goods may map to several items; one buff among them is enough, and the last buff found is the
  // one whose time is shown.
  for (const cGoodsItemMapping* row :
       Tables().Item_DataTable.GoodsItemMapping.FindAll(&cGoodsItemMapping::GoodsType, data.goodsType)) {
    const cItem* item = ItemDataModel::ItemTable(row->ItemType);
    if (item && item->ItemGroupType == eItemGroupType::IGT_Buff) {
      isBuff = true;
      buffItem = row->ItemType;
    }
  }
  packageImage->SetSprite(data.icon);
  backImage->node()->SetActive(!data.packageBackImg.empty());
  backImage->SetSprite(data.packageBackImg);
  financeImage->node()->SetActive(!data.financeImg.empty());
  financeImage->SetSprite(data.financeImg);
  packageName->SetText(Localize::Format("GOODS", data.name));
  // Goods without an explanation get an empty text, which also clears what the slot showed before.
  explainText->SetText(
      Localize::Has("GOODSEXPLAIN", data.explain)
          ? Localize::Format("GOODSEXPLAIN", data.explain, data.diaAmount, data.chapterIdx, data.stageIdx, data.amount)
          : std::string());
  mileageText->SetText(String_Script::Format(STRING_FORMAT::INTEGER_1, data.mileageAmount));
  panel->SetActive(!data.packageItem.empty());
  scroll->InitData(data.packageItem, false);
  scroll->Scroll()->SetEnabled(false);  // the contents strip stands still
  lockText->SetText(Localize::Format("UI", 514, data.chapterIdx, data.stageIdx));
  const cItem* price = ItemDataModel::ItemTable(data.item);
  priceImage->node()->SetActive(data.saleType == GST_Item && price);
  if (price) priceImage->SetSprite(price->ItemImg);
  priceText->SetText(shop::PriceText(data.saleType, data.price, false));
  UpdateUI();
}

void MonthlyPackageSlot::UpdateUI() {
  if (data.data == 0) return;
  const BuyGoodsHistory history = ShopDataModel::GetGoods(data.data);
  limitText->SetText(shop::LimitText(data.resetType, data.limitCount, history.BuyCount));
  bool running = false;
  // A buff runs until its own end time; goods without one are judged by the period of their daily
  // mail.
  if (isBuff) {
    const auto buff = Server_Data_Info_Script::instance().GetBuffItem(buffItem);
    running = buff && buff->EndTime > ServerNow();
    if (running) buffText->SetText(Localize::Format("UI", 876, shop::TimeLeftText(SecondsUntil(buff->EndTime))));
  } else if (MailOf(data.goodsType)) {
    const DateTime end = ShopDataModel::GetMonthlyPackage(data.goodsType).EndDate;
    const DateTime tomorrow = ServerNow().Date().AddDays(1);
    // An end at the coming midnight counts as over, since no further day is left. At 15:00, an end
    // at the next midnight shows nothing, while one a day later is 33 hours off and reads as 1
    // day.
    running = end >= ServerNow() && end != tomorrow;
    const int64_t days = std::max<int64_t>(SecondsUntil(end) / kDay, 1);
    if (running) buffText->SetText(Localize::Format("UI", 876, Localize::Format("UI", 870, days)));
  }
  buffPanel->SetActive(running);
  // The lock wins over the purchase limit, so the delay cover is taken down before leaving early.
  // The running time set above stays visible on a locked package.
  if (Server_Data_Info_Script::instance().MainStageData->MaxClearId < data.stage) {
    buyButton->SetInteractable(false);
    lockPanel->SetActive(true);
    delayPanel->SetActive(false);
    return;
  }
  lockPanel->SetActive(false);
  // A limit of 0 means no limit.
  const bool used_up = data.limitCount != 0 && history.BuyCount >= data.limitCount;
  delayPanel->SetActive(used_up);
  if (used_up) delayText->SetText(Localize::Format("UI", 875, shop::TimeLeftText(SecondsUntil(history.ResetTime))));
  buyButton->SetInteractable(!used_up);
}

void MonthlyPackageSlot::SayWhatOpens() const { PopupUIManager::Notice().Text(lockText->text()); }

void MonthlyPackageSlot::SetAction(std::function<void(int, eGoodsSaleType, eGoodsType, bool)> action) {
  // The fields are read at the tap, not when the action is set, so the slot reports whatever
  // package it holds by then.
  buyButton->clicked.Add(this, [this, action] {
    if (buyButton->interactable()) action(key, data.saleType, data.goodsType, isBuff);
  });
}

void MonthlyShopVC::OnCreate() {
  std::vector<const cShopGoods*> goods =
      Tables().Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, eShopType::ST_MonthlyPackageShop);
  // Stable, so goods with an equal sorting order keep their order in the table.
  std::ranges::stable_sort(goods, {}, &cShopGoods::GoodsSortingOrder);
  std::vector<ShopPackageData> rows;
  for (const cShopGoods* row : goods) rows.push_back(MonthlyRecord(*row));
  scroll->Init();
  scroll->WireSlots<MonthlyPackageSlot>([this](MonthlyPackageSlot& slot) {
    slot.SetAction(
        [this](int idx, eGoodsSaleType sale, eGoodsType type, bool buff) { SelectPakage(idx, sale, type, buff); });
  });
  scroll->InitData(std::move(rows));
}

void MonthlyShopVC::OpenUI() {
  PopupUIBase::OpenUI();
  scroll->ScrollTop();
  // The rows were built at creation; times left and purchase counts have moved since and are read
  // again here.
  scroll->UpdateSlot();
}

void MonthlyShopVC::SelectPakage(int goodsIdx, eGoodsSaleType saleType, eGoodsType type, bool buff) {
  // OnLock raises serverDelay while a purchase is pending, so a second tap sends nothing.
  if (serverDelay) return;
  isBuff = buff;
  goodsType = type;
  // Goods paid for with an item go through a box that gets this popup as the buyer; all other sale
  // types are bought directly, one at a time.
  if (saleType == GST_Item) {
    ConsumeBoxVC::Open(goodsIdx, false, this);
  } else {
    ShopDataModel::instance().BuyItem(goodsIdx, 1, this);
  }
}

// The purchase itself has extended the mail period, on both sides; a refused one has extended nothing.
void MonthlyShopVC::OnRespon(bool, bool) { scroll->UpdateSlot(); }
