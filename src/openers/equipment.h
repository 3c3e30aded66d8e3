// The screens of the equipment family: gear, rings, costumes, the player's own info and the option re-roll.
#pragma once

#include "foundation/tables/enums.h"
#include "openers/opener.h"

namespace openers {

struct EquipmentOpeners {
  // The HUD's Gear button and the failed stage's advice, while no popup covers the main screen.
  Opener<void(Callback<void()> close, bool sound)> Equipment_Popup_Init{"equipment.Equipment_Popup_Init"};
  // Navigation, for a quest that points at the weapons, the armour or the rings: the equipment screen on that page.
  Opener<void(eNaviPositionType target)> OnNavigation{"equipment.OnNavigation"};
  // The rings' merge-all button.
  Opener<void(Callback<void()> close)> Ring_Merge_Popup_Init{"equipment.Ring_Merge_Popup_Init"};
  // The HUD's portrait: the player's own info.
  Opener<void(Callback<void()> close)> My_Info_Panel_Init{"equipment.My_Info_Panel_Init"};
  // Any option owner's re-roll button, once the UI hub's selection names the owner.
  Opener<void(Callback<void()> close)> Conversion_Popup_Init{"equipment.Conversion_Popup_Init"};
  // Navigation, power saving, a change of mode and closing everything: forces the re-roll screen shut.
  Hook<void()> Conversion_Close{"equipment.Conversion_Close"};
};

inline EquipmentOpeners Equipment;

}  // namespace openers
