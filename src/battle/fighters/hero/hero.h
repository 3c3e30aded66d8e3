#pragma once

#include "battle/fighters/core/attacks.h"
#include "battle/fighters/core/hp_bar.h"
#include "battle/fighters/core/party_fighter.h"
#include "battle/view/damage_numbers.h"

NAMED_ENUM(PLAYER_ACTION_STATE, IDLE, MOVE_INIT, MOVE, DASH_MOVE, DASH_ATK, ATK_SELECT, ACTION_ATK_NORMAL_1,
           ACTION_ATK_NORMAL_2, ACTION_ATK_NORMAL_2_MOVE, ACTION_GENERAL_SKILL_TYPE, ACTION_DASH_SKILL_1_TYPE,
           ACTION_DASH_SKILL_2_START_TYPE, ACTION_DASH_SKILL_2_MOVE_TYPE, ACTION_DASH_SKILL_2_END_TYPE,
           ACTION_DASH_SKILL_3_TYPE, ACTION_DASH_SKILL_4_TYPE, ALL_STOP_INIT, ALL_STOP, WIN_INIT, WIN, FAIL_INIT, FAIL,
           DIE_INIT, DIE)

enum class VOV_DEVIL_STATE { NORMAL, VOV_DEVIL };

// The side decides the hero's stat model, marching direction and foes.
struct PLAYER_INIT_DATA {
  Side side{};
  Node* Start_Pos_OJ = nullptr;
  BattleField* GamePlay_Script = nullptr;
};

// A hero: the player's own, the arena opponent or the upgrade-dungeon opponent. It runs down the lane, dashes, swings
// its combo, uses its skills and transforms.
class PLAYER_Script : public PartyFighter {
 public:
  // Which events fill the VurAvuri gauge: the VovGaugeIDX of the gauge rows.
  enum GaugeEvent { kGaugeAttack = 1, kGaugeHitTaken, kGaugeSkill, kGaugeKill };

  void Init(const PLAYER_INIT_DATA& data);
  void Reset_Init() override;

  void Player_Skill_Deck_Change(std::vector<int> deck) { Skill_Deck_Script->Skill_Deck_Change(std::move(deck)); }
  void Skill_Level_Update(const SkillData& skill) { Skill_Deck_Script->Skill_Level_Update(skill); }
  // The HUD's button of that slot was pressed.
  void Skill_Button_Check(int slot);

  // Empties the gauge and loads its rows for the hub's mode.
  void VurAvuri_Init();
  void VurAvuri_Gauge_Plus(int VovGaugeIDX, eSkillNumberIDX skill = eSkillNumberIDX::SN_None);
  void VurAvuri_Start();
  bool transformed() const { return VurAvuri_State == VOV_DEVIL_STATE::VOV_DEVIL; }

  // Shows the body and weapon that the hub or the opponent model names; while transformed, once the form ends.
  void Costume_Skin_Init();
  void LevelUp_Effect_Make();
  void Camera_Shake_Start() const;

  std::vector<ANI_TYPE> PlayableAttacks() const override;

  PLAYER_ACTION_STATE Action_State{};
  // One dash is allowed. The modes set this again at every wave.
  bool Dash_Move_OK_Check = true;
  WIDGET_LIST(Node, Pet_Pos_OJ);

 private:
  static constexpr int Normal_Atk_Ani_Index_MAX = kHeroComboLength;
  // Units a second, when closing in between attacks.
  static constexpr float Atk_Move_Speed = 50;

  void OnCreate() override;
  void OnUpdate() override;

  // Set-up.
  void Char_Common_Init();
  void Char_Common_Operation(CHAR_COMMON_KIND kind) override;
  void Animator_Speed_Start(ANI_TYPE type) override;
  bool InDuel() const;
  bool InClosedMode() const;

  // The action loop.
  void Action_Opration();
  void Target_Search();
  bool TargetInReach() const { return Target_Enemy_Script_Check() && Target_Distance() <= Atk_OK_Distance; }
  void Advance(float speed);
  bool CloseIn(float speed);
  void SnapToTarget();
  void StepMove();
  void StepDash();
  void StepAttackSelect();
  void StepCombo();
  void StepComboMove();
  void NextComboAttack();
  void BackToAttackSelect();
  void StartDeath();

  // Skills.
  void Skill_Auto_Use_Operation();
  void Skill_Gauge_CoolTime_UI_Operation() const;
  bool Skill_Use_Init(int slot);
  void EnterSkillState(ANI_TYPE type);
  void StepSkill();
  void StepRush();
  void StepLeap();
  bool PushForward();
  void StepSpin();
  void Dash_Skill_Move_Pos_Init();
  void Enemy_Pause(bool pause);
  // Gives up the immunity and the pause that a skill holds.
  void ReleaseSkillHolds() override;

  // Hits, dealt and taken.
  void Ani_Hit_Event_Delegate(ANI_TYPE type) override;
  void SkillHit(ANI_TYPE type);
  DAMAGE_DATA Damage_Data_Make(ANI_TYPE type) const;
  BigInteger DamageOf(ANI_TYPE type, stats::Critical critical) const;
  const cRozuVuvSkill_Active& SkillRow(ANI_TYPE type) const;
  void Damage_Range(const DAMAGE_DATA& hit, float range) const;
  void Damage_After_Operation(const DAMAGE_AFTER_DATA& after);
  void Damage_Effect_Make(const DAMAGE_AFTER_DATA& after);

  // Projectiles.
  void Bullet_Make_Delegate(const BULLET_INFO& bullet, ANI_TYPE type) override;
  DAMAGE_DATA Bullet_Damage_Make(ANI_TYPE type) const;
  void AimSlash(BULLET_INIT_DATA& data, BULLET_MOVE_TYPE kind, float distance) const;
  void AimBlade(BULLET_INIT_DATA& data);
  CHAR_COMMON_Script* PickSkillTarget(float distance) const;
  Vec3 AimAt(const CHAR_COMMON_Script* target) const;
  BULLET_INIT_DATA Missile_Data_Make(ANI_TYPE type, BulletLook look, const Node& launch_point) const;
  void GuidedMissile_Start();
  void GuidedMissile_Make(size_t slot, float wait);
  void GuidedMissile_Operation();
  void Target_Missile_Start();

  // Form and looks.
  void VurAvuri_Operation();
  void SetForm(VOV_DEVIL_STATE form);
  void VurAvuri_Effect_Make();
  void HP_UI_Operation();

  WIDGET(CHAR_HP_UI_Script, HP_UI_Script);
  WIDGET(DAMAGE_NUM_Script, Damage_Num_UI_OJ);
  WIDGET_LIST(Node, GuidedMissile_Start_Pos);
  WIDGET_LIST(Node, Target_Missile_Start_Pos);

  float Player_Move_Speed = 0;
  float Atk_OK_Distance = 0;
  int Normal_Atk_Ani_Index = 0;

  const cRozuVuvSkill_Active* Char_Skill_Info_Data = nullptr;  // of the skill started last
  float Dash_Skill_Move_Pos_Z = 0;
  float Dash_Skill_Atk_Time = 0;
  float Skill_2_Move_Distance = 0;
  bool foes_paused_ = false;
  Ref<CHAR_COMMON_Script> Temp_Target_Common_Script;
  size_t Skill_108_OJ_Count = 0;
  const cRozuVuvSkill_Active* GuidedMissile_Skill_Info_Data = nullptr;
  float GuidedMissile_Life_Time = 0;
  std::vector<Ref<Node>> GuidedMissile_Check_OJ;

  VOV_DEVIL_STATE VurAvuri_State{};
  bool VurAvuri_State_Stop = false;
  float VurAvuri_GaugeMax = 0;
  float VurAvuri_GaugeSupply = 0;
  float VurAvuri_Timer = 0;
  float VurAvuri_Timer_MAX = 0;
  float VurAvuri_Sound_Timer = 0;
  std::vector<const cVovGaugeData*> VurAvuri_VovGaugeData;
  Ref<Node> VurAvuri_Effect_OJ;
  // The grade of the aura, as the stats gave it when the hero was last set up or reset.
  eVurAvuriEffectType VurAvuri_Effect_Type = eVurAvuriEffectType::VAET_01;

  float HP_UI_View_Time = 0;
  std::array<Ref<Node>, 10> Effect_Levelup_OJ;
  size_t Effect_Levelup_OJ_Index = 0;
};
