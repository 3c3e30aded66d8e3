// Opens the dungeon family's screens for the other layers while the game scene lives. The root of
// "DungeonScenePopups" holds it.
#include "openers/dungeons.h"
#include "screens/dungeons/arena_lobby.h"
#include "screens/dungeons/arena_result.h"
#include "screens/dungeons/dungeon_lobby.h"
#include "screens/dungeons/dungeon_sweep.h"
#include "screens/dungeons/upgrade_dungeon.h"

namespace {

class DungeonScreens : public Component {
 private:
  void OnCreate() override {
    openers::Dungeons.Dungeons.Bind(this, [](eKlvModeType type) { DungeonUIManager::Open(type); });
    // The sweep and the dungeon lobby's panels
    openers::Dungeons.Sweep.Bind(this, [](eKlvModeType type, int stage) { DungeonSweapUI::Open(type, stage); });
    // The arena
    openers::Dungeons.Arena.Bind(this, [] { ArenaController::Open(); });
    openers::Dungeons.OpenArenaResult.Bind(
        this, [](eArenaDifficultyLevelType difficulty, bool win) { ArenaResultVC::Open(difficulty, win); });
    // The upgrade dungeon, which the growth panel holds
    openers::Dungeons.UpgradeSuccess.Bind(this, [] { UpgradeDungeonUIManager::UpgradeSuccess(); });
  }
};

}  // namespace

REGISTER_COMPONENT(DungeonScreens);
