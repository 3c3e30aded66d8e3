#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/step_order.h"

// Shown after a lost run. In the main stage it goes on to offer the ways of growing stronger.
class STAGE_FAILED_UI_Panel : public Component {
 public:
  void UI_Init();

  void OnClick_Leader() const;
  void OnClick_Equipment() const;
  void OnClick_SkillUpgrade() const;
  void OnClick_Companion() const;
  void OnClick_PetUpgrade() const;
  void OnClick_Summon() const;
  // Also lets the battle skip the rest of its wait.
  void OnClick_Exit() const;

 private:
  enum Shortcut { kSkill, kCompanion, kPet, kSummon };

  int StepOrder() const override { return ::StepOrder(SceneStep::kResults); }
  void OnUpdate() override;
  bool IsOpen(Shortcut shortcut) const { return !Lock_OJs[shortcut]->active(); }

  WIDGET(Node, Button_OJ);
  WIDGET_LIST(Node, Lock_OJs);
  float Timer = 0;
};
