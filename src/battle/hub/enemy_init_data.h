#pragma once

#include "battle/fighters/core/fighter_types.h"
#include "engine/math.h"

class FighterMap;
class BattleField;

inline namespace nDataTables {
struct cMonsterStatAd;
struct cMonsterStatBase;
}  // namespace nDataTables

// What a mode tells a new monster.
struct ENEMY_INIT_DATA {
  const cMonsterStatBase* MonsterStatBase = nullptr;
  // Good only while the monster is being initialised: some modes make theirs up.
  const cMonsterStatAd* MonsterStatAd_Data = nullptr;
  ENEMY_MAKE_DIR Enemy_Make_Dir = ENEMY_MAKE_DIR::CENTER;
  Vec3 Start_Pos;
  CHAR_MOVE_DIR Char_Move_Dir = CHAR_MOVE_DIR::BACK;
  float Move_Wait_Timer = 0;  // seconds before it starts to move
  int AndroidDungeonPattern_MonsterGroup = 0;
  int Golem_Mode_Count = 0;
  BattleField* GamePlay_Script = nullptr;
  const FighterMap* Enemy_Common_Script = nullptr;  // its opponents
};
