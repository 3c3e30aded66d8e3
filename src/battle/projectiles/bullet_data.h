#pragma once

#include <string>

#include "battle/fighters/core/fighter_core.h"
#include "engine/scene/curve.h"

enum class BULLET_MOVE_TYPE {
  DIRECT,
  THROW,
  AURA,
  WHIRL_WIND,
  PANEL_1,
  PANEL_2,
  MISSILE,
  SWORD_ENERGY,
  MOVE_EXPLOSION,
  TARGET_MOVE,
  BOMB,
  DRAGON_SLASH,
  TARGET_MISSILE,
};

using BULLET_SHOT_CHAR = SKILL_CHAR_TYPE;

// How a flight advances: by a curve of progress over seconds or, without one, evenly for `constant` seconds.
struct ProgressProfile {
  float constant = 0;
  Curve curve;
};

// The effects that show a projectile and its impact. Either may be empty.
struct BulletLook {
  std::string effect;
  std::string explosion;
};

// All that a shooter tells its projectile.
struct BULLET_INIT_DATA {
  BulletLook look;
  BULLET_MOVE_TYPE Move_Type{};
  float Range_Value = 0;  // 0 hits the target alone
  float Bullet_Scale = 1;
  Vec3 Start_Pos;
  Vec3 End_Pos;
  Quat Start_Rot;
  float Curve_Height_MAX = 0;
  float Life_Time = 0;
  float Hit_Time_Max = 0;
  float Move_Speed = 0;
  float Move_Wait_Time = 0;
  float Rotation_Speed = 0;
  Ref<Node> GuidedMissile_Start_Pos_OJ;
  float GuidedMissile_Wait_Timer = 0;
  Ref<Node> Target_Missile_Start_Pos_OJ;
  CHAR_MOVE_DIR Char_Move_Dir{};
  const FighterMap* Target_Common_Script_Dic = nullptr;
  Ref<CHAR_COMMON_Script> Target_Common_Script;
  Ref<BattleField> GamePlay_Script;
  ProgressProfile MinMax_Curve;
  BULLET_SHOT_CHAR Shot_Char{};
  std::string_view Sound_Name;  // of a text that lasts for the run
  DAMAGE_DATA Damage_Data;
};

namespace battle {
// Makes the projectile under `parent` (null: the scene), starts it and registers it with the hub.
Node* LaunchBullet(BULLET_INIT_DATA data, Node* parent = nullptr);
}  // namespace battle
