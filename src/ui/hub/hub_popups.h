#pragma once

#include "base/hook.h"

namespace ui {

// The operations of the UI hub that reach into the game scene and open nothing, called like methods of the hub:
// `UI_Manager_Script::DisturbEffect_OFF()`. The HUD answers them; outside that scene they do nothing. What opens a
// popup of the main screen is `openers::Hud` (openers/hud.h).
struct HubPopups {
  // How many popups the scene's manager has open.
  static inline Hook<int()> Return_PopupCount{"hub.Return_PopupCount"};

  // The main screen's effects and markers, which hide while something covers it.
  static inline Hook<void()> DisturbEffect_OFF{"hub.DisturbEffect_OFF"};
  static inline Hook<void()> DisturbEffect_ON{"hub.DisturbEffect_ON"};
  static inline Hook<void()> Dungeon_New_Assist_On{"hub.Dungeon_New_Assist_On"};
  static inline Hook<void()> Dungeon_Open_Assist_On{"hub.Dungeon_Open_Assist_On"};
  static inline Hook<void()> Dungeon_Open_Assist_Off{"hub.Dungeon_Open_Assist_Off"};

  // Tutorials.
  static inline Hook<void()> Tutorial_Init{"hub.Tutorial_Init"};
  static inline Hook<void()> Tutorial_Reconnect{"hub.Tutorial_Reconnect"};

  // After a re-entry: runs the exits of the resource, item and conversion popups, then closes the scene's popups.
  static inline Hook<void()> Reconnect_Popups{"hub.Reconnect_Popups"};
};

}  // namespace ui
