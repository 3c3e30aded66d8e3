/*
 * Turns the hit events of animations into damage on foes and reacts to damage the hero takes.
 * Ani_Hit_Event_Delegate separates plain attacks from skills; both build a record with
 * Damage_Data_Make and pass it to Damage_Range, while a few skills launch missiles or pick a
 * target for later blades instead. Skill hits read Char_Skill_Info_Data, so a skill must have been
 * started before its events arrive. In the other direction, Damage_After_Operation either feeds
 * the gauge or sends the hero into its death state.
 */
#include "battle/field.h"
#include "battle/fighters/hero/hero.h"
#include "battle/view/camera_move.h"
#include "foundation/save_data.h"
#include "foundation/tables/game_const.h"

using enum ANI_TYPE;

namespace {

// Each hit of the rush reaches this much further than the one before.
constexpr float kRushReachStep = 1.5f;
constexpr float kBladeSearchDistance = 25;
constexpr float kBarSeconds = 1;

// The base accuracy and armour piercing of an attack.
std::pair<float, float> BaseChances(bool skill, bool arena) {
  using namespace GameConst;
  if (arena && skill) return {PVP_LEADER_BASE_SKILL_ACCURACY_VALUE, PVP_LEADER_BASE_SKILL_ARMORPIERCING_VALUE};
  if (arena) return {PVP_LEADER_BASE_ACCURACY_VALUE, PVP_LEADER_BASE_ARMORPIERCING_VALUE};
  if (skill) return {LEADER_BASE_SKILL_ACCURACY_VALUE, LEADER_BASE_SKILL_ARMORPIERCING_VALUE};
  return {LEADER_BASE_ACCURACY_VALUE, LEADER_BASE_ARMORPIERCING_VALUE};
}

}  // namespace

void PLAYER_Script::Ani_Hit_Event_Delegate(ANI_TYPE type) {
  if (IsSkill(type)) return SkillHit(type);
  // Made before the gauge rises: the hit that fills it is still one of the old form.
  DAMAGE_DATA hit = Damage_Data_Make(type);
  VurAvuri_Gauge_Plus(kGaugeAttack);
  // The dash strike shakes the camera once, whether or not it reaches a foe. Skills shake it from
  // Damage_Range, for the foes they strike.
  if (type == ATK_DASH) {
    Camera_Shake_Start();
  } else {
    hit.Player_Normal_Atk_Char_Type = Skill_Char_Type;
  }
  Damage_Range(hit, GameConst::LEADER_ATTACK_RANGE);
}

void PLAYER_Script::SkillHit(ANI_TYPE type) {
  float range = Char_Skill_Info_Data->HitArea;
  switch (type) {
    case ATK_SKILL_101:
      // The first hit adds nothing. With a HitArea of 4, the third hit reaches 4 + 2 * 1.5 = 7.
      // The call below then sets a new goal from where the hero now stands, so the rush carries on
      // after the hit.
      range += (Ani_Hit_Count - 1) * kRushReachStep;
      Dash_Skill_Move_Pos_Init();
      break;
    case ATK_SKILL_102_NEXT:
      range *= 2;
      break;
    case ATK_SKILL_401:
      // The immunity ends with the first hit event, while the foes stay paused until the releasing
      // hit. If the skill is cut short before that, ReleaseSkillHolds ends both.
      My_Common_Script->No_Damage_Check = false;
      if (Ani_Hit_Count == kTimeStopReleasingHit) Enemy_Pause(false);
      break;
    case ATK_SKILL_108:
      // Deals no damage itself. AimBlade reads this target and count for the blades that follow,
      // so both must be set before the first blade is launched.
      Temp_Target_Common_Script = PickSkillTarget(kBladeSearchDistance);
      Skill_108_OJ_Count = 0;
      return;
    case ATK_SKILL_701:
      return GuidedMissile_Start();
    case ATK_SKILL_702:
      return Target_Missile_Start();
    default:
      break;
  }
  Damage_Range(Damage_Data_Make(type), range);
}

// Guided missiles go on being launched while later skills are used.
const cRozuVuvSkill_Active& PLAYER_Script::SkillRow(ANI_TYPE type) const {
  return type == ATK_SKILL_701 ? *GuidedMissile_Skill_Info_Data : *Char_Skill_Info_Data;
}

DAMAGE_DATA PLAYER_Script::Damage_Data_Make(ANI_TYPE type) const {
  const bool arena = GamePlay_Script->GamePlay_State == GAMEPLAY_STATE::PVP_MODE;
  const auto [accuracy, piercing] = BaseChances(IsSkill(type), arena);
  DAMAGE_DATA hit = NewHit(accuracy, piercing);
  hit.Skill_Damage_Check = IsSkill(type);
  hit.Critical_Chance = Stats().Return_PLS_Attribute(eEffectType::ET_CriticalChance);
  hit.Super_Critical_Chance = Stats().Return_PLS_Attribute(eEffectType::ET_SuperCriticalChance);

  // Rolled once per record, so the foes struck by one swing share the same roll. It comes before
  // DamageOf because the buff check below can change the stats that the damage is computed from.
  const stats::Critical critical = battle::Critical_Check(hit.Critical_Chance, hit.Super_Critical_Chance);
  // This brings the stat model's CriticalBuff up to date.
  if (critical != stats::Critical::None) GamePlay_Script->Friend_Buff_Critical_Check(Skill_Char_Type);
  hit.Damage_Num_Kind = type == ATK_DASH ? DAMAGE_NUM_KIND::AssaultDamage : battle::NumberKindOf(critical);
  hit.Damage_Value = DamageOf(type, critical);
  AddValor(hit);
  return hit;
}

BigInteger PLAYER_Script::DamageOf(ANI_TYPE type, stats::Critical critical) const {
  // The upgrade-dungeon opponent only looks transformed.
  const stats::Form form = transformed() && !Growth_Char_Check() ? stats::Form::VurAvuri : stats::Form::Normal;
  if (type == ATK_DASH) return Stats().Return_Assault_Damage(form, critical);
  if (!IsSkill(type)) return Stats().Return_NormalAttackDamage(form, critical);
  const cRozuVuvSkill_Active& row = SkillRow(type);
  // The first hit of the second half of ATK_SKILL_102 uses Dmg2; its later hits and the other
  // skills use Dmg1.
  const bool landing = type == ATK_SKILL_102_NEXT && Ani_Hit_Count == 1;
  return Stats().Return_SkillDamage(landing ? row.Dmg2 : row.Dmg1, form, critical);
}

void PLAYER_Script::Damage_Range(const DAMAGE_DATA& hit, float range) const {
  for (CHAR_COMMON_Script* foe : AreaCandidates()) {
    if (!foe->alive() || Target_Distance(foe->position().z) > range) continue;
    foe->Damage_Operation(hit);
    if (hit.Skill_Damage_Check) Camera_Shake_Start();
  }
}

void PLAYER_Script::Camera_Shake_Start() const {
  // A true Vibration flag in the save suppresses the shake, just as a true Damage_Display flag
  // hides the numbers in Damage_Effect_Make.
  if (!Player_Char_Check() || SaveData_Script::Save_Data().Vibration) return;
  GamePlay_Script->Camera_Rig()->Shake_Start(GameConst::SKILL_SHAKING_SEC, GameConst::SKILL_SHAKING_SPEED);
}

void PLAYER_Script::Damage_After_Operation(const DAMAGE_AFTER_DATA& after) {
  HP_UI_View_Time = kBarSeconds;
  Damage_Effect_Make(after);
  // A hit that kills adds nothing to the gauge. DIE_INIT replaces whatever state the hero was in,
  // and StartDeath runs at the next step of the action loop.
  if (My_Common_Script->alive()) {
    VurAvuri_Gauge_Plus(kGaugeHitTaken);
  } else {
    Action_State = PLAYER_ACTION_STATE::DIE_INIT;
  }
}

void PLAYER_Script::Damage_Effect_Make(const DAMAGE_AFTER_DATA& after) {
  if (SaveData_Script::Save_Data().Damage_Display) return;
  Damage_Num_UI_OJ->Damage_Hit_View(after.Damage_Value, after.Damage_Num_Kind, DAMAGE_DEBUFF_ADD_Kind::None,
                                    DAMAGE_PLAYER_TYPE::PLAYER);
}
