#pragma once

#include "engine/scene/tween.h"
#include "engine/widgets/widgets.h"
#include "foundation/step_order.h"

// The hit points of a boss. The bar glides down to what is reported, and faster the longer it has been moving.
class BossBar : public Component {
 public:
  // Shows it filling up, for a boss that is about to come.
  void Announce();
  // Stands still at that share.
  void Set(float share);
  void GlideTo(float share);
  bool moving() const { return Boss_Deduction_Bool; }
  // Gives whether that changed it.
  bool SetTint(const Color& tint) const;

 private:
  static constexpr float kFirstPace = 0.1f;

  int StepOrder() const override { return ::StepOrder(SceneStep::kBossBar); }
  void OnUpdate() override;
  void Stop();

  WIDGET(Image, Boss_Gauge_Img);
  TweenHandle filling_;
  float Current_Boss_HP = 1;
  float Boss_Destination_HP = 1;
  bool Boss_Deduction_Bool = false;
  float Boss_Deduction_Float = kFirstPace;  // the share of the gap that a frame closes
};
