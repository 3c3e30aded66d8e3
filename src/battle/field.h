// What the parts of the battle see of the hub that composes them: the state of the whole field, and the calls by which
// a fighter, a projectile, a view or a mode tells it something. The hub is its one implementation.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "account/battle_event_types.h"
#include "base/big_integer.h"
#include "battle/fighters/core/fighter_map.h"
#include "battle/hub/enemy_init_data.h"
#include "battle/hub/party.h"
#include "engine/scene/component.h"

class CAMERA_MOVE_Script;
class CHAR_COMMON_Script;
class ENEMY_Script;
class OPTIMIZE_PLAY_Script;

inline namespace nDataTables {
struct cDebuff;
struct cRozuVuvSkill_Passive;
}  // namespace nDataTables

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

// It outlives all fighters, projectiles and controllers, so they hold it by a plain pointer.
class BattleField : public Component {
 public:
  using StartPoints = std::vector<Ref<Node>>;

  static constexpr int kZoomSteps = 3;

  // Null outside the game scene.
  static BattleField* Instance() { return InstanceOf<BattleField>(); }

  static void Sound_BG_Play(std::string_view name);
  static void Sound_SE_Play(std::string_view name);
  static void Sound_ALL_Stop();

  // The screen fades out after so many seconds, unless a fade-in comes first.
  virtual void Dungeon_FadeOut_Start(float Wait_Time) = 0;
  virtual void Dungeon_FadeIn_Start() = 0;
  // The zoom step, from 0.
  int CameraChange_Type_Value() const { return std::clamp(CameraChange_Type, 1, kZoomSteps) - 1; }

  Party& party(Side side) { return parties_[ToInt(side)]; }
  const Party& party(Side side) const { return parties_[ToInt(side)]; }
  // The rig that carries the camera, and the budgets of what the fighters may show at once.
  virtual CAMERA_MOVE_Script* Camera_Rig() const = 0;
  virtual OPTIMIZE_PLAY_Script* Effect_Budgets() const = 0;
  // The player's hero as a target, or null.
  virtual const CHAR_COMMON_Script* Player_Hero() const = 0;

  // Making fighters. Start point 0 is the hero's, and the one after it that of the companion in slot 0.
  virtual void Dungeon_Make_Player(Node* parent, Node* start) = 0;
  // An opposing side's whole party, as the opponent's stat model describes it.
  virtual void Opponent_Make(Side side, Node* parent, const StartPoints& start_points) = 0;
  // Makes, registers and initialises a monster; the hub and the opponents are filled in here.
  virtual ENEMY_Script* Enemy_Make(ENEMY_INIT_DATA data, Node* parent) = 0;
  virtual void All_Bullet_Make(Node* bullet) = 0;

  FRIEND_Script* Friend_Script_Return(int slot) const { return Friend_Script.Find(slot); }
  ENEMY_Script* Enemy_Script_Return(int id) const { return Enemy_Script.Find(id); }
  // Tells the running mode that a monster or the opposing hero is about to lose that much.
  virtual void Credit_Damage(const CHAR_COMMON_Script& target, const BigInteger& damage) const = 0;
  // Tells the running mode that a monster of that android group has been hit or missed.
  virtual void Enemy_Hit(int group) const = 0;
  // A monster calls the first when its death starts and the second when it is over.
  virtual void Enemy_Kill_Count_Plus(Node* enemy) const = 0;
  virtual void Enemy_Dictionary_Remove(int id) = 0;

  // Between two stages: the player's hero and companions recover, back at their start points or where they stand.
  virtual void Player_Script_All_Reset_Init() const = 0;
  virtual void Friend_Script_All_Reset_Init() const = 0;
  virtual void Player_Script_Reset_Init() const = 0;
  virtual void Friend_Script_Reset_Init() const = 0;
  virtual void Pet_Pos_Reset() const = 0;
  // For a hero and his companions.
  virtual void Player_Char_Finish_State_Init(CHAR_FINISH_STATE state, Side side = Side::Player) const = 0;
  virtual void Enemy_Script_Clear() = 0;
  virtual void All_Bullet_Clear() = 0;

  // The hero's two companion passives. 901 makes the companions faster and stronger for a while; 902 shortens their
  // cooldowns. The first three take a hero's type, the last two a companion's; other types have no passives.
  virtual void Player_Passive_Init(SKILL_CHAR_TYPE type) = 0;
  virtual void Player_Passive_901_Check(SKILL_CHAR_TYPE type) = 0;
  virtual void Player_Passive_902_Check(SKILL_CHAR_TYPE type) = 0;
  virtual float Player_Passive_901_AniSpeed(SKILL_CHAR_TYPE type) const = 0;
  virtual bool Player_Passive_901_AttackPower(SKILL_CHAR_TYPE type) const = 0;

  // The buffs that a companion's skill gives its whole side. One that runs is not renewed.
  virtual void Friend_Buff_Start(SKILL_CHAR_TYPE type, const cDebuff& row) = 0;
  bool Friend_Buff_Swift_Check(SKILL_CHAR_TYPE type) const { return boosts(type).swift.DurationTime > 0; }
  bool Friend_Buff_Valor_Check(SKILL_CHAR_TYPE type) const { return boosts(type).valor.DurationTime > 0; }
  // Also tells the side's stat model, so ask before working out a critical hit.
  virtual bool Friend_Buff_Critical_Check(SKILL_CHAR_TYPE type) const = 0;
  // Kind 0 is the move speed and kind 1 the attack speed.
  float Friend_Buff_Swift_Value(SKILL_CHAR_TYPE type, int kind) const {
    return kind == 0 ? boosts(type).swift.Figures2 : boosts(type).swift.Figures;
  }
  float Friend_Buff_Valor_Value(SKILL_CHAR_TYPE type) const { return boosts(type).valor.Figures; }
  virtual void Friend_Buff_Reset() = 0;

  // A party's companions use their skills one at a time, the lowest ready slot first. These take a companion's type.
  virtual float Friend_Skill_CoolTime(SKILL_CHAR_TYPE type, int slot) const = 0;
  virtual void Friend_Skill_Use(SKILL_CHAR_TYPE type, int slot) = 0;
  virtual bool Friend_Global_Skill_Time_Check(SKILL_CHAR_TYPE type) const = 0;
  // Whether one of them has started a skill that has not hit yet.
  virtual bool Friend_Skill_Pending(SKILL_CHAR_TYPE type) const = 0;
  virtual void Friend_Global_Skill_Time_Start(SKILL_CHAR_TYPE type) = 0;
  virtual void Friend_Global_Skill_Time_Reset() = 0;
  virtual void Friend_Skill_CoolTime_Zero() = 0;

 protected:
  // The player's, the arena opponent's and the upgrade dungeon opponent's.
  std::array<Party, 3> parties_;

 public:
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

  // A boss keeps it at its own position.
  WIDGET(Node, Boss_Pos_OJ);
  // Holds the effects that play where they were made and end on their own (hits, explosions, skills), so that a
  // restart can end them with the field they belong to.
  WIDGET(Node, Loose_Effects_OJ);

 protected:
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

  Boosts& boosts(SKILL_CHAR_TYPE type) { return boosts_[SideOf(type) != Side::Player]; }
  const Boosts& boosts(SKILL_CHAR_TYPE type) const { return boosts_[SideOf(type) != Side::Player]; }

  std::array<Boosts, 2> boosts_;
  int CameraChange_Type = 0;
};
