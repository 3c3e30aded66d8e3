// What the battle asks of later layers.
#pragma once

#include "base/hook.h"

// Answered by `MAIN_R_UI_Script`.
namespace battle::hooks::hud {
inline Hook<void()> Main_Fail{"hud.Main_Fail"};
// Shows `Buff_Tutorial_OJ`.
inline Hook<void()> Show_Buff_Tutorial{"hud.Show_Buff_Tutorial"};
// Sets `Promotion_Success`.
inline Hook<void()> Promotion_Success{"hud.Promotion_Success"};
// A guild boss fight was torn down while it was still being fought (a lost connection, a reload): its damage is
// never recorded, and the player has not been asked.
inline Hook<void()> GuildBoss_Cut_Short{"hud.GuildBoss_Cut_Short"};
}  // namespace battle::hooks::hud
