#pragma once

#include <vector>

#include "account/listeners.h"
#include "base/ref.h"
#include "base/run_local.h"

inline namespace nDataTables {
struct cShopGoods;
}

// Decides where the shop shows dots: on free and advert goods that can be taken now, and on hidden packages that
// opened during play, until their tab has been seen.
class ShopVovDotManager : public Tracked {
 public:
  static ShopVovDotManager& instance() { return RunLocal<ShopVovDotManager>(); }

  // Whether goods without a limit of their own can be taken now.
  static bool OnSale(int goodsIdx);

  // Rebuilds the lists, and forgets the shop popup.
  void Initialize();
  void AddShop(Ref<IEvent> itr) { shopUI = itr; }

  // Open what has waited for a stage or a level.
  void StageClear();
  void LevelUP();

  // Looks again at one free or advert goods, or at all of them.
  void GoodsCaculate(int goodsIdx);
  void GoodsCaculate();
  // A hidden package has been bought.
  void GoodsClose(int goodsIdx);

  // The tab now shown; `ST_None` when the shop closes.
  void ShopOpen(eShopType shop);
  // Takes the dots off the packages that have been seen.
  void ShopClose();

  // Sets the main menu's dot.
  void ShopVovDot() const;
  bool ShopTypeVovDot(eShopType shop) const;
  bool GoodsVovDot(int goodsIdx) const;

 private:
  using GoodsList = std::vector<const cShopGoods*>;

  enum class Type { Free, Hide };
  // Goods that wait for the stage or level in `checkValue`.
  struct Data {
    const cShopGoods* goods;
    Type type;
    int checkValue;
  };

  void Enlist(const cShopGoods& goods);
  void OpenReached(std::vector<Data>& waiting, int reached, bool offer_trial);
  void Recheck(const cShopGoods& goods, bool recheck_all);

  std::vector<Data> levelList;
  std::vector<Data> stageList;
  GoodsList freeList;      // free and advert goods that are open
  GoodsList freeDoneList;  // those of them that can be taken now
  GoodsList newDoneList;   // hidden packages that opened during play
  GoodsList removeList;    // those of them that have been seen
  Ref<IEvent> shopUI;
  eShopType curShop{};
};
