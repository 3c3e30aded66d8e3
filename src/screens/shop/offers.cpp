/*
 * Runs the timed offers of the main screen: a list of packages, and the two limited offers Special
 * and AdDiscount. PackageMainIconVC owns the icons and the saved state, and the icons and popups
 * reach it through Instance(). The package list lives in the local save and runs by the device
 * clock, while the limited offers live in the Send_Data record and run by the server clock. A
 * limited offer goes from DeActive to Active, for AdDiscount by way of Ready, and ends as Done by
 * purchase or expiry. Each change of state must be followed by a save to outlive the session.
 */
#include "screens/shop/offers.h"

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/hooks.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/server_clock.h"
#include "account/shorthand.h"
#include "engine/scene/clock.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "rules/lookup.h"
#include "rules/shop.h"
#include "screens/hooks.h"
#include "screens/hud/main_screen_calls.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(NewPackageIcon);
REGISTER_COMPONENT(LimitPackageIcon);
REGISTER_COMPONENT(PackageMainIconVC);
REGISTER_COMPONENT(NewPackageTabSlot);
REGISTER_COMPONENT(NewPackageListVC);
REGISTER_COMPONENT(NewPackageVC);
REGISTER_COMPONENT(LimitPackageVC);
REGISTER_ACTIONS(&LimitPackageIcon::Open, &PackageMainIconVC::OpenPackageList, &NewPackageListVC::OnClickArrow,
                 &NewPackageListVC::OnClickBuy, &NewPackageVC::OnClickBuy, &LimitPackageVC::OnClickBuy);

namespace {

using enum PackageType;
using enum eGoodsSaleType;

constexpr int kDefaultRetention = 86400;
constexpr double kListHours = 2;

using account::ServerNow;
std::string TwoDigits(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Zero when `to` is not after `from`, so an offer that has run out shows no negative time.
int64_t SecondsBetween(DateTime from, DateTime to) {
  const TimeSpan left = to - from;
  return left.ticks > 0 ? left.ticks / TimeSpan::kTicksPerSecond : 0;
}

// Types other than the two limited offers have no goods here, and the goods may be absent from the
// table too, so callers test for null.
const cShopGoods* OfferGoods(PackageType type) {
  if (type == Special) return rules::GoodsRow(Tables(), ShopDataModel::LIMIT_SPECIAL_GOODSTYPE);
  if (type == AdDiscount) return rules::GoodsRow(Tables(), ShopDataModel::AD_DISCOUNT_GOODSIDX);
  return nullptr;
}

int Retention(const cShopGoods& goods) {
  const cTimelimitGoods* row = Tables().Shop_DataTable.TimelimitGoods.Find(&cTimelimitGoods::GoodsIDX, goods.GoodsIDX);
  // Goods without a row of their own run for one day.
  return row ? row->RetentionTimeSec : kDefaultRetention;
}

// Refers straight into the saved record: writing through it changes the record, but only a later
// Save stores it. Any type but Special is taken as the ad discount.
PackageState& StateOf(PackageType type) {
  auto& record = SaveData_Script::Send_Data();
  return type == Special ? record.specailPState : record.disAdPState;
}
// What the time means depends on the state: the start of the offer while Ready, its end while
// Active, and the moment it was closed once Done.
DateTime& TimeOf(PackageType type) {
  auto& record = SaveData_Script::Send_Data();
  return type == Special ? record.specialPackageTime : record.discountAdPackageTime;
}

void ShowPrice(const cShopGoods& goods, Text& text, Image& icon, bool honours_removal) {
  const cItem* item = ItemDataModel::ItemTable(goods.ItemType);
  // The icon belongs only to a price paid in items; other sale types show the text alone.
  icon.node()->SetActive(goods.GoodsSaleType == GST_Item && item);
  if (item) icon.SetSprite(item->ItemImg);
  text.SetText(shop::PriceText(goods.GoodsSaleType, goods.Price, honours_removal));
}

// The offers cover the pass, whose glows stay off meanwhile.
void PassGlows(bool on) { screens::hooks::game_pass::EffectEnable(on); }

}  // namespace

namespace shop {

// For 93784 seconds the parts are 1 day, 02, 03 and 04; Special leaves out the seconds.
std::string OfferTimeText(PackageType type, int64_t seconds) {
  const int64_t days = seconds / 86400;
  if (type == Special)
    return Localize::Format("UI", 843, days, TwoDigits(seconds / 3600 % 24), TwoDigits(seconds / 60 % 60));
  return Localize::Format("UI", 687, days, TwoDigits(seconds / 3600 % 24), TwoDigits(seconds / 60 % 60),
                          TwoDigits(seconds % 60));
}

}  // namespace shop

void NewPackageIcon::SetEnable(bool value) {
  isEnable = value;
  // Anything from 1 up makes the next update write the time at once instead of after a second.
  if (value) time = 10;
  node()->SetActive(value && !covered);
}

void NewPackageIcon::Cover(bool value) {
  // PackageMainIconVC calls this every frame, so an unchanged value must do nothing; otherwise the
  // timer would be reset each time and the text rewritten on every frame.
  if (covered == value) return;
  covered = value;
  time = 10;
  // Being covered only hides the icon. The offer stays enabled and returns when the cover is gone.
  node()->SetActive(isEnable && !covered);
}

void NewPackageIcon::OnUpdate() {
  if (!isEnable) return;
  time += Clock::RealDelta();
  if (time < 1) return;
  time = 0;
  Refresh();
}

void NewPackageIcon::Refresh() {
  const DateTime now = account::DeviceNow();
  // The list's deadline was set by the device clock and has to be compared with the same one. On
  // expiry the whole list goes, in memory and in the save, and the icon with it.
  if (packageDate < now) {
    if (PackageMainIconVC* icons = PackageMainIconVC::Instance()) icons->RemovePackageList();
    return;
  }
  const int64_t seconds = SecondsBetween(now, packageDate);
  timeText->SetText(Localize::Format("UI", 655, TwoDigits(seconds / 3600 % 24), TwoDigits(seconds / 60 % 60),
                                     TwoDigits(seconds % 60)));
}

void LimitPackageIcon::Configure(const Attributes& attributes) {
  NewPackageIcon::Configure(attributes);
  type = attributes.GetEnum("offer", type);
}

void LimitPackageIcon::Refresh() {
  const int64_t seconds = SecondsBetween(ServerNow(), packageDate);
  timeText->SetText(shop::OfferTimeText(type, seconds));
  // The icon is what ends an offer that runs out: DisableLimitPackage stores Done and closes the
  // popup if it is open.
  if (packageDate < ServerNow()) {
    if (PackageMainIconVC* icons = PackageMainIconVC::Instance()) icons->DisableLimitPackage(type);
  }
}

void LimitPackageIcon::Open() {
  if (PackageMainIconVC* icons = PackageMainIconVC::Instance()) icons->OpenLimitPackage(type);
}

void PackageMainIconVC::OnCreate() {
  InstanceOf<PackageMainIconVC>() = this;
  packageIcon->SetEnable(false);
  specialIcon->SetEnable(false);
  adDiscountIcon->SetEnable(false);
  SAVE_DATA& local = SaveData_Script::Save_Data();
  if (account::DeviceNow() < local.Package_Time) {
    packageIcon->packageDate = local.Package_Time;
    // AddPackageList appends every index to the same saved list, so that list is moved out first.
    // Passing it directly would grow the vector while the loop walks over it.
    AddPackageList(std::exchange(local.Package_List, {}));
  } else {
    RemovePackageList();
  }
  account::hooks::screens::SpecailPackageCalc.Bind(this, [this](int stage) { SpecailPackageCalc(stage); });
  account::hooks::screens::AdDiscountPackageCalc.Bind(this, [this] { AdDiscountPackageCalc(); });
  ShopDataModel::instance().CalcAdBuffTime();

  const DateTime now = ServerNow();
  specialIcon->Init(now);
  adDiscountIcon->Init(now);
  // Once ad removal has been bought, its discount is neither restored nor scheduled.
  if (ShopDataModel::GetGoods(ShopDataModel::AD_REMOVE_GOODSIDX).BuyCount == 0) {
    if (StateOf(AdDiscount) == PackageState::Active) Restore(AdDiscount, TimeOf(AdDiscount));
    if (StateOf(AdDiscount) == PackageState::Ready) {
      const DateTime start = TimeOf(AdDiscount);
      if (now < start) {
        // Time events do not outlast the session, so a start still ahead is scheduled again from
        // the saved time.
        UpdateInfo::AddTimeEvent(start, this, [this] { EnableLimitIcon(AdDiscount); });
      } else if (const cShopGoods* goods = OfferGoods(AdDiscount)) {
        // It began while the game was closed, and runs its full time from its start.
        StateOf(AdDiscount) = PackageState::Active;
        // With a start at 10:00 and a retention of one day, a player who returns at 16:00 has 18
        // hours left. If the full time has passed as well, Restore marks the offer Done.
        TimeOf(AdDiscount) = start.AddSeconds(Retention(*goods));
        Restore(AdDiscount, TimeOf(AdDiscount));
      }
    }
  }
  if (StateOf(Special) == PackageState::Active) Restore(Special, TimeOf(Special));
  if (StateOf(Special) == PackageState::DeActive) {
    const cShopGoods* goods = OfferGoods(Special);
    // Without fitting goods the threshold is put at 10'000'000, so that lower stage numbers do not
    // start the offer. It is set only while DeActive, the one state in which SpecailPackageCalc
    // reads it.
    specailPackageStage =
        goods && goods->GoodsType == ShopDataModel::LIMIT_SPECIAL_GOODSTYPE ? goods->StageOpenNumber : 10'000'000;
  }
}

void PackageMainIconVC::OnUpdate() {
  const bool covered = hud::MainScreen().Upgrade_UI_Open_Check();
  NewPackageIcon* const icons[] = {packageIcon.get(), specialIcon.get(), adDiscountIcon.get()};
  // Asked each frame, since this view looks the covering screen up rather than being told of it.
  for (NewPackageIcon* icon : icons) icon->Cover(covered);
}

void PackageMainIconVC::OnDestroy() {
  // Cleared only if it still points here, so that a newer instance is not lost.
  if (InstanceOf<PackageMainIconVC>() == this) InstanceOf<PackageMainIconVC>() = nullptr;
}

// Takes up an offer saved as Active. One that ended while the game was closed becomes Done, and
// its icon is not shown.
void PackageMainIconVC::Restore(PackageType type, DateTime end) {
  if (end < ServerNow()) {
    StateOf(type) = PackageState::Done;
    return SaveData_Script::Save(false);
  }
  Icon(type).Init(end);
  Icon(type).SetEnable(true);
}

LimitPackageIcon& PackageMainIconVC::Icon(PackageType type) { return type == Special ? *specialIcon : *adDiscountIcon; }

void PackageMainIconVC::AddPackageList(const std::vector<int>& list) {
  SAVE_DATA& local = SaveData_Script::Save_Data();
  for (const int idx : list) {
    // Indexes already held are skipped, so the popup can hand back its unsold packages on every
    // close without doubling them.
    if (std::ranges::find(packageList, idx) != packageList.end()) continue;
    packageList.push_back(idx);
    local.Package_List.push_back(idx);
  }
  if (!list.empty()) SaveData_Script::Save(true);
  // An empty list hides the icon. That is how it goes away after the last package is bought, when
  // the closing popup passes nothing left.
  if (packageList.empty()) return packageIcon->SetEnable(false);
  // SetEnable also resets the icon's timer, so it is left alone when already on.
  if (!packageIcon->IsEnable()) packageIcon->SetEnable(true);
}

void PackageMainIconVC::RemovePackageList() {
  packageList.clear();
  SaveData_Script::Save_Data().Package_List.clear();
  SaveData_Script::Save(true);
  packageIcon->SetEnable(false);
}

// Gives the list a fresh two hours, 7200 seconds, both on the icon and in the save that OnCreate
// reads at the next start.
void PackageMainIconVC::RefreshPackageList() {
  const DateTime end = account::DeviceNow().AddSeconds(kListHours * 3600);
  packageIcon->packageDate = end;
  SaveData_Script::Save_Data().Package_Time = end;
  SaveData_Script::Save(true);
}

void PackageMainIconVC::BuyPackageList(int idx) {
  // Nothing is saved for an index not on the list. The icon is left to AddPackageList, which runs
  // when the popup closes.
  if (std::erase(packageList, idx) == 0) return;
  std::erase(SaveData_Script::Save_Data().Package_List, idx);
  SaveData_Script::Save(true);
}

void PackageMainIconVC::OpenPackageList() {
  if (packageList.empty()) return;
  if (auto* popup = PopupUIManager::OpenUI<NewPackageListVC>(PopupEnum::PackageGoods_Popup_UI)) {
    // Opened from the icon, so the popup must not renew the two hours.
    popup->Init(packageList, true, false);
  }
}

void PackageMainIconVC::SpecailPackageCalc(int stage) {
  // The state is tested first: an offer that is running or Done does not start again at later
  // stages.
  if (StateOf(Special) == PackageState::DeActive && stage >= specailPackageStage) EnableLimitIcon(Special);
}

// The discount begins when the running ad removal buff ends. Ready is saved with that start time,
// which keeps a second call from scheduling it twice and lets OnCreate pick it up after a restart.
void PackageMainIconVC::AdDiscountPackageCalc() {
  if (StateOf(AdDiscount) != PackageState::DeActive) return;
  const auto trial = Server_Data_Info_Script::instance().GetBuffItem(eItemType::IT_ADRemovalBuff);
  if (!trial || ServerNow() >= trial->EndTime) return;
  UpdateInfo::AddTimeEvent(trial->EndTime, this, [this] { EnableLimitIcon(AdDiscount); });
  TimeOf(AdDiscount) = trial->EndTime;
  StateOf(AdDiscount) = PackageState::Ready;
  SaveData_Script::Save(false);
}

void PackageMainIconVC::EnableLimitIcon(PackageType type) {
  const cShopGoods* goods = OfferGoods(type);
  if (!goods) return;
  // The full retention counts from this moment, and the end is saved before anything is shown.
  const DateTime end = ServerNow().AddSeconds(Retention(*goods));
  TimeOf(type) = end;
  StateOf(type) = PackageState::Active;
  SaveData_Script::Save(false);
  Icon(type).Init(end);
  Icon(type).SetEnable(true);
  // It waits behind its icon while the player is busy with another screen, or with a dungeon's run, which would go
  // on behind it against the clock.
  if (hud::MainScreen().MainStageIsBare()) OpenLimitPackage(type);
}

void PackageMainIconVC::OpenLimitPackage(PackageType type) {
  const PopupEnum popup =
      type == Special ? PopupEnum::TimeLimitPackage_Popup_UI : PopupEnum::AD_REMOVAL_SALE_POPUP_UI_Panel;
  // The popup is given the icon's own end time, so that both run out together.
  if (auto* offer = PopupUIManager::OpenUI<LimitPackageVC>(popup)) offer->InitTime(Icon(type).packageDate);
}

void PackageMainIconVC::DisableLimitPackage(PackageType type) {
  // Done is final here: SpecailPackageCalc and AdDiscountPackageCalc start an offer only from
  // DeActive.
  StateOf(type) = PackageState::Done;
  TimeOf(type) = ServerNow();
  SaveData_Script::Save(false);
  Icon(type).SetEnable(false);
  const PopupEnum popup =
      type == Special ? PopupEnum::TimeLimitPackage_Popup_UI : PopupEnum::AD_REMOVAL_SALE_POPUP_UI_Panel;
  // Finds the popup only if it is open; when the offer runs out behind its icon there is nothing
  // to close.
  if (auto* offer = dynamic_cast<LimitPackageVC*>(PopupUIManager::FindOpen(EnumName(popup)))) offer->CloseUI();
}

void NewPackageTabSlot::InitUI() {
  for (Localizer* name : nameLocalize) name->SetLocalize("UI", ui_text::kFirstPackageTabText + data);
  SetActive(false);
}

void NewPackageListVC::Init(const std::vector<int>& list, bool fromIcon, bool) {
  if (list.empty()) return CloseUI();
  // Init runs at each opening, but the actions must be added only once, or a tap would be handled
  // several times.
  if (!std::exchange(wired, true)) {
    view->SetAction([this](ShopPackageSale) { OnClickBuy(); });
    for (NewPackageTabSlot* tab : tabList) tab->SetIndexAction([this](int index) { OnClickTab(index); });
  }
  // A newly offered list starts its two hours here; reopening from the icon keeps the old
  // deadline.
  if (!fromIcon) {
    if (PackageMainIconVC* icons = PackageMainIconVC::Instance()) icons->RefreshPackageList();
  }
  description->SetText(Localize::Format("UI", 771));
  datas.clear();
  buyList.clear();
  for (const int idx : list) {
    // Indexes with no goods row are dropped, so the number of pages can be smaller than the list.
    if (const cShopGoods* goods = rules::GoodsRow(Tables(), idx)) datas.push_back(shop::MakePackageData(*goods));
  }
  if (datas.empty()) return CloseUI();
  // A tab for each package, as far as the strip has room; the arrows reach the rest.
  for (size_t i = 0; i < tabList.size(); ++i) {
    tabList[i]->node()->SetActive(i < datas.size());
    if (i < datas.size()) tabList[i]->Initialize(static_cast<int>(i), static_cast<int>(i));
  }
  packageName->SetText(Localize::Format("UI", 770));
  OnClickTab(0);
}

void NewPackageListVC::OnClickTab(int index) {
  if (index < 0 || index >= static_cast<int>(datas.size())) return;
  view->Initialize(datas[index], 0);
  prevTab = index;
  // For a package beyond the strip no tab lights up, and the counter below still tells its place.
  for (NewPackageTabSlot* tab : tabList) tab->SetActive(tab->data == index);
  tabCountText->SetText(Format("{0}/{1}", index + 1, datas.size()));
}

void NewPackageListVC::OnClickArrow(bool left) {
  const int count = static_cast<int>(datas.size());
  if (count == 0) return;
  // Wraps at both ends. With 4 packages, left from 0 gives (0 + 3) % 4 = 3, and right from 3 gives
  // 4 % 4 = 0. Adding count - 1 instead of subtracting 1 keeps the value from going negative.
  OnClickTab((prevTab + (left ? count - 1 : 1)) % count);
}

void NewPackageListVC::OnClickBuy() {
  if (serverDelay || prevTab < 0 || prevTab >= static_cast<int>(datas.size()) || view->isLock) return;
  // Kept for the reply, which must credit the goods that were sent even if another tab is shown by
  // then.
  curIdx = datas[prevTab].data;
  ShopDataModel::instance().BuyItem(curIdx, 1, this);
}

void OfferPopup::OpenUI() {
  PopupUIBase::OpenUI();
  PassGlows(false);
}

void OfferPopup::CloseUI() {
  // A popup waiting for a purchase stays open, as the reply is addressed to it. Only a close that
  // goes through turns the glows back on.
  if (serverDelay) return;
  PassGlows(true);
  PopupUIBase::CloseUI();
}

// What was not bought here stays behind the icon.
void NewPackageListVC::CloseUI() {
  // The same test as in OfferPopup::CloseUI, needed here too because the list would otherwise be
  // handed back before that one refuses to close.
  if (serverDelay) return;
  if (PackageMainIconVC* icons = PackageMainIconVC::Instance()) {
    std::vector<int> left;
    for (const ShopPackageData& data : datas) {
      // Packages bought here were already removed by BuyPackageList and would return to the icon
      // if they were not left out.
      if (std::ranges::find(buyList, data.data) == buyList.end()) left.push_back(data.data);
    }
    icons->AddPackageList(left);
  }
  OfferPopup::CloseUI();
}

// A refused purchase keeps the goods on offer.
void NewPackageListVC::OnRespon(bool bought, bool) {
  // Redrawn after a refusal too, before the early return.
  view->UpdateUI();
  if (!bought) return;
  Server_Data_Info_Script::instance().UAT_CostumeAchieve();
  if (std::ranges::find(buyList, curIdx) == buyList.end()) {
    buyList.push_back(curIdx);
    if (PackageMainIconVC* icons = PackageMainIconVC::Instance()) icons->BuyPackageList(curIdx);
  }
  account::hooks::hud::Buff_Update();
}

void NewPackageVC::Init(int idx) {
  const cShopGoods* goods = rules::GoodsRow(Tables(), idx);
  const cGoodsPopupDisplay* display =
      Tables().Shop_DataTable.GoodsPopupDisplay.Find(&cGoodsPopupDisplay::GoodsIDX, idx);
  // Both the goods and their display texts are needed; without either the popup closes and
  // goodsIdx keeps its value.
  if (!goods || !display) return CloseUI();
  goodsIdx = idx;
  packageExplain->SetText(Localize::Format("GOODSEXPLAIN", goods->Description));
  nameText->SetText(Localize::Format("UI", display->PopupName));
  explainText->SetText(Localize::Format("UI", display->PopupDescription));
  // Badges count from 1 in the table: 2 lights badge[1], and 0 lights none.
  for (size_t i = 0; i < badge.size(); ++i) badge[i]->SetActive(goods->Badge == static_cast<int>(i) + 1);
  packageImage->SetSprite(goods->GoodsImg);
  scroll->InitData(shop::MakePackageData(*goods).packageItem, false);
  ShowPrice(*goods, *costText, *costImage, true);
}

void NewPackageVC::OnClickBuy() {
  if (!serverDelay) ShopDataModel::instance().BuyItem(goodsIdx, 1, this);
}

void NewPackageVC::OnRespon(bool, bool) { CloseUI(); }

void LimitPackageVC::Configure(const Attributes& attributes) {
  PopupUIBase::Configure(attributes);
  type = attributes.GetEnum("offer", type);
}

void LimitPackageVC::OnCreate() {
  const cShopGoods* goods = OfferGoods(type);
  // Leaves before goodsIdx is set, which OpenUI and ShowTexts take as no offer. The ad discount
  // also needs the goods of the full ad removal to exist.
  if (!goods || (type == AdDiscount && !rules::GoodsRow(Tables(), ShopDataModel::AD_REMOVE_GOODSIDX))) return;
  goodsIdx = goods->GoodsIDX;
  scroll->InitData(shop::MakePackageData(*goods).packageItem, false);
  ShowTexts();
}

// Holds every text that depends on the language but the time left, so creation and a language
// change share it.
void LimitPackageVC::ShowTexts() {
  const cShopGoods* goods = goodsIdx == 0 ? nullptr : OfferGoods(type);
  if (!goods) return;
  nameText->SetText(Localize::Format("GOODS", goods->GoodsName));
  discountText->SetText(Localize::Format("UI", 833, goods->DiscountRate));
  ShowPrice(*goods, *costText, *costImage, false);
}

void LimitPackageVC::OnLanguage() {
  ShowTexts();
  time = 100;  // the time left is written again at the next frame
}

void LimitPackageVC::InitTime(DateTime end) {
  packageDate = end;
  time = 100;
}

void LimitPackageVC::OpenUI() {
  OfferPopup::OpenUI();
  // Closed only after the base has opened it, so that CloseUI undoes the whole opening and the
  // glows come back on.
  if (goodsIdx == 0) CloseUI();
}

void LimitPackageVC::OnUpdate() {
  // Game time only paces the redraw. The time left is taken from the server clock, so a pause
  // delays the text but does not lengthen the offer.
  time += Clock::Delta();
  if (time < 1) return;
  time = 0;
  timeText->SetText(shop::OfferTimeText(type, SecondsBetween(ServerNow(), packageDate)));
  // Closes the popup alone; the state is set to Done by the icon's own check.
  if (packageDate < ServerNow()) CloseUI();
}

void LimitPackageVC::OnClickBuy() {
  if (!serverDelay) ShopDataModel::instance().BuyItem(goodsIdx, 1, this);
}

// Only a purchase that went through ends the offer; a refused one leaves it running.
void LimitPackageVC::OnRespon(bool bought, bool) {
  if (!bought) return;
  if (type == AdDiscount) account::hooks::hud::Buff_Update();
  // Without this the icon would go on counting down and could reopen an offer already bought.
  if (PackageMainIconVC* icons = PackageMainIconVC::Instance()) icons->DisableLimitPackage(type);
  CloseUI();
}
