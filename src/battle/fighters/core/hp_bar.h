#pragma once

#include "battle/step_order.h"
#include "engine/world/visual.h"

// The hit-point bar over a fighter, with a trail that follows the losses. It is hidden until it is asked for, and
// keeps its size whatever the fighter's scale. <node component="CHAR_HP_UI_Script" color="#f44" position="0 3 0"/>
class CHAR_HP_UI_Script : public Visual {
 public:
  int StepOrder() const override { return battle::StepOrder(battle::Step::kHitPoints); }

  void Configure(const Attributes& attributes) override;

  // Fills both bars.
  void HP_UI_Init() { gauge_ = trail_ = 1; }
  void HP_UI_View(bool View_Check) { SetActive(View_Check); }
  void HP_UI_Gauge(float Fill_Amount) { gauge_ = Clamp01(Fill_Amount); }

  float size = 1;
  // Of one size on the screen, that of a bar where the view meets the ground, however far the fighter stands.
  bool keeps_screen_size = false;

 private:
  void OnUpdate() override;
  void Paint(Painter& painter, const Placement& placement) const override;

  Color color_;
  float gauge_ = 1;
  float trail_ = 1;
};
