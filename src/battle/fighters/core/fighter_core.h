#pragma once

#include <array>
#include <optional>

#include "base/callback.h"
#include "battle/fighters/core/damage.h"
#include "battle/fighters/core/fighter_map.h"
#include "battle/step_order.h"
#include "engine/scene/component.h"

class BattleField;
class Particles;

// A fraction for each debuff type: 0 takes it at its full rate, 1 never.
class Resistances {
 public:
  float& operator[](eDebuffType type) { return values_.at(ToInt(type)); }
  float operator[](eDebuffType type) const { return values_.at(ToInt(type)); }

 private:
  std::array<float, ToInt(eDebuffType::DT_Swift) + 1> values_{};
};

struct CHAR_COMMON_INIT_DATA {
  Ref<BattleField> GamePlay_Script;
  CHAR_COMMON_TYPE Char_Common_Type{};
  // Heroes only: the hero's side, and whether it stands transformed now.
  std::optional<Side> Hero_Side;
  Callback<bool()> Hero_Transformed;
  BigInteger HP_MAX;  // a fighter starts at full health
  BigInteger DefenseValue;
  int DodgeValue = 0;
  int ArmorValue = 0;
  Resistances Resistance;
  // In the arena these stand in for a hero's dodge and armour.
  float PVP_MY_Accuracy = 0;
  float PVP_MY_ArmorPiercing = 0;
  ENEMY_MAKE_DIR Enemy_Make_Dir{};
};

// What heroes, companions and monsters share: hit points, the resolution of hits, and two debuff slots.
class CHAR_COMMON_Script : public Component {
 public:
  int StepOrder() const override { return battle::StepOrder(battle::Step::kCore); }

  // Indices of DeBuff_Pos_OJ.
  enum Anchor { kTop, kMiddle, kFeet };

  // Sets the fighter up, or back to full health and no debuffs.
  void Init(CHAR_COMMON_INIT_DATA data);

  bool alive() const { return HP_NOW.Sign() > 0; }
  Vec3 position() const { return node()->position(); }
  CHAR_COMMON_TYPE Char_Common_Type() const { return Common_Init_Data.Char_Common_Type; }
  ENEMY_MAKE_DIR Enemy_Make_Dir() const { return Common_Init_Data.Enemy_Make_Dir; }

  // Resolves one hit and reports it to the controller. A fighter that has died takes no more.
  void Damage_Operation(const DAMAGE_DATA& Damage_Data);
  // Credits the damage to the running mode and takes it off the hit points.
  void HP_Minus(const BigInteger& Minus_Value);
  // Heals that share of the maximum, and gives the amount before the cap.
  BigInteger VurAvuri_HP_UP(float Plus_HP);
  // The share of hit points left, in whole percent.
  float HP_Gauge_Value() const;
  void Operation_Pause(bool Pause_Check) const;
  void Enemy_Color_Change() const { Color_Change_Receive_Delegate(); }

  // Tries to put on the debuff of a hit that dealt that much.
  void Debuff_Check_Init(const cDebuff* row, const BigInteger& Damage_Value);
  // Ends both slots.
  void Debuff_End_Start();
  bool Now_Debuff_Type_Check(eDebuffType type) const { return Now_Debuff_Data_Return(type) != nullptr; }
  const cDebuff* Now_Debuff_Data_Return(eDebuffType type) const;
  // Stunned, frozen or petrified.
  bool Stopped_Check() const;
  bool Skill_No_Use_Check() const { return Stopped_Check() || Now_Debuff_Type_Check(eDebuffType::DT_Silence); }
  // DT_Freezing or DT_Petrification while a monster should look so; otherwise DT_None.
  eDebuffType Mesh_Renderer_Color_Change_Debuff_Type() const;

  Callback<void(CHAR_COMMON_KIND)> Char_Common_Operation_Receive_Delegate;
  Callback<void(const DAMAGE_AFTER_DATA&)> Char_Common_Damage_After_Receive_Delegate;
  Callback<void()> Color_Change_Receive_Delegate;

  CHAR_COMMON_INIT_DATA Common_Init_Data;
  BigInteger HP_MAX;
  BigInteger HP_NOW;
  // The template's nodes Top, Middle and Feet.
  std::array<Ref<Node>, 3> DeBuff_Pos_OJ;
  int Dic_Key = 0;
  // Hits are ignored without a report, and debuffs stand still.
  bool No_Damage_Check = false;
  // A companion has picked this fighter as its target.
  bool Targeting_Check = false;
  // Debuffs run only while this is set.
  bool Operation_Check = false;

 private:
  struct DebuffSlot {
    eDebuffType type() const { return Now_Debuff_Data ? Now_Debuff_Data->DebuffType : eDebuffType::DT_None; }

    const cDebuff* Now_Debuff_Data = nullptr;
    float Debuff_Duration_Timer = 0;
    float Debuff_HItCycle_Timer = 0;
    BigInteger Debuff_HItCycle_Damage;  // of the hit that put the debuff on
    BigInteger Debuff_Accumulate_Damage;
    int Debuff_AddEffectsCondition_Count = 0;
    int Debuff_MaxIncreaseCount_Count = 0;
    float Sound_Play_Time = 0;
    Ref<Node> DeBuff_Effect_OJ;
  };

  // The bars ask every frame, and the division is dear.
  struct GaugeCache {
    BigInteger now;
    BigInteger max;
    float value = 0;
  };

  void OnCreate() override;
  void OnUpdate() override;

  BattleField& hub() const;
  bool IsArenaHero() const;
  bool IsGrowthHero() const;
  // Companions fight on at 0 hit points.
  bool IsDead() const { return !alive() && Char_Common_Type() != CHAR_COMMON_TYPE::FRIEND; }
  bool Accuracy_Check_Operation(const DAMAGE_DATA& hit) const;
  void TakeHit(const DAMAGE_DATA& hit, DAMAGE_AFTER_DATA& after);
  float ArmorPiercing(const DAMAGE_DATA& hit) const;
  BigInteger AfterDefense(BigInteger damage, float piercing) const;
  BigInteger WithDebuffExtras(BigInteger damage, bool skill);
  void Report(BigInteger damage, DAMAGE_NUM_KIND kind) const;

  bool AcceptsDebuff(const cDebuff& row) const;
  void Debuff_End_Init(DebuffSlot& slot, bool Explosion_Make_Check);
  void Debuff_Operation(DebuffSlot& slot);
  void Debuff_Damage(BigInteger damage, DAMAGE_NUM_KIND kind);
  void Debuff_Expire(DebuffSlot& slot);
  BigInteger Debuff_Chance_Extra(DebuffSlot& slot, const BigInteger& damage);
  BigInteger Debuff_Condition_Extra(const DebuffSlot& slot, const BigInteger& damage);
  BigInteger Debuff_Add_Damage_Check(DebuffSlot& slot, const BigInteger& damage);
  void Debuff_AddEffectsCondition_Count_Operation(const BigInteger& damage);
  void Indirect_Atk(eDebuffType type, BigInteger damage, float HitArea);

  Node* DeBuff_Effect_OJ_Make(std::string_view path, Anchor anchor) const;
  void DeBuff_Effect_Make(DebuffSlot& slot);
  void DeBuff_Hit_Make(eDebuffType type);
  void DeBuff_Explosion_Make(eDebuffType type) const;
  void DeBuff_Sound_Operation(DebuffSlot& slot) const;
  // A beam from this fighter's middle, level, as long as the two fighters stand apart.
  void Chain_Effect_Make(int index, const CHAR_COMMON_Script& target);
  void Explosion_Effect_Make();

  mutable GaugeCache gauge_;
  std::array<DebuffSlot, 2> debuffs_;
  DAMAGE_DEBUFF_ADD_Kind Damage_Debuff_Add_Kind{};
  Ref<Node> DeBuff_Hit_Effect_OJ;
  std::array<Ref<Particles>, 2> Chain_Effect_OJ;
  Ref<Node> Explosion_Effect_OJ;
  bool Explosion_Effect_Make_Check = false;
};
