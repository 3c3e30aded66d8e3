/*
 * Builds the launch data of the hero's projectile skills and launches them. Bullet_Make_Delegate
 * serves the projectiles that an animation asks for and picks their movement by skill, while the
 * two missile skills start from SkillHit and use the hero's launch points. Guided missiles outlast
 * their animation: GuidedMissile_Operation replaces spent ones until GuidedMissile_Life_Time runs
 * out. The blades of ATK_SKILL_108 depend on a target and a count that SkillHit sets beforehand.
 * Damage records come from Bullet_Damage_Make, and an aim without a target falls back to a point
 * ahead.
 */
#include "battle/field.h"
#include "battle/fighters/hero/hero.h"
#include "foundation/tables/game_const.h"

using enum ANI_TYPE;

namespace {

// How far ahead a skill aims when it finds no target.
constexpr float kBlindAim = 10;
constexpr float kMissileSearchDistance = 30;
constexpr float kMissileWait = 1;
constexpr float kMissileStagger = 0.3f;
// Where the blades of ATK_SKILL_108 land around their target. Any further ones land on it.
constexpr Vec3 kBladeOffsets[] = {{0, 0, 0},         {-1.19f, 0, 1.9f},   {1.63f, 0, 1.55f},
                                  {1.8f, 0, -1.32f}, {-2.34f, 0, -0.65f}, {-0.4f, 0, -1.94f}};

void MakeLasting(BULLET_INIT_DATA& data, BULLET_MOVE_TYPE kind, const cRozuVuvSkill_Active& row) {
  data.Move_Type = kind;
  data.Range_Value = row.HitArea;
  data.Life_Time = row.DurationTime;
  data.Hit_Time_Max = row.HitCycle;
}

}  // namespace

// A projectile rolls the critical anew for each target, so its record holds every outcome, without form or Valor.
DAMAGE_DATA PLAYER_Script::Bullet_Damage_Make(ANI_TYPE type) const {
  // Supplies the accuracy, piercing and critical chances. The table below adds the damage for
  // every outcome: the first index is 0 for Dmg1 and 1 for Dmg2, the second is the critical.
  DAMAGE_DATA hit = Damage_Data_Make(type);
  const cRozuVuvSkill_Active& row = SkillRow(type);
  for (const stats::Critical critical : battle::kCriticals) {
    hit.Skill_Damage_Value[0][ToInt(critical)] = Stats().Return_SkillDamage(row.Dmg1, stats::Form::Normal, critical);
    hit.Skill_Damage_Value[1][ToInt(critical)] = Stats().Return_SkillDamage(row.Dmg2, stats::Form::Normal, critical);
  }
  return hit;
}

void PLAYER_Script::Bullet_Make_Delegate(const BULLET_INFO& bullet, ANI_TYPE type) {
  const cRozuVuvSkill_Active& row = *Char_Skill_Info_Data;
  BULLET_INIT_DATA data = Bullet_Data_Make(bullet, Skill_Char_Type);
  // EffectScale is an addition to the normal size: 0 leaves the projectile as it is and 0.5 makes
  // it one and a half times as large.
  data.Bullet_Scale = row.EffectScale + 1;
  data.Damage_Data = Bullet_Damage_Make(type);
  switch (type) {
    case ATK_SKILL_103:
      AimSlash(data, BULLET_MOVE_TYPE::SWORD_ENERGY, GameConst::SKILL_CHAIN_SLASH_MOVE_DISTANSE);
      break;
    case ATK_SKILL_105:
      AimSlash(data, BULLET_MOVE_TYPE::MOVE_EXPLOSION, GameConst::SKILL_EXPLOSION_SLASH_MOVE_DISTANSE);
      data.Range_Value = row.HitArea;
      break;
    case ATK_SKILL_106:
      AimSlash(data, BULLET_MOVE_TYPE::DRAGON_SLASH, GameConst::SKILL_VOV_DRAGON_SLASH_MOVE_DISTANSE);
      break;
    case ATK_SKILL_108:
      AimBlade(data);
      break;
    case ATK_SKILL_301:
      MakeLasting(data, BULLET_MOVE_TYPE::AURA, row);
      break;
    case ATK_SKILL_501:
    case ATK_SKILL_502:
      MakeLasting(data, type == ATK_SKILL_501 ? BULLET_MOVE_TYPE::PANEL_1 : BULLET_MOVE_TYPE::PANEL_2, row);
      // MoveDistance is a length here, how far ahead of the hero the panel is laid. PushForward
      // reads the same column as a speed.
      data.Start_Pos = position() + Move_Dir() * row.MoveDistance;
      break;
    case ATK_SKILL_601:
      MakeLasting(data, BULLET_MOVE_TYPE::WHIRL_WIND, row);
      // Drops any target the common data carries, so the whirlwind is launched without one and
      // gets its speed and waiting time from the skill's row.
      data.Target_Common_Script = nullptr;
      data.Move_Speed = row.ObjectMoveSpeed;
      data.Move_Wait_Time = row.MoveWaitTime;
      break;
    default:
      break;
  }
  battle::LaunchBullet(std::move(data), type == ATK_SKILL_301 ? node() : nullptr);
}

void PLAYER_Script::AimSlash(BULLET_INIT_DATA& data, BULLET_MOVE_TYPE kind, float distance) const {
  data.Move_Type = kind;
  // The slash flies along the middle of the lane. From z 10 with a distance of 20 it ends at 30
  // marching forwards, or at -10 marching backwards.
  data.End_Pos = {0, 0, position().z + distance * Move_Dir_Value()};
}

void PLAYER_Script::AimBlade(BULLET_INIT_DATA& data) {
  data.Move_Type = BULLET_MOVE_TYPE::TARGET_MOVE;
  data.Range_Value = Char_Skill_Info_Data->HitArea;
  data.Sound_Name = "Sound_Rozuvuv_Skill_108_ex";
  // When no target was picked, the one in the common data is left alone, and the blade comes down
  // around the point 10 units ahead that AimAt gives.
  if (Temp_Target_Common_Script) data.Target_Common_Script = Temp_Target_Common_Script;
  data.End_Pos = AimAt(Temp_Target_Common_Script);
  // The count picks the offset before it is raised. The third blade, at count 2, aimed at a target
  // at (0, 0, 20) lands at (1.63, 0, 21.55).
  if (Skill_108_OJ_Count < std::size(kBladeOffsets)) data.End_Pos += kBladeOffsets[Skill_108_OJ_Count];
  ++Skill_108_OJ_Count;
  GamePlay_Script->Sound_SE_Play("Sound_Rozuvuv_Skill_108");
}

CHAR_COMMON_Script* PLAYER_Script::PickSkillTarget(float distance) const {
  // A duel takes the first entry of the foe list, whatever its distance. Callers must cope with
  // null, as AimAt does.
  return InDuel() ? Enemy_Common_Script->Find(0) : Enemy_Common_Script->PickNear(position(), distance);
}

Vec3 PLAYER_Script::AimAt(const CHAR_COMMON_Script* target) const {
  return target ? target->position() : position() + Move_Dir() * kBlindAim;
}

BULLET_INIT_DATA PLAYER_Script::Missile_Data_Make(ANI_TYPE type, BulletLook look, const Node& launch_point) const {
  BULLET_INIT_DATA data = Bullet_Data_Make({.look = std::move(look)}, Skill_Char_Type);
  data.Start_Pos = launch_point.position();
  data.Start_Rot = launch_point.rotation();
  data.Bullet_Scale = SkillRow(type).EffectScale + 1;
  data.Target_Common_Script = nullptr;
  data.Damage_Data = Bullet_Damage_Make(type);
  return data;
}

void PLAYER_Script::GuidedMissile_Start() {
  // Must be set before the first GuidedMissile_Make, which reads it through SkillRow. It is a
  // separate pointer because the next skill overwrites Char_Skill_Info_Data.
  GuidedMissile_Skill_Info_Data = Char_Skill_Info_Data;
  GuidedMissile_Life_Time = Char_Skill_Info_Data->DurationTime;
  GuidedMissile_Check_OJ.resize(GuidedMissile_Start_Pos.size());
  for (size_t slot = 0; slot < GuidedMissile_Check_OJ.size(); ++slot) {
    // The waits are staggered so that the missiles do not set off together: 1, 1.3, 1.6 seconds
    // and so on.
    GuidedMissile_Make(slot, kMissileWait + kMissileStagger * slot);
  }
}

void PLAYER_Script::GuidedMissile_Make(size_t slot, float wait) {
  Node& launch_point = *GuidedMissile_Start_Pos[slot];
  BULLET_INIT_DATA data = Missile_Data_Make(ATK_SKILL_701, {"Skill_701_Bullet", "Skill_701_ex"}, launch_point);
  data.Move_Type = BULLET_MOVE_TYPE::MISSILE;
  data.Move_Speed = GameConst::SN_701_MOVE_SPEED;
  data.Rotation_Speed = GameConst::SN_701_ROTAION_SPEED;
  data.Sound_Name = "Sound_Rozuvuv_Skill_701_ex";
  data.GuidedMissile_Start_Pos_OJ = &launch_point;
  data.GuidedMissile_Wait_Timer = wait;
  GuidedMissile_Check_OJ[slot] = battle::LaunchBullet(std::move(data), node()->parent());
  GamePlay_Script->Sound_SE_Play("Sound_Rozuvuv_Skill_701");
}

void PLAYER_Script::GuidedMissile_Operation() {
  if (GuidedMissile_Life_Time <= 0) return;
  GuidedMissile_Life_Time -= Clock::Delta();
  for (size_t slot = 0; slot < GuidedMissile_Check_OJ.size(); ++slot) {
    // A slot's reference turns empty once its missile is gone, and the slot is then refilled with
    // the plain wait of 1 second. Missiles still flying when the life time runs out are not
    // replaced.
    if (!GuidedMissile_Check_OJ[slot]) GuidedMissile_Make(slot, kMissileWait);
  }
}

void PLAYER_Script::Target_Missile_Start() {
  for (Node* launch_point : Target_Missile_Start_Pos) {
    BULLET_INIT_DATA data = Missile_Data_Make(ATK_SKILL_702, {"Skill_702_Bullet", "Skill_702_ex"}, *launch_point);
    data.Move_Type = BULLET_MOVE_TYPE::TARGET_MISSILE;
    // Picked anew for each launch point, so outside a duel the missiles of one salvo need not
    // share a target. The target and its position replace the empty aim from Missile_Data_Make.
    data.Target_Common_Script = PickSkillTarget(kMissileSearchDistance);
    data.End_Pos = AimAt(data.Target_Common_Script);
    data.Move_Speed = 1;
    data.Rotation_Speed = 1;
    data.Sound_Name = "Sound_Rozuvuv_Skill_702_2";
    data.Target_Missile_Start_Pos_OJ = launch_point;
    battle::LaunchBullet(std::move(data), node()->parent());
  }
  GamePlay_Script->Sound_SE_Play("Sound_Rozuvuv_Skill_702_1");
}
