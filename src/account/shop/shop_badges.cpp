/*
 * Keeps lists of shop goods by what they wait for and derives the dots of the menu, tabs and goods
 * from them. Initialize fills the lists from the tables; stage and level progress then moves goods
 * out of the waiting lists through OpenReached. Recheck decides which free and advert goods can be
 * taken now, and schedules another look when a repurchase wait ends. ShopOpen marks a tab's new
 * packages as seen, and ShopClose removes them.
 */
#include "account/shop/shop_badges.h"

#include "account/model_support.h"
#include "openers/hud.h"
#include "rules/shop.h"

using namespace account;

// An index without a row counts as not on sale.
bool ShopVovDotManager::OnSale(int goodsIdx) {
  const cShopGoods* goods = rules::GoodsRow(Tables(), goodsIdx);
  return goods && rules::IsUnlocked(Store(), *goods) && rules::IsInStock(Store(), *goods, 1, ServerNow());
}

void ShopVovDotManager::Initialize() {
  levelList.clear();
  stageList.clear();
  for (GoodsList* list : {&freeList, &freeDoneList, &newDoneList, &removeList}) list->clear();
  shopUI = nullptr;

  const cShop_DataTable& shops = Tables().Shop_DataTable;
  for (const cShopMapping& mapping : shops.ShopMapping) {
    if (!mapping.ShopUIUse) continue;
    for (const cShopGoods* goods : shops.ShopGoods.FindAll(&cShopGoods::ShopType, mapping.ShopType)) {
      if (!goods->GoodsDisplayStatus && goods->GoodsImg != "none") Enlist(*goods);
    }
  }
  // Fills freeDoneList, which the menu's dot reads next.
  GoodsCaculate();
  ShopVovDot();
}

// One goods can enter two lists, as a hidden package and as a free one. With both conditions
// unmet, the Hide entry waits for the level and the Free entry for the stage: at level 10 of 20
// and stage 5 of 30 they wait for 20 and 30.
void ShopVovDotManager::Enlist(const cShopGoods& goods) {
  const bool needs_level = Store().sCharacterData->Level < goods.CharacterOpenLv;
  const bool needs_stage = BestMainStage() < goods.StageOpenNumber;

  if (goods.ProductDisplayStatus && needs_level && goods.CharacterOpenLv != 1) {
    levelList.push_back({&goods, Type::Hide, goods.CharacterOpenLv});
  } else if (goods.ProductDisplayStatus && needs_stage) {
    stageList.push_back({&goods, Type::Hide, goods.StageOpenNumber});
  }

  if (goods.GoodsSaleType != eGoodsSaleType::GST_Free && goods.GoodsSaleType != eGoodsSaleType::GST_Ads) return;
  if (needs_stage) {
    stageList.push_back({&goods, Type::Free, goods.StageOpenNumber});
  } else if (needs_level) {
    levelList.push_back({&goods, Type::Free, goods.CharacterOpenLv});
  } else {
    freeList.push_back(&goods);
  }
}

void ShopVovDotManager::StageClear() { OpenReached(stageList, BestMainStage(), true); }

void ShopVovDotManager::LevelUP() { OpenReached(levelList, Store().sCharacterData->Level, false); }

void ShopVovDotManager::OpenReached(std::vector<Data>& waiting, int reached, bool offer_trial) {
  // The bound is inclusive: reaching 30 opens entries at 20 and 30, but not 31.
  const auto is_reached = [reached](const Data& entry) { return entry.checkValue <= reached; };
  bool trial_opened = false;
  for (const Data& entry : waiting) {
    if (!is_reached(entry)) continue;
    if (entry.type == Type::Free) {
      freeList.push_back(entry.goods);
      Recheck(*entry.goods, true);
      continue;
    }
    newDoneList.push_back(entry.goods);
    // The tab on screen counts as seen right away, so closing the shop clears this package too.
    if (entry.goods->ShopType == curShop) removeList.push_back(entry.goods);
    trial_opened |= entry.goods->GoodsType == eGoodsType::GT_FreeExperience;
  }
  // Erased only after the walk, which still reads the entries. When nothing was reached, popup and
  // dots stay untouched.
  if (std::erase_if(waiting, is_reached) == 0) return;

  if (offer_trial && trial_opened) openers::Hud.Free_Trial_Popup_Init({});
  ShopVovDot();
  if (shopUI) shopUI->OnEvent();
}

void ShopVovDotManager::GoodsCaculate(int goodsIdx) {
  const auto found = std::ranges::find(freeList, goodsIdx, &cShopGoods::GoodsIDX);
  // Goods that are not open, or are neither free nor advert goods, are ignored.
  if (found != freeList.end()) Recheck(**found, true);
}

void ShopVovDotManager::GoodsCaculate() {
  for (const cShopGoods* goods : freeList) Recheck(*goods, false);
  if (shopUI) shopUI->OnEvent();
}

// A goods looked at alone comes back with a look at all of them, which also brings back the dots of goods that were
// bought and have waited out their time since; one looked at with all the others comes back alone.
void ShopVovDotManager::Recheck(const cShopGoods& goods, bool recheck_all) {
  // Removed before the check adds it back, so repeated looks never list a goods twice.
  const bool had_dot = std::erase(freeDoneList, &goods) > 0;
  if (OnSale(goods.GoodsIDX)) return freeDoneList.push_back(&goods);

  const DateTime again = rules::PurchasesOf(Store(), goods.GoodsIDX).RepurchaseTime;
  // A time already past sets no timer: it would come due at the next check and set itself again
  // for as long as the goods stayed off sale.
  if (had_dot || goods.RepurchaseDelaySec <= 0 || again <= ServerNow()) return;
  // The index is captured, not the row, so the goods is looked up afresh in freeList when the time
  // comes.
  UpdateInfo::AddTimeEvent(again, this, [this, idx = goods.GoodsIDX, recheck_all] {
    if (recheck_all) {
      GoodsCaculate();
    } else {
      GoodsCaculate(idx);
    }
    ShopVovDot();
  });
}

// Changes the lists only; the menu's dot follows at the next ShopVovDot.
void ShopVovDotManager::GoodsClose(int goodsIdx) {
  const auto is_bought = [goodsIdx](const cShopGoods* goods) { return goods->GoodsIDX == goodsIdx; };
  std::erase_if(removeList, is_bought);
  std::erase_if(newDoneList, is_bought);
}

void ShopVovDotManager::ShopOpen(eShopType shop) {
  curShop = shop;
  for (const cShopGoods* goods : newDoneList) {
    // Opening a tab twice lists its packages twice, which does no harm: the second erase in
    // ShopClose finds nothing.
    if (goods->ShopType == shop) removeList.push_back(goods);
  }
}

void ShopVovDotManager::ShopClose() {
  for (const cShopGoods* seen : std::exchange(removeList, {})) std::erase(newDoneList, seen);
}

void ShopVovDotManager::ShopVovDot() const { hooks::badges::ShopVovDot(!newDoneList.empty() || !freeDoneList.empty()); }

bool ShopVovDotManager::ShopTypeVovDot(eShopType shop) const {
  return std::ranges::count(newDoneList, shop, &cShopGoods::ShopType) > 0 ||
         std::ranges::count(freeDoneList, shop, &cShopGoods::ShopType) > 0;
}

// Covers newly opened packages only. A free goods that can be taken lights its tab and the menu,
// but gives false here.
bool ShopVovDotManager::GoodsVovDot(int goodsIdx) const {
  return std::ranges::count(newDoneList, goodsIdx, &cShopGoods::GoodsIDX) > 0;
}
