// Opens the summon screens and the stone exchange for the other families, for as long as the game scene lives.
#include "openers/collection.h"
#include "screens/collection/exchange_popup.h"
#include "screens/collection/summon_popup.h"
#include "ui/popups/popup_manager.h"

namespace {

class SummonScreens : public Component {
 private:
  void OnCreate() override {
    openers::Collection.Summon.Bind(this, [](eSummonSystemType kind) { SummonWeaponUIManager::Open(kind); });
    openers::Collection.Exchange.Bind(this,
                                      [] { PopupUIManager::OpenUI<StoneExchangeVC>(PopupEnum::Exchange_Popup_UI); });
  }
};

}  // namespace

REGISTER_COMPONENT(SummonScreens);
