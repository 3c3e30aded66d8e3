// What the main screen's popups and its navigation ask of the other screen families, grouped by who answers.
#pragma once

#include "base/hook.h"
#include "foundation/tables/enums.h"

// Answered by the tutorial overlay.
namespace screens::hooks::tutorial {
// Something now covers the main screen: pauses those tutorials and steps that point at it.
inline Hook<void()> OnCovered{"tutorial.OnCovered"};
inline Hook<void()> Pause_Tutorial{"tutorial.Pause_Tutorial"};
inline Hook<void()> Reset_Tutorial{"tutorial.Reset_Tutorial"};
inline Hook<void()> Set_Tutorial{"tutorial.Set_Tutorial"};
// A feature screen has reached that step of the running tutorial; it stays while the step is frozen.
inline Hook<void(int step)> Move_Tutorial{"tutorial.Move_Tutorial"};
// A feature screen has reached the end of the running tutorial.
inline Hook<void()> Exit_Tutorial{"tutorial.Exit_Tutorial"};
inline Hook<void(bool)> SetFreezing{"tutorial.SetFreezing"};
// The upgrade dungeon's panel shows an owned item, whose options the running tutorial leads to.
inline Hook<void(bool)> SetOption{"tutorial.SetOption"};
// After an action that may have achieved the tutorial's quest.
inline Hook<void()> End_Tutorial_Check{"tutorial.End_Tutorial_Check"};
// The number of the running tutorial, or 0.
inline Hook<int()> Running{"tutorial.Running"};
}  // namespace screens::hooks::tutorial

// Answered by `UPGRADE_R_UI_Script`.
namespace screens::hooks::growth {
inline Hook<void(int tab, bool sound)> Menu_Tap_Button_Init{"growth.Menu_Tap_Button_Init"};
// Scrolls the open tab's list to the row of that stat, where it has one: a quest's go-to leads to its row.
inline Hook<void(eEffectType)> Reveal_Stat{"growth.Reveal_Stat"};
// Switches a tab's badge: the tabs that other families place in the panel report theirs.
inline Hook<void(int tab, bool on)> SetDot{"growth.SetDot"};
// The tab that the panel shows, or -1.
inline Hook<int()> Current_Tab{"growth.Current_Tab"};
}  // namespace screens::hooks::growth

// Answered by `GamePassController`.
namespace screens::hooks::game_pass {
inline Hook<void(bool)> EffectEnable{"game_pass.EffectEnable"};
}  // namespace screens::hooks::game_pass
