// Opens the allies for the lower layers, for as long as the game scene lives.
#include "openers/companions.h"
#include "screens/hud/popups/scene_popups.h"

namespace {

class CompanionScreens : public Component {
 private:
  void OnCreate() override {
    openers::Companions.Companion_Select_Popup_Init.Bind(this, [](const Callback<void()>& close, bool sound) {
      UI_POPUPMANAGER_Script::Instance()->On_POPUP(POPUP_ENUM::PE_COMPANION, {.close = close, .sound = sound});
    });
  }
};

}  // namespace

REGISTER_COMPONENT(CompanionScreens);
