/*
 * Moves a pet towards the follow point of its slot and runs a small state machine that picks its
 * animation. OnUpdate moves first and hands the result to the state step, so a state reacts to
 * this frame's position. The _INIT states last one update and start the animation and timer of the
 * state they lead to.
 */
#include "battle/fighters/pet.h"

#include "base/random.h"
#include "battle/fighters/hero/hero.h"

namespace {

// A pet's speed is this plus its distance from its follow point.
constexpr float kLeastSpeed = 5.5f;
constexpr float kLongestFirstWait = 0.5f;
constexpr float kAttackSeconds = 1;
constexpr float kLongestPause = 1;

}  // namespace

REGISTER_COMPONENT(PET_Script);

void PET_Script::Init(const PLAYER_Script& hero, int Slot_Index) {
  Animator_Component = node()->GetBelow<Animator>();
  Move_Target_OJ = hero.Pet_Pos_OJ.at(Slot_Index);
  if (!hero.Player_Char_Check()) node()->SetRotation(Quat::FromAngles({0, 180, 0}));
  Pos_Reset();
  Pet_Action_State = PET_ACTION_STATE::RUN_INIT;
}

void PET_Script::Pos_Reset() {
  if (Move_Target_OJ) node()->SetPosition(Move_Target_OJ->position());
}

void PET_Script::OnUpdate() {
  if (Move_Target_OJ) Pet_Ani_Operation(Pet_Move_Operation());
}

bool PET_Script::Pet_Move_Operation() {
  const Vec3 from = node()->position();
  const Vec3 goal = Move_Target_OJ->position();
  // At 2 units away the pet moves at 7.5 units a second, at 10 units at 15.5. The constant part
  // lets it arrive instead of only coming ever nearer.
  const Vec3 place = StepTowards(from, goal, (Distance(from, goal) + kLeastSpeed) * Clock::Delta());
  node()->SetPosition(place);
  return place == goal;
}

void PET_Script::Pet_Ani_Operation(bool arrived) {
  using enum PET_ACTION_STATE;
  timer_ -= Clock::Delta();
  switch (Pet_Action_State) {
    case RUN_INIT:
      Enter(RUN, ANI_TYPE::RUN, 0);
      break;
    case RUN:
      if (arrived) Pet_Action_State = IDLE_INIT;
      break;
    case IDLE_INIT:
      Enter(IDLE, ANI_TYPE::RUN, GameRandom().Range(0.f, kLongestFirstWait));
      break;
    case IDLE:
    case ATK_DELAY:
      // The order of the two tests matters: if the wait runs out on the frame the goal moves off,
      // running wins over attacking.
      if (timer_ <= 0) Pet_Action_State = ATK_INIT;
      if (!arrived) Pet_Action_State = RUN_INIT;
      break;
    case ATK_INIT:
      Enter(ATK, ANI_TYPE::ATK_NORMAL, kAttackSeconds);
      break;
    case ATK:
      if (timer_ > 0) break;
      // Stands only for a pet that was left behind during its attack; otherwise Enter replaces it.
      Pet_Action_State = RUN_INIT;
      if (arrived) Enter(ATK_DELAY, ANI_TYPE::IDLE, GameRandom().Range(0.f, kLongestPause));
      break;
  }
}

void PET_Script::Enter(PET_ACTION_STATE state, ANI_TYPE animation, float seconds) {
  Pet_Action_State = state;
  timer_ = seconds;
  Animator_Component->Play(EnumName(animation));
}
