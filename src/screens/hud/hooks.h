// What the HUD asks of the screens that stand on it, grouped by who answers.
#pragma once

#include "base/hook.h"
#include "engine/math.h"
#include "protocol/messages/records.h"

namespace hud {
// The tabs of the growth panel, in the order of its buttons.
enum GrowthTab { kGold, kLevel, kUpgradeItems, kCrystals, kRelics, kTech };
}  // namespace hud

// Answered by `UPGRADE_R_UI_Script`.
namespace hud::hooks::growth {
inline Hook<void()> UI_Init{"growth.UI_Init"};
inline Hook<void()> Reconnect_Init{"growth.Reconnect_Init"};
inline Hook<void()> Language_Reset{"growth.Language_Reset"};
// The panel starts to slide in or out: the tabs switch their effects, and close their own popups.
inline Hook<void()> Opened{"growth.Opened"};
inline Hook<void()> Closed{"growth.Closed"};
// The panel has left its place beside the screen, or is back there.
inline Hook<void()> On_UI{"growth.On_UI"};
inline Hook<void()> Off_UI{"growth.Off_UI"};
// Levels taken in a press of the level-up button that the account does not hold yet.
inline Hook<int()> Pending_Levels{"growth.Pending_Levels"};
// The `GrowthTab` on show, or -1 before the panel has shown one.
inline Hook<int()> Current_Tab{"growth.Current_Tab"};
}  // namespace hud::hooks::growth

// The moments that a tutorial follows. They are reported whether or not one is running.
namespace hud::hooks::tutorial {
inline Hook<void()> ModeChanged{"tutorial.ModeChanged"};
inline Hook<void()> GrowthOpened{"tutorial.GrowthOpened"};
inline Hook<void()> GrowthClosed{"tutorial.GrowthClosed"};
inline Hook<void(int tab)> GrowthTabChanged{"tutorial.GrowthTabChanged"};
inline Hook<void()> MenuOpened{"tutorial.MenuOpened"};
inline Hook<void()> MenuClosed{"tutorial.MenuClosed"};
// The quest bar is set up for the main quest, which is where that quest's tutorial starts.
inline Hook<void()> MainQuestShown{"tutorial.MainQuestShown"};
// The quest in the bar can be claimed.
inline Hook<void()> QuestComplete{"tutorial.QuestComplete"};
inline Hook<void()> QuestClaimed{"tutorial.QuestClaimed"};
}  // namespace hud::hooks::tutorial

// Answered by the popups of the game scene.
namespace hud::hooks::panels {
inline Hook<void()> Block_UI_ON{"panels.Block_UI_ON"};
inline Hook<void()> Off_Fail{"panels.Off_Fail"};
// Lets a stage's reward fly from one point of the screen to another, in pixels.
inline Hook<void(const RewardData&, Vec2 from, Vec2 to, bool first_clear)> ShowStageReward{"panels.ShowStageReward"};
inline Hook<void()> HideStageReward{"panels.HideStageReward"};
// A popup's close button: closes the top popup, with its sound, unless something holds the screen.
inline Hook<bool(bool sound)> Off_Popup{"panels.Off_Popup"};
// More has been earned online: the popup that lists it, if it runs, lists it again.
inline Hook<void()> Online_Rewards_Changed{"panels.Online_Rewards_Changed"};
}  // namespace hud::hooks::panels
