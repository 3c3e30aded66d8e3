/*
 * Shows the player what a hit does to a monster, and plays out its death. The core calls
 * Damage_After_Operation after a hit, which mostly sets timers, colours and flags; the shake,
 * colour and bar steps work these off in the following frames. Once the core is no longer alive
 * the state goes to DIE_INIT, and from there StartDeath counts the kill and chooses the ending.
 * StepDeath then runs each frame until Die_Time is spent, and removes the monster.
 */
#include "account/battle_events.h"
#include "base/random.h"
#include "battle/field.h"
#include "battle/fighters/hero/hero.h"
#include "battle/fighters/monster/monster.h"
#include "battle/view/effect_budgets.h"
#include "battle/view/hero_clearance.h"
#include "engine/templates/templates.h"
#include "foundation/save_data.h"
#include "foundation/tables/game_const.h"
#include "ui/hub/ui_manager.h"

namespace {

// The sway loses one unit a second, so from 0.25 it is down to about 0.05 when the time is over. A
// time longer than the size would take it below zero.
constexpr float kShakeTime = 0.2f;
constexpr float kShakeSize = 0.25f;
constexpr float kSparkHeight = 1;
// The spark comes now and then under a stream of hits, so that it never hides the monster for long.
constexpr float kQuietAfterExplosion = 1;

// A hit flash is a light cover, so that a monster under a stream of hits stays readable.
constexpr Color kHitFlash = Color::FromBytes(255, 40, 20, 80);
constexpr float kHitFlashTime = 0.1f;
// The colours that frost and stone give the whole figure while they last.
constexpr Color kFrost = Color::FromBytes(0, 83, 255);
constexpr Color kStone = Color::FromBytes(77, 87, 101);
// The share of what is left of a flash or a tint that goes in a second once it is over.
constexpr float kTintRecovery = 5;

constexpr float kDeathTime = 2;
constexpr float kKnockBackTime = 1;
// Across, up and along the road. The first part is multiplied by the side of the road, so a body
// from the centre lane does not fly sideways.
constexpr Vec3 kKnockBackFlight{15, 5, 20};
// At this rate the body is fully dissolved after 1.25 of its 2 seconds.
constexpr float kDissolveRate = 0.8f;
constexpr Color kAsh = Color::FromBytes(70, 20, 40);

// -1 for the left lanes and 1 for the right ones.
float SideOfRoad(ENEMY_MAKE_DIR lane) {
  if (lane == ENEMY_MAKE_DIR::CENTER) return 0;
  return lane == ENEMY_MAKE_DIR::LEFT || lane == ENEMY_MAKE_DIR::C_LEFT ? -1 : 1;
}

}  // namespace

void ENEMY_Script::Damage_After_Operation(const DAMAGE_AFTER_DATA& after) {
  BattleField& hub = *GamePlay_Script;
  Hit_Effect_Opration(after.Hit_Effect_Kind, after.Damage_Num_Kind);
  // The time is checked before the next line sets it, so the explosion's own number still appears.
  // Another explosion within that second shows no number but starts the second anew.
  if (Explosion_Damage_Check_Time <= 0) Damage_Effect_Make(after);
  if (after.Damage_Num_Kind == DAMAGE_NUM_KIND::Explosion) Explosion_Damage_Check_Time = kQuietAfterExplosion;
  bar_stale_ = true;

  hub.Enemy_Hit(AndroidDungeonPattern_MonsterGroup);
  hub.Effect_Budgets()->Short_Range_Check_Start();
  // The flag belongs to the field, so one hit on one monster uses it up for all of them.
  if (!std::exchange(hub.First_Speech_Damage_Check, true)) ReportFirstHit();

  if (My_Common_Script->alive()) {
    const bool flinches = hub.GamePlay_State != GAMEPLAY_STATE::VOVMINE_MODE;
    // It flinches only between attacks, so that a blow or a walk is not broken off.
    if (flinches && Action_State == ENEMY_ACTION_STATE::ATK_SELECT) Action_Start(ANI_TYPE::HIT);
    Skill_Deck_Script->Enemy_Skill_CoolTime_Check = true;
    // The flag is not cleared again, so a monster once hit does not wait out the rest of its time
    // after a stop either.
    Move_Wait_Hit_Check = true;
  } else if (!dying()) {
    Particle_Set_Script->Ani_Play_Time_End_Init();
    Action_State = ENEMY_ACTION_STATE::DIE_INIT;
  }
}

// A monster that shrugs off the run's first hit tells the player that the hero's attack is too weak.
void ENEMY_Script::ReportFirstHit() const {
  constexpr int kPrecision = 1'000'000;
  const CHAR_COMMON_Script& core = *My_Common_Script;
  // The share is worked out in whole millionths, multiplying first: 750 of 1000 gives 750000, and
  // so 0.75. A monster killed by the hit counts as 0.
  const int left = core.alive() ? (core.HP_NOW * kPrecision / core.HP_MAX).ToInt32() : 0;
  DelegateManager_Script::instance().StatusLack_Active_Bubble(static_cast<double>(left) / kPrecision >=
                                                              GameConst::NORMAL_MONSTER_ATLACK_CRITERIA);
}

void ENEMY_Script::Hit_Effect_Opration(HIT_EFFECT_KIND effect, DAMAGE_NUM_KIND number) {
  using enum HIT_EFFECT_KIND;
  // A miss gets a spark whatever effect the hit asks for.
  if (effect == HIT_EFFECT || effect == EFFECT_AND_SHAKE || number == DAMAGE_NUM_KIND::Miss) Hit_Effect_Make();
  if (effect == CHAR_SHAKE || effect == EFFECT_AND_SHAKE) Char_Shake_Start();
  Mesh_Renderer_Color_Change();
}

void ENEMY_Script::Hit_Effect_Make() {
  if (!battle::EffectsShown()) return;
  if (!GamePlay_Script->Effect_Budgets()->Hit_Effect_Total_Plus()) return;
  const Vec3 here = position();
  const float scale = MonsterStatBase->HitEffectScale;
  Node& spark = *Hit_Effect_OJ->node();
  // The height is fixed, so the spark of an aerial monster does not appear at the monster's own
  // height.
  spark.SetPosition({here.x, kSparkHeight, here.z});
  spark.local_scale = {scale, scale, scale};
  spark.SetActive(true);
  battle::KeepHeroSeen(*GamePlay_Script, spark);
  Hit_Effect_OJ->Play();
}

void ENEMY_Script::Damage_Effect_Make(const DAMAGE_AFTER_DATA& after) {
  // When this setting is true, the numbers are hidden.
  if (SaveData_Script::Save_Data().Damage_Display) return;
  if (!GamePlay_Script->Effect_Budgets()->OneFrame_Damage_Text_Count_MAX()) return;
  // An active view is used as it is; it is set up anew only when its node has been switched off.
  if (!Damage_Num_UI_OJ->node()->active()) {
    Damage_Num_UI_OJ->SetActive(true);
    Damage_Num_UI_OJ->Damage_Num_Init(GamePlay_Script, My_Common_Script->DeBuff_Pos_OJ[CHAR_COMMON_Script::kMiddle]);
  }
  Damage_Num_UI_OJ->Damage_Hit_View(after.Damage_Value, after.Damage_Num_Kind, after.Debuff_Add_Damage_Kind,
                                    DAMAGE_PLAYER_TYPE::ENEMY);
}

// A new hit during a shake starts it again at full size.
void ENEMY_Script::Char_Shake_Start() {
  Shake_Time = kShakeTime;
  Shake_Size = kShakeSize;
}

void ENEMY_Script::Char_Shake_Operation() {
  if (Shake_Time <= 0) return;
  Shake_Time -= Clock::Delta();
  // The last step has no sway, so the monster ends exactly on its line.
  const float sway = Shake_Time > 0 ? GameRandom().Range(-Shake_Size, Shake_Size) : 0;
  Shake_Size -= Clock::Delta();
  // Across and in height the place is worked out from Standard_Pos, so that sways do not add up; z
  // is kept, so that a walk goes on through the shake.
  node()->SetPosition({Standard_Pos.x + sway, Standard_Pos.y, position().z});
}

void ENEMY_Script::Mesh_Renderer_Color_Change() {
  if (Mesh_Renderer_Color_Change_Wait_Time > 0 || !battle::EffectsShown()) return;
  // A debuff that colours the figure takes precedence over the flash.
  if (My_Common_Script->Mesh_Renderer_Color_Change_Debuff_Type() != eDebuffType::DT_None) return;
  figure->cover = kHitFlash;
  Color_Change_Time = kHitFlashTime;
}

void ENEMY_Script::Mesh_Renderer_Color_Operation() {
  // Once a body dissolves, its ash is all its colour; a body that flies or shatters still loses its flash.
  if (dissolving()) return;
  Figure& body = *figure;
  // While such a debuff lasts, the method returns before the timers and the easing, so a flash
  // that was under way waits until the debuff is gone. Frost and stone are set again in each
  // frame.
  switch (My_Common_Script->Mesh_Renderer_Color_Change_Debuff_Type()) {
    case eDebuffType::DT_None:
      break;
    case eDebuffType::DT_Freezing:
      body.tint = kFrost;
      return;
    case eDebuffType::DT_Petrification:
      body.tint = kStone;
      return;
    default:
      return;
  }
  if (Mesh_Renderer_Color_Change_Wait_Time > 0) Mesh_Renderer_Color_Change_Wait_Time -= Clock::Delta();
  if (Color_Change_Time > 0) {
    Color_Change_Time -= Clock::Delta();
    return;
  }
  // At 0.02 seconds a frame this is 0.1, so a tenth of what is left goes each time. The clamp
  // keeps a frame longer than 0.2 seconds from overshooting.
  const float eased = Clamp01(kTintRecovery * Clock::Delta());
  body.cover.a -= body.cover.a * eased;
  body.tint = Lerp(body.tint, Material_Color, eased);
}

// A boss has its bar in the HUD.
void ENEMY_Script::HP_UI_Operation() {
  // The flag is taken down even for a boss. Without a hit since the last call there is nothing to
  // redraw.
  if (!std::exchange(bar_stale_, false) || tier_ == Tier::Boss) return;
  const CHAR_COMMON_Script& core = *My_Common_Script;
  // The bar is hidden at full hit points and after death.
  HP_UI_Script->HP_UI_View(core.alive() && core.HP_NOW < core.HP_MAX);
  HP_UI_Script->HP_UI_Gauge(core.HP_Gauge_Value());
}

void ENEMY_Script::Boss_Smoke_Effect_Make() {
  // StartMove can run again after a stop, and must not add a second smoke.
  if (Boss_Smoke_Effect_OJ || !battle::EffectsShown()) return;
  Boss_Smoke_Effect_OJ = Instantiate("8_Effect_Prefab/Boss_Smoke_01", node());
}

void ENEMY_Script::Boss_Smoke_Effect_Off() {
  if (Boss_Smoke_Effect_OJ) Boss_Smoke_Effect_OJ->Destroy();
  // Cleared so that a later StartMove can make the smoke anew; a call without smoke does no harm.
  Boss_Smoke_Effect_OJ = nullptr;
}

void ENEMY_Script::StartDeath() {
  // Set first, so that the next frame goes on to StepDeath and the kill is counted once.
  Action_State = ENEMY_ACTION_STATE::DIE;
  GamePlay_Script->Enemy_Kill_Count_Plus(node());
  if (PLAYER_Script* hero = GamePlay_Script->Player_Script) hero->VurAvuri_Gauge_Plus(PLAYER_Script::kGaugeKill);

  // A monster killed while it was frozen still has its animation at speed 0, and its ending would
  // not play.
  Animator_All_Speed_Start(true);
  // Set before the switch, because StartKnockBack replaces it with a shorter time.
  Die_Time = kDeathTime;
  using enum ENEMY_DIE_EFFECT_STATE;
  switch (Die_Effect_State) {
    case VOV_CRYSTAL:
      Shatter("Monster_Death_Effect_01", CHAR_COMMON_Script::kMiddle);
      break;
    case GHOST:
      Shatter("Monster_Death_Effect_03", CHAR_COMMON_Script::kMiddle);
      break;
    case MACHINE:
      Shatter("Monster_Death_Effect_02", CHAR_COMMON_Script::kFeet);
      break;
    case KNOCK_BACK:
      StartKnockBack();
      break;
    case DIE_ANI:
      Action_Start(ANI_TYPE::DIE);
      break;
    case DISSOLVE:
      Action_Start(ANI_TYPE::IDLE);
      break;
  }
  Hit_Effect_OJ->SetActive(false);
  Boss_Smoke_Effect_Off();
}

void ENEMY_Script::Shatter(std::string_view effect, CHAR_COMMON_Script::Anchor anchor) {
  figure->SetEnabled(false);
  // Saving power drops only the effect; the figure is hidden either way.
  if (UI_Manager_Script::instance().Powersavemode) return;
  const float scale = MonsterStatBase->MonsterScale;
  const Vec3 place = My_Common_Script->DeBuff_Pos_OJ[anchor]->position();
  // The effect hangs under the field's node and not under the monster, so it does not go when the
  // monster is destroyed.
  Particles::Spawn(effect, GamePlay_Script->Loose_Effects_OJ, place)->node()->local_scale = {scale, scale, scale};
}

void ENEMY_Script::StartKnockBack() {
  Die_Time = kKnockBackTime;
  // A shake still running would pull the body back to its lane in each frame.
  Shake_Time = 0;
  // The end point is fixed once: a body at x 4 and z 30 in a right lane heads for x 19 and z 50.
  KnockBack_Dir = position() + kKnockBackFlight * Vec3{SideOfRoad(My_Common_Script->Enemy_Make_Dir()), 1, 1};
  Action_Start(ANI_TYPE::KNOCK_BACK);
  // The blow throws the body at once.
  KnockBack_Step();
}

// Each frame covers a share of the way that is left, so the flight starts fast and slows down;
// after its one second about 63 percent of the way is done.
void ENEMY_Script::KnockBack_Step() { node()->SetPosition(Lerp(position(), KnockBack_Dir, Clamp01(Clock::Delta()))); }

void ENEMY_Script::StepDeath() {
  using enum ENEMY_DIE_EFFECT_STATE;
  if (Die_Effect_State == KNOCK_BACK) {
    KnockBack_Step();
  } else if (dissolving()) {
    // The ash rises evenly while the body fades by the square: at 0.5 the cover stands at 0.5 and
    // the figure still keeps 0.75 of its alpha. At 1 the ash is full and the figure has none left.
    figure->cover = kAsh.WithAlpha(Clamp01(DissolveSlider_Value));
    figure->tint =
        Material_Color.WithAlpha(Material_Color.a * Clamp01(1 - DissolveSlider_Value * DissolveSlider_Value));
    DissolveSlider_Value += kDissolveRate * Clock::Delta();
  }

  // A shattered monster is hidden at once, but it too stays until its time is over.
  Die_Time -= Clock::Delta();
  if (Die_Time > 0) return;
  // The hub drops its entry by key before the node is destroyed.
  GamePlay_Script->Enemy_Dictionary_Remove(Enemy_Make_ID);
  node()->Destroy();
}
