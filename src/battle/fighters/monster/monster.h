#pragma once

#include "battle/fighters/core/fighter.h"
#include "battle/fighters/core/hp_bar.h"
#include "battle/hub/enemy_init_data.h"
#include "battle/view/damage_numbers.h"
#include "engine/animation/particles.h"

NAMED_ENUM(ENEMY_ACTION_STATE, IDLE, WAIT, MOVE_INIT, MOVE, ATK_SELECT, ACTION_ATK_NORMAL, ACTION_GENERAL_SKILL_TYPE,
           ALL_STOP_INIT, ALL_STOP, DIE_INIT, DIE)
NAMED_ENUM(ENEMY_DIE_EFFECT_STATE, VOV_CRYSTAL, GHOST, MACHINE, KNOCK_BACK, DIE_ANI, DISSOLVE)
// Which sounds a monster's skill makes.
NAMED_ENUM(ENEMY_SKILL_EFFECT_TYPE, Energy_Strike, Energy_Blast, Energy_Ball_Burst, Energy_Strike_Multi_Shot,
           Energy_Smash, Energy_Scratch, Ground_Smash, Cross_Scratch, Upper_Strike, bite, Body_Crash,
           Elemental_Shockwave)

// A monster. It waits, walks up to the hero, queues behind those in its lane, and attacks him alone.
// <node component="... ENEMY_Script" death="KNOCK_BACK" skill="bite" cannon="false"/>
class ENEMY_Script : public Fighter {
 public:
  void Configure(const Attributes& attributes) override;
  void Init(const ENEMY_INIT_DATA& data);
  std::vector<ANI_TYPE> PlayableAttacks() const override;

  ENEMY_ACTION_STATE Action_State{};
  // Its key in the hub's maps.
  int Enemy_Make_ID = 0;
  int AndroidDungeonPattern_MonsterGroup = 0;
  int Golem_Mode_Count = 0;
  const cMonsterStatBase* MonsterStatBase = nullptr;
  BigInteger MonsterATK;
  float MoveSpeed = 0;
  float AttackDistance = 0;
  // Where a shake leaves it, across the lane and in height.
  Vec3 Standard_Pos;
  // Seconds for which hits do not flash.
  float Mesh_Renderer_Color_Change_Wait_Time = 0;
  // Seconds for which a hit flash holds before it eases away.
  float Color_Change_Time = 0;
  // The figure's own colour, to which a flash or a tint eases back.
  Color Material_Color = colors::kWhite;

 private:
  enum class Tier { None, Normal, Unique, Boss };

  void OnUpdate() override;
  // After every fighter has moved: the cannon follows the hero.
  void OnLateUpdate() override;

  // Set-up.
  void Monster_Stat_Base_Init(const ENEMY_INIT_DATA& data, CHAR_COMMON_INIT_DATA& core);
  void Char_Common_Init(CHAR_COMMON_INIT_DATA core);
  void Skill_Deck_Init();
  void TakePlace(Vec3 Start_Pos);
  void Move_Mode_Init();
  static Tier TierOf(eMonsterDefinitionsType type);

  // Behaviour.
  void Action_Opration();
  void Action_Start(ANI_TYPE type);
  void Animator_All_Speed_Start(bool Ani_Start_Check);
  void Char_Common_Operation(CHAR_COMMON_KIND kind) override;
  bool dying() const { return Action_State >= ENEMY_ACTION_STATE::DIE_INIT; }
  bool dissolving() const {
    using enum ENEMY_DIE_EFFECT_STATE;
    return Action_State == ENEMY_ACTION_STATE::DIE && (Die_Effect_State == DIE_ANI || Die_Effect_State == DISSOLVE);
  }
  bool TargetInReach() const { return Target_Common_Script && Target_Distance() <= AttackDistance; }
  void StepWait();
  void StartMove();
  void StepMove();
  void Move_Stop_Operation();
  void ShowWalkOrQueue();
  void StepAttackSelect();
  void Skill_Auto_Use_Operation();

  // Hits dealt.
  void Ani_Hit_Event_Delegate(ANI_TYPE type) override;
  void Bullet_Make_Delegate(const BULLET_INFO& bullet, ANI_TYPE type) override;
  DAMAGE_DATA Damage_Data_Make(ANI_TYPE type) const;

  // Hits taken.
  void Damage_After_Operation(const DAMAGE_AFTER_DATA& after);
  void Hit_Effect_Opration(HIT_EFFECT_KIND effect, DAMAGE_NUM_KIND number);
  void Hit_Effect_Make();
  void Damage_Effect_Make(const DAMAGE_AFTER_DATA& after);
  void ReportFirstHit() const;
  void Char_Shake_Start();
  void Char_Shake_Operation();
  void Mesh_Renderer_Color_Change();
  void Mesh_Renderer_Color_Operation();
  void HP_UI_Operation();
  void Boss_Smoke_Effect_Make();
  void Boss_Smoke_Effect_Off();

  // Death.
  void StartDeath();
  void Shatter(std::string_view effect, CHAR_COMMON_Script::Anchor anchor);
  void StartKnockBack();
  void KnockBack_Step();
  void StepDeath();

  WIDGET(DAMAGE_NUM_Script, Damage_Num_UI_OJ);
  WIDGET(CHAR_HP_UI_Script, HP_UI_Script);
  WIDGET(Particles, Hit_Effect_OJ);
  ENEMY_DIE_EFFECT_STATE Die_Effect_State{};
  ENEMY_SKILL_EFFECT_TYPE Skill_Effect_Type{};
  // A turret's barrel: it makes the monster shoot, and turns toward the hero.
  bool Cannon_OJ = false;
  bool shoots_ = false;

  Tier tier_{};
  // A boss outside the mine: it trails smoke and carries the hub's boss marker.
  bool Boss_Enemy_Pos_Check = false;
  Ref<Node> Boss_Smoke_Effect_OJ;

  bool DungeonMoveStop = false;
  float Move_Wait_Timer = 0;
  // A hit ends the wait.
  bool Move_Wait_Hit_Check = false;
  // A monster ahead is in the way.
  bool Move_Stop_Check = false;
  float Move_Stop_Check_Time = 0;
  ANI_TYPE Before_Atk_Type{};
  float Before_Atk_Type_Wait_Time = 0;

  float AttackDelay_Timer = 0;
  // No skill follows a skill until a normal attack has ended.
  bool Normal_Next_Skill_Use_Check = false;
  const cMonsterSkill* Char_Skill_Info_Data = nullptr;
  const cDebuff* Char_Skill_Debuff_Data = nullptr;

  // No number is shown for a moment after an explosion, so that its own can be read.
  float Explosion_Damage_Check_Time = 0;
  float Shake_Time = 0;
  float Shake_Size = 0;
  // The hit points have changed since the bar was last set.
  bool bar_stale_ = false;
  float Die_Time = 0;
  float DissolveSlider_Value = 0;
  Vec3 KnockBack_Dir;
};
