/*
 * Starts the hero's skills and steps the ones that move it. Skills begin either by themselves in
 * Skill_Auto_Use_Operation or from a button in Skill_Button_Check; both end in Skill_Use_Init,
 * which asks the deck, stores the skill's row in Char_Skill_Info_Data and lets EnterSkillState
 * choose the action state. StepSkill then runs until the animation's end event and returns to
 * attack selection, except that ATK_SKILL_102 first passes through StepLeap and a second
 * animation. Immunity and pauses taken on the way are given back by ReleaseSkillHolds.
 */
#include "account/battle_events.h"
#include "battle/field.h"
#include "battle/fighters/hero/hero.h"
#include "ui/hub/ui_manager.h"

using enum PLAYER_ACTION_STATE;

namespace {

// The share of the way to its goal that the rush covers in a second.
constexpr float kRushRate = 30;
constexpr float kLeapLength = 5;

// The dash, the dash strike and the skill states are left out, so a new skill cannot cut any of
// them short.
bool IsFighting(PLAYER_ACTION_STATE state) {
  return state == ATK_SELECT || state == ACTION_ATK_NORMAL_1 || state == ACTION_ATK_NORMAL_2;
}

bool UsesSkillsByItself(const BattleField& hub) {
  return hub.GamePlay_State == GAMEPLAY_STATE::PVP_MODE || UI_Manager_Script::instance().Auto_Operation;
}

}  // namespace

void PLAYER_Script::Skill_Auto_Use_Operation() {
  if (!IsFighting(Action_State) || !Target_Enemy_Script_Check() || My_Common_Script->Skill_No_Use_Check()) return;
  BattleField& hub = *GamePlay_Script;
  // The player's own hero needs automatic use and a target in reach. Other heroes skip both
  // conditions and need just a valid target.
  if (Player_Char_Check() && !(UsesSkillsByItself(hub) && TargetInReach())) return;
  // A companion's skill that has begun lands first.
  const SKILL_CHAR_TYPE companions = CompanionOf(side());
  if (hub.Friend_Global_Skill_Time_Check(companions) && hub.Friend_Skill_Pending(companions)) return;

  // Slots are tried in order, so the lowest one that is ready wins, and at most one skill starts
  // per call.
  for (int slot = 0; slot < Skill_Deck_Script->slot_count(); ++slot) {
    if (Skill_Use_Init(slot)) return;
  }
}

void PLAYER_Script::Skill_Button_Check(int slot) {
  // Buttons do nothing while skills are used automatically. Otherwise a press also works on the
  // run, without a target in reach.
  if (UsesSkillsByItself(*GamePlay_Script) || My_Common_Script->Skill_No_Use_Check()) return;
  if (IsFighting(Action_State) || Action_State == MOVE || Action_State == ACTION_ATK_NORMAL_2_MOVE) {
    Skill_Use_Init(slot);
  }
}

void PLAYER_Script::Skill_Gauge_CoolTime_UI_Operation() const {
  if (!Player_Char_Check()) return;
  const DelegateManager_Script& events = DelegateManager_Script::instance();
  const SKILL_DECK_Script& deck = *Skill_Deck_Script;
  events.Skill_Global_Cooldown(deck.Player_Global_Skill_CoolTime);
  for (int slot = 0; slot < deck.slot_count(); ++slot) {
    if (deck.Filled(slot)) events.On_Use_Skill(slot, deck.Skill(slot).CoolTime_NOW, deck.Skill(slot).CoolTime_MAX);
  }
}

bool PLAYER_Script::Skill_Use_Init(int slot) {
  if (!Skill_Deck_Script->Skill_Use_Check(slot)) return false;
  Skill_Deck_Script->Skill_Use_Start(slot);
  const SKILL_INFO_DATA& skill = Skill_Deck_Script->Skill(slot);
  // Set before the animation and the state, because EnterSkillState, the step methods and the hit
  // events read this row.
  Char_Skill_Info_Data = skill.Player_Skill_Data;
  DelegateManager_Script::instance().Skill_Active_Bubble(skill.SkillNumberIDX);
  // Raised before the skill lands, and the form is read at the moment of the hit. A skill that
  // fills the gauge can therefore already strike with the transformed hero's damage.
  VurAvuri_Gauge_Plus(kGaugeSkill, skill.SkillNumberIDX);
  Action_Start(skill.Ani_Type, Char_Skill_Info_Data->EffectScale);
  EnterSkillState(skill.Ani_Type);
  GamePlay_Script->Player_Passive_902_Check(Skill_Char_Type);
  return true;
}

void PLAYER_Script::EnterSkillState(ANI_TYPE type) {
  Action_State = ACTION_GENERAL_SKILL_TYPE;
  switch (type) {
    case ANI_TYPE::ATK_SKILL_101:
      Action_State = ACTION_DASH_SKILL_1_TYPE;
      Dash_Skill_Move_Pos_Init();
      break;
    case ANI_TYPE::ATK_SKILL_102:
      Action_State = ACTION_DASH_SKILL_2_START_TYPE;
      break;
    case ANI_TYPE::ATK_SKILL_201:
      Action_State = ACTION_DASH_SKILL_3_TYPE;
      break;
    case ANI_TYPE::ATK_SKILL_202:
      Action_State = ACTION_DASH_SKILL_4_TYPE;
      Dash_Skill_Atk_Time = 0;
      // A trigger left set by an earlier spin could otherwise end the new one early.
      Animator_Component->ResetTrigger("Skill_202_End");
      break;
    case ANI_TYPE::ATK_SKILL_401:
      // A bar still counting down from a hit taken just before shows again.
      HP_UI_Script->HP_UI_View(false);
      My_Common_Script->No_Damage_Check = true;
      Enemy_Pause(true);
      break;
    default:
      break;
  }
}

void PLAYER_Script::StepSkill() {
  if (TakeEndEvent()) {
    ReleaseSkillHolds();
    if (Action_State != ACTION_DASH_SKILL_2_START_TYPE) return BackToAttackSelect();
    // The goal is fixed once, at take-off: from z 12 marching backwards it is 12 - 5 = 7.
    Skill_2_Move_Distance = position().z + kLeapLength * Move_Dir_Value();
    Action_State = ACTION_DASH_SKILL_2_MOVE_TYPE;
  } else if (Action_State == ACTION_DASH_SKILL_1_TYPE) {
    StepRush();
  } else if (Action_State == ACTION_DASH_SKILL_3_TYPE) {
    PushForward();
  } else if (Action_State == ACTION_DASH_SKILL_4_TYPE) {
    StepSpin();
  }
}

void PLAYER_Script::Dash_Skill_Move_Pos_Init() {
  Dash_Skill_Move_Pos_Z = position().z + Char_Skill_Info_Data->MoveDistance * Move_Dir_Value();
}

void PLAYER_Script::StepRush() {
  // In a closed mode, or once the battle is finishing, the animation and its hits go on but the
  // hero stays in place.
  if (Char_Finish_State != CHAR_FINISH_STATE::NONE || InClosedMode()) return;
  if (!Target_Enemy_Script_Check()) Target_Search();
  if (!Target_Common_Script) return;
  if (!TargetInReach()) {
    Vec3 place = position();
    // Covers a share of the remaining way, so the rush slows towards its goal. At 60 frames a
    // second the share is 30 / 60 = 0.5: from 0 towards 8 the hero passes 4, 6 and 7.
    place.z = Lerp(place.z, Dash_Skill_Move_Pos_Z, kRushRate * Clock::Delta());
    node()->SetPosition(place);
  }
  // A foe that is already in reach still puts the hero at its striking distance.
  if (TargetInReach()) SnapToTarget();
}

// The run between the two halves of ATK_SKILL_102.
void PLAYER_Script::StepLeap() {
  if (!Target_Enemy_Script_Check()) Target_Search();
  // CloseIn moves the hero as well as testing the reach, so it is skipped when the target is
  // already near enough. The run ends at a foe, at the goal or when the battle finishes.
  if (!TargetInReach() && !CloseIn(Atk_Move_Speed)) {
    const bool reached = Target_Distance(Skill_2_Move_Distance) <= 0;
    if (!reached && Char_Finish_State == CHAR_FINISH_STATE::NONE) return;
    if (reached && !Target_Common_Script) node()->SetPosition({0, 0, Skill_2_Move_Distance});
  }
  Action_Start(ANI_TYPE::ATK_SKILL_102_NEXT, Char_Skill_Info_Data->EffectScale);
  Action_State = ACTION_DASH_SKILL_2_END_TYPE;
}

// Goes on at the skill's own speed unless a foe is in reach or the run is over. True if the hero moved.
bool PLAYER_Script::PushForward() {
  if (Char_Finish_State != CHAR_FINISH_STATE::NONE) return false;
  // Looks at every living foe and not just the current target, so the hero does not push past
  // another one that stands closer.
  for (const CHAR_COMMON_Script* foe : *Enemy_Common_Script) {
    if (foe->alive() && Target_Distance(foe->position().z) <= Atk_OK_Distance) return false;
  }
  // MoveDistance serves as units a second here: a value of 6 moves the hero 0.6 units in a frame
  // of 0.1 s.
  Advance(Char_Skill_Info_Data->MoveDistance);
  return true;
}

void PLAYER_Script::StepSpin() {
  const bool moved = PushForward();
  Dash_Skill_Atk_Time += Clock::Delta();
  if (Dash_Skill_Atk_Time < Char_Skill_Info_Data->HitCycle) return;
  Dash_Skill_Atk_Time = 0;
  // Damage is dealt at the end of a cycle if the hero stood still in that frame. While it is still
  // moving the hit is skipped, and since the timer is already back at 0, the next chance comes a
  // full HitCycle later.
  if (!moved) Damage_Range(Damage_Data_Make(ANI_TYPE::ATK_SKILL_202), Char_Skill_Info_Data->HitArea);
}

void PLAYER_Script::Enemy_Pause(bool pause) {
  // Acts only on a change, so foes get one call per pause and one per release. ReleaseSkillHolds
  // can thus run after any skill, including those that paused nobody.
  if (std::exchange(foes_paused_, pause) == pause) return;
  for (const CHAR_COMMON_Script* foe : *Enemy_Common_Script) foe->Operation_Pause(pause);
}

void PLAYER_Script::ReleaseSkillHolds() {
  My_Common_Script->No_Damage_Check = false;
  Enemy_Pause(false);
}
