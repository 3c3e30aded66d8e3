/*
 * Turns a companion's attacks into damage. A normal shot becomes a bullet that carries its
 * finished damage, while a skill strikes the living foes around a fixed spot at each hit event.
 * Both take their hit from Damage_Data_Make, which rolls the critical at once for a shot but
 * leaves a skill's roll to Damage_Range. Starting a skill sets the data and the spot that its hit
 * events read, and the WAIT state that the first of them ends.
 */
#include "battle/field.h"
#include "battle/fighters/companion/companion.h"
#include "battle/fighters/core/attacks.h"
#include "battle/fighters/hero/hero.h"
#include "battle/hub/lookups.h"
#include "battle/view/effect_budgets.h"
#include "battle/view/hero_clearance.h"
#include "engine/animation/particles.h"
#include "foundation/tables/game_const.h"

namespace {

// How far ahead of the hero a skill lands, and a shot without a target.
constexpr float kSkillDistance = 6;
constexpr float kBlindShotDistance = 5;
// Eri's skill ends in a heavier blow.

struct BaseChances {
  float accuracy;
  float piercing;
};

BaseChances BaseChancesOf(bool skill, bool arena) {
  using namespace GameConst;
  // The pair is tested first, or a skill in the arena would take the ordinary skill values.
  if (skill && arena) return {PVP_COMPANION_BASE_SKILL_ACCURACY_VALUE, PVP_COMPANION_BASE_SKILL_ARMORPIERCING_VALUE};
  if (skill) return {COMPANION_BASE_SKILL_ACCURACY_VALUE, COMPANION_BASE_SKILL_ARMORPIERCING_VALUE};
  if (arena) return {PVP_COMPANION_BASE_ACCURACY_VALUE, PVP_COMPANION_BASE_ARMORPIERCING_VALUE};
  return {COMPANION_BASE_ACCURACY_VALUE, COMPANION_BASE_ARMORPIERCING_VALUE};
}

// These types go to the companion's own side through Friend_Buff_Start. Any type not listed here
// travels with the hit to the foes.
bool IsSideBuff(eDebuffType type) {
  return type == eDebuffType::DT_Critical || type == eDebuffType::DT_Valor || type == eDebuffType::DT_Swift;
}

void PlaySound(std::string_view name) {
  if (!name.empty()) BattleField::Sound_SE_Play(name);
}

}  // namespace

void FRIEND_Script::Skill_Auto_Use_Operation() {
  if (Action_State != FRIEND_ACTION_STATE::ATK_SELECT) return;
  if (My_Common_Script->Skill_No_Use_Check() || !Target_Enemy_Script_Check()) return;
  BattleField& hub = *GamePlay_Script;
  if (hub.Friend_Skill_CoolTime(Skill_Char_Type, Friend_Slot_Index) > 0) return;
  if (!hub.Friend_Global_Skill_Time_Check(Skill_Char_Type)) return;
  const SKILL_INFO_DATA& skill = Skill_Deck_Script->Skill(0);
  // Tested before the clocks are started, so a companion without skill data does not use up the
  // party's turn.
  if (!skill.Friend_Skill_Data) return;

  hub.Friend_Global_Skill_Time_Start(Skill_Char_Type);
  hub.Friend_Skill_Use(Skill_Char_Type, Friend_Slot_Index);
  // Both pointers must be in place before Action_Start, because the animation speed and the hit
  // events read them.
  Char_Skill_Info_Data = skill.Friend_Skill_Data;
  Char_Skill_Debuff_Data = skill.Debuff_Data;
  Action_Start(ANI_TYPE::ATK_SKILL_101);
  PlaySound(MAPPING_INIT_Script::Sounds(Friend_Type).Skill_1_Sound_Name);
  Friend_Skill_State = FRIEND_SKILL_STATE::WAIT;
  // Fixed for the whole skill, however the hero or the target moves: with the hero at z 10,
  // marching towards higher z, it is 16.
  Skill_Hit_Pos = {0, 0, Player_Script->position().z + kSkillDistance * Move_Dir_Value()};
  Action_State = FRIEND_ACTION_STATE::ACTION_GENERAL_SKILL_TYPE;
}

void FRIEND_Script::Ani_Hit_Event_Delegate(ANI_TYPE type) {
  // A normal attack deals its damage by bullet, so only the skill is handled here.
  if (type != ANI_TYPE::ATK_SKILL_101) return;
  Friend_Skill_State = FRIEND_SKILL_STATE::HIT_OK;
  // The effect appears with the first hit only, while the damage below is dealt again at every hit
  // event.
  if (Ani_Hit_Count == 1) ShowSkill();
  Damage_Range(Damage_Data_Make(type), Skill_Hit_Pos, Char_Skill_Info_Data->HitArea);
  PlaySound(MAPPING_INIT_Script::Sounds(Friend_Type).Skill_2_Sound_Name);
}

// The effect is smaller than the area that is hit, so it is drawn half way to the target lest it seem to miss.
void FRIEND_Script::ShowSkill() const {
  if (!battle::EffectsShown()) return;
  Vec3 place = Skill_Hit_Pos;
  // With the spot at z 16 and the target at 12, the effect plays at 14. The damage still centres
  // on 16.
  if (TargetInReach()) place.z = Mix(place.z, Target_Common_Script->position().z, 0.5f);
  battle::KeepHeroSeen(
      *GamePlay_Script,
      *Particles::Spawn(skill_effect_, GamePlay_Script->Loose_Effects_OJ, place, Quat::Facing(Move_Dir()))->node());
}

DAMAGE_DATA FRIEND_Script::Damage_Data_Make(ANI_TYPE type) const {
  const BaseChances base = BaseChancesOf(IsSkill(type), InArena());
  DAMAGE_DATA hit = NewHit(base.accuracy, base.piercing);
  hit.Critical_Chance = Stats().Return_Companion_CriticalRate(Friend_Type);
  hit.Super_Critical_Chance = Stats().Return_Companion_Super_CriticalRate(Friend_Type);
  // Called for what it tells the stat model, not for its answer, and before the damage figures
  // below are asked for.
  GamePlay_Script->Friend_Buff_Critical_Check(Skill_Char_Type);
  const bool addStat = GamePlay_Script->Player_Passive_901_AttackPower(Skill_Char_Type);

  if (IsSkill(type)) {
    AddSkill(hit, addStat);
  } else {
    // A shot has its critical rolled once, here, and the matching figure is fixed before launch.
    const stats::Critical critical = battle::Critical_Check(hit.Critical_Chance, hit.Super_Critical_Chance);
    hit.Damage_Num_Kind = battle::NumberKindOf(critical);
    hit.Damage_Value = Stats().Return_Companion_AttackPower(Friend_Type, addStat, critical);
    AddValor(hit);
  }
  return hit;
}

// A skill that carries a buff gives it to its own side, and its hit carries nothing.
void FRIEND_Script::AddSkill(DAMAGE_DATA& hit, bool addStat) const {
  const bool finisher = Friend_Type == eCompanionType::CT_Eri && Ani_Hit_Count == kEriFinishingHit;
  const float factor = finisher ? Char_Skill_Info_Data->Dmg2 : Char_Skill_Info_Data->Dmg1;
  hit.Skill_Damage_Check = true;
  // All three figures are prepared because the roll comes later, separately for each foe. They
  // fill row 0, the one Critical_Damage_Init reads by default.
  for (const stats::Critical critical : battle::kCriticals) {
    hit.Skill_Damage_Value[0][ToInt(critical)] =
        Stats().Return_Companion_SkillDamage(Friend_Type, factor, addStat, critical);
  }
  // This runs at each hit event, but a buff that is still running is not renewed, so further hits
  // do not prolong it.
  if (Char_Skill_Debuff_Data && IsSideBuff(Char_Skill_Debuff_Data->DebuffType)) {
    GamePlay_Script->Friend_Buff_Start(Skill_Char_Type, *Char_Skill_Debuff_Data);
  } else {
    hit.Debuff_Data = Char_Skill_Debuff_Data;
  }
}

void FRIEND_Script::Damage_Range(DAMAGE_DATA hit, Vec3 Start_Pos, float Atk_Range) const {
  for (CHAR_COMMON_Script* foe : AreaCandidates()) {
    if (!foe->alive() || Distance(foe->position(), Start_Pos) > Atk_Range) continue;
    // Overwrites the damage and number kind for this foe, so one blast can be critical for one foe
    // and normal for the next.
    hit.Critical_Damage_Init();
    foe->Damage_Operation(hit);
  }
}

void FRIEND_Script::Bullet_Make_Delegate(const BULLET_INFO& bullet, ANI_TYPE type) {
  // The blind aim below needs the hero's position, so without him no shot is made.
  if (!Player_Script) return;
  const MAPPING_INIT_Script::CompanionSounds& sounds = MAPPING_INIT_Script::Sounds(Friend_Type);
  const Vec3 blind_aim{0, 0, Player_Script->position().z + kBlindShotDistance * Move_Dir_Value()};
  BULLET_INIT_DATA data = Bullet_Data_Make(bullet, Skill_Char_Type);
  data.Move_Type = BULLET_MOVE_TYPE::DIRECT;
  data.End_Pos = (Target_Common_Script ? Target_Common_Script->position() : blind_aim) + kUp;
  data.MinMax_Curve = {.constant = Atk_Normal_Bullet_Speed};
  data.Sound_Name = sounds.Atk_2_Sound_Name;
  // Worked out at launch: a buff that ends during the flight still counts.
  data.Damage_Data = Damage_Data_Make(type);
  PlaySound(sounds.Atk_1_Sound_Name);
  battle::LaunchBullet(std::move(data));
}
