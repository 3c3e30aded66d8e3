/*
 * Runs a companion's behaviour: Init places it in its party, then each frame steps one state
 * machine and afterwards looks for a chance to use the skill. The usual round is MOVE_INIT, MOVE
 * until a target is in reach, ATK_SELECT, an attack, and back to ATK_SELECT when its end event
 * comes. Targets are picked while moving, so during attacks a companion keeps its foe until that
 * one is lost or out of reach.
 */
#include "battle/fighters/companion/companion.h"

#include "battle/field.h"
#include "battle/fighters/core/attacks.h"
#include "battle/fighters/hero/hero.h"
#include "battle/view/look_at.h"
#include "engine/templates/attributes.h"
#include "foundation/tables/game_const.h"

using enum FRIEND_ACTION_STATE;

namespace {

constexpr int kHitPoints = 100;
// A second, for each unit between it and its hero.
constexpr float Follow_Speed = 5;
// Smaller changes in z count as standing still, so Follow reports no move and the idle animation
// plays.
constexpr float kLeastStep = 0.00001f;
constexpr float kSearchPeriod = 0.1f;
constexpr float kJoinDistance = 20;
// With the time below, a leaving companion covers at most 20 units before its node is destroyed.
constexpr float kWithdrawSpeed = 20;
constexpr float kWithdrawTime = 1;

// The first three slots walk in the front row. The back row makes up for its place with a longer reach.
struct Row {
  float follow_distance;
  float extra_reach;
};
constexpr int kFrontRowSlots = 3;
// At their follow distances both rows reach equally far past the hero: with a base range of 6, the
// front row gets 6 + 1 - 2 = 5 units and the back row 6 + 3 - 4 = 5.
constexpr Row kFrontRow{2, 1};
constexpr Row kBackRow{4, 3};

// The modes fought on the spot give all companions one reach.
std::optional<float> FixedReach(GAMEPLAY_STATE state) {
  // Having a value here also sets holds_ground_, so a mode added to this switch makes its
  // companions stop advancing at their first foe.
  switch (state) {
    case GAMEPLAY_STATE::PVP_MODE:
      return GameConst::ARENA_COMPANION_ATTACK_DISTANCE;
    case GAMEPLAY_STATE::UPGRADE_MODE:
      return GameConst::UPGRADE_DUNGEON_COMPANION_ATTACK_DISTANCE;
    case GAMEPLAY_STATE::VOVMINE_MODE:
      return GameConst::VOVMINE_DUNGEON_COMPANION_ATTACK_DISTANCE;
    default:
      return std::nullopt;
  }
}

// The nearest of the foes that it is shown.
struct Nearest {
  void Consider(CHAR_COMMON_Script* candidate, float candidate_distance) {
    // Before the first foe the distance means nothing, so that candidate is taken however far it
    // is. A tie keeps the earlier one.
    if (foe && distance <= candidate_distance) return;
    foe = candidate;
    distance = candidate_distance;
  }

  CHAR_COMMON_Script* foe = nullptr;
  float distance = 0;
};

}  // namespace

REGISTER_COMPONENT(FRIEND_Script);

void FRIEND_Script::Configure(const Attributes& attributes) { skill_effect_ = attributes.GetString("skill-effect"); }

std::vector<ANI_TYPE> FRIEND_Script::PlayableAttacks() const {
  return {kCompanionAttacks.begin(), kCompanionAttacks.end()};
}

void FRIEND_Script::Init(const FRIEND_INIT_DATA& data) {
  Friend_Type = data.Friend_Type;
  Friend_Slot_Index = data.Friend_Slot_Index;
  JoinSide(*data.GamePlay_Script, CompanionOf(data.side), data.Start_Pos_OJ);
  Party& party = GamePlay_Script->party(side());
  Player_Script = party.Player_Script;
  Char_Common_Init();
  Skill_Deck_Script->Skill_Deck_Init({.Char_Type = Skill_Char_Type, .Friend_Type = Friend_Type});
  party.Friend_Slot_Skill_Time_MAX.at(Friend_Slot_Index) = Skill_Deck_Script->Skill(0).CoolTime_MAX;

  const cCompanionBaseStat& base = DataTables::instance().Companion_DataTable.CompanionBaseStat.FindOrDefault(
      &cCompanionBaseStat::CompanionType, Friend_Type);
  const std::optional<float> fixed_reach = FixedReach(GamePlay_Script->GamePlay_State);
  const Row& row = Friend_Slot_Index < kFrontRowSlots ? kFrontRow : kBackRow;
  holds_ground_ = fixed_reach.has_value();
  // A fixed reach replaces only the table's range; the row's extra still comes on top.
  Atk_OK_Distance = fixed_reach.value_or(base.AttackRange) + row.extra_reach;
  Follow_Distance = row.follow_distance;
  Atk_Normal_Bullet_Speed = base.BulletsSpeed;

  if (data.Deck_Change_Check) {
    // Only z changes: with the hero at 50 it starts at 30, and Follow closes the gap.
    const Vec3 start = position();
    node()->SetPosition({start.x, start.y, Player_Script->position().z - kJoinDistance});
  }
  // Set last, because OnUpdate does nothing until then.
  Operation_Check = true;
}

void FRIEND_Script::Char_Common_Init() {
  My_Common_Script->Init(
      {.GamePlay_Script = GamePlay_Script, .Char_Common_Type = CHAR_COMMON_TYPE::FRIEND, .HP_MAX = kHitPoints});
}

void FRIEND_Script::Reset_Init() {
  Char_Common_Init();
  ResetForRun();
  ReleaseSkillHolds();
  Action_State = IDLE;
}

// An attack under way still lands as it leaves; only the effects it leaves behind go with it.
void FRIEND_Script::Withdraw() {
  Particle_Set_Script->Particle_Make_Check_Clear();
  ReleaseSkillHolds();
  Action_State = CHANGE_BACK;
  Action_Start(ANI_TYPE::RUN);
  node()->Destroy(kWithdrawTime);
}

void FRIEND_Script::Char_Common_Operation(CHAR_COMMON_KIND kind) {
  // A withdrawing companion ignores the stop and keeps running.
  if (kind == CHAR_COMMON_KIND::STATE_ALL_STOP && Action_State != CHANGE_BACK) Action_State = ALL_STOP_INIT;
}

bool FRIEND_Script::InArena() const { return GamePlay_Script->GamePlay_State == GAMEPLAY_STATE::PVP_MODE; }

void FRIEND_Script::OnUpdate() {
  // Without its hero it does nothing, because Follow and the skill's aim read his position.
  if (!Operation_Check || !Player_Script) return;
  Action_Opration();
  // A skill needs ATK_SELECT, which lasts only from the step that enters it to the next frame's
  // StepAttackSelect, so the chance comes between two attacks or on arrival.
  Skill_Auto_Use_Operation();
  Friend_Buff_Effect_Operation();
}

void FRIEND_Script::Action_Opration() {
  if (StepPartyState(Action_State)) return;
  switch (Action_State) {
    case MOVE_INIT:
      if (Char_Finish_State_Check(Action_State)) break;
      Action_Start(ANI_TYPE::RUN);
      Action_State = MOVE;
      break;
    case MOVE:
      StepMove();
      break;
    case ATK_SELECT:
      StepAttackSelect();
      break;
    case ACTION_ATK_NORMAL:
      if (Target_Enemy_Script_Check()) LookAt_Script::LookAt(node(), Target_Common_Script->position());
      if (TakeEndEvent()) Action_State = ATK_SELECT;
      break;
    case ACTION_GENERAL_SKILL_TYPE:
      // The skill lands on a spot fixed at its start, so it faces that and not the target.
      LookAt_Script::LookAt(node(), Skill_Hit_Pos);
      if (TakeEndEvent()) Action_State = ATK_SELECT;
      break;
    case CHANGE_BACK:
      StepWithdraw();
      break;
    default:  // stepped above
      break;
  }
}

void FRIEND_Script::Animator_Speed_Start(ANI_TYPE type) {
  // SkillAniSpeed is a bonus on the normal speed: 0.2 plays at 1.2. Char_Skill_Info_Data must be
  // set before the animation starts.
  if (IsSkill(type)) return SetAnimationSpeeds(Char_Skill_Info_Data->SkillAniSpeed + 1);
  if (type != ANI_TYPE::ATK_NORMAL) return SetAnimationSpeeds(1);
  const float bonus = std::max(GamePlay_Script->Player_Passive_901_AniSpeed(Skill_Char_Type), 0.f) + SwiftBonus(1);
  SetAnimationSpeeds(Stats().Return_Companion_AttackSpeed(Friend_Type, bonus));
}

void FRIEND_Script::StepMove() {
  Action_Start(Follow() ? ANI_TYPE::RUN : ANI_TYPE::IDLE);
  Target_Search();
  if (!TargetInReach()) return;
  // From now on Follow no longer advances a companion that holds its ground. For others the flag
  // changes nothing there.
  First_Atk_MoveStop_Check = true;
  Action_Start(ANI_TYPE::IDLE);
  Action_State = ATK_SELECT;
}

bool FRIEND_Script::Follow() {
  const Vec3 hero = Player_Script->position();
  const Vec3 from = position();
  Vec3 to = from;
  if (!holds_ground_ || !First_Atk_MoveStop_Check) {
    to += Move_Dir() * (Distance(from, hero) * Follow_Speed * Clock::Delta());
  }
  // Keeps the gap from falling below Follow_Distance, even while holding ground. Marching towards
  // higher z with the hero at 10 and a distance of 2, a step to 8.1 is put back to 8.
  if ((hero.z - to.z) * Move_Dir_Value() <= Follow_Distance) to.z = hero.z - Follow_Distance * Move_Dir_Value();
  node()->SetPosition(to);
  return std::abs(to.z - from.z) >= kLeastStep;
}

// Foes that no companion has picked yet come first, which spreads the party's fire.
void FRIEND_Script::Target_Search() {
  Target_Search_Time += Clock::Delta();
  if (Target_Search_Time <= kSearchPeriod) return;
  Target_Search_Time = 0;
  if (InArena()) {
    Target_Common_Script = Enemy_Common_Script->Find(0);
    return;
  }

  const float z = position().z;
  Nearest any, unmarked;
  for (CHAR_COMMON_Script* foe : *Enemy_Common_Script) {
    if (!foe->alive()) continue;
    // Signed along the march: a foe already passed has a negative distance, so it is in reach and
    // ranks before those ahead.
    const float distance = (foe->position().z - z) * Move_Dir_Value();
    if (distance > Atk_OK_Distance) continue;
    any.Consider(foe, distance);
    if (!foe->Targeting_Check) unmarked.Consider(foe, distance);
  }
  Target_Common_Script = unmarked.foe ? unmarked.foe : any.foe;
  // The mark makes the next companion prefer another foe. In the mine it stays off, so the
  // companions may all pick the same nearest one.
  if (unmarked.foe) unmarked.foe->Targeting_Check = GamePlay_Script->GamePlay_State != GAMEPLAY_STATE::VOVMINE_MODE;
}

void FRIEND_Script::StepAttackSelect() {
  if (Char_Finish_State_Check(Action_State)) return;
  if (TargetInReach()) {
    Action_Start(ANI_TYPE::ATK_NORMAL);
    Action_State = ACTION_ATK_NORMAL;
  } else {
    // Attacking turned it towards its foe, so it faces the march again before running.
    node()->SetRotation(Quat::Facing(Move_Dir()));
    Action_State = MOVE_INIT;
  }
}

void FRIEND_Script::StepWithdraw() {
  // Repeated each frame, since an attack still landing during the retreat can leave new effects.
  Particle_Set_Script->Particle_Make_Check_Clear();
  LookAt_Script::LookAt(node(), Vec3{});
  const Vec3 here = position();
  node()->SetPosition({here.x, here.y, StepTowards(here.z, 0, kWithdrawSpeed * Clock::Delta())});
}
