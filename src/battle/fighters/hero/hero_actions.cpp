/*
 * Advances the hero's state machine by one step per call: it runs until a target is in reach or at
 * dash range, then strikes through the combo and chooses again. Action_Opration dispatches on
 * Action_State, and the step methods hand over control by changing that state, so the new state is
 * acted on at the next call. They share Target_Common_Script, which Target_Search fills, and
 * Normal_Atk_Ani_Index, the place in the combo. Positions along the lane are multiplied by
 * Move_Dir_Value, so the same code serves both marching directions.
 */
#include "battle/fighters/hero/hero.h"
#include "foundation/tables/game_const.h"

using enum PLAYER_ACTION_STATE;

namespace {
constexpr float Dash_Speed = 70;
}

void PLAYER_Script::Action_Opration() {
  if (StepPartyState(Action_State)) return;
  switch (Action_State) {
    case MOVE_INIT:
      if (Char_Finish_State_Check(Action_State)) break;
      Normal_Atk_Ani_Index = 0;
      Action_Start(ANI_TYPE::RUN);
      Action_State = MOVE;
      break;
    case MOVE:
      StepMove();
      break;
    case DASH_MOVE:
      StepDash();
      break;
    case DASH_ATK:
    case ACTION_ATK_NORMAL_2:
      if (TakeEndEvent()) BackToAttackSelect();
      break;
    case ATK_SELECT:
      StepAttackSelect();
      break;
    case ACTION_ATK_NORMAL_1:
      StepCombo();
      break;
    case ACTION_ATK_NORMAL_2_MOVE:
      StepComboMove();
      break;
    case ACTION_GENERAL_SKILL_TYPE:
    case ACTION_DASH_SKILL_1_TYPE:
    case ACTION_DASH_SKILL_2_START_TYPE:
    case ACTION_DASH_SKILL_2_END_TYPE:
    case ACTION_DASH_SKILL_3_TYPE:
    case ACTION_DASH_SKILL_4_TYPE:
      StepSkill();
      break;
    case ACTION_DASH_SKILL_2_MOVE_TYPE:
      StepLeap();
      break;
    case DIE_INIT:
      StartDeath();
      break;
    default:  // stepped above, or dead
      break;
  }
}

// The hindmost living foe, which is the nearest while all are ahead.
void PLAYER_Script::Target_Search() {
  CHAR_COMMON_Script* best = nullptr;
  float best_progress = 0;
  for (CHAR_COMMON_Script* foe : *Enemy_Common_Script) {
    if (!foe->alive()) continue;
    const float progress = foe->position().z * Move_Dir_Value();
    // Ties keep the foe found first. With a direction of -1, foes at z -5 and -8 have progress 5
    // and 8, so the one at -5 is chosen.
    if (best && progress >= best_progress) continue;
    best = foe;
    best_progress = progress;
  }
  // Null when no foe is alive, so callers check the target before they measure the distance to it.
  Target_Common_Script = best;
}

void PLAYER_Script::Advance(float speed) { node()->SetPosition(position() + Move_Dir() * speed * Clock::Delta()); }

// One step towards the target. True once the hero stands in front of it.
bool PLAYER_Script::CloseIn(float speed) {
  Advance(speed);
  if (!TargetInReach()) return false;
  SnapToTarget();
  return true;
}

void PLAYER_Script::SnapToTarget() {
  // Corrects an overshoot: at 70 units a second, a frame of 0.1 s moves the hero 7 units, possibly
  // past the target. With a target at z 20 and a reach of 3, the hero ends at 17 marching
  // forwards, or at 23 marching backwards.
  node()->SetPosition({0, 0, Target_Common_Script->position().z - Atk_OK_Distance * Move_Dir_Value()});
}

void PLAYER_Script::StepMove() {
  if (Char_Finish_State_Check(Action_State)) return;
  Target_Search();
  if (TargetInReach()) {
    Action_Start(ANI_TYPE::IDLE);
    BackToAttackSelect();
  } else if (Dash_Move_OK_Check && Target_Common_Script && Target_Distance() >= GameConst::LEADER_DASH_MIN_DISTANCE &&
             Target_Distance() <= GameConst::LEADER_DASH_MAX_DISTANCE) {
    Dash_Move_OK_Check = false;
    Action_Start(ANI_TYPE::DASH);
    Action_State = DASH_MOVE;
  } else {
    Advance(Player_Move_Speed);
  }
}

void PLAYER_Script::StepDash() {
  if (!Target_Enemy_Script_Check()) {
    Action_State = MOVE_INIT;
  } else if (CloseIn(Dash_Speed)) {
    Action_Start(ANI_TYPE::ATK_DASH);
    Action_State = DASH_ATK;
  }
}

void PLAYER_Script::StepAttackSelect() {
  if (Char_Finish_State_Check(Action_State)) return;
  if (TargetInReach()) {
    NextComboAttack();
  } else {
    Action_State = MOVE_INIT;
  }
}

void PLAYER_Script::StepCombo() {
  if (!TakeEndEvent()) return;
  if (Target_Enemy_Script_Check()) return NextComboAttack();
  Target_Search();
  // The combo index survives ACTION_ATK_NORMAL_2_MOVE, so the combo goes on against the next foe
  // where it stopped. MOVE_INIT resets it to the first swing.
  const bool next_is_near =
      Target_Common_Script && Target_Distance() < GameConst::LEADER_TARGET_MOVEMENT_CHECK_DISTANCE;
  Action_State = next_is_near && !InClosedMode() ? ACTION_ATK_NORMAL_2_MOVE : MOVE_INIT;
}

void PLAYER_Script::StepComboMove() {
  if (!Target_Enemy_Script_Check()) {
    Action_State = MOVE_INIT;
  } else if (TargetInReach() || CloseIn(Atk_Move_Speed)) {
    NextComboAttack();
  }
}

void PLAYER_Script::NextComboAttack() {
  Action_Start(EnumOffset(transformed() ? ANI_TYPE::ATK_DEVIL_1 : ANI_TYPE::ATK_NORMAL_1, Normal_Atk_Ani_Index));
  // The index is raised after its swing has started. If the combo length were 4, index 3 would
  // start the fourth swing and become 4, giving ACTION_ATK_NORMAL_2, whose end event restarts the
  // combo.
  Action_State = ++Normal_Atk_Ani_Index < Normal_Atk_Ani_Index_MAX ? ACTION_ATK_NORMAL_1 : ACTION_ATK_NORMAL_2;
}

void PLAYER_Script::BackToAttackSelect() {
  Normal_Atk_Ani_Index = 0;
  Action_State = ATK_SELECT;
}

void PLAYER_Script::StartDeath() {
  // Death can cut a skill short before its end event, so the immunity and the foes' pause are
  // given back here too. The zero life time below stops further guided missiles from being
  // launched.
  ReleaseSkillHolds();
  GuidedMissile_Life_Time = 0;
  Action_Start(ANI_TYPE::DIE);
  Particle_Set_Script->Ani_Play_Time_End_Init();
  Action_State = DIE;
}
