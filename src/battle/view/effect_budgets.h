#pragma once

#include <vector>

#include "battle/fighters/core/fighter_map.h"
#include "battle/step_order.h"
#include "engine/scene/component.h"

class DAMAGE_TEXT_Script;
class BattleField;

// Bounds what a crowd of monsters may show at once, and keeps the set of those near the hero. The budgets are
// refilled at the end of each frame.
class OPTIMIZE_PLAY_Script : public Component {
 public:
  int StepOrder() const override { return battle::StepOrder(battle::Step::kEffects); }

  using Texts = std::vector<Ref<DAMAGE_TEXT_Script>>;

  void Optimize_Init(BattleField* hub) { GamePlay_Script = hub; }

  // These two count a request, and say whether a monster may show its number or its hit effect.
  bool OneFrame_Damage_Text_Count_MAX() { return ++OneFrame_Damage_Text_Count < kNumbersPerFrame; }
  bool Hit_Effect_Total_Plus() { return ++Hit_Effect_Total_Count < kHitEffectsPerWindow; }
  // A monster asks before it starts an attack's particles, and counts those it starts.
  bool Enemy_Particle_Count_Check() const { return Enemy_Particle_Total_Count < Enemy_Particle_Total_MAX; }
  void Enemy_Particle_Plus() { Enemy_Particle_Total_Count += Enemy_Particle_Count_Check() ? 1 : 0; }

  // Register a hit number or a debuff text that has just started. The oldest of too many is switched off.
  void Damage_Num_Total_Dic_Plus_1(DAMAGE_TEXT_Script* text) { Register(Damage_Num_Total_Dic_1, text); }
  void Damage_Num_Total_Dic_Plus_2(DAMAGE_TEXT_Script* text) { Register(Damage_Num_Total_Dic_2, text); }
  void Damage_Num_Total_Dic_Clear();
  // The oldest first. Some may have ended in this frame, or be left empty by a slot that started again.
  const Texts& hit_numbers() const { return Damage_Num_Total_Dic_1; }
  const Texts& debuff_texts() const { return Damage_Num_Total_Dic_2; }

  // Has the set rebuilt at the end of this frame instead of within a second.
  void Short_Range_Check_Start() { Short_Range_Check_Time = 0; }
  // Kept in the android dungeon only, whose area hits search it in place of all monsters.
  const FighterMap& Short_Range_Enemy_Script_Return() const { return Short_Range_Enemy_Common_Script; }

 private:
  static constexpr int kNumbersPerFrame = 50;
  static constexpr int kHitEffectsPerWindow = 20;
  static constexpr int Enemy_Particle_Total_MAX = 20;

  static void Register(Texts& texts, DAMAGE_TEXT_Script* text);
  void OnLateUpdate() override;
  void Rebuild_Short_Range();

  BattleField* GamePlay_Script = nullptr;
  int OneFrame_Damage_Text_Count = 0;
  Texts Damage_Num_Total_Dic_1;
  Texts Damage_Num_Total_Dic_2;
  int Hit_Effect_Total_Count = 0;
  float Hit_Effect_Total_Minus_Time = 0;
  int Enemy_Particle_Total_Count = 0;
  float Enemy_Particle_Minus_Time = 0;
  FighterMap Short_Range_Enemy_Common_Script;
  float Short_Range_Check_Time = 0;
};

namespace battle {
// The player has effects on, and the power-save screen is off.
bool EffectsShown();
}  // namespace battle
