/*
 * Links a controller to the other components on its node and drives its clips and timelines.
 * OnCreate binds the core's commands and the timeline's hit, end and bullet reports. Play then
 * clears the marks that those reports set.
 */
#include "battle/fighters/core/fighter.h"

#include "battle/field.h"

void Fighter::OnCreate() {
  My_Common_Script = node()->Get<CHAR_COMMON_Script>();
  Skill_Deck_Script = node()->Get<SKILL_DECK_Script>();
  Particle_Set_Script = node()->Get<PARTICLE_SET_Script>();
  figure = node()->GetBelow<Figure>();
  Animator_Component = &figure->animator();

  My_Common_Script->Char_Common_Operation_Receive_Delegate.Bind(
      this, [this](CHAR_COMMON_KIND kind) { Char_Common_Operation(kind); });
  Particle_Set_Script->Hit_Receive_Delegate.Bind(this, [this](ANI_TYPE type) {
    ++Ani_Hit_Count;
    Ani_Hit_Event_Delegate(type);
  });
  Particle_Set_Script->End_Receive_Delegate.Bind(this, [this](ANI_TYPE) { Ani_End_Event_Check = true; });
  Particle_Set_Script->Bullet_Receive_Delegate.Bind(
      this, [this](const BULLET_INFO& bullet, ANI_TYPE type) { Bullet_Make_Delegate(bullet, type); });
}

void Fighter::Play(ANI_TYPE type, float effect_scale) {
  Ani_End_Event_Check = false;
  Ani_Hit_Count = 0;
  // The type is stored in any case. A running clip that is not an attack is left alone, though its
  // end mark and hit count have been cleared above.
  if (std::exchange(playing_, type) == type && !IsAttack(type)) return;
  const ATK_ANI_INFO* timeline = Particle_Set_Script->Find(type);
  Animator_Component->Restart(EnumName(type), timeline ? timeline->clip_time : 0);
  Particle_Set_Script->Particle_Start(type, effect_scale);
}

void Fighter::SetAnimationSpeeds(float attack, float run) {
  Particle_Set_Script->Particle_Speed = attack;
  // The animator is told only when a speed changes, while the timeline gets its speed on every
  // call.
  if (std::exchange(attack_speed_, attack) != attack) Animator_Component->SetFloat("Atk_Ani_Speed", attack);
  if (std::exchange(run_speed_, run) != run) Animator_Component->SetFloat("Run_Ani_Speed", run);
}

BULLET_INIT_DATA Fighter::Bullet_Data_Make(const BULLET_INFO& bullet, BULLET_SHOT_CHAR shooter) const {
  // The bullet's position is relative to the fighter. The end point is merely set to the same
  // place here.
  const Vec3 start = node()->ToWorld(bullet.position);
  return {.look = bullet.look,
          .Start_Pos = start,
          .End_Pos = start,
          .Start_Rot = node()->rotation(),
          .Char_Move_Dir = Char_Move_Dir,
          .Target_Common_Script_Dic = Enemy_Common_Script,
          .Target_Common_Script = Target_Common_Script,
          .GamePlay_Script = GamePlay_Script,
          .MinMax_Curve = bullet.MinMax_Curve,
          .Shot_Char = shooter};
}
