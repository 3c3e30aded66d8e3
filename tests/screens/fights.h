// Ending a battle that the game runs as a win or as a loss, by blows that no fighter survives.
#pragma once

#include "account/store.h"
#include "battle/fighters/hero/hero.h"
#include "battle/hub/gameplay.h"
#include "battle/modes/mode_controller.h"
#include "drive/driver.h"

namespace fights {

inline void Slay(CHAR_COMMON_Script& fighter) {
  DAMAGE_DATA hit;
  hit.Damage_Value = (fighter.HP_MAX + fighter.Common_Init_Data.DefenseValue) * 1000;
  hit.Debuff_Indirect_Check = true;
  fighter.Damage_Operation(hit);
}

// That mode's run has started and is being played.
inline bool Playing(eKlvModeType mode) {
  const GAMEPLAY_Script* hub = GAMEPLAY_Script::Instance();
  return Server_Data_Info_Script::instance().NowDungeonModeType == mode && hub && hub->controller() &&
         hub->controller()->state() == RUN_STATE::GAME_PLAY;
}

// Gives the number of foes slain.
inline int SlayFoes() {
  int slain = 0;
  for (CHAR_COMMON_Script* foe : GAMEPLAY_Script::Instance()->Enemy_Common_Script) {
    if (!foe->alive()) continue;
    Slay(*foe);
    ++slain;
  }
  return slain;
}

inline void SlayHero() { Slay(*GAMEPLAY_Script::Instance()->Player_Script->My_Common_Script); }

// Strikes down every foe that comes until `done` holds.
inline void SlayFoesUntil(drive::Driver& game, const std::function<bool()>& done, std::string_view what) {
  game.Until(
      [&] {
        if (GAMEPLAY_Script::Instance()) SlayFoes();
        return done();
      },
      120, what);
}

}  // namespace fights
