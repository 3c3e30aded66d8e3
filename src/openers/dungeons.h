// The screens of the dungeons family: the dungeon lobby, the arena and the upgrade dungeon.
#pragma once

#include "foundation/tables/enums.h"
#include "openers/opener.h"

namespace openers {

struct DungeonOpeners {
  // The menu's Dungeon button, navigation and the HUD on leaving a dungeon: the lobby, there unless `KMT_None`.
  Opener<void(eKlvModeType)> Dungeons{"dungeons.Dungeons"};
  // The menu's Arena button, navigation and the HUD on leaving an arena match.
  Opener<void()> Arena{"dungeons.Arena"};
  // The account, once the server has taken an arena match's result.
  Opener<void(eArenaDifficultyLevelType, bool win)> OpenArenaResult{"dungeons.OpenArenaResult"};
  // The guild boss page and the lobby's dungeon panels: the sweep of a kind's best stage.
  Opener<void(eKlvModeType, int stage)> Sweep{"dungeons.Sweep"};
  // The HUD on leaving the upgrade dungeon after a cleared stage.
  Opener<void()> UpgradeSuccess{"dungeons.UpgradeSuccess"};
};

inline DungeonOpeners Dungeons;

}  // namespace openers
