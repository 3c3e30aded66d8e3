// The scene popups of the crystal tab.
#pragma once

#include "screens/hud/popups/scene_popup.h"
#include "screens/widgets/effect_rows.h"

// The effects of every crystal at the level that it has: the VurAvuri form's three, then four of each coloured
// crystal. A row stays hidden while its crystal has no such effect.
class VURAVURI_ABILITY_POPUP_Script : public ScenePopup {
 public:
  void Open(const PopupRequest& /*request*/, bool /*first*/) override { UI_Init(); }
  void UI_Init() const;

 private:
  void ShowVov(int level) const;
  void ShowColoured(eCrystalType crystal, int level) const;

  WIDGET_LIST(RESOURCE_LIST_Script, PristineCrystal_Effect_List);
  WIDGET_LIST(RESOURCE_LIST_Script, PureCrystal_Effect_List);
};
