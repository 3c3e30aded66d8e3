// Opens the summon screens and the stone exchange for the other families, for as long as the game scene lives.
#include "openers/collection.h"
#include "screens/collection/exchange_popup.h"
#include "screens/collection/summon_popup.h"
#include "ui/popups/popup_manager.h"

namespace {

class SummonScreens : public Component {
 private:
  void OnCreate() override {
    openers::Collection.Summon.Bind(
        this, [](eSummonSystemType kind, const Delegate_Void& close) { SummonWeaponUIManager::Open(kind, close); });
    openers::Collection.Exchange.Bind(this, [](const Delegate_Void& close) {
      PopupUIManager::OpenPopupAction(EnumName(PopupEnum::Exchange_Popup_UI), close);
    });
  }
};

}  // namespace

REGISTER_COMPONENT(SummonScreens);
