/*
 * Carries a purchase from the player's tap to its reward. BuyItem checks the request, locks the
 * view and picks a route by sale type; the item, free and advert routes all lead to SendBuyItem,
 * and RecvBuyItem closes the purchase whether it was accepted or refused. The purchase in progress
 * is shared state: the goods and amount stay set while an advert plays or a login is awaited, and
 * the flags decide who may send next. ApplyPurchase and BuyQuietly bypass that state and join the
 * main route in TellPurchase, which refreshes whatever depends on the changed account.
 */
#include "account/shop/shop_model.h"

#include "account/ask.h"
#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "account/notifications.h"
#include "account/shop/shop_badges.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"
#include "foundation/hooks.h"
#include "platform/services.h"
#include "protocol/hooks.h"
#include "protocol/messages/shop.h"
#include "rules/amounts.h"
#include "rules/buffs.h"
#include "rules/lookup.h"

using namespace account;
using enum eGoodsSaleType;

namespace {

using enum eGoodsType;

constexpr TextKey kCannotBuy{"UI", 601};
constexpr TextKey kNoAdvertReady{"UI", 524};

constexpr std::pair<eGoodsType, const char*> kAdvertEvents[] = {
    {GT_Ad_Dia, "Adstore_Dia"},
    {GT_Ad_VovMineSweepTicket, "Adstore_RM_ticket"},
    {GT_Ad_ResearchCenterSweepTicket, "Adstore_Lab_ticket"},
    {GT_Ad_PetSweepTicket, "Adstore_PD_ticket"},
    {GT_Ad_UnjuHeavyIndustrySweepTicket, "Adstore_VC_ticket"},
    {GT_Ad_FreeCoin, "Adstore_Coin"},
    {GT_Ad_Arena_Ticket_Package, "Adstore_Arena_ticket"},
    {GT_Ad_GoldBox100, "Adstore_Gold_ticket"},
    {GT_Ad_ExpBox100, "Adstore_Exp_ticket"},
};

// Sends the goods' own event and then the common one. A type without a row in the table sends
// neither, so new advert goods need a row to be counted.
void ReportAdvertClick(eGoodsType type) {
  for (const auto& [goods, event] : kAdvertEvents) {
    if (goods != type) continue;
    foundation::hooks::ui_hub::TE_Event(event);
    foundation::hooks::ui_hub::TE_Event("ad_click");
  }
}

// The shop is tested before the currency, so event goods priced in IT_Dia get text 820, not 399.
TextKey ShortageText(const cShopGoods& goods) {
  if (goods.ShopType == eShopType::ST_EventShop) return {"UI", 820};
  switch (goods.ItemType) {
    case eItemType::IT_Dia:
      return {"UI", 399};
    case eItemType::IT_Mileage:
      return {"UI", 824};
    case eItemType::IT_GuildCoin:
      return {"UI", 883};
    case eItemType::IT_FreeCoin:
      return {"UI", 823};
    default:
      return kCannotBuy;
  }
}

// An advert buff, taken from the buff panel, shows itself on the buff bar; a reward popup would only repeat it.
// Boosts bought in any other shop are paid like any goods, with the popup.
bool OnlyAdvertBuffs(const cShopGoods& goods, const RewardData& reward) {
  if (goods.ShopType != eShopType::ST_AdsShop) return false;
  const auto is_buff = [](eItemType item) { return rules::BuffRow(Tables(), item) != nullptr; };
  // Both all_of calls hold on empty lists, so a reward without items or experience passes too and
  // opens no popup.
  return reward.ExpReward == 0 && std::ranges::all_of(reward.FinanceRewards, is_buff, &FinanceData::ItemType) &&
         std::ranges::all_of(reward.ItemRewards, is_buff, &CommonItemData::ItemType);
}

// Asks whether one more could be bought, so it must run on the store after the purchase. With 150
// held and a price of 100, one purchase leaves 50 and this gives true. Free and advert goods give
// false.
bool IsSoldOutForNow(const cShopGoods& goods) {
  return goods.GoodsSaleType == GST_Item && (goods.RepurchaseDelaySec > 0 || !rules::IsWithinLimit(Store(), goods, 1) ||
                                             !rules::CanPayFor(Store(), goods, 1));
}

}  // namespace

void ShopDataModel::Init() {
  // Cleared first, so that a second Init does not list the shops twice.
  packageList.clear();
  for (const cShopMapping& mapping : Tables().Shop_DataTable.ShopMapping) {
    if (mapping.ShopUIType) packageList.push_back(mapping.ShopType);
  }
}

void ShopDataModel::Enter() {
  // The flag drops before sending, so the kept purchase goes out once. Its goods, amount and view
  // are still those that BuyItem stored.
  if (std::exchange(isAdReward, false)) return SendBuyItem();
  // The reply that the view waits for may have been lost with the connection.
  if (isShoping) Unlock();
  InitData();
}

// Leaves `shop` and the two advert flags as they are, so Unlock still reaches the last view after
// this.
void ShopDataModel::InitData() {
  buyTable = nullptr;
  buyAmount = 0;
  isShoping = false;
}

void ShopDataModel::Unlock() const {
  if (shop) shop->OnLock(false);
}

void ShopDataModel::BuyItem(int idx, int amount, Ref<IBuyable> buy, bool skip_advert) {
  if (!buy || isShoping || isAdReward) return;
  // NotEnoughResource is let through because PayWithItem can then name the currency that is short,
  // instead of the general refusal.
  const ErrorCode verdict = rules::Check(Asking(), Store(), ReqBuyGoods{idx, amount});
  if (verdict != ErrorCode::Success && verdict != ErrorCode::NotEnoughResource) return ShowToast(kCannotBuy);
  // The row is used below without a null test, which relies on the check having refused an unknown
  // idx.
  const cShopGoods* goods = rules::GoodsRow(Tables(), idx);

  shop = buy;
  buyTable = goods;
  buyAmount = amount;
  // From here each way out has to release the view: the routes below do it at once on a refusal,
  // RecvBuyItem after a reply, and ResultAdsItem when the advert earned nothing.
  shop->OnLock(true);
  switch (goods->GoodsSaleType) {
    case GST_Item:
      return PayWithItem();
    case GST_Free:
      return SendBuyItem();
    case GST_Ads:
      return skip_advert ? SendBuyItem() : PayWithAdvert();
    default:
      return Unlock();
  }
}

void ShopDataModel::PayWithItem() {
  if (!rules::CanPayFor(Store(), *buyTable, buyAmount)) {
    ShowToast(ShortageText(*buyTable));
    Unlock();
    return InitData();
  }
  // Goods with a purchase limit close their view before the request goes out. The view still gets
  // OnLock and OnRespon afterwards, so it must accept calls once closed.
  if (buyTable->BuyLimitCount != 0) shop->OnClose();
  SendBuyItem();
}

void ShopDataModel::PayWithAdvert() {
  // Reported before it is known whether an advert is ready, so this counts taps and not views.
  ReportAdvertClick(buyTable->GoodsType);
  const ClientBuildSetting& build = ClientBuildSetting::Instance();
  const bool develop = build.buildType == BuildType::Develop;
  const bool loaded = AD_MAX_Script::i().AD_IsLoad_Check(AD_KIND::REWARD);
  const bool without_service = develop && !build.isAdTest;
  // The advert test wants a loaded advert even of an account that skips it.
  const bool skipped = IsEnableAdDel() && (loaded || !develop);

  // Marks the reward as earned in advance, so that the END passed below counts as a watched
  // advert. A develop build under advert test, with adverts removed but none loaded, gets false
  // here and ends at the toast.
  isAdRecved = without_service || skipped;
  if (isAdRecved) {
    ResultAdsItem(AD_RECEIVE_RESULT::END);
    // Without advert removal only `without_service` can have led here, so the notice is confined
    // to develop builds.
    if (!IsEnableAdDel()) hooks::popups::Notice("광고패키지 없음 / None_AD_Package");
  } else if (loaded) {
    AD_MAX_Script::i().AD_Show(AD_KIND::REWARD, {this, [this](AD_RECEIVE_RESULT result) { ResultAdsItem(result); }});
  } else {
    Unlock();
    ShowToast(kNoAdvertReady);
  }
}

// REWORD only marks the reward; the next other result sends the purchase. REWORD then END buys,
// END alone unlocks the view, and a further END finds the mark already taken and cannot buy twice.
void ShopDataModel::ResultAdsItem(AD_RECEIVE_RESULT result) {
  if (result == AD_RECEIVE_RESULT::REWORD) {
    isAdRecved = true;
  } else if (!std::exchange(isAdRecved, false)) {
    // A failed load repeats END, which must not unlock a purchase that is on its way.
    if (!isShoping && !isAdReward) Unlock();
  } else if (Server_Data_Info_Script::instance().IsLoggedIn()) {
    SendBuyItem();
  } else {
    // Logged out, nothing can be sent. The purchase stays stored for Enter, and BuyItem refuses
    // others until then.
    isAdReward = true;
  }
}

void ShopDataModel::SendBuyItem() {
  // Empty when Enter has reset the purchase while its advert was still showing.
  if (!buyTable) {
    ShowToast(kCannotBuy);
    Unlock();
    return InitData();
  }
  isShoping = true;
  // Refers to the table row and not to the member pointer, so InitData can clear `buyTable` while
  // the reply is awaited. The amount and view are copied for the same reason.
  const cShopGoods& goods = *buyTable;
  const int amount = buyAmount;
  const Ref<IBuyable> view = shop;
  const auto settled = [this, &goods, amount, view](ErrorCode verdict, const rules::Paid& paid) {
    RecvBuyItem(goods, amount, view, verdict, paid, true);
  };
  // What an advert was watched for may have sold out meanwhile.
  const ErrorCode verdict = AskThenApply(ReqBuyGoods{goods.GoodsIDX, amount}, settled);
  // A refusal before sending ends here, with nothing paid and `answered` false, so the toast
  // appears whatever the view prefers.
  if (verdict != ErrorCode::Success) RecvBuyItem(goods, amount, view, verdict, {}, false);
}

void ShopDataModel::RecvBuyItem(const cShopGoods& goods, int amount, const Ref<IBuyable>& view, ErrorCode error,
                                const rules::Paid& paid, bool answered) {
  // Comes before the view is called, because OnRespon may start the next purchase and BuyItem
  // would refuse it while `isShoping` is set.
  InitData();
  if (view) view->OnLock(false);
  const bool bought = error == ErrorCode::Success;
  if (bought) {
    TellPurchase(goods, amount, paid, true);
  } else if (!answered || !view || !view->LeavesRefusalToNotice()) {
    // Left out in one case only: the server refused, and a view that is still there leaves that to
    // the notice.
    ShowToast(kCannotBuy);
  }
  if (view) view->OnRespon(bought, bought && IsSoldOutForNow(goods));
}

// Changes the store itself and sends nothing. Purchases made through AskThenApply arrive with
// their reward already credited, so calling this for them would credit it twice.
void ShopDataModel::ApplyPurchase(const cShopGoods& goods, int amount, bool show) {
  rules::Paid paid;
  paid.reward = rules::Purchase(Tables(), Store(), goods, amount, ServerNow());
  paid.credited = rules::CreditReward(Tables(), Store(), paid.reward);
  TellPurchase(goods, amount, paid, show);
}

// Touches none of the purchase in progress, so it may run beside one. `goods` is held by reference
// until the reply and must outlive it, as a table row does. A refusal before sending calls `done`
// before this returns; one from the server shows no toast here.
void ShopDataModel::BuyQuietly(const cShopGoods& goods, std::function<void(bool bought)> done) {
  const auto settled = [this, &goods, done](ErrorCode verdict, const rules::Paid& paid) {
    const bool bought = verdict == ErrorCode::Success;
    if (bought) TellPurchase(goods, 1, paid, false);
    done(bought);
  };
  if (AskThenApply(ReqBuyGoods{goods.GoodsIDX, 1}, settled) == ErrorCode::Success) return;
  ShowToast(kCannotBuy);
  done(false);
}

void ShopDataModel::TellPurchase(const cShopGoods& goods, int amount, const rules::Paid& paid, bool show) {
  // `show` governs the popup alone; the screens are told of the reward either way.
  Store().Show_Paid(paid, show && !rules::IsEmpty(paid.reward) && !OnlyAdvertBuffs(goods, paid.reward));
  Store().Set_Pass_Status();
  hooks::stats::Get_CostumePossession();
  RefreshBuffStats();
  hooks::hud::Quest_Update();
  // Reads the trial's end from the store, so the buff must have been credited by now.
  if (goods.GoodsType == GT_FreeExperience) CalcAdBuffTime();
  if (goods.GoodsType == GT_Ad_Removal_Package) hooks::analytics::AdvertRemovalBought();

  // ProductDisplayStatus takes precedence over the sale type. Goods paid with an item and without
  // that status leave this badge model alone.
  if (goods.ProductDisplayStatus) {
    ShopVovDotManager::instance().GoodsClose(goods.GoodsIDX);
  } else if (goods.GoodsSaleType != GST_Item) {
    ShopVovDotManager::instance().GoodsCaculate(goods.GoodsIDX);
  }
  if (goods.ItemType == eItemType::IT_Dia) GuildDataModel::instance().AddDiaMedal(rules::TotalPrice(goods, amount));
  hooks::badges::BagVovDot();
}

BuyGoodsHistory ShopDataModel::GetGoods(int idx) { return rules::PurchasesOf(Store(), idx); }

MonthlyAcquiredPackages ShopDataModel::GetMonthlyPackage(eGoodsType type) {
  const auto package = rules::FindBy(Store().monthlyData, &MonthlyAcquiredPackages::GoodsType, type);
  // The blank record carries today's server date and is not added to the store.
  return package ? *package : MonthlyAcquiredPackages{type, ServerNow().Date()};
}

bool ShopDataModel::CanBuyItem(int idx, int buyLimit, int level, int stage) {
  if (buyLimit == -1) return ShopVovDotManager::OnSale(idx);
  const BuyGoodsHistory history = GetGoods(idx);
  const bool open = BestMainStage() >= stage && Store().sCharacterData->Level >= level && history.BuyCount < buyLimit;
  // A limit of 0 can never exceed BuyCount, so `open` is false then and has to be bypassed. The
  // repurchase time still applies. With a limit of 3, the third purchase passes and the fourth
  // does not.
  return (buyLimit == 0 || open) && ServerNow() >= history.RepurchaseTime;
}

bool ShopDataModel::EventGoodsWaits(const cShopGoods& goods) {
  const bool grants = Tables().Item_DataTable.GoodsItemMapping.Find(&cGoodsItemMapping::GoodsType, goods.GoodsType);
  // A BuyLimitCount of 0 means no limit, so such goods never sell out.
  const bool sold_out = goods.BuyLimitCount > 0 && GetGoods(goods.GoodsIDX).BuyCount >= goods.BuyLimitCount;
  return grants && !sold_out && rules::CanAfford(Store(), goods.ItemType, goods.Price);
}

void ShopDataModel::InitGoodsHistory() {
  // Renewed first, so that the listeners and the badges read the new day's counts.
  rules::RenewGoods(Tables(), Store(), ServerNow());
  notify::GoodsRenewed();
  ShopVovDotManager::instance().Initialize();
}

bool ShopDataModel::IsEnableAdDel() { return rules::SkipsAdverts(Store(), ServerNow()); }

void ShopDataModel::ShowShortage(const cShopGoods* goods) { ShowToast(goods ? ShortageText(*goods) : kCannotBuy); }

bool ShopDataModel::IsBuyAdPackage() {
  const auto packages = Tables().Shop_DataTable.ShopGoods.FindAll(&cShopGoods::GoodsType, GT_Ad_Removal_Package);
  // Looks at purchase records only, so a running trial does not count, unlike in IsEnableAdDel.
  return std::ranges::any_of(packages, [](const cShopGoods* goods) { return GetBuy(goods->GoodsIDX); });
}

void ShopDataModel::CalcAdBuffTime() {
  // The store gives a blank record where the buff is missing, so this needs no null test.
  const DateTime end = Store().GetBuffItem(eItemType::IT_ADRemovalBuff)->EndTime;
  if (end <= ServerNow()) return;
  UpdateInfo::AddTimeEvent(end, this, [this] { AdBuffEnd(); });
  Debug::LogFormat("<color=#00FF00>[ 광고 체험 ] : 시작 {0}</color>", end);
  hooks::screens::AdDiscountPackageCalc();
}

void ShopDataModel::AdBuffEnd() const {
  int views = 0;
  adGoods.Notify([&views](mirel::IAdGoods& view) {
    view.OnAdUpdate();
    ++views;
  });
  Debug::LogFormat("<color=#00FF00>[ 광고 체험 ] : 종료 {0}</color>", views);
  // Having bought either of the two goods keeps adverts skipped after the trial ends.
  if (!GetBuy(AD_REMOVE_GOODSIDX) && !GetBuy(AD_DISCOUNT_GOODSIDX)) Store().sPlayerData->IsAdsSkip = false;
}
