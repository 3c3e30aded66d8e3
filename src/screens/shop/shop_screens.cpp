// Opens the shop family's screens for the lower layers, for as long as the game scene lasts.
#include "account/hooks.h"
#include "foundation/tables/data_tables.h"
#include "openers/shop.h"
#include "screens/hooks.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/shop/events.h"
#include "screens/shop/game_pass.h"
#include "screens/shop/monthly_shop.h"
#include "screens/shop/notice_ticker.h"
#include "screens/shop/offers.h"
#include "screens/shop/shop_popup.h"
#include "ui/popups/popup_manager.h"

namespace {

// Fills the openers of `openers::Shop` and two hooks with lambdas when the component is created,
// so a caller can ask for a popup without including its class. Some lambdas name a panel for
// PopupUIManager to open directly, while offers and buffs pass through helpers that pick the popup
// or its options. The component keeps no state of its own and gives itself as the owner of each
// binding.
class ShopScreens : public Component {
 private:
  void OnCreate() override {
    openers::Shop.Shop.Bind(this, [](eShopType shop) { ShopVC::Open(shop); });
    screens::hooks::game_pass::EffectEnable.Bind(this, [](bool on) {
      // The effect is switched only on a pass screen that already exists. Without one the call
      // does nothing and opens no screen.
      if (GamePassController* pass = GamePassController::Instance()) pass->UIEffect(on);
    });
    openers::Shop.Pass.Bind(this, [] { PopupUIManager::OpenUI<GamePassController>(PopupEnum::PASS_UI_Panel); });
    openers::Shop.Events.Bind(this, [] { PopupUIManager::OpenUI<EventVC>(PopupEnum::EVENT_UI_Panel); });
    openers::Shop.EventShop.Bind(this, [] { PopupUIManager::OpenUI<EventShopVC>(PopupEnum::EVENT_SHOP_UI_Panel); });
    account::hooks::popups::GameNotice.Bind(this, [](const GameNotiData& notice) {
      if (auto* ticker = PopupUIManager::Instance().GameNotice<GameNoticeUIView>()) ticker->Notice(notice);
    });
    openers::Shop.MonthlyPackages.Bind(
        this, [] { PopupUIManager::OpenUI<MonthlyShopVC>(PopupEnum::MonthlyPackageShop_Popup_UI); });
    openers::Shop.OpenOffer.Bind(this, [](const cShopGoods& goods) { OpenOffer(goods); });
    openers::Shop.AD_Buff_Popup_Init.Bind(this, [](Callback<void()> close) { OpenBuffs(std::move(close), false); });
    openers::Shop.AD_Buff_Popup_First_Init.Bind(this,
                                                [](Callback<void()> close) { OpenBuffs(std::move(close), true); });
  }

  // A monthly package stands alone; other goods join the list of new packages.
  static void OpenOffer(const cShopGoods& goods) {
    // The shop type alone picks the popup, and both branches hand over only the goods' index, not
    // the record.
    if (goods.ShopType == eShopType::ST_MonthlyPackageShop) {
      if (auto* popup = PopupUIManager::OpenUI<NewPackageVC>(PopupEnum::BuffPackage_Popup_UI))
        popup->Init(goods.GoodsIDX);
    } else if (auto* popup = PopupUIManager::OpenUI<NewPackageListVC>(PopupEnum::PackageGoods_Popup_UI)) {
      // The list popup takes several goods at a time, so a single offer goes in as a list of one.
      popup->Init({goods.GoodsIDX}, false, false);
    }
  }

  static void OpenBuffs(Callback<void()> close, bool newcomer) {
    // Without a popup manager the request is dropped, and `close` is not called from here.
    if (UI_POPUPMANAGER_Script* popups = UI_POPUPMANAGER_Script::Instance()) {
      // The newcomer's showing follows the tap on the buff's hint, and opens without a sound.
      popups->On_POPUP(POPUP_ENUM::PE_AD, {.close = std::move(close), .sound = !newcomer, .newcomer = newcomer});
    }
  }
};

}  // namespace

REGISTER_COMPONENT(ShopScreens);
