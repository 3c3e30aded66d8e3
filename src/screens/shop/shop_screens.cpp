// Opens the shop family's screens for the lower layers, for as long as the game scene lasts.
#include "openers/shop.h"
#include "screens/shop/shop_popup.h"

namespace {

class ShopScreens : public Component {
 private:
  void OnCreate() override {
    openers::Shop.Shop.Bind(this, [](eShopType shop) { ShopVC::Open(shop); });
  }
};

}  // namespace

REGISTER_COMPONENT(ShopScreens);
