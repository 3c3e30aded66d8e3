#pragma once

#include "battle/fighters/core/party_fighter.h"

class PLAYER_Script;

NAMED_ENUM(FRIEND_ACTION_STATE, IDLE, MOVE_INIT, MOVE, ATK_SELECT, ACTION_ATK_NORMAL, ACTION_GENERAL_SKILL_TYPE,
           ALL_STOP_INIT, ALL_STOP, CHANGE_BACK, WIN_INIT, WIN, FAIL_INIT, FAIL)

// WAIT lasts from the start of a skill to its first hit.
enum class FRIEND_SKILL_STATE { WAIT, HIT_OK };

// The side decides the companion's hero, stat model, marching direction and foes.
struct FRIEND_INIT_DATA {
  Side side{};
  eCompanionType Friend_Type{};
  int Friend_Slot_Index = 0;
  Node* Start_Pos_OJ = nullptr;
  BattleField* GamePlay_Script = nullptr;
  // It joins in the middle of a run, and comes running from behind.
  bool Deck_Change_Check = false;
};

// A companion. It follows its hero, shoots at the foes in its reach and uses its one skill. It never dies.
// <node component="... FRIEND_Script" skill-effect="Andy_Skill"/>
class FRIEND_Script : public PartyFighter {
 public:
  void Configure(const Attributes& attributes) override;
  // The side's hero must exist.
  void Init(const FRIEND_INIT_DATA& data);
  void Reset_Init() override;
  // Runs back down the lane and is gone a second later.
  void Withdraw();

  void Skill_Level_Update(const CompanionData& data) { Skill_Deck_Script->Skill_Level_Update(data); }
  // The hero holds his automatic skills back while this is so.
  bool Skill_Pending() const { return Friend_Skill_State == FRIEND_SKILL_STATE::WAIT; }
  std::vector<ANI_TYPE> PlayableAttacks() const override;

  FRIEND_ACTION_STATE Action_State{};
  eCompanionType Friend_Type{};
  int Friend_Slot_Index = 0;

 private:
  void OnUpdate() override;

  void Char_Common_Init();
  void Char_Common_Operation(CHAR_COMMON_KIND kind) override;
  bool InArena() const;

  // Behaviour.
  void Action_Opration();
  void Animator_Speed_Start(ANI_TYPE type) override;
  bool TargetInReach() const { return Target_Enemy_Script_Check() && Target_Distance() <= Atk_OK_Distance; }
  void StepMove();
  // Whether it has moved.
  bool Follow();
  void Target_Search();
  void StepAttackSelect();
  void StepWithdraw();
  void Skill_Auto_Use_Operation();
  // The skill may never reach its hit, and the hero must not wait for it.
  void ReleaseSkillHolds() override { Friend_Skill_State = FRIEND_SKILL_STATE::HIT_OK; }

  // Hits.
  void Ani_Hit_Event_Delegate(ANI_TYPE type) override;
  void Bullet_Make_Delegate(const BULLET_INFO& bullet, ANI_TYPE type) override;
  void ShowSkill() const;
  DAMAGE_DATA Damage_Data_Make(ANI_TYPE type) const;
  void AddSkill(DAMAGE_DATA& hit, bool addStat) const;
  void Damage_Range(DAMAGE_DATA hit, Vec3 Start_Pos, float Atk_Range) const;

  Ref<PLAYER_Script> Player_Script;
  // Shown where the skill lands.
  std::string skill_effect_;
  float Atk_OK_Distance = 0;
  // The seconds that a shot flies.
  float Atk_Normal_Bullet_Speed = 0;
  float Follow_Distance = 0;
  // In the duels and the mine it stays where it first had a foe in reach.
  bool holds_ground_ = false;
  bool First_Atk_MoveStop_Check = false;
  float Target_Search_Time = 0;

  FRIEND_SKILL_STATE Friend_Skill_State = FRIEND_SKILL_STATE::HIT_OK;
  const cCompanionSkill* Char_Skill_Info_Data = nullptr;
  const cDebuff* Char_Skill_Debuff_Data = nullptr;
  Vec3 Skill_Hit_Pos;
};
