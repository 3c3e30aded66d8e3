// What the UI layer asks of later layers, grouped by who answers. The hub's popups are in ui/hub/hub_popups.h.
#pragma once

#include "base/hook.h"

// Answered by `MAIN_R_UI_Script` and its `MainMenuManager`.
namespace ui::hooks::hud {
inline Hook<bool()> Upgrade_UI_Open_Check{"hud.Upgrade_UI_Open_Check"};
inline Hook<void()> Close_Upgrade{"hud.Close_Upgrade"};
inline Hook<bool()> Return_MenuStatus{"hud.Return_MenuStatus"};
inline Hook<void()> CloseMenu{"hud.CloseMenu"};
// The badges of the growth tabs: gold, level-up experience, level upgrade, VurAvuri, tech and their total.
inline Hook<void()> Growth_Dot_Check{"hud.Growth_Dot_Check"};
inline Hook<void()> New_Dot_Check{"hud.New_Dot_Check"};
// After a change of language.
inline Hook<void()> Language_Init{"hud.Language_Init"};
}  // namespace ui::hooks::hud

// Answered by `UI_POPUPMANAGER_Script`, while the game scene has one.
namespace ui::hooks::scene_popups {
inline Hook<void()> Block_UI_OFF{"scene_popups.Block_UI_OFF"};
// Whether the stage-failed panel or a dungeon's result stands over the battle.
inline Hook<bool()> Result_Shown{"scene_popups.Result_Shown"};
// After a change of language.
inline Hook<void()> Init_Langauge{"scene_popups.Init_Langauge"};
}  // namespace ui::hooks::scene_popups

// Answered by `NetworkManager`.
namespace ui::hooks::supervisor {
// Changes to its `Login` state, which logs in again and enters the game.
inline Hook<void()> Login{"supervisor.Login"};
}  // namespace ui::hooks::supervisor
