#pragma once

#include "battle/fighters/core/fighter_types.h"
#include "battle/step_order.h"
#include "engine/animation/animator.h"

class PLAYER_Script;

enum class PET_ACTION_STATE { RUN_INIT, RUN, IDLE_INIT, IDLE, ATK_INIT, ATK, ATK_DELAY };

// A pet glides after its hero and, once it has caught up, plays at attacking. It neither deals nor takes damage.
class PET_Script : public Component {
 public:
  int StepOrder() const override { return battle::StepOrder(battle::Step::kFighter); }

  // `Slot_Index` counts the filled slots of the pet deck.
  void Init(const PLAYER_Script& hero, int Slot_Index);
  void Pos_Reset();

  PET_ACTION_STATE Pet_Action_State{};

 private:
  void OnUpdate() override;
  // True if the pet is at its follow point afterwards.
  bool Pet_Move_Operation();
  void Pet_Ani_Operation(bool arrived);
  void Enter(PET_ACTION_STATE state, ANI_TYPE animation, float seconds);

  Ref<Animator> Animator_Component;
  Ref<Node> Move_Target_OJ;
  // What is left of the present wait or attack.
  float timer_ = 0;
};
