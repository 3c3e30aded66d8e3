#pragma once

#include <vector>

#include "battle/fighters/core/attacks.h"
#include "battle/step_order.h"
#include "engine/scene/component.h"
#include "foundation/tables/data_tables.h"
#include "protocol/messages/records/items.h"

struct SKILL_DECK_INIT_DATA {
  SKILL_CHAR_TYPE Char_Type{};
  eCompanionType Friend_Type{};
  int MonsterIDX = 0;
};

// One usable skill. Of the three rows, that of the fighter's kind is set.
struct SKILL_INFO_DATA {
  ANI_TYPE Ani_Type = ANI_TYPE::ATK_SKILL_101;
  eSkillNumberIDX SkillNumberIDX{};
  const cRozuVuvSkill_Active* Player_Skill_Data = nullptr;
  const cCompanionSkill* Friend_Skill_Data = nullptr;
  const cMonsterSkill* Enemy_Skill_Data = nullptr;
  const cDebuff* Debuff_Data = nullptr;
  float CoolTime_NOW = 0;
  float CoolTime_MAX = 0;
};

// A fighter's skills, the slots they sit in, and their cooldowns. The hub runs the cooldowns of companions.
class SKILL_DECK_Script : public Component {
 public:
  int StepOrder() const override { return battle::StepOrder(battle::Step::kSkillDeck); }

  static constexpr int kEmptySlot = -1;

  // A hero starts with an empty deck and a companion with its one skill ready. A monster that has skills starts with
  // both, their cooldowns full.
  void Skill_Deck_Init(const SKILL_DECK_INIT_DATA& data);
  // One key or kEmptySlot a slot. On the player's hero, skills that enter take over the cooldowns of those that leave.
  void Skill_Deck_Change(std::vector<int> Change_Skill_Deck);
  void Skill_Level_Update(const SkillData& Skill_Data);
  void Skill_Level_Update(const CompanionData& Skill_Data);

  int slot_count() const { return static_cast<int>(Skill_Deck.size()); }
  bool Filled(int slot) const { return slot >= 0 && slot < slot_count() && Skill_Deck[slot] != kEmptySlot; }
  // The skill of a filled slot.
  const SKILL_INFO_DATA& Skill(int slot) const { return Skill_Info_Data.at(Skill_Deck.at(slot)); }

  bool Skill_Use_Check(int Dect_Index) const;
  // A monster restarts the skill whose turn it is, whatever the slot.
  void Skill_Use_Start(int Dect_Index);
  void CoolTime_Zero();

  // A monster's cooldown runs only once this is set.
  bool Enemy_Skill_CoolTime_Check = false;
  float Player_Global_Skill_CoolTime = 0;

 private:
  void OnUpdate() override;

  SKILL_INFO_DATA& At(int slot) { return Skill_Info_Data.at(Skill_Deck.at(slot)); }
  void Player_Skill_Info_Init();
  void Friend_Skill_Info_Init(eCompanionType Friend_Type);
  void Enemy_Skill_Info_Init(int MonsterIDX);
  void CarryCooldownsOver(const std::vector<int>& new_deck);
  void CoolTime_Full(int Dect_Index);

  std::vector<SKILL_INFO_DATA> Skill_Info_Data;
  std::vector<int> Skill_Deck;
  SKILL_CHAR_TYPE Char_Type{};
  int Enemy_Skill_Order = 0;
};
