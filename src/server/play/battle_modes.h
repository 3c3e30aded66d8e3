#pragma once

#include "protocol/messages/battle.h"
#include "server/context.h"

namespace server {

// How the server judges and pays the runs of one mode. A start costs nothing, because lost runs are never reported.
struct BattleMode {
  eKlvModeType mode;
  // Whether the stage exists and the hero has come far enough for it.
  bool (*is_open)(Context& context, int stage);
  // What the clear pays; asked before the progress moves on. The handler credits it.
  RewardData (*reward)(Context& context, const ReqDungeonClear& clear);
};

// Null for a mode whose runs the server does not take.
const BattleMode* FindBattleMode(eKlvModeType mode);

}  // namespace server
