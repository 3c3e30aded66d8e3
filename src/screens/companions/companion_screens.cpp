// Opens the allies for the lower layers, for as long as the game scene lives.
#include "openers/companions.h"
#include "screens/companions/unlock_banner.h"
#include "screens/hud/popups/reused_popup.h"
#include "screens/hud/popups/scene_popups.h"
#include "ui/hub/ui_manager.h"

namespace {

class CompanionScreens : public Component {
 private:
  void OnCreate() override {
    openers::CompanionOpeners& companions = openers::Companions;
    companions.Companion_Select_Popup_Init.Bind(this, [](const Callback<void()>& close, bool sound) {
      UI_POPUPMANAGER_Script::Instance()->On_POPUP(POPUP_ENUM::PE_COMPANION_SELECT, {.close = close, .sound = sound});
    });
    companions.Companion_Open_Popup_Init.Bind(this, [this](eCompanionType companion) {
      // Nothing is announced while the main screen is hidden, as in power saving.
      const Component* hud = UI_Manager_Script::instance().Main_UI;
      if (!hud || !hud->node()->active()) return;
      if (auto* banner = banner_.Show()) banner->UI_Init(companion);
    });
    companions.Companion_Open_Popup_Close.Bind(this, [this] { banner_.Close(); });
  }

  ReusedPopup<COMPANION_OPEN_UI_Panel_Script> banner_{"10_Panel_Prefab/COMPANION_OPEN_UI_Panel"};
};

}  // namespace

REGISTER_COMPONENT(CompanionScreens);
