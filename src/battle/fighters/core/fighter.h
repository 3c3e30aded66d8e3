#pragma once

#include "battle/fighters/core/fighter_core.h"
#include "battle/fighters/core/skill_deck.h"
#include "battle/fighters/timelines/particle_set.h"
#include "battle/step_order.h"
#include "engine/animation/figure.h"

// Base of the controllers of heroes, companions and monsters. It finds the core, the skill deck and the timeline
// player on its node, in the template named before the controller, and passes what they report to the overrides.
class Fighter : public Component {
 public:
  int StepOrder() const override { return battle::StepOrder(battle::Step::kFighter); }

  Vec3 position() const { return node()->position(); }
  // The unit vector of the marching direction, and its sign along the lane.
  Vec3 Move_Dir() const { return kForward * Move_Dir_Value(); }
  float Move_Dir_Value() const { return Char_Move_Dir == CHAR_MOVE_DIR::FORWARD ? 1 : -1; }

  bool Target_Enemy_Script_Check() const { return Target_Common_Script && Target_Common_Script->alive(); }
  // Along the marching direction; negative for what is behind.
  float Target_Distance(float z) const { return (z - position().z) * Move_Dir_Value(); }
  float Target_Distance() const { return Target_Distance(Target_Common_Script->position().z); }

  // Every attack that this kind of fighter may start. One without a timeline would never end.
  virtual std::vector<ANI_TYPE> PlayableAttacks() const = 0;

  Ref<BattleField> GamePlay_Script;
  Ref<CHAR_COMMON_Script> My_Common_Script;
  Ref<SKILL_DECK_Script> Skill_Deck_Script;  // null if the template has none
  Ref<PARTICLE_SET_Script> Particle_Set_Script;
  Ref<Figure> figure;
  Ref<Animator> Animator_Component;

  const FighterMap* Enemy_Common_Script = nullptr;  // the hub's map of the other side
  Ref<CHAR_COMMON_Script> Target_Common_Script;
  CHAR_MOVE_DIR Char_Move_Dir{};
  bool Operation_Check = false;

 protected:
  void OnCreate() override;

  // Clears the end mark and the hit count, and starts the type's clip and timeline. An attack's clip starts afresh
  // and takes the length that the timeline gives it; any other goes on if it is playing.
  void Play(ANI_TYPE type, float effect_scale = 0);
  // The timeline runs at the attack speed. Both 0 freeze the fighter.
  void SetAnimationSpeeds(float attack, float run = 1);
  // Whether the attack has ended; clears the mark.
  bool TakeEndEvent() { return std::exchange(Ani_End_Event_Check, false); }

  virtual void Char_Common_Operation(CHAR_COMMON_KIND kind) = 0;
  // Ani_Hit_Count already includes this hit.
  virtual void Ani_Hit_Event_Delegate(ANI_TYPE type) = 0;
  virtual void Bullet_Make_Delegate(const BULLET_INFO& bullet, ANI_TYPE type) = 0;
  // A record with the look, profile, place, direction, target, foes and hub of a shot of this fighter.
  BULLET_INIT_DATA Bullet_Data_Make(const BULLET_INFO& bullet, BULLET_SHOT_CHAR shooter) const;

  bool Ani_End_Event_Check = false;
  int Ani_Hit_Count = 0;

 private:
  std::optional<ANI_TYPE> playing_;
  float attack_speed_ = 1;
  float run_speed_ = 1;
};
