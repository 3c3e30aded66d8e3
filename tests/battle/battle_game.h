#pragma once

#include <functional>

#include "account/store.h"
#include "battle/fighters/hero/hero.h"
#include "battle/hub/gameplay.h"
#include "battle/modes/mode_controller.h"
#include "drive/driver.h"
#include "server/administration.h"

// A game that has logged in to the local server and shows the battle alone, with no title and no HUD. The main stage
// is running.
class BattleGame : public drive::Driver {
 public:
  using Edit = std::function<void(rules::Account&)>;

  // `edit` changes the seeded account before the game is entered.
  explicit BattleGame(server::Progress progress = server::Progress::Fresh, const Edit& edit = {});

  static GAMEPLAY_Script& hub() { return *GAMEPLAY_Script::Instance(); }
  static ModeController& controller() { return *Ref(hub().controller()); }
  static PLAYER_Script& hero() { return *hub().Player_Script; }
  static Server_Data_Info_Script& store() { return Server_Data_Info_Script::instance(); }
  static DelegateManager_Script& events() { return DelegateManager_Script::instance(); }

  // As the dungeon screens do it. Intros are off unless the test sets `Show_Dungeon_Intro`.
  static void StartMode(eKlvModeType mode, int stage);
  void UntilState(RUN_STATE state, double seconds = 120);
  // A hit that cannot miss and that nothing survives.
  static void Slay(CHAR_COMMON_Script& fighter);
  // Slays every opponent as it appears, until the run is decided.
  void SlayAll();
  // The account as the server has it.
  rules::Account ServerAccount();
  void EditServerAccount(const Edit& edit);

 private:
  void LogIn();

  uint64_t account_id_ = 0;
};
