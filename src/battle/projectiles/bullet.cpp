/*
 * Launches projectiles, steers them by their Move_Type and deals their damage. LaunchBullet builds
 * the node and hands the launch data to a BULLET_Script, whose OnCreate sets place, scale and
 * heading and whose OnUpdate picks the step for each frame. Hit_Check_Operation ends a flight: it
 * damages an area or the single target, asks for the explosion and destroys the bullet. The
 * methods share data_, and Hit writes to the damage in it for each target.
 */
#include "battle/projectiles/bullet.h"

#include "battle/field.h"
#include "battle/fighters/hero/hero.h"
#include "battle/view/effect_budgets.h"
#include "battle/view/hero_clearance.h"
#include "engine/animation/particles.h"
#include "foundation/tables/game_const.h"

using enum BULLET_MOVE_TYPE;

namespace {

// Any more foes in an area only flash.
constexpr int kMostAreaTargets = 80;
// For each unit that a bomb is thrown.
constexpr float kBombSeconds = 0.03f;
constexpr float kBombHeight = 0.08f;

}  // namespace

Node* battle::LaunchBullet(BULLET_INIT_DATA data, Node* parent) {
  Node* node = Node::Create("Bullet", parent);
  if (!data.look.effect.empty()) node->Add<Particles>()->SetEffect(data.look.effect);
  // `data` is still read here, so the move into the component comes last.
  data.GamePlay_Script->All_Bullet_Make(node);
  node->Add<BULLET_Script>(std::move(data));
  return node;
}

void BULLET_Script::OnCreate() {
  // The place is set first, so that Face below works from the launch point.
  node()->SetPosition(data_.Start_Pos);
  node()->SetRotation(data_.Start_Rot);
  node()->local_scale = node()->local_scale * data_.Bullet_Scale;
  switch (data_.Move_Type) {
    case DIRECT:
    case TARGET_MOVE:
      node()->Face(data_.End_Pos);
      break;
    case BOMB:
      // A bomb thrown 10 units gets 0.3 seconds and a height of 0.8, then goes on as a THROW.
      data_.MinMax_Curve.constant = kBombSeconds * Distance(data_.Start_Pos, data_.End_Pos);
      data_.Curve_Height_MAX = kBombHeight * Distance(data_.Start_Pos, data_.End_Pos);
      [[fallthrough]];
    case THROW:
      // The arc takes its first step at once, in the frame that throws it.
      Curve_Move_Init();
      // Skipped if landed_ is already set, so that a finished arc takes no further step.
      if (!landed_) Arc_Step();
      break;
    case SWORD_ENERGY:
    case MOVE_EXPLOSION:
    case DRAGON_SLASH:
      // The shooter's direction along the lane decides the heading here, not End_Pos.
      node()->SetRotation(Quat::Facing(data_.Char_Move_Dir == CHAR_MOVE_DIR::FORWARD ? kForward : -kForward));
      break;
    default:
      break;
  }
}

void BULLET_Script::OnUpdate() {
  battle::KeepHeroSeen(*data_.GamePlay_Script, *node());
  switch (data_.Move_Type) {
    case DIRECT:
      return StepDirect();
    case THROW:
    case BOMB:
      return StepArc();
    case AURA:
      return StepAura();
    case WHIRL_WIND:
      return StepWhirlwind();
    case PANEL_1:
    case PANEL_2:
      return StepPanel();
    case MISSILE:
      // A missile is held back until its timer has run down, and only then starts to move as one.
      return data_.GuidedMissile_Wait_Timer > 0 ? WaitAtLaunchPoint() : StepMissile();
    case SWORD_ENERGY:
      return StepSlashWave(GameConst::SKILL_CHAIN_SLASH_MOVE_SPEED);
    case MOVE_EXPLOSION:
      return StepSlashWave(GameConst::SKILL_EXPLOSION_SLASH_MOVE_SPEED);
    case DRAGON_SLASH:
      return StepSlashWave(GameConst::SKILL_VOV_DRAGON_SLASH_MOVE_SPEED);
    case TARGET_MOVE:
      return StepBlade();
    case TARGET_MISSILE:
      return StepTargetMissile();
  }
}

// Picks a foe near the point, or in a duel the opposing hero. Without one the target stays as it is.
bool BULLET_Script::Enemy_Target_Check(Vec3 point, float distance) {
  const GAMEPLAY_STATE state = data_.GamePlay_Script->GamePlay_State;
  const bool duel = state == GAMEPLAY_STATE::UPGRADE_MODE || state == GAMEPLAY_STATE::PVP_MODE;
  const FighterMap& foes = *data_.Target_Common_Script_Dic;
  // A duel has a single opponent, found under key 0; point and distance play no part in it.
  CHAR_COMMON_Script* found = duel ? foes.Find(0) : foes.PickNear(point, distance);
  if (found) data_.Target_Common_Script = found;
  return found != nullptr;
}

void BULLET_Script::Hit_Check_Operation() {
  // A Range_Value of 0 marks a bullet meant for one target.
  if (data_.Range_Value != 0) {
    Damage_Range(HIT_EFFECT_KIND::NONE);
  } else {
    Damage_Single(data_.Target_Common_Script);
  }
  Explosion_Effect_OJ_Make(position());
  Bullet_Destroy();
}

void BULLET_Script::Damage_Single(CHAR_COMMON_Script* target) {
  if (!target) return;
  // A target that died while the bullet flew takes no hit, yet the sound plays. With no target at
  // all there is neither.
  if (target->alive()) {
    Hit(*target, HIT_EFFECT_KIND::CHAR_SHAKE, 0);
    ShakeCamera();
  }
  Sound_Play();
}

void BULLET_Script::Damage_Range(HIT_EFFECT_KIND kind, int figure) {
  const Vec3 centre = position();
  int hits = 0;
  for (CHAR_COMMON_Script* foe : *data_.Target_Common_Script_Dic) {
    // A foe at exactly Range_Value is still inside.
    if (!foe->alive() || Distance(foe->position(), centre) > data_.Range_Value) continue;
    // Counts first, then compares: foes 1 to 80 take damage, the 81st and later just change
    // colour.
    if (++hits <= kMostAreaTargets) {
      Hit(*foe, kind, figure);
    } else {
      foe->Enemy_Color_Change();
    }
  }
  // The shake needs at least one hit and is left out for WHIRL_WIND, whereas the sound plays even
  // if nobody was in range.
  if (hits > 0 && data_.Move_Type != WHIRL_WIND) ShakeCamera();
  Sound_Play();
}

// Only a hero's skill rolls its critical for each target.
void BULLET_Script::Hit(CHAR_COMMON_Script& target, HIT_EFFECT_KIND kind, int figure) {
  // A reference, so the critical and the effect kind written here stay in data_ until the next hit
  // overwrites them.
  DAMAGE_DATA& hit = data_.Damage_Data;
  if (hit.Skill_Damage_Check && IsHero(data_.Shot_Char)) hit.Critical_Damage_Init(figure);
  hit.Hit_Effect_Kind = kind;
  target.Damage_Operation(hit);
}

void BULLET_Script::ShakeCamera() const {
  const PLAYER_Script* hero = data_.GamePlay_Script->Player_Script;
  if (hero && data_.Damage_Data.Skill_Damage_Check) hero->Camera_Shake_Start();
}

void BULLET_Script::Explosion_Effect_OJ_Make(Vec3 point) const {
  if (data_.look.explosion.empty() || !battle::EffectsShown()) return;
  // A hero other than PLAYER is the opposing one, whose explosion is turned to face back down the
  // lane.
  const bool opposing_hero = IsHero(data_.Shot_Char) && data_.Shot_Char != BULLET_SHOT_CHAR::PLAYER;
  const Quat heading = opposing_hero ? Quat::Facing(-kForward) : Quat{};
  Node& explosion =
      *Particles::Spawn(data_.look.explosion, data_.GamePlay_Script->Loose_Effects_OJ, point, heading)->node();
  explosion.local_scale = explosion.local_scale * data_.Bullet_Scale;
  battle::KeepHeroSeen(*data_.GamePlay_Script, explosion);
}

void BULLET_Script::Sound_Play() const {
  if (!data_.Sound_Name.empty()) BattleField::Sound_SE_Play(data_.Sound_Name);
}

void BULLET_Script::Bullet_Destroy(float delay) {
  // Disabling comes first, so a bullet destroyed with a delay takes no further steps while its
  // node lingers.
  SetEnabled(false);
  node()->Destroy(delay);
}
