#pragma once

#include <map>

#include "base/callback.h"
#include "battle/fighters/timelines/timeline.h"
#include "battle/step_order.h"
#include "engine/scene/component.h"

class Particles;

// Plays one of a fighter's timelines at a time. Hits come from here and not from the animation, so a battle runs the
// same unseen. <node component="PARTICLE_SET_Script" timelines="Hero"/>
class PARTICLE_SET_Script : public Component {
 public:
  int StepOrder() const override { return battle::StepOrder(battle::Step::kTimeline); }

  void Configure(const Attributes& attributes) override;
  void SetTimelines(std::string_view name) { timelines_ = TimelineSet::Named(name); }
  const ATK_ANI_INFO* Find(ANI_TYPE type) const { return timelines_ ? timelines_->Find(type) : nullptr; }

  // A type without a timeline leaves the running one alone. `value` is a size bonus for the effects.
  void Particle_Start(ANI_TYPE Atk_Type, float value);
  // Ends the timeline and tells the end receiver.
  void Ani_Play_Time_End_Init();
  // Removes the detached effects.
  void Particle_Make_Check_Clear();
  bool playing() const { return Ani_Play_Check; }

  Callback<void(ANI_TYPE)> Hit_Receive_Delegate;
  Callback<void(ANI_TYPE)> End_Receive_Delegate;
  Callback<void(const BULLET_INFO&, ANI_TYPE)> Bullet_Receive_Delegate;
  // Set for monsters, whose effects count against the hub's budget.
  Ref<BattleField> GamePlay_Script;
  // 0 freezes the timeline.
  float Particle_Speed = 1;

 private:
  void OnUpdate() override;
  void OnDestroy() override { Particle_Make_Check_Clear(); }
  // Hides the running attack's placed effects, or only those of them that loop.
  void HidePlaced(bool loops_only);

  // The next moment of the list if its time has come, which then counts as done.
  template <class Moment>
  const Moment* TakeDue(const std::vector<Moment>& moments, size_t& done) const;
  void StartEffect(const PARTICLE_INFO& info);
  Particles* EffectFor(const PARTICLE_INFO& info);
  void PlaySounds(float step);
  void Particle_OJ_OFF();

  const TimelineSet* timelines_ = nullptr;
  const ATK_ANI_INFO* Atk_Ani_Info_Now = nullptr;
  bool Ani_Play_Check = false;
  float Ani_Play_Time = 0;
  float EffectScale_Now = 0;
  size_t hits_done_ = 0;
  size_t effects_done_ = 0;
  size_t bullets_done_ = 0;
  std::vector<float> Repeat_Time_Now;  // for each sound
  // Each effect is made once and played again.
  std::map<const PARTICLE_INFO*, Ref<Particles>> effects_;
};
