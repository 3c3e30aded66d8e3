#pragma once

#include <array>
#include <list>
#include <string>

#include "base/big_integer.h"
#include "battle/step_order.h"
#include "battle/view/damage_text.h"
#include "engine/scene/component.h"

class BattleField;

// The numbers over one fighter. They start at this component's node and keep one size, whatever the fighter's scale.
class DAMAGE_NUM_Script : public Component {
 public:
  int StepOrder() const override { return battle::StepOrder(battle::Step::kDamageTexts); }

  // Debuff ticks start at `debuff_anchor`.
  void Damage_Num_Init(BattleField* hub, Node* debuff_anchor);
  void Damage_Hit_View(const BigInteger& value, DAMAGE_NUM_KIND kind, DAMAGE_DEBUFF_ADD_Kind added_debuff,
                       DAMAGE_PLAYER_TYPE type);

 private:
  void OnUpdate() override;
  DAMAGE_TEXT_Script& Spare_Debuff_Text();
  void Push_Older_Numbers();
  void Stack_Numbers();

  BattleField* GamePlay_Script = nullptr;
  Ref<Node> debuff_anchor_;
  std::array<DAMAGE_TEXT_Script, 4> Damage_Text_Script;
  // The slot that the next hit number takes.
  size_t View_Count = 0;
  std::list<DAMAGE_TEXT_Script> debuff_texts_;
};
