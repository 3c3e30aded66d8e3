/*
 * Fills and runs two popups: the running event with its exchange grid, and the shop of event
 * packages. Each picks its content in OnCreate and sets isProgress when there is something to
 * show; the clocks and language changes do nothing without it, and opening then ends in Disable. A
 * tap on a slot reaches SelectGoods through the action wired by the scroll, and the purchase gets
 * the shop itself as listener. While OnLock holds the delay flag, taps and CloseUI are ignored;
 * OnRespon redraws the slots from the account.
 */
#include "screens/shop/events.h"

#include "account/data_model_manager.h"
#include "account/hooks.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/server_clock.h"
#include "account/shorthand.h"
#include "engine/scene/clock.h"
#include "engine/widgets/actions.h"
#include "foundation/debug.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "rules/lookup.h"
#include "screens/widgets/purchase_popups.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(EventGoods);
REGISTER_COMPONENT(EventShopScroll);
REGISTER_COMPONENT(EventShopTypeVC);
REGISTER_COMPONENT(EventVC);
REGISTER_COMPONENT(EventPackageSlotUI);
REGISTER_COMPONENT(EventPackageScroll);
REGISTER_COMPONENT(EventShopVC);

namespace {

using enum eGoodsSaleType;
namespace badges = account::hooks::badges;

using account::ServerNow;
// Pads below ten: 7 gives "07", 45 gives "45", and 123 stays as it is.
std::string TwoDigits(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Whole seconds, the fraction dropped: 1.9 seconds left gives 1. A time already past gives 0, so
// the clock texts need no check for negative values.
int64_t SecondsUntil(DateTime end) {
  const TimeSpan left = end - ServerNow();
  return left.ticks > 0 ? left.ticks / TimeSpan::kTicksPerSecond : 0;
}

// The schedule row of a running event, by its system type as the menu's badge finds it.
const cEventScheduleData* ScheduleOf(int event_type) {
  // Null when the schedule table has no row of this type; callers must check.
  return Tables().Event_Schedule_DataTable.EventScheduleData.Find(&cEventScheduleData::EventSystemType,
                                                                  static_cast<eEventSystemType>(event_type));
}

// An item without a table row gives an empty sprite name.
std::string ItemIcon(eItemType item) {
  const cItem* row = ItemDataModel::ItemTable(item);
  return row ? row->ItemImg : std::string();
}

// A limit of 0 means unlimited. With a limit of 3, two purchases leave the goods on sale and the
// third sells them out.
bool SoldOut(const ShopGoodsData& data, const BuyGoodsHistory& history) {
  return data.limitCount > 0 && history.BuyCount >= data.limitCount;
}

}  // namespace

// Writes what stays fixed for the goods; UpdateUI, called last, adds what purchases and the held
// items change.
void EventGoods::InitUI() {
  key = data.data;
  itemName->SetText(Localize::Format("GOODS", data.name));
  itemImage->SetSprite(data.icon);
  itemAmount->SetText(String_Script::Grouped(data.amount));
  costAmount->SetText(String_Script::Grouped(data.price));
  costItem->SetSprite(ItemIcon(data.item));
  UpdateUI();
}

void EventGoods::UpdateUI() {
  // Index 0 stands for no goods, so there is no purchase history to draw from.
  if (data.data == 0) return;
  const BuyGoodsHistory history = ShopDataModel::GetGoods(data.data);
  const bool sold_out = SoldOut(data, history);
  soldOutObj->SetActive(sold_out);
  // The dot needs goods that are on sale and affordable; holding exactly the price is enough. The
  // button ignores affordability, so that a tap can be answered with a notice by SelectGoods.
  SetVovDot(!sold_out && ItemDataModel::GetItemAmount(data.item) >= data.price);
  ButtonEnable(!sold_out);
  // Purchases left, then the limit: with 2 of 5 bought the text gets 3 and 5. Unlimited goods show
  // no text.
  limitText->SetText(data.limitCount > 0
                         ? Localize::Format("UI", 819, data.limitCount - history.BuyCount, data.limitCount)
                         : std::string());
}

// Builds the grid from the goods of the schedule's shop type. The host must have set its event
// before this call, as its type and item are read here. Goods without an item mapping get no cell,
// and a missing schedule row gives an empty grid.
void EventShopTypeVC::Initialize(EventVC& host) {
  ui = &host;
  eventItem = host.eventData().ItemData.ItemType;
  const cEventScheduleData* schedule = ScheduleOf(host.eventData().EventType);
  std::vector<ShopGoodsData> cells;
  if (schedule) {
    for (const cShopGoods* goods :
         Tables().Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, schedule->ShopType)) {
      // A cell tells what its goods' first mapping grants, mileage or not.
      if (const cGoodsItemMapping* first =
              Tables().Item_DataTable.GoodsItemMapping.Find(&cGoodsItemMapping::GoodsType, goods->GoodsType)) {
        ShopGoodsData cell = shop::MakeGoodsData(*goods);
        cell.amount = first->Amount;
        cells.push_back(std::move(cell));
      }
    }
  }
  // Stable, so goods with equal sortId keep the order in which the table gave them.
  std::ranges::stable_sort(cells, {}, &ShopGoodsData::sortId);
  scroll->Init();
  scroll->WireSlots<EventGoods>(
      [this](EventGoods& slot) { slot.SetAction([this](int goods) { SelectGoods(goods); }); });
  scroll->InitData(std::move(cells));
}

// Goes through the data of the whole grid and not its visible slots, so goods scrolled out of view
// count too. EventVC::CloseUI turns the result into the badge.
bool EventShopTypeVC::VovDot() const {
  return std::ranges::any_of(scroll->datas, [](const ShopGoodsData& data) {
    const cShopGoods* goods = rules::GoodsRow(Tables(), data.data);
    return goods && ShopDataModel::EventGoodsWaits(*goods);
  });
}

void EventShopTypeVC::SelectGoods(int goodsIdx) {
  if (isDelay) return;
  const cShopGoods* goods = rules::GoodsRow(Tables(), goodsIdx);
  if (!goods) return PopupUIManager::Notice().Text(601);
  // Checked before the box opens; holding exactly the price passes.
  if (ItemDataModel::GetItemAmount(goods->ItemType) < goods->Price) return PopupUIManager::Notice().Text(820);
  ConsumeBoxVC::Open(goodsIdx, false, this);
}

void EventShopTypeVC::OnLock(bool locked) {
  isDelay = locked;
  // The host gets the lock too, which keeps the popup from closing before the answer.
  if (ui) ui->OnLock(locked);
}

// Redraws after a refusal as well, since neither argument is read. The host's OnEvent writes the
// held amount of the event item again.
void EventShopTypeVC::OnRespon(bool, bool) {
  scroll->UpdateSlot();
  if (ui) ui->OnEvent();
}

// The first event that has not ended; without one the popup closes itself.
void EventVC::OnCreate() {
  DataModelManager& hub = DataModelManager::Instance();
  const auto& events = Server_Data_Info_Script::instance().eventData;
  const auto running =
      std::ranges::find_if(events, [](const auto& event) { return event && event->EndTime > ServerNow(); });
  // Must come before the dereference below. isProgress stays false on this path, which is what
  // OpenUI tests.
  if (!hub.EventEnable() || running == events.end()) return;  // the opening closes it
  // A copy, so the popup keeps its event even if the account's list changes while it is open.
  shown = **running;
  isProgress = true;
  const cEventScheduleData* schedule = ScheduleOf(shown.EventType);
  const bool exchange = schedule && schedule->EventSystemType == eEventSystemType::EST_ShopEvent;
  shopUI->Panel(exchange);
  // For other kinds of event curEvent stays null, hence the checks before its uses.
  if (exchange) curEvent = shopUI.get();
  hub.AddUpdateReward(&rewards);
  // Needs shown to be set, because the shop reads it through eventData().
  if (curEvent) curEvent->Initialize(*this);
  ShowTexts();
  // The schedule's item comes first; the event's own item serves when there is no schedule row.
  const eItemType item = schedule ? schedule->EventItemType : shown.ItemData.ItemType;
  const cItem* row = ItemDataModel::ItemTable(item);
  if (!row) Debug::LogWarning(Format("[ 아이템 테이블 ] 테이블에 미포함 {0}", static_cast<int>(item)));
  // IT_None makes OnRewards write "0" instead of looking an amount up.
  curItem = row ? item : eItemType::IT_None;
  itemImage->node()->SetActive(row != nullptr);
  if (row) itemImage->SetSprite(row->ItemImg);
}

void EventVC::ShowTexts() {
  const cEventScheduleData* schedule = ScheduleOf(shown.EventType);
  if (!schedule) return;
  nameText->SetText(Localize::Format("NAME", schedule->EventName));
  explainText->SetText(Localize::Format("EXPLAIN", schedule->EventExplan));
  const cShopMapping* mapping = Tables().Shop_DataTable.ShopMapping.Find(&cShopMapping::ShopType, schedule->ShopType);
  shopNameText->SetText(mapping ? Localize::Format("NAME", mapping->ShopName) : std::string());
}

void EventVC::OnLanguage() {
  if (!isProgress) return;
  ShowTexts();
  if (curEvent) curEvent->OnLanguage();
  time = 10;  // the time left is written again at the next frame
}

void EventVC::OnDestroy() { DataModelManager::Instance().RemoveUpdateReawrd(&rewards); }

// Calls the base CloseUI, because this class's own one refuses while a purchase is pending and
// would write the dot badge. With isProgress off the clock stops, and a later opening ends here
// again.
void EventVC::Disable() {
  badges::Event(false);
  serverDelay = false;
  isProgress = false;
  PopupUIBase::CloseUI();
}

void EventVC::OpenUI() {
  PopupUIBase::OpenUI();
  if (!isProgress) return Disable();
  OnRewards();
  if (curEvent) curEvent->OpenUI();
  // Past the one second limit of OnUpdate, so the time left appears at the next frame.
  time = 10;
}

void EventVC::CloseUI() {
  if (serverDelay) return;
  if (curEvent) curEvent->CloseUI();
  // The dot stays on while exchange goods still wait, and goes off for an event without a shop.
  badges::EventVovDot(curEvent && curEvent->VovDot());
  PopupUIBase::CloseUI();
}

void EventVC::OnRewards() {
  itemAmountText->SetText(
      curItem == eItemType::IT_None ? "0" : String_Script::Grouped(ItemDataModel::GetItemAmount(curItem)));
  if (curEvent) curEvent->UpdateUI();
}

void EventVC::OnUpdate() {
  if (!isProgress) return;
  time += Clock::RealDelta();
  if (time <= 1) return;
  time = 0;
  if (shown.EndTime < ServerNow()) return Disable();
  const int64_t seconds = SecondsUntil(shown.EndTime);
  // From 86400 seconds on, whole days: 90000 gives 1. Below that a clock: 5025 gives 01:23:45.
  remainText->SetText(seconds >= 86400 ? Localize::Format("UI", 179, seconds / 86400)
                                       : TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" +
                                             TwoDigits(seconds % 60));
}

void EventPackageSlotUI::InitUI() {
  key = data.data;
  packageImage->SetSprite(data.icon);
  backImage->node()->SetActive(!data.packageBackImg.empty());
  // The back and finance images are optional: an empty name hides the node and leaves its sprite
  // untouched.
  if (!data.packageBackImg.empty()) backImage->SetSprite(data.packageBackImg);
  financeImage->node()->SetActive(!data.financeImg.empty());
  if (!data.financeImg.empty()) financeImage->SetSprite(data.financeImg);
  packageName->SetText(Localize::Format("GOODS", data.name));
  explainText->SetText(Localize::Has("GOODSEXPLAIN", data.explain) ? Localize::Format("GOODSEXPLAIN", data.explain)
                                                                   : std::string());
  scroll->InitData(data.packageItem, false);
  scroll->Scroll()->SetEnabled(false);  // the contents strip stands still
  priceImage->node()->SetActive(data.saleType == GST_Item);
  priceImage->SetSprite(ItemIcon(data.item));
  priceText->SetText(shop::PriceText(data.saleType, data.price, false));
  UpdateUI();
}

void EventPackageSlotUI::UpdateUI() {
  if (data.data == 0) return;
  const BuyGoodsHistory history = ShopDataModel::GetGoods(data.data);
  limitText->SetText(shop::LimitText(data.resetType, data.limitCount, history.BuyCount));
  // A repurchase time still ahead closes the package too, even when the limit is not reached.
  const bool sold_out = SoldOut(data, history) || history.RepurchaseTime > ServerNow();
  soldOutObj->SetActive(sold_out);
  buyButton->SetInteractable(!sold_out);
}

void EventPackageSlotUI::SetAction(std::function<void(int, eGoodsSaleType, bool)> action) {
  // The handler reads data at the moment of the tap, so a slot refilled with another package
  // reports that one.
  buyButton->clicked.Add(this, [this, action] {
    if (buyButton->interactable()) action(data.data, data.saleType, data.isCostume);
  });
}

void EventShopVC::OnCreate() {
  DataModelManager& hub = DataModelManager::Instance();
  if (!hub.EventShopEnable() || !hub.eventPackage) return;  // the opening closes it
  eventData = *hub.eventPackage;
  std::vector<ShopPackageData> rows;
  for (const cShopGoods* goods : Tables().Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, eventData.ShopType)) {
    rows.push_back(shop::MakePackageData(*goods));
  }
  scroll->Init();
  scroll->WireSlots<EventPackageSlotUI>([this](EventPackageSlotUI& slot) {
    slot.SetAction([this](int goods, eGoodsSaleType sale, bool costume) { SelectGoods(goods, sale, costume); });
  });
  scroll->InitData(std::move(rows));
  // Zeros stand here until the clock's first pass writes the real time.
  remainText->SetText(Localize::Format("UI", 687, 0, "00", "00", "00"));
  time = 10;
  // The start belongs to the window and the end does not: at exactly EndTime the shop counts as
  // over.
  isProgress = ServerNow() >= eventData.StartTime && ServerNow() < eventData.EndTime;
}

void EventShopVC::Disable() {
  badges::EventShop(false);
  serverDelay = false;
  isProgress = false;
  PopupUIBase::CloseUI();
}

// Asks the hub afresh, as the clock looks at the end time just about once a second. True means
// that the popup has been closed and the caller must stop.
bool EventShopVC::CloseIfOver() {
  if (DataModelManager::Instance().EventShopEnable()) return false;
  Disable();
  return true;
}

void EventShopVC::OpenUI() {
  // One whose window has ended closes without opening first.
  if (!isProgress || !DataModelManager::Instance().EventShopEnable()) return Disable();
  PopupUIBase::OpenUI();
  scroll->ScrollTop();
  scroll->UpdateSlot();
}

void EventShopVC::CloseUI() {
  if (serverDelay) return;
  // Closing clears the dot whatever is left to buy, unlike the exchange event, whose dot depends
  // on its goods.
  badges::EventShopVovDot(false);
  PopupUIBase::CloseUI();
}

void EventShopVC::OnUpdate() {
  if (!isProgress) return;
  time += Clock::RealDelta();
  if (time <= 1) return;
  time = 0;
  if (eventData.EndTime < ServerNow()) return Disable();
  const int64_t seconds = SecondsUntil(eventData.EndTime);
  // Days stand apart, so hours wrap at 24: 93784 seconds give 1, 02, 03 and 04.
  remainText->SetText(Localize::Format("UI", 687, seconds / 86400, TwoDigits(seconds / 3600 % 24),
                                       TwoDigits(seconds / 60 % 60), TwoDigits(seconds % 60)));
}

void EventShopVC::OnLanguage() {
  if (!isProgress) return;
  scroll->InitView();
  time = 10;
}

void EventShopVC::SelectGoods(int goodsIdx, eGoodsSaleType saleType, bool) {
  if (serverDelay || CloseIfOver()) return;
  // The sale type alone picks the path: goods paid with an item go through the costume box, which
  // confirms first, and the others straight to the shop model, one at a time.
  if (saleType == GST_Item) {
    if (!CostumeBoxVC::Open(goodsIdx, this)) PopupUIManager::Notice().Text(601);
    return;
  }
  ShopDataModel::instance().BuyItem(goodsIdx, 1, this);
}

// The stats that owned costumes bring are counted again by the shop model.
void EventShopVC::OnRespon(bool, bool) { scroll->UpdateSlot(); }
