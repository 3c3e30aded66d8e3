#pragma once

#include <vector>

#include "battle/projectiles/bullet_data.h"
#include "battle/step_order.h"

// Carries one attack to its targets: a shot, a bomb or one of the hero's skill objects. It works out no damage, and
// removes its node when it is spent. battle::LaunchBullet makes one.
class BULLET_Script : public Component {
 public:
  int StepOrder() const override { return battle::StepOrder(battle::Step::kProjectile); }

  explicit BULLET_Script(BULLET_INIT_DATA data) : data_(std::move(data)) {}

 private:
  void OnCreate() override;
  void OnUpdate() override;

  // Flights to a fixed point.
  float AdvanceProgress();
  void StepDirect();
  void StepBlade();
  void Curve_Move_Init();
  void StepArc();
  void Arc_Step();
  void StepSlashWave(float speed);

  // Lasting objects.
  bool Expired();
  void Tick(HIT_EFFECT_KIND kind);
  void StepAura();
  void StepPanel();
  void StepWhirlwind();

  // Missiles.
  void WaitAtLaunchPoint();
  void StepMissile();
  void StepTargetMissile();
  void Steer(Vec3 aim);
  void Dive(Vec3 aim, float speed);
  void StrikeOnContact(Vec3 aim);

  // Hits.
  bool TargetAlive() const { return data_.Target_Common_Script && data_.Target_Common_Script->alive(); }
  bool Enemy_Target_Check(Vec3 point, float distance);
  void Hit_Check_Operation();
  void Damage_Single(CHAR_COMMON_Script* target);
  void Damage_Range(HIT_EFFECT_KIND kind, int figure = 0);
  void Hit(CHAR_COMMON_Script& target, HIT_EFFECT_KIND kind, int figure);
  void ShakeCamera() const;
  void Explosion_Effect_OJ_Make(Vec3 point) const;
  void Sound_Play() const;
  void Bullet_Destroy(float delay = 0);

  Vec3 position() const { return node()->position(); }

  // Its times and speeds run on in place.
  BULLET_INIT_DATA data_;
  float End_Pos_Timer = 0;
  float Hit_Time_Now = 0;
  float Move_Wait_Timer = 0;
  float Target_Missile_Move_Time = 0;
  // The keys of the foes that a slash wave has hit.
  std::vector<int> One_Hit_Check;
  // An arc's upward speed at the start, and the time it would take in free flight.
  float Curve_Dir_Y = 0;
  float Curve_Move_Total_Time = 0;
  bool landed_ = false;
};
