// What the stat models ask of later layers.
#pragma once

#include "base/big_integer.h"
#include "base/hook.h"

// Answered by `UI_Manager_Script`.
namespace stats::hooks::ui_hub {
// Shows a change of combat power. False outside the game scene, where it cannot be shown.
inline Hook<bool(const BigInteger& before, const BigInteger& after)> CombatPower_Popup_Init{
    "ui_hub.CombatPower_Popup_Init"};
}  // namespace stats::hooks::ui_hub
