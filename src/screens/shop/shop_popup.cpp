/*
 * Runs the shop screen: its row of tabs, the goods or packages of the chosen tab, and the
 * purchases made from them. OnCreate builds the records once into `goodsDic` and `packageDic`, and
 * SelectShop gives the chosen list to one of two scrolls. A tap goes through SelectGoods or
 * SelectPackage, which set flags that OnRespon reads when the purchase is answered. The package
 * scroll works on its own copy of the records, so a change to `packageDic` shows only after Relay
 * or a new choice of tab. `serverDelay` holds back taps, tab changes and closing.
 */
#include "screens/shop/shop_popup.h"

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/hooks.h"
#include "account/item_model.h"
#include "account/shop/shop_badges.h"
#include "account/shorthand.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "openers/hud.h"
#include "rules/lookup.h"
#include "rules/shop.h"
#include "screens/hud/screen_links.h"
#include "screens/hud/shorthand.h"
#include "screens/shop/offers.h"
#include "screens/widgets/purchase_popups.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(ShopSlot);
REGISTER_COMPONENT(ShopScroll);
REGISTER_COMPONENT(ShopVC);
REGISTER_ACTIONS(&ShopVC::OpenFinance, &ShopVC::OnClickMoveAdPackage);
REGISTER_ACTIONS(&ShopSlot::OnClickLocked);

namespace {

using enum eGoodsSaleType;
using enum eGoodsType;
using enum eShopType;

using hud::Level;

template <class Record>
void SortBy(std::vector<Record>& records, auto key) {
  // Stable, so records with equal keys keep the order they had.
  std::ranges::stable_sort(records, {}, key);
}

// Sold for an item that the player holds too little of: the shop model words the shortage.
bool CanPayOne(const cShopGoods* goods) {
  // Holding exactly the price is enough: at a price of 100, an amount of 100 pays and 99 brings up
  // the shortage.
  if (goods && ItemDataModel::GetItemAmount(goods->ItemType) >= goods->Price) return true;
  ShopDataModel::ShowShortage(goods);
  return false;
}

}  // namespace

void ShopSlot::InitUI() {
  key = data.data;
  for (Image* icon : iconImage) icon->SetSprite(data.icon);
  for (Text* name : shopName) name->SetText(Localize::Format("NAME", data.name));
  lockText->SetText(Localize::Format("EXPLAIN", 1226, data.lockChapter, data.lockStage));
  UpdateUI();
}

// A closed tab loses its dot, its chosen look and its button together. An open one keeps its
// chosen look, which SlotActive and UpdateSlotIdx decide. A tab for stage 30 opens once the best
// stage is 30.
void ShopSlot::UpdateUI() {
  const bool open = BestMainStage() >= data.stage;
  lockObj->SetActive(!open);
  SetVovDot(open && ShopVovDotManager::instance().ShopTypeVovDot(data.data));
  if (!open) SetActive(false);
  ButtonEnable(open);
}

// A closed tab answers a tap as the locked menu buttons do.
void ShopSlot::OnClickLocked() const { PopupUIManager::Notice().Text(hud::StageLockText(data.stage)); }

// `curShop` still names the old tab during the loop, so both the old and the new tab are redrawn.
// Assigning it earlier would leave the old tab lit. UpdateUI comes after SetActive so that a
// closed tab goes dark again.
void ShopScroll::SlotActive(eShopType shop) {
  for (ScrollSlot<ShopTabData>* slot : slots) {
    if (slot->data.data == curShop || slot->data.data == shop) {
      slot->SetActive(slot->data.data == shop);
      slot->UpdateUI();
    }
  }
  curShop = shop;
}

void ShopScroll::SlotDeActive() {
  for (ScrollSlot<ShopTabData>* slot : slots) slot->SetActive(false);
}

void ShopScroll::SetAction(std::function<void(eShopType, bool)> action) {
  Init();
  WireSlots<ShopSlot>([action](ShopSlot& slot) {
    // The slot is held by reference, so `isPackage` is read at the tap from the record the cell
    // then holds.
    slot.SetAction([&slot, action](eShopType shop) { action(shop, slot.data.isPackage); });
  });
}

void ShopScroll::UpdateSlotIdx(ScrollSlot<ShopTabData>& slot, int idx) {
  slot.Initialize(datas[idx], idx);
  // A cell may have shown another tab before, so its chosen look is set again for the new one.
  slot.SetActive(datas[idx].data == curShop);
}

ShopVC* ShopVC::Open(eShopType shop) {
  ShopVC* popup = PopupUIManager::OpenUI<ShopVC>(PopupEnum::Shop_Popup_UI);
  if (!popup) return nullptr;
  // ST_None expresses no choice and leads to the first tab.
  shop == ST_None ? popup->OpenShop() : popup->OpenShop(shop);
  return popup;
}

void ShopVC::OnCreate() {
  BuildTabs();
  goodsScroll->SetAction([this](GoodsSale sale) { SelectGoods(sale); });
  packageScroll->SetAction([this](PackageSale sale) { SelectPackage(sale); });
  const bool removal_owned = ShopDataModel::IsBuyAdPackage();
  const auto& packages = ShopDataModel::instance().packageList;
  for (const cShopMapping& mapping : Tables().Shop_DataTable.ShopMapping) {
    if (!mapping.ShopUIUse) continue;
    // A shop is built either as packages or as goods, never both; BuildTabs makes the same test
    // for `isPackage`, and the two must agree for a tab to find its list.
    if (std::ranges::find(packages, mapping.ShopType) != packages.end()) {
      BuildPackages(mapping.ShopType, removal_owned);
    } else {
      BuildGoods(mapping.ShopType);
    }
  }
  // Hidden until SelectShop reaches the advert shop.
  adPackageButton->SetActive(false);
  DataModelManager::Instance().AddUpdateReward(&rewards);
  DataModelManager::Instance().AddStageClear(this);
  ShopVovDotManager::instance().AddShop(this);
  ShopDataModel::instance().AddAdGoods(this);
}

void ShopVC::OnDestroy() {
  DataModelManager::Instance().RemoveUpdateReawrd(&rewards);
  DataModelManager::Instance().RemoveStageClear(this);
}

void ShopVC::BuildTabs() {
  shopScroll->SetAction([this](eShopType shop, bool package) { SelectShop(shop, package); });
  const auto& packages = ShopDataModel::instance().packageList;
  std::vector<ShopTabData> tabs;
  for (const cShopMapping& mapping : Tables().Shop_DataTable.ShopMapping) {
    if (!mapping.ShopUIUse) continue;
    const cMainStage* stage = rules::MainStageRow(Tables(), mapping.StageOpenNumber);
    // The lock text names the chapter and stage, so a shop whose opening stage has no row gets no
    // tab.
    if (!stage) continue;
    tabs.push_back({.data = mapping.ShopType,
                    .icon = mapping.ShopImage,
                    .name = mapping.ShopName,
                    .lockChapter = stage->ChapterIDX,
                    .lockStage = stage->ChapterStageIDX,
                    .stage = mapping.StageOpenNumber,
                    .sortId = mapping.OderId,
                    .isPackage = std::ranges::find(packages, mapping.ShopType) != packages.end()});
  }
  SortBy(tabs, &ShopTabData::sortId);
  shopScroll->InitData(std::move(tabs));
}

void ShopVC::BuildGoods(eShopType shop) {
  std::vector<ShopGoodsData>& list = goodsDic[shop];
  for (const cShopGoods* goods : Tables().Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, shop)) {
    // A set `GoodsDisplayStatus` leaves the row out, here as in BuildPackages.
    if (goods->GoodsImg != "none" && !goods->GoodsDisplayStatus) list.push_back(shop::MakeGoodsData(*goods));
  }
  SortBy(list, &ShopGoodsData::sortId);
}

// A hidden package that a quest opens starts hidden, whatever its quest says.
void ShopVC::BuildPackages(eShopType shop, bool removal_owned) {
  // Makes the entry even if no row is listed, so the shop then has an empty list.
  std::vector<ShopPackageData>& list = packageDic[shop];
  const bool discount_bought = ShopDataModel::GetBuy(ShopDataModel::AD_DISCOUNT_GOODSIDX);
  for (const cShopGoods* goods : Tables().Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, shop)) {
    if (goods->GoodsDisplayStatus) continue;
    if (goods->GoodsType == GT_FreeExperience) {
      // Noted before the skip, so the trial's shop is known even when the trial itself is not
      // listed. OnRespon uses it to take the trial away.
      adBuffShop = shop;
      if (removal_owned) continue;
    }
    if (goods->GoodsType == GT_Ad_Removal_Package) {
      if (discount_bought) continue;
      adPackageShop = shop;
    }
    ShopPackageData data = shop::MakePackageData(*goods);
    // Here one unmet condition is enough to wait. A wait matters only together with
    // `ProductDisplayStatus`: a row without it is listed at once, however far its stage or level
    // is.
    const bool waits =
        goods->QuestOpenNumber != 0 || BestMainStage() < goods->StageOpenNumber || Level() < goods->CharacterOpenLv;
    if (goods->ProductDisplayStatus && waits) {
      if (goods->QuestOpenNumber != 0) Server_Data_Info_Script::instance().GetQuestData(goods->QuestOpenNumber);
      hideList.push_back({shop, std::move(data)});
    } else {
      list.push_back(std::move(data));
    }
  }
  // Comes first because SortPackage keeps the order of the packages still to be bought and only
  // moves the others behind them.
  SortBy(list, &ShopPackageData::sortId);
  SortPackage(shop, false);
}

void ShopVC::OpenUI() {
  PopupUIBase::OpenUI();
  // A lock left from before would make SelectShop return at once and leave no tab chosen.
  OnLock(false);
  UpdateUI();
  CalcHidePackage();
  shopScroll->ScrollTop();
  // SelectShop ignores the shop that is already chosen. Without this reset, reopening on the same
  // tab would neither light it nor fill its list.
  shopScroll->curShop = ST_None;
  shopScroll->SlotDeActive();
  // OnRewards does nothing while the shop is closed, so the counters catch up here.
  OnRewards();
}

void ShopVC::UpdateUI() {
  // Whoever bought the discount already has what the full-price package sells. RemovePackage
  // returns true only when it found a record, so later calls skip the redraw.
  if (ShopDataModel::GetBuy(ShopDataModel::AD_DISCOUNT_GOODSIDX) &&
      RemovePackage(ST_PackageShop, GT_Ad_Removal_Package)) {
    packageScroll->UpdateScroll();
  }
}

void ShopVC::CloseUI() {
  if (serverDelay) return;
  ShopVovDotManager& dots = ShopVovDotManager::instance();
  dots.ShopClose();
  dots.ShopVovDot();
  dots.ShopOpen(ST_None);
  PopupUIBase::CloseUI();
}

void ShopVC::OpenShop() {
  // BuildTabs sorted the tabs by `sortId`, so the front one has the lowest. Without tabs nothing
  // is chosen.
  if (!shopScroll->datas.empty()) SelectShop(shopScroll->datas.front().data, shopScroll->datas.front().isPackage);
}

void ShopVC::OpenShop(eShopType shop) {
  const auto tab = std::ranges::find(shopScroll->datas, shop, &ShopTabData::data);
  // A shop without a tab falls back to the first one.
  if (tab == shopScroll->datas.end()) return OpenShop();
  SelectShop(tab->data, tab->isPackage);
}

void ShopVC::SelectShop(eShopType shop, bool package) {
  // A tab change during a purchase would alter `curShop` and `isPackage`, by which OnRespon
  // decides what to redraw.
  if (serverDelay || shop == shopScroll->curShop) return;
  ShopVovDotManager::instance().ShopClose();
  ShopVovDotManager::instance().ShopOpen(shop);
  shopScroll->SlotActive(shop);
  // Kept apart from the scroll's own `curShop`: OpenUI clears that one and leaves this one
  // standing.
  curShop = shop;
  isPackage = package;
  if (!ShopDataModel::IsBuyAdPackage()) adPackageButton->SetActive(shop == ST_AdsShop);
  goodsScroll->Enable(!package);
  packageScroll->Enable(package);
  if (package) {
    // Purchases may have changed the order since the last visit. It must precede AddData, which
    // takes a copy; no Relay is needed, as the scroll is about to be filled anyway.
    SortPackage(shop, false);
    const auto list = packageDic.find(shop);
    packageScroll->AddData(list != packageDic.end() ? list->second : std::vector<ShopPackageData>{});
  } else {
    const auto list = goodsDic.find(shop);
    goodsScroll->AddData(list != goodsDic.end() ? list->second : std::vector<ShopGoodsData>{});
  }
}

void ShopVC::SelectGoods(GoodsSale data) {
  if (serverDelay) return;
  // Clears what an earlier package purchase left, or OnRespon would treat these goods as that
  // package.
  isPackage = isCostume = isAdDel = isAdTrial = false;
  switch (data.saleType) {
    case GST_Item:
      // Goods sold for an item go through a popup that gets this screen as its buyer; free and
      // advert goods are bought directly, one at a time.
      if (CanPayOne(rules::GoodsRow(Tables(), data.goodsIdx))) ConsumeBoxVC::Open(data.goodsIdx, false, this);
      return;
    case GST_Free:
    case GST_Ads:
      return ShopDataModel::instance().BuyItem(data.goodsIdx, 1, this);
    default:
      return;
  }
}

void ShopVC::SelectPackage(PackageSale data) {
  if (serverDelay) return;
  isPackage = true;
  // These flags outlive the tap: OnRespon is told only whether the purchase went through, not what
  // was bought.
  isCostume = data.isCostume;
  isAdDel = data.isAdDel;
  isAdTrial = data.isAdTrial;
  switch (data.saleType) {
    case GST_Item: {
      const cShopGoods* goods = rules::GoodsRow(Tables(), data.goodsIdx);
      // Stops here with a notice of its own, since CanPayOne would treat a missing row as a
      // shortage.
      if (!goods) return PopupUIManager::Notice().Text("ERROR", 4);
      if (CanPayOne(goods)) CostumeBoxVC::Open(data.goodsIdx, this);
      return;
    }
    case GST_Free:
    case GST_Ads:
      return ShopDataModel::instance().BuyItem(data.goodsIdx, 1, this);
    default:
      return;
  }
}

void ShopVC::OpenFinance() {
  if (!serverDelay) openers::Hud.Resource_Popup_Init({});
}

// BuildPackages noted this shop when it listed the removal package.
void ShopVC::OnClickMoveAdPackage() { SelectShop(adPackageShop, true); }

// Unlimited packages count as bought out, and go last with them.
void ShopVC::SortPackage(eShopType shop, bool update) {
  const auto found = packageDic.find(shop);
  if (found == packageDic.end()) return;
  std::vector<ShopPackageData>& list = found->second;
  // Packages A, B and C with B bought out become A, C, B. The ones moved back are ordered by
  // `sortId` among themselves.
  std::vector<ShopPackageData> done;
  std::erase_if(list, [&done](ShopPackageData& data) {
    // With a limit of 3, two purchases keep the package in front and three move it back. A limit
    // of 0 fails the test even at no purchases, since 0 is not below 0.
    if (ShopDataModel::GetGoods(data.data).BuyCount < data.limitCount) return false;
    done.push_back(std::move(data));
    return true;
  });
  SortBy(done, &ShopPackageData::sortId);
  std::ranges::move(done, std::back_inserter(list));
  if (update) Relay(shop);
}

// One condition of the three is enough.
void ShopVC::CalcHidePackage() {
  if (hideList.empty()) return;
  const int stage = BestMainStage();
  const int level = Level();
  const int quest = Store().sQuestData->MainQuestIdx;
  std::vector<eShopType> grown;
  std::erase_if(hideList, [&](Hidden& hidden) {
    const ShopPackageData& data = hidden.data;
    // Stage 0, level 1 and quest 0 mean that the package has no such condition; without these
    // tests it would open at once. Stage and level open on being reached, a quest only once
    // passed: quest 20 opens its package when the main quest is 21.
    const bool open = (data.stage != 0 && data.stage <= stage) || (data.level != 1 && data.level <= level) ||
                      (data.questIdx != 0 && data.questIdx < quest);
    if (!open) return false;
    packageDic[hidden.shop].push_back(std::move(hidden.data));
    grown.push_back(hidden.shop);
    return true;
  });
  // A shop that gained two packages stands in `grown` twice; sorting it again changes nothing.
  for (const eShopType shop : grown) SortBy(packageDic[shop], &ShopPackageData::data);
  if (!grown.empty()) Relay(curShop);
  packageScroll->UpdateScroll();
}

// Erases the first record of that type from the listed packages; those waiting in `hideList` are
// not searched. The result tells the caller whether there is anything to follow up.
bool ShopVC::RemovePackage(eShopType shop, eGoodsType type) {
  const auto found = packageDic.find(shop);
  if (found == packageDic.end()) return false;
  auto& list = found->second;
  const auto record = std::ranges::find(list, type, &ShopPackageData::goodsType);
  if (record == list.end()) return false;
  list.erase(record);
  Relay(shop);
  return true;
}

void ShopVC::Relay(eShopType shop) {
  const auto found = packageDic.find(shop);
  // A shop that is not in view needs nothing now, as SelectShop reads its list when it is chosen.
  if (found != packageDic.end() && shop == curShop && isPackage) packageScroll->InitData(found->second);
}

void ShopVC::OnLock(bool value) {
  serverDelay = value;
  for (ResourceSlot* counter : counters) counter->isStop = value;
}

// A refused purchase changes nothing of the account, so only the cells are drawn again.
void ShopVC::OnRespon(bool bought, bool) {
  shopScroll->UpdateSlot();
  // Goods keep their places after a purchase, so redrawing the cells is enough.
  if (!isPackage) return goodsScroll->UpdateSlot();
  // Must come before the return for a refusal, because it also gives the scroll its records again.
  SortPackage(curShop, true);
  if (!bought) return;
  Store().UAT_CostumeAchieve();
  if (isAdDel) {
    // The trial has no use once adverts are removed. Its dot is worked out again, and the tabs are
    // then redrawn a second time because the first redraw came before that.
    if (RemovePackage(adBuffShop, GT_FreeExperience)) {
      if (const cShopGoods* trial = rules::GoodsRow(Tables(), GT_FreeExperience)) {
        ShopVovDotManager::instance().GoodsCaculate(trial->GoodsIDX);
      }
      shopScroll->UpdateSlot();
    }
  }
  if (isAdDel || isAdTrial) account::hooks::hud::Buff_Update();
  PackageMainIconVC* icons = PackageMainIconVC::Instance();
  // The icons exist only while the game scene lasts, hence the null test. The discount offer ends
  // with the purchase, unless its state is already Done.
  if (isAdDel && icons && SaveData_Script::Send_Data().disAdPState != PackageState::Done) {
    icons->DisableLimitPackage(PackageType::AdDiscount);
  }
}

void ShopVC::OnEvent() {
  // Nothing is lost while the shop is closed: OpenUI runs CalcHidePackage itself.
  if (!node()->active()) return;
  CalcHidePackage();
  shopScroll->UpdateSlot();
  // Only the scroll in view is redrawn; the other gets its records when its kind of tab is chosen.
  isPackage ? packageScroll->UpdateSlot() : goodsScroll->UpdateSlot();
}

void ShopVC::OnRewards() {
  if (node()->active()) RefreshCounters();
}

void ShopVC::RefreshCounters() const {
  for (ResourceSlot* counter : counters) counter->UpdateUI();
}

void ShopVC::OnAdUpdate() {
  // The tabs carry dots of their own, so they are redrawn along with the goods.
  shopScroll->UpdateSlot();
  goodsScroll->UpdateSlot();
}
