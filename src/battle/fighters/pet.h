#pragma once

#include "battle/fighters/core/fighter_types.h"
#include "engine/animation/animator.h"

class PLAYER_Script;

enum class PET_ACTION_STATE { RUN_INIT, RUN, IDLE_INIT, IDLE, ATK_INIT, ATK, ATK_DELAY };

// A pet glides after its hero and, once it has caught up, plays at attacking. It neither deals nor takes damage.
class PET_Script : public Component {
 public:
  // `Slot_Index` counts the filled slots of the pet deck.
  void Init(const PLAYER_Script& hero, int Slot_Index);
  void Pos_Reset();

  PET_ACTION_STATE Pet_Action_State{};

 private:
  void OnUpdate() override;
  void Pet_Move_Operation();
  void Pet_Ani_Operation();
  bool Target_Pos_End_Check() const;
  void Ani_Play(ANI_TYPE type) { Animator_Component->Play(EnumName(type)); }

  Ref<Animator> Animator_Component;
  Ref<Node> Move_Target_OJ;
  // What is left of the present wait or attack.
  float timer_ = 0;
};
