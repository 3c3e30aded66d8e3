// The screens of the shop family: the shop, the pass, the advert buffs, events and offers.
#pragma once

#include "foundation/tables/enums.h"
#include "openers/opener.h"

inline namespace nDataTables {
struct cShopGoods;
}

namespace openers {

struct ShopOpeners {
  // The menu's Shop button and navigation: the shop on that tab, or on its first for `ST_None`.
  Opener<void(eShopType)> Shop{"shop.Shop"};
  // The quest bar, when a claimed quest leads to an offer: "BuffPackage_Popup_UI" or "PackageGoods_Popup_UI".
  Opener<void(const cShopGoods&)> OpenOffer{"shop.OpenOffer"};
  // The buff bar and navigation: the advert buffs; the first form when the buffs' introduction leads there.
  Opener<void(Callback<void()> close)> AD_Buff_Popup_Init{"shop.AD_Buff_Popup_Init"};
  Opener<void(Callback<void()> close)> AD_Buff_Popup_First_Init{"shop.AD_Buff_Popup_First_Init"};
  // The menu's buttons.
  Opener<void()> Pass{"shop.Pass"};
  Opener<void()> MonthlyPackages{"shop.MonthlyPackages"};
  Opener<void()> Events{"shop.Events"};
  Opener<void()> EventShop{"shop.EventShop"};
};

inline ShopOpeners Shop;

}  // namespace openers
