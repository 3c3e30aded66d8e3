// What a new fighter is told. In each record `Enemy_Common_Script` holds the fighter's opponents.
#pragma once

#include "battle/kinds.h"
#include "battle/registry.h"
#include "engine/scene/node.h"

class GAMEPLAY_Script;
class PLAYER_Script;

inline namespace nDataTables {
struct cMonsterStatAd;
struct cMonsterStatBase;
}  // namespace nDataTables

struct PLAYER_INIT_DATA {
  int Player_Index = 1000;
  Ref<Node> Start_Pos_OJ;
  CHAR_MOVE_DIR Char_Move_Dir = CHAR_MOVE_DIR::FORWARD;
  bool Player_Char_Check = false;
  bool PVP_Char_Check = false;
  bool Growth_Char_Check = false;
  GAMEPLAY_Script* GamePlay_Script = nullptr;
  const FighterMap* Enemy_Common_Script = nullptr;
};

struct FRIEND_INIT_DATA {
  int Friend_Index = 0;  // 100 plus the companion's type
  int Friend_Slot_Index = 0;
  Ref<Node> Start_Pos_OJ;
  CHAR_MOVE_DIR Char_Move_Dir = CHAR_MOVE_DIR::FORWARD;
  bool Player_Char_Check = false;
  bool PVP_Char_Check = false;
  bool Growth_Char_Check = false;
  bool Deck_Change_Check = false;
  GAMEPLAY_Script* GamePlay_Script = nullptr;
  Ref<PLAYER_Script> Player_Script;
  const FighterMap* Enemy_Common_Script = nullptr;
};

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
  GAMEPLAY_Script* GamePlay_Script = nullptr;
  const FighterMap* Enemy_Common_Script = nullptr;
};
