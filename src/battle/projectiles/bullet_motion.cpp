#include "base/random.h"
#include "battle/field.h"
#include "battle/fighters/hero/hero.h"
#include "battle/projectiles/bullet.h"

namespace {

constexpr float Curve_Gravity = 9.8f;
// A blade stays in the ground for a moment.
constexpr float kBladeLinger = 0.2f;

// A whirlwind hunts this near the hero, and otherwise keeps this far in front of him.
constexpr float kWhirlwindRange = 10;
constexpr float kWhirlwindRest = 2;
constexpr float kArrived = 0.00001f;

constexpr float kMissileRange = 30;
// A missile this near its aim stops steering and goes straight in.
constexpr float kDiveDistance = 2;
constexpr float kContactDistance = 0.5f;
// A targeted missile also dives once it has flown this long.
constexpr float kLongestSteering = 1.5f;
constexpr float kDiveSpeed = 30;

struct MissileHandling {
  Vec3 aim_offset;
  float acceleration;
  float turn_acceleration;  // degrees a second, a second
};
constexpr MissileHandling kHomingMissile{{0, 1, 0}, 15, 800};
constexpr MissileHandling kTargetedMissile{{0, 1.5f, 0}, 20, 500};

// The unit vector `heading`, turned by at most so many radians towards the unit vector `wanted`.
Vec3 TurnedTowards(Vec3 heading, Vec3 wanted, float angle) {
  const float cosine = std::clamp(Dot(heading, wanted), -1.f, 1.f);
  if (std::acos(cosine) <= angle) return wanted;
  const Vec3 sideways = (wanted - heading * cosine).Normalized();
  return heading * std::cos(angle) + (sideways == Vec3{} ? kUp : sideways) * std::sin(angle);
}

}  // namespace

// The share of the way that is done after this frame. It is 1 once the profile's time is up, whatever its curve says.
float BULLET_Script::AdvanceProgress() {
  End_Pos_Timer += Clock::Delta();
  const ProgressProfile& profile = data_.MinMax_Curve;
  const bool even = profile.curve.keys().empty();
  const float End_Pos_Time = even ? profile.constant : profile.curve.keys().back().time;
  if (End_Pos_Timer >= End_Pos_Time) return 1;
  return Clamp01(even ? End_Pos_Timer / End_Pos_Time : profile.curve.Evaluate(End_Pos_Timer));
}

void BULLET_Script::StepDirect() {
  const float progress = AdvanceProgress();
  node()->SetPosition(Lerp(data_.Start_Pos, data_.End_Pos, progress));
  if (progress >= 1) Hit_Check_Operation();
}

void BULLET_Script::StepBlade() {
  const float progress = AdvanceProgress();
  node()->SetPosition(Lerp(data_.Start_Pos, data_.End_Pos, progress));
  if (progress < 1) return;
  Damage_Range(HIT_EFFECT_KIND::NONE);
  Explosion_Effect_OJ_Make(position());
  Bullet_Destroy(kBladeLinger);
}

// The apex lies Curve_Height_MAX above the higher end.
void BULLET_Script::Curve_Move_Init() {
  const float climb = data_.End_Pos.y - data_.Start_Pos.y;
  const float rise = std::max(climb, 0.f) + data_.Curve_Height_MAX;
  Curve_Dir_Y = std::sqrt(2 * Curve_Gravity * rise);
  Curve_Move_Total_Time = (Curve_Dir_Y + std::sqrt(2 * Curve_Gravity * (rise - climb))) / Curve_Gravity;
  landed_ = data_.Start_Pos == data_.End_Pos && Curve_Move_Total_Time == 0;
}

// The impact comes on the frame after the arc has been run through.
void BULLET_Script::StepArc() {
  if (landed_) return Hit_Check_Operation();
  Arc_Step();
}

// The profile says how fast the arc is run through; its shape is that of a free flight.
void BULLET_Script::Arc_Step() {
  const float progress = AdvanceProgress();
  const float time = progress * Curve_Move_Total_Time;
  Vec3 point = Lerp(data_.Start_Pos, data_.End_Pos, progress);
  point.y = data_.Start_Pos.y + time * (Curve_Dir_Y - Curve_Gravity * time / 2);
  node()->Face(point);
  node()->SetPosition(point);
  landed_ = progress >= 1;
}

// A wave hits every foe that it has passed, and so also those behind its shooter.
void BULLET_Script::StepSlashWave(float speed) {
  const float direction = data_.Char_Move_Dir == CHAR_MOVE_DIR::FORWARD ? 1 : -1;
  const bool explodes = data_.Move_Type == BULLET_MOVE_TYPE::MOVE_EXPLOSION;
  Vec3 wave = position();
  wave.z += direction * speed * Clock::Delta();
  const bool at_end = (wave.z - data_.End_Pos.z) * direction >= 0;
  if (at_end) wave.z = data_.End_Pos.z;
  node()->SetPosition(wave);

  for (CHAR_COMMON_Script* foe : *data_.Target_Common_Script_Dic) {
    if (!foe->alive() || (wave.z - foe->position().z) * direction < 0) continue;
    if (std::ranges::find(One_Hit_Check, foe->Dic_Key) != One_Hit_Check.end()) continue;
    One_Hit_Check.push_back(foe->Dic_Key);
    Damage_Single(foe);
    if (!explodes) Explosion_Effect_OJ_Make(foe->position());
  }

  if (!at_end) return;
  if (explodes) {
    Damage_Range(HIT_EFFECT_KIND::CHAR_SHAKE, 1);
    Explosion_Effect_OJ_Make(wave);
  }
  Bullet_Destroy();
}

// Counts the life time down, and ends the projectile with it.
bool BULLET_Script::Expired() {
  data_.Life_Time -= Clock::Delta();
  if (data_.Life_Time > 0) return false;
  Bullet_Destroy();
  return true;
}

void BULLET_Script::Tick(HIT_EFFECT_KIND kind) {
  Hit_Time_Now -= Clock::Delta();
  if (Hit_Time_Now > 0) return;
  Hit_Time_Now = data_.Hit_Time_Max;
  Damage_Range(kind);
}

void BULLET_Script::StepAura() {
  const PLAYER_Script* hero = data_.GamePlay_Script->Player_Script;
  if (!hero || hero->Action_State == PLAYER_ACTION_STATE::DIE) data_.Life_Time = 0;
  if (!Expired()) Tick(HIT_EFFECT_KIND::NONE);
}

// Unlike the others, a panel still ticks in its last frame.
void BULLET_Script::StepPanel() {
  Tick(HIT_EFFECT_KIND::NONE);
  Expired();
}

void BULLET_Script::StepWhirlwind() {
  const PLAYER_Script* hero = data_.GamePlay_Script->Player_Script;
  if (Expired() || !hero) return;
  Tick(HIT_EFFECT_KIND::CHAR_SHAKE);

  const bool on_target = TargetAlive() && Distance(position(), data_.Target_Common_Script->position()) < kArrived;
  if (on_target) Move_Wait_Timer += Clock::Delta();
  if (!TargetAlive() || (on_target && Move_Wait_Timer >= data_.Move_Wait_Time)) {
    Enemy_Target_Check(hero->position(), kWhirlwindRange);
    Move_Wait_Timer = 0;
  }
  const Vec3 goal = TargetAlive() ? data_.Target_Common_Script->position()
                                  : hero->position() + hero->node()->forward() * kWhirlwindRest;
  node()->SetPosition(StepTowards(position(), goal, data_.Move_Speed * Clock::Delta()));
}

void BULLET_Script::WaitAtLaunchPoint() {
  const Node* launch_point = data_.GuidedMissile_Start_Pos_OJ;
  if (!launch_point) return Bullet_Destroy();
  node()->SetPosition(launch_point->position());
  node()->SetRotation(launch_point->rotation());

  data_.GuidedMissile_Wait_Timer -= Clock::Delta();
  if (data_.GuidedMissile_Wait_Timer > 0) return;
  if (Enemy_Target_Check(position(), kMissileRange)) {
    BattleField::Sound_SE_Play("Sound_Rozuvuv_Skill_701_fly");
  } else {
    data_.GuidedMissile_Wait_Timer = GameRandom().Range(0.1f, 0.2f);
  }
}

void BULLET_Script::StepMissile() {
  if (!TargetAlive() && !Enemy_Target_Check(position(), kMissileRange)) {
    Explosion_Effect_OJ_Make(position());
    return Bullet_Destroy();
  }
  const Vec3 aim = data_.Target_Common_Script->position() + kHomingMissile.aim_offset;
  if (Distance(position(), aim) > kDiveDistance) {
    data_.Move_Speed += kHomingMissile.acceleration * Clock::Delta();
    data_.Rotation_Speed += kHomingMissile.turn_acceleration * Clock::Delta();
    Steer(aim);
  } else {
    Dive(aim, data_.Move_Speed);
  }
  StrikeOnContact(aim);
}

void BULLET_Script::StepTargetMissile() {
  const CHAR_COMMON_Script* target = data_.Target_Common_Script;
  const Vec3 aim = (target ? target->position() : data_.End_Pos) + kTargetedMissile.aim_offset;
  data_.Move_Speed += kTargetedMissile.acceleration * Clock::Delta();
  Target_Missile_Move_Time += Clock::Delta();
  if (Target_Missile_Move_Time > kLongestSteering || Distance(position(), aim) < kDiveDistance) {
    Dive(aim, kDiveSpeed);
  } else {
    data_.Rotation_Speed += kTargetedMissile.turn_acceleration * Clock::Delta();
    Steer(aim);
  }
  StrikeOnContact(aim);
}

void BULLET_Script::Steer(Vec3 aim) {
  const Vec3 here = position();
  const float turn = Radians(data_.Rotation_Speed * Clock::Delta());
  const Vec3 heading = TurnedTowards(node()->forward(), (aim - here).Normalized(), turn).Normalized();
  node()->SetRotation(Quat::Facing(heading));
  node()->SetPosition(here + heading * (data_.Move_Speed * Clock::Delta()));
}

void BULLET_Script::Dive(Vec3 aim, float speed) {
  node()->Face(aim);
  node()->SetPosition(StepTowards(position(), aim, speed * Clock::Delta()));
}

void BULLET_Script::StrikeOnContact(Vec3 aim) {
  if (Distance(position(), aim) >= kContactDistance) return;
  Explosion_Effect_OJ_Make(position());
  Damage_Single(data_.Target_Common_Script);
  Bullet_Destroy();
}
