/*
 * Runs the monster's behaviour as a state machine that Action_Opration steps once a frame. The
 * usual path leads from IDLE through WAIT and MOVE to ATK_SELECT, and from there into an attack
 * and back. Skill_Auto_Use_Operation runs after the step and may take over while the state is
 * ATK_SELECT, leaving the chosen skill's rows in two members. The animation's hit and bullet
 * events read those rows later, through Damage_Data_Make. A stop can break in on any state before
 * death, and leads back through WAIT.
 */
#include "battle/field.h"
#include "battle/fighters/monster/monster.h"

using enum ENEMY_ACTION_STATE;

namespace {

// Measured along z from node to node, so the size of the monsters does not count.
constexpr float Move_Stop_Distance = 2;
constexpr float kQueueCheckPeriod = 0.1f;
// A monster that has just set off keeps running on the spot for so long, or a slow queue would flicker.
constexpr float kRunHold = 0.5f;
constexpr float kBombRadius = 5;
// A plain shot lands just in front of the hero.
constexpr Vec3 kShotOffset{0, 0, 2};

// Where hit is empty, the blow makes no sound of its own. The value of the enum is used as the
// index without a check, so the table needs a row for each value, in the same order.
struct SkillSounds {
  std::string_view start;
  std::string_view hit;
};

// By ENEMY_SKILL_EFFECT_TYPE.
constexpr SkillSounds kSkillSounds[] = {
    {"Sound_Boss_Skill_10001"},
    {"Sound_Boss_Skill_10002"},
    {"Sound_Boss_Skill_10003_01", "Sound_Boss_Skill_10003_02"},
    {"Sound_Boss_Skill_10004"},
    {"Sound_Boss_Skill_10005_01", "Sound_Boss_Skill_10005_01"},
    {"Sound_Boss_Skill_10006"},
    {"Sound_Boss_Skill_10007"},
    {"Sound_Boss_Skill_10008"},
    {"Sound_Boss_Skill_10009"},
    {"Sound_Boss_Skill_10010"},
    {"Sound_Boss_Skill_10011"},
    {"Sound_Boss_Skill_10012"},
};

// A monster queues behind those of its own lane and of the lanes next to it.
bool LanesOverlap(ENEMY_MAKE_DIR a, ENEMY_MAKE_DIR b) {
  // Gives each lane's place from the left, by the value of the enum. Values 1 and 4 stand at
  // places 2 and 3 and overlap; values 0 and 1 stand at 0 and 2 and do not. A lane also overlaps
  // itself.
  constexpr int kPlaceFromLeft[] = {0, 2, 4, 1, 3};
  return std::abs(kPlaceFromLeft[ToInt(a)] - kPlaceFromLeft[ToInt(b)]) <= 1;
}

}  // namespace

void ENEMY_Script::Action_Opration() {
  switch (Action_State) {
    case IDLE:
      Action_Start(ANI_TYPE::IDLE);
      Action_State = WAIT;
      break;
    case WAIT:
      StepWait();
      break;
    case MOVE_INIT:
      StartMove();
      break;
    case MOVE:
      StepMove();
      break;
    case ATK_SELECT:
      StepAttackSelect();
      break;
    case ACTION_ATK_NORMAL:
    case ACTION_GENERAL_SKILL_TYPE:
      if (!TakeEndEvent()) break;
      // A skill does not clear the flag, so a normal attack has to come between two skills.
      if (Action_State == ACTION_ATK_NORMAL) Normal_Next_Skill_Use_Check = false;
      Action_Start(ANI_TYPE::IDLE);
      Action_State = ATK_SELECT;
      break;
    case ALL_STOP_INIT:
      // A stunned monster goes on playing its idle animation; any other stop freezes it in its
      // pose.
      if (My_Common_Script->Now_Debuff_Type_Check(eDebuffType::DT_Stun)) {
        Action_Start(ANI_TYPE::IDLE);
      } else {
        Animator_All_Speed_Start(false);
      }
      Action_State = ALL_STOP;
      break;
    case ALL_STOP:
      if (My_Common_Script->Stopped_Check()) break;
      // A frozen attack goes on from where it stood.
      Animator_All_Speed_Start(true);
      // An end event already raised by the interrupted attack must not count for the next one.
      Ani_End_Event_Check = false;
      // If the target is in reach, StepWait goes on to ATK_SELECT in a single step.
      Action_State = WAIT;
      break;
    case DIE_INIT:
      StartDeath();
      break;
    case DIE:
      StepDeath();
      break;
  }
}

void ENEMY_Script::Action_Start(ANI_TYPE type) {
  // The flinch is only a trigger on the animator: it does not go through Play, and the action
  // state stays as it is.
  if (type == ANI_TYPE::HIT) return Animator_Component->SetTrigger("Hit_Trigger");
  Play(type);
  if (type == ANI_TYPE::ATK_BULLET_1) GamePlay_Script->Sound_SE_Play("Sound_Turret_Attack_01");
}

void ENEMY_Script::Animator_All_Speed_Start(bool Ani_Start_Check) {
  const float speed = Ani_Start_Check ? 1 : 0;
  SetAnimationSpeeds(speed, speed);
}

void ENEMY_Script::Char_Common_Operation(CHAR_COMMON_KIND kind) {
  if (kind == CHAR_COMMON_KIND::STATE_ALL_STOP) {
    // A dying monster ignores the stop, or it would leave its death and never be removed.
    if (!dying()) Action_State = ALL_STOP_INIT;
    return;
  }
  // Every other kind except PAUSE_OFF pauses. While the flag is down OnUpdate does nothing, so the
  // timers keep their values as well.
  Operation_Check = My_Common_Script->Operation_Check = kind == CHAR_COMMON_KIND::PAUSE_OFF;
  Animator_All_Speed_Start(Operation_Check);
}

void ENEMY_Script::StepWait() {
  if (!DungeonMoveStop) {
    if (Move_Wait_Hit_Check || Move_Wait_Timer <= 0) {
      Action_State = MOVE_INIT;
    } else {
      Move_Wait_Timer -= Clock::Delta();
    }
  }
  // This comes last and overrides a MOVE_INIT set just above: a monster that already has its
  // target in reach attacks without a step. It also lets one that may not walk fight.
  if (!TargetInReach()) return;
  Boss_Smoke_Effect_Off();
  Action_State = ATK_SELECT;
}

void ENEMY_Script::StartMove() {
  if (Boss_Enemy_Pos_Check) Boss_Smoke_Effect_Make();
  // Recorded so that ShowWalkOrQueue does not start the same run again in the next frame.
  Before_Atk_Type = ANI_TYPE::RUN;
  Action_Start(Before_Atk_Type);
  Action_State = MOVE;
}

void ENEMY_Script::StepMove() {
  const bool android = GamePlay_Script->GamePlay_State == GAMEPLAY_STATE::ANDROID_MODE;
  if (!android) Move_Stop_Operation();
  ShowWalkOrQueue();
  if (!Move_Stop_Check) node()->SetPosition(position() + Move_Dir() * (MoveSpeed * Clock::Delta()));
  if (!TargetInReach()) return;

  if (android) {
    const Vec3 here = position();
    // The last step may have gone a little too deep, so z is set to the exact reach: a target at
    // 10 and a reach of 4 give 14.
    node()->SetPosition({here.x, here.y, Target_Common_Script->position().z + AttackDistance});
  }
  Boss_Smoke_Effect_Off();
  Action_Start(ANI_TYPE::IDLE);
  Action_State = ATK_SELECT;
}

void ENEMY_Script::Move_Stop_Operation() {
  Move_Stop_Check_Time -= Clock::Delta();
  if (Move_Stop_Check_Time > 0) return;
  Move_Stop_Check_Time = kQueueCheckPeriod;
  // The answer then holds until the next check, a tenth of a second later.
  Move_Stop_Check = false;

  const ENEMY_MAKE_DIR lane = My_Common_Script->Enemy_Make_Dir();
  const float z = position().z;
  for (const ENEMY_Script* monster : GamePlay_Script->Enemy_Script) {
    const CHAR_COMMON_Script& other = *monster->My_Common_Script;
    if (!other.alive() || !LanesOverlap(lane, other.Enemy_Make_Dir())) continue;
    // Positive means ahead in the walking direction. For a direction of -1, a monster at 20 and
    // another at 18.5 give 1.5, which blocks; one at 21 gives -1, which is behind. The monster
    // finds itself in the list too, with a gap of 0, which does not block.
    const float gap = (other.position().z - z) * Move_Dir_Value();
    Move_Stop_Check = gap > 0 && gap <= Move_Stop_Distance;
    // The loop has to end here, or the next monster would overwrite the answer.
    if (Move_Stop_Check) return;
  }
}

void ENEMY_Script::ShowWalkOrQueue() {
  // The hold runs down only while the way is blocked.
  if (Move_Stop_Check && Before_Atk_Type_Wait_Time > 0) Before_Atk_Type_Wait_Time -= Clock::Delta();
  const ANI_TYPE shown = Move_Stop_Check && Before_Atk_Type_Wait_Time <= 0 ? ANI_TYPE::IDLE : ANI_TYPE::RUN;
  // The new animation is recorded and compared with the old one in one go, so that it starts on a
  // change and not in each frame.
  if (std::exchange(Before_Atk_Type, shown) == shown) return;
  Action_Start(shown);
  if (shown == ANI_TYPE::RUN) Before_Atk_Type_Wait_Time = kRunHold;
}

void ENEMY_Script::StepAttackSelect() {
  if (!Target_Enemy_Script_Check()) return Action_Start(ANI_TYPE::IDLE);
  // The timer runs only in this state, so the delay counts from the end of an attack: a delay of 2
  // and an animation of 1 second give a blow about every 3 seconds. The first blow waits as well,
  // and a skill leaves the time already counted.
  if (AttackDelay_Timer < MonsterStatBase->AttackDelay) {
    AttackDelay_Timer += Clock::Delta();
    return;
  }
  AttackDelay_Timer = 0;
  Action_Start(shoots_ ? ANI_TYPE::ATK_BULLET_1 : ANI_TYPE::ATK_NORMAL);
  Action_State = ACTION_ATK_NORMAL;
}

void ENEMY_Script::Skill_Auto_Use_Operation() {
  if (Action_State != ATK_SELECT || Normal_Next_Skill_Use_Check) return;
  SKILL_DECK_Script& deck = *Skill_Deck_Script;
  for (int slot = 0; slot < deck.slot_count(); ++slot) {
    // The first slot that is ready wins, so the order of the deck is the order of preference.
    if (!deck.Skill_Use_Check(slot)) continue;
    // These conditions concern the monster and not the slot, so trying further slots would not
    // help.
    if (My_Common_Script->Skill_No_Use_Check() || !Target_Enemy_Script_Check()) return;
    deck.Skill_Use_Start(slot);
    Char_Skill_Info_Data = deck.Skill(slot).Enemy_Skill_Data;
    Char_Skill_Debuff_Data = deck.Skill(slot).Debuff_Data;
    Action_Start(ANI_TYPE::ATK_SKILL_101);
    Normal_Next_Skill_Use_Check = true;
    Action_State = ACTION_GENERAL_SKILL_TYPE;
    GamePlay_Script->Sound_SE_Play(kSkillSounds[ToInt(Skill_Effect_Type)].start);
    return;
  }
}

void ENEMY_Script::Ani_Hit_Event_Delegate(ANI_TYPE type) {
  if (!Target_Common_Script || Target_Common_Script->No_Damage_Check) return;
  const DAMAGE_DATA hit = Damage_Data_Make(type);
  // A shot brings its damage with its bullet, so of the normal attacks only the melee one lands
  // here.
  if (type == ANI_TYPE::ATK_NORMAL) Target_Common_Script->Damage_Operation(hit);
  if (type != ANI_TYPE::ATK_SKILL_101) return;

  if (Char_Skill_Info_Data->HitCheckType == eHitCheckType::HCT_Area) {
    // An area skill strikes the whole opposing side, without regard to distance.
    for (CHAR_COMMON_Script* foe : *Enemy_Common_Script) foe->Damage_Operation(hit);
  } else if (Char_Skill_Info_Data->HitCheckType == eHitCheckType::HCT_Single) {
    Target_Common_Script->Damage_Operation(hit);
  }
  const std::string_view sound = kSkillSounds[ToInt(Skill_Effect_Type)].hit;
  if (!sound.empty()) GamePlay_Script->Sound_SE_Play(sound);
}

// A skill scales the attack by its own factor and carries its debuff; a normal attack has neither.
// For a skill, the rows must have been set by Skill_Auto_Use_Operation, since they start out null.
DAMAGE_DATA ENEMY_Script::Damage_Data_Make(ANI_TYPE type) const {
  if (!IsSkill(type)) return {.Damage_Value = MonsterATK};
  return {.Skill_Damage_Check = true,
          .Damage_Value = battle::Multiply_Operation(MonsterATK, Char_Skill_Info_Data->Dmg1),
          .Debuff_Data = Char_Skill_Debuff_Data};
}

void ENEMY_Script::Bullet_Make_Delegate(const BULLET_INFO& bullet, ANI_TYPE type) {
  if (!Target_Common_Script) return;
  BULLET_INIT_DATA data = Bullet_Data_Make(bullet, BULLET_SHOT_CHAR::ENEMY);
  data.Move_Type = BULLET_MOVE_TYPE::BOMB;
  data.Range_Value = kBombRadius;
  data.Bullet_Scale = MonsterStatBase->MonsterScale;
  // The landing point is fixed at launch: with the target at z 5, a plain shot ends at 7 and a
  // skill's at 5.
  data.End_Pos = Target_Common_Script->position() + (IsSkill(type) ? Vec3{} : kShotOffset);
  data.Sound_Name = "Sound_Turret_Attack_02";
  data.Damage_Data = Damage_Data_Make(type);
  battle::LaunchBullet(std::move(data));
}
