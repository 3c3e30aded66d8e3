#pragma once

#include <array>
#include <vector>

#include "battle/field.h"
#include "battle/fighters/speech_bubble.h"
#include "battle/step_order.h"
#include "battle/view/camera_move.h"
#include "battle/view/effect_budgets.h"

class DelegateManager_Script;
class ModeController;

namespace battle {
struct ModeInfo;
}

// The spine of every battle: it switches between the modes, knows every fighter, and keeps what belongs to a whole
// side. Its parts see it as the field.
class GAMEPLAY_Script : public BattleField {
 public:
  int StepOrder() const override { return battle::StepOrder(battle::Step::kHub); }

  GAMEPLAY_Script();

  // Null outside the game scene.
  static GAMEPLAY_Script* Instance() { return InstanceOf<GAMEPLAY_Script>(); }

  // Binds the battle's slots of the event hub. The HUD calls it once, and then starts the main stage.
  void DelegateManager_Init();
  // The running mode's controller; null before the first start and during an intro.
  ModeController* controller() const { return controller_; }

  void Dungeon_FadeOut_Start(float Wait_Time) override;
  void Dungeon_FadeIn_Start() override;
  CAMERA_MOVE_Script* Camera_Rig() const override { return Camera_Move_Script; }
  OPTIMIZE_PLAY_Script* Effect_Budgets() const override { return Optimize_Play_Script; }
  const CHAR_COMMON_Script* Player_Hero() const override;

  void Dungeon_Make_Player(Node* parent, Node* start) override;
  void Opponent_Make(Side side, Node* parent, const StartPoints& start_points) override;
  ENEMY_Script* Enemy_Make(ENEMY_INIT_DATA data, Node* parent) override;
  void All_Bullet_Make(Node* bullet) override;

  void Credit_Damage(const CHAR_COMMON_Script& target, const BigInteger& damage) const override;
  void Enemy_Hit(int group) const override;
  void Enemy_Kill_Count_Plus(Node* enemy) const override;
  void Enemy_Dictionary_Remove(int id) override;

  void Player_Script_All_Reset_Init() const override;
  void Friend_Script_All_Reset_Init() const override;
  void Player_Script_Reset_Init() const override;
  void Friend_Script_Reset_Init() const override;
  void Pet_Pos_Reset() const override;
  void Player_Char_Finish_State_Init(CHAR_FINISH_STATE state, Side side = Side::Player) const override;
  void Enemy_Script_Clear() override;
  void All_Bullet_Clear() override;
  void Loose_Effect_Clear();

  void Player_Passive_Init(SKILL_CHAR_TYPE type) override;
  void Player_Passive_901_Check(SKILL_CHAR_TYPE type) override;
  void Player_Passive_902_Check(SKILL_CHAR_TYPE type) override;
  float Player_Passive_901_AniSpeed(SKILL_CHAR_TYPE type) const override;
  bool Player_Passive_901_AttackPower(SKILL_CHAR_TYPE type) const override;

  void Friend_Buff_Start(SKILL_CHAR_TYPE type, const cDebuff& row) override;
  bool Friend_Buff_Critical_Check(SKILL_CHAR_TYPE type) const override;
  void Friend_Buff_Reset() override;

  float Friend_Skill_CoolTime(SKILL_CHAR_TYPE type, int slot) const override;
  void Friend_Skill_Use(SKILL_CHAR_TYPE type, int slot) override;
  bool Friend_Global_Skill_Time_Check(SKILL_CHAR_TYPE type) const override;
  bool Friend_Skill_Pending(SKILL_CHAR_TYPE type) const override;
  void Friend_Global_Skill_Time_Start(SKILL_CHAR_TYPE type) override;
  void Friend_Global_Skill_Time_Reset() override;
  void Friend_Skill_CoolTime_Zero() override;

  // Where the latest boss is on the screen, in pixels.
  Vec2 Boss_Monster_Pos() const;

  WIDGET(CAMERA_MOVE_Script, Camera_Move_Script);
  WIDGET(OPTIMIZE_PLAY_Script, Optimize_Play_Script);
  // The hero's, then one for each companion slot.
  WIDGET_LIST(SPEECH_BUBBLE_Script, Speech_Bubble_Script);

 private:
  struct BuffKind {
    eDebuffType type;
    Buff Boosts::*buff;
    void (DelegateManager_Script::*on)() const;
    void (DelegateManager_Script::*off)() const;
  };
  struct Decks {
    SkillSet skills;
    CompanionSet companions;
    PetDeck pets;
  };

  static const std::array<BuffKind, 3> kBuffKinds;

  // Destroys the node, if there is one, and hides it so that it takes no further step in this frame.
  static void Discard(Node* node);

  void OnCreate() override;
  void OnUpdate() override;

  void BindModeSlots();
  void BindDeckSlots();
  void BindHeroSlots();
  void Start_Mode(const battle::ModeInfo& mode, const Decks& decks, int stage);
  void Playable_Director_Init(const battle::ModeInfo& mode, const Decks& decks, int stage);
  void Playable_Director(const battle::ModeInfo& mode, const Decks& decks, int stage);
  void Drop_Intro();
  void Mode_Init(const battle::ModeInfo& mode, const Decks& decks, int stage);
  void Mode_Change_Common_Init();
  void Mode_Change_Skill_Friend_Common_Init(const Decks& decks);
  void Costume_Change(eItemType& shown, eItemType item) const;
  void SpeechBubble_Event(int slot, int text_key, float life_time, SPEECH_BUBBLE_TEXT_TYPE type) const;
  void Speech_Bubble_Script_Reset() const;

  // The player's decks. A change during an intro finds no hero, and is ignored.
  bool Takes_Deck_Changes() const;
  void Player_SkillDeck_Change(const SkillSet& skills) const;
  void Player_Skill_Level_Update(const SkillData& skill) const;
  void Friend_Deck_Change(const CompanionSet& companions);
  void Friend_Skill_Level_Update(const CompanionData& companion) const;
  void Pet_Deck_Change(const PetDeck& deck);

  // The map in which a side's fighters stand to be hit.
  FighterMap& Targets_Of(Side side) { return side == Side::Player ? Friendly_Common_Script : Enemy_Common_Script; }
  void Player_Make(Side side, Node* parent, Node* start);
  void Dungeon_Make_Friend(Side side, const CompanionSet& deck, Node* parent, const StartPoints& points);
  void Pet_Make(Side side, const PetDeck& deck, Node* parent);
  // All three parties.
  void Player_Script_Clear();

  void Player_Passive_Operation(float seconds);
  void Player_Passive_Reset();
  void Passive_Effect_Make(Side side, std::string_view effect, float seconds) const;
  void Friend_Buff_Operation(float seconds);
  void Friend_Global_Skill_CoolTime_Operation(float seconds);
  void Friend_Skill_CoolTime_Operation(float seconds);

  // Holds the player's companions and pets.
  WIDGET(Node, Party_OJ);
  DelegateManager_Script& events_;
  std::vector<ModeController*> controllers_;
  ModeController* controller_ = nullptr;
  Ref<Node> Dungeon_Intro_OJ;
  // What the dungeon starts with when its intro ends.
  Decks Dungeon_Decks;
  RoutineHandle fade_out_;
  int Enemy_Make_ID = 0;
  std::vector<Ref<Node>> All_Bullet_Script;
};
