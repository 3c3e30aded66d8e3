#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "account/battle_event_types.h"
#include "battle/fighters/core/fighter_map.h"
#include "battle/fighters/speech_bubble.h"
#include "battle/hub/enemy_init_data.h"
#include "battle/hub/party.h"
#include "battle/step_order.h"
#include "battle/view/camera_move.h"
#include "battle/view/effect_budgets.h"

class DelegateManager_Script;
class ENEMY_Script;
class ModeController;

inline namespace nDataTables {
struct cDebuff;
struct cRozuVuvSkill_Passive;
}  // namespace nDataTables

namespace battle {
struct ModeInfo;
}

// What the battle is doing. While a dungeon's intro plays, no controller runs and no fighter exists.
enum class GAMEPLAY_STATE {
  NONE,
  DUNGEON_INTRO_ANDROID,
  DUNGEON_INTRO_VOVMINE,
  DUNGEON_INTRO_MACHINE,
  DUNGEON_INTRO_PET,
  DUNGEON_INTRO_RESEARCHCENTER,
  DUNGEON_INTRO_UNJUINDUSTRY,
  DUNGEON_INTRO_UPGRADE,
  DUNGEON_INTRO_GUILDBOSS,
  MAINSTAGE_MODE,
  ANDROID_MODE,
  VOVMINE_MODE,
  MACHINE_MODE,
  PET_MODE,
  RESEARCHCENTER_MODE,
  UNJUINDUSTRY_MODE,
  UPGRADE_MODE,
  PVP_MODE,
  GUILDBOSS_MODE,
};

// The spine of every battle: it switches between the modes, knows every fighter, and keeps what belongs to a whole
// side. It outlives all fighters, projectiles and controllers, so they hold it by a plain pointer.
class GAMEPLAY_Script : public Component {
  // The player's, the arena opponent's and the upgrade dungeon opponent's.
  std::array<Party, 3> parties_;

 public:
  int StepOrder() const override { return battle::StepOrder(battle::Step::kHub); }

  using StartPoints = std::vector<Ref<Node>>;

  static constexpr int kZoomSteps = 3;

  GAMEPLAY_Script();

  // Null outside the game scene.
  static GAMEPLAY_Script* Instance() { return InstanceOf<GAMEPLAY_Script>(); }

  // Binds the battle's slots of the event hub. The HUD calls it once, and then starts the main stage.
  void DelegateManager_Init();
  // The running mode's controller; null before the first start and during an intro.
  ModeController* controller() const { return controller_; }

  // The screen fades out after so many seconds, unless a fade-in comes first.
  void Dungeon_FadeOut_Start(float Wait_Time);
  void Dungeon_FadeIn_Start();
  static void Sound_BG_Play(std::string_view name);
  static void Sound_SE_Play(std::string_view name);
  static void Sound_ALL_Stop();
  // The zoom step, from 0.
  int CameraChange_Type_Value() const;

  Party& party(Side side) { return parties_[ToInt(side)]; }
  const Party& party(Side side) const { return parties_[ToInt(side)]; }

  // Making fighters. Start point 0 is the hero's, and the one after it that of the companion in slot 0.
  void Dungeon_Make_Player(Node* parent, Node* start);
  // An opposing side's whole party, as the opponent's stat model describes it.
  void Opponent_Make(Side side, Node* parent, const StartPoints& start_points);
  // Makes, registers and initialises a monster; the hub and the opponents are filled in here.
  ENEMY_Script* Enemy_Make(ENEMY_INIT_DATA data, Node* parent);
  void All_Bullet_Make(Node* bullet);

  FRIEND_Script* Friend_Script_Return(int slot) const { return Friend_Script.Find(slot); }
  ENEMY_Script* Enemy_Script_Return(int id) const { return Enemy_Script.Find(id); }
  // Tells the running mode that a monster or the opposing hero is about to lose that much.
  void Credit_Damage(const CHAR_COMMON_Script& target, const BigInteger& damage) const;
  // A monster calls the first when its death starts and the second when it is over.
  void Enemy_Kill_Count_Plus(Node* enemy) const;
  void Enemy_Dictionary_Remove(int id);

  // Between two stages: the player's hero and companions recover, back at their start points or where they stand.
  void Player_Script_All_Reset_Init() const;
  void Friend_Script_All_Reset_Init() const;
  void Player_Script_Reset_Init() const;
  void Friend_Script_Reset_Init() const;
  void Pet_Pos_Reset() const;
  // For a hero and his companions.
  void Player_Char_Finish_State_Init(CHAR_FINISH_STATE state, Side side = Side::Player) const;
  void Enemy_Script_Clear();
  void All_Bullet_Clear();
  void Loose_Effect_Clear();

  // The hero's two companion passives. 901 makes the companions faster and stronger for a while; 902 shortens their
  // cooldowns. The first three take a hero's type, the last two a companion's; other types have no passives.
  void Player_Passive_Init(SKILL_CHAR_TYPE type);
  void Player_Passive_901_Check(SKILL_CHAR_TYPE type);
  void Player_Passive_902_Check(SKILL_CHAR_TYPE type);
  float Player_Passive_901_AniSpeed(SKILL_CHAR_TYPE type) const;
  bool Player_Passive_901_AttackPower(SKILL_CHAR_TYPE type) const;

  // The buffs that a companion's skill gives its whole side. One that runs is not renewed.
  void Friend_Buff_Start(SKILL_CHAR_TYPE type, const cDebuff& row);
  bool Friend_Buff_Swift_Check(SKILL_CHAR_TYPE type) const { return boosts(type).swift.DurationTime > 0; }
  bool Friend_Buff_Valor_Check(SKILL_CHAR_TYPE type) const { return boosts(type).valor.DurationTime > 0; }
  // Also tells the side's stat model, so ask before working out a critical hit.
  bool Friend_Buff_Critical_Check(SKILL_CHAR_TYPE type) const;
  // Kind 0 is the move speed and kind 1 the attack speed.
  float Friend_Buff_Swift_Value(SKILL_CHAR_TYPE type, int kind) const {
    return kind == 0 ? boosts(type).swift.Figures2 : boosts(type).swift.Figures;
  }
  float Friend_Buff_Valor_Value(SKILL_CHAR_TYPE type) const { return boosts(type).valor.Figures; }
  void Friend_Buff_Reset();

  // A party's companions use their skills one at a time, the lowest ready slot first. These take a companion's type.
  float Friend_Skill_CoolTime(SKILL_CHAR_TYPE type, int slot) const;
  void Friend_Skill_Use(SKILL_CHAR_TYPE type, int slot);
  bool Friend_Global_Skill_Time_Check(SKILL_CHAR_TYPE type) const;
  // Whether one of them has started a skill that has not hit yet.
  bool Friend_Skill_Pending(SKILL_CHAR_TYPE type) const;
  void Friend_Global_Skill_Time_Start(SKILL_CHAR_TYPE type);
  void Friend_Global_Skill_Time_Reset();
  void Friend_Skill_CoolTime_Zero();

  // Where the latest boss is on the screen, in pixels.
  Vec2 Boss_Monster_Pos() const;

  GAMEPLAY_STATE GamePlay_State = GAMEPLAY_STATE::NONE;
  eKlvModeType KlvModeType = eKlvModeType::KMT_MainMode;
  eItemType Body_Skin_Index{};
  eItemType Weapon_Skin_Index{};
  // A monster has taken the first hit of the run.
  bool First_Speech_Damage_Check = false;

  Ref<PLAYER_Script>& Player_Script = parties_[0].Player_Script;
  Registry<FRIEND_Script>& Friend_Script = parties_[0].Friend_Script;
  Registry<ENEMY_Script> Enemy_Script;
  FighterMap Friendly_Common_Script;
  // The monsters, or the opponent's party.
  FighterMap Enemy_Common_Script;

  WIDGET(CAMERA_MOVE_Script, Camera_Move_Script);
  WIDGET(OPTIMIZE_PLAY_Script, Optimize_Play_Script);
  // A boss keeps it at its own position.
  WIDGET(Node, Boss_Pos_OJ);
  // The hero's, then one for each companion slot.
  WIDGET_LIST(SPEECH_BUBBLE_Script, Speech_Bubble_Script);
  // Holds the effects that play where they were made and end on their own (hits, explosions, skills), so that a
  // restart can end them with the field they belong to.
  WIDGET(Node, Loose_Effects_OJ);

 private:
  struct Buff {
    float DurationTime = 0;
    float Figures = 0;
    float Figures2 = 0;
  };
  // What runs for the player's side, or for whichever side opposes it.
  struct Boosts {
    const cRozuVuvSkill_Passive* Friend_Passive_901_Data = nullptr;
    const cRozuVuvSkill_Passive* Friend_Passive_902_Data = nullptr;
    float Friend_Passive_901_Time = 0;
    Buff swift, valor, critical;
  };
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

  Boosts& boosts(SKILL_CHAR_TYPE type) { return boosts_[SideOf(type) != Side::Player]; }
  const Boosts& boosts(SKILL_CHAR_TYPE type) const { return boosts_[SideOf(type) != Side::Player]; }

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
  int CameraChange_Type = 0;
  int Enemy_Make_ID = 0;
  std::vector<Ref<Node>> All_Bullet_Script;
  std::array<Boosts, 2> boosts_;
};
