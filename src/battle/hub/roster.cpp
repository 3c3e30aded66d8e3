// The hub's fighters: making, registering, resetting and removing them.
#include "battle/fighters/companion/companion.h"
#include "battle/fighters/hero/hero.h"
#include "battle/fighters/monster/monster.h"
#include "battle/fighters/pet.h"
#include "battle/hub/gameplay.h"
#include "battle/hub/lookups.h"
#include "battle/modes/mode_controller.h"
#include "engine/templates/templates.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"
#include "stats/opponent.h"

namespace {

// Indexed by the number of the side, so the order must follow Side and a new side needs an entry.
// With index 1, "Player_OJ" becomes "PVP_Player_OJ".
constexpr std::string_view kNamePrefixes[] = {"", "PVP_", "Growth_"};

// A missing template is reported, and ends whatever was being set up.
template <class T>
T& Make(const std::string& path, Node* parent, const std::string& name) {
  T& fighter = *Ref(Instantiate<T>(path, parent));
  fighter.node()->SetName(name);
  return fighter;
}

std::string NameOn(Side side, const std::string& name) { return std::string(kNamePrefixes[ToInt(side)]) + name; }

// Keeps one entry for each skill, empty slots included, so that positions in the deck survive:
// skill numbers 3, 0, 5 become 2, -1, 4.
std::vector<int> SkillDeckOf(const SkillSet& skills) {
  std::vector<int> deck;
  for (const auto& skill : skills) deck.push_back(MAPPING_INIT_Script::Skill_Dect_Index(skill->SkillIdx));
  return deck;
}

}  // namespace

// Null is accepted because the bullet list may hold references whose bullets have already ended.
void GAMEPLAY_Script::Discard(Node* node) {
  if (!node) return;
  node->SetActive(false);
  node->Destroy();
}

void GAMEPLAY_Script::Dungeon_Make_Player(Node* parent, Node* start) { Player_Make(Side::Player, parent, start); }

const CHAR_COMMON_Script* GAMEPLAY_Script::Player_Hero() const {
  return Player_Script ? Player_Script->My_Common_Script.get() : nullptr;
}

// The hero is always key 0 among its side's targets, and companions take their slot plus one, so
// the two cannot collide. For a side other than the player's, that map is Enemy_Common_Script,
// which monsters use too. The hero is registered before Init runs.
void GAMEPLAY_Script::Player_Make(Side side, Node* parent, Node* start) {
  auto& hero = Make<PLAYER_Script>("5_Char_Prefab/Player_OJ", parent, NameOn(side, "Player_OJ"));
  party(side).Player_Script = &hero;
  Targets_Of(side).Add(0, hero.My_Common_Script);
  hero.Init({.side = side, .Start_Pos_OJ = start, .GamePlay_Script = this});
}

// All of them are registered before the first is initialised.
void GAMEPLAY_Script::Dungeon_Make_Friend(Side side, const CompanionSet& deck, Node* parent,
                                          const StartPoints& points) {
  Registry<FRIEND_Script>& companions = party(side).Friend_Script;
  // Entries beyond kDeckSlotCount are ignored, since the cooldown arrays of the party have only
  // that many places.
  const int slots = std::min<int>(deck.size(), kDeckSlotCount);
  for (int slot = 0; slot < slots; ++slot) {
    const int index = MAPPING_INIT_Script::Friend_Deck_Index(deck[slot]->Type);
    // An empty slot is skipped but keeps its number: with slots 0 and 2 filled, the companions are
    // registered under 0 and 2, and as targets under 1 and 3.
    if (index < 0) continue;
    const std::string name = "Friend_" + std::to_string(index);
    auto& companion = Make<FRIEND_Script>("5_Char_Prefab/" + name, parent, NameOn(side, name));
    companions.Add(slot, &companion);
    Targets_Of(side).Add(slot + 1, companion.My_Common_Script);
  }
  for (int slot = 0; slot < slots; ++slot) {
    if (FRIEND_Script* companion = companions.Find(slot)) {
      // Point 0 belongs to the hero, so slot 2 starts at point 3. The points must therefore reach
      // one past the highest filled slot.
      companion->Init({side, deck[slot]->Type, slot, points.at(slot + 1), this});
    }
  }
}

// Replaces all pets of the side, so a deck change and a first setup take the same path. The hero
// must already exist if the deck holds any pet, because each pet is initialised with a reference
// to it.
void GAMEPLAY_Script::Pet_Make(Side side, const PetDeck& deck, Node* parent) {
  Party& owner = party(side);
  for (const PET_Script* pet : owner.Pet_Script) Discard(pet->node());
  owner.Pet_Script.clear();
  for (int slot = 0; slot < std::min<int>(deck.Slot.size(), kDeckSlotCount); ++slot) {
    if (deck.Slot[slot] == eItemType::IT_None) continue;
    const std::string name(EnumName(deck.Slot[slot]));
    auto& pet = Make<PET_Script>("7_Pet_Prefab/" + name, parent, "Pet_" + name);
    // The size is read before this pet is added, so it is a running number without gaps: pets in
    // slots 0 and 2 get 0 and 1 here, while the registry keeps keys 0 and 2. Swapping this line
    // with the next would shift the numbers by one.
    pet.Init(*owner.Player_Script, static_cast<int>(owner.Pet_Script.size()));
    owner.Pet_Script.Add(slot, &pet);
  }
}

// Builds a whole opposing party from the stored opponent. The hero has to come first: the skill
// deck and levels are handed to it, and Pet_Make dereferences it. Companions must exist before
// their skill levels are passed on.
void GAMEPLAY_Script::Opponent_Make(Side side, Node* parent, const StartPoints& start_points) {
  const auto& opponent = AI_Attribute_Script::instance();
  // Taken before the party is filled, but as a reference it sees the hero and companions that the
  // calls below add.
  const Party& made = party(side);
  const bool arena = side == Side::PVP;
  Player_Make(side, parent, start_points.at(0));

  if (arena) Debug::Log("PVP 상대편 주인공 스킬덱 바뀔때 호출");
  made.Player_Script->Player_Skill_Deck_Change(SkillDeckOf(opponent.ReturnSkillSet()));
  for (const auto& skill : opponent.ReturnSkillSet()) made.Player_Script->Skill_Level_Update(*skill);

  const CompanionSet& companions = opponent.ReturnCompanionSet();
  Debug::LogFormat(arena ? "PVP 플레이어 친구 덱 바뀔때 호출 : {0}" : "승급 플레이어 친구 덱 바뀔때 호출 : {0}",
                   companions.size());
  Dungeon_Make_Friend(side, companions, parent, start_points);
  for (const auto& data : companions) {
    // Each record goes to every companion of the party; nothing here pairs a record with its
    // owner.
    for (FRIEND_Script* companion : made.Friend_Script) companion->Skill_Level_Update(*data);
  }

  Debug::Log(arena ? "PVP 상대편 펫 덱 바뀔때 호출 = " : "승급 플레이어 펫 덱 바뀔때 호출 = ");
  Pet_Make(side, opponent.ReturnPetData(), parent);
}

// One number ties the monster together: it is the key in both maps, the Enemy_Make_ID it carries
// for its later removal, and part of the node's name. Numbers rise with each monster until
// Enemy_Script_Clear starts them again at 0.
ENEMY_Script* GAMEPLAY_Script::Enemy_Make(ENEMY_INIT_DATA data, Node* parent) {
  const std::string& name = data.MonsterStatBase->PrefabName;
  const int id = Enemy_Make_ID++;
  auto& enemy = Make<ENEMY_Script>("6_Enemy_Prefab/" + name, parent, "Enemy_" + std::to_string(id) + "_" + name);
  enemy.Enemy_Make_ID = id;
  Enemy_Script.Add(id, &enemy);
  Enemy_Common_Script.Add(id, enemy.My_Common_Script);
  data.GamePlay_Script = this;
  // From the monster's point of view the player's side is the enemy, hence the crossed names.
  // Since data is passed by value, the caller's copy does not change.
  data.Enemy_Common_Script = &Friendly_Common_Script;
  enemy.Init(data);
  return &enemy;
}

// The main stage can go on for hours without a clear, so those that have ended make room first.
void GAMEPLAY_Script::All_Bullet_Make(Node* bullet) {
  // Ended bullets are swept out only when the next one would force the vector to grow, so most
  // calls cost no search. With a capacity of 8 and 5 of them ended, 3 remain and no memory is
  // allocated; if none has ended, the vector grows as usual.
  if (All_Bullet_Script.size() == All_Bullet_Script.capacity()) std::erase(All_Bullet_Script, nullptr);
  All_Bullet_Script.emplace_back(bullet);
}

void GAMEPLAY_Script::Credit_Damage(const CHAR_COMMON_Script& target, const BigInteger& damage) const {
  // Damage dealt while no controller runs is not counted. HP_NOW is read at the moment of the
  // call, so the figure the mode receives depends on whether the caller has already taken the
  // damage off.
  if (controller_) controller_->Damage_Dealt(damage, target.HP_NOW);
}

void GAMEPLAY_Script::Enemy_Hit(int group) const {
  if (controller_) controller_->Enemy_Hit(group);
}

void GAMEPLAY_Script::Enemy_Kill_Count_Plus(Node* enemy) const {
  if (controller_) controller_->Enemy_Kill_Count_Plus(enemy);
}

// Both maps must lose the entry together, or a monster would stay a target without being listed,
// or the reverse. The node itself is not touched, and Enemy_Script_Clear no longer reaches it
// afterwards.
void GAMEPLAY_Script::Enemy_Dictionary_Remove(int id) {
  Enemy_Common_Script.erase(id);
  Enemy_Script.erase(id);
}

// False also in a build with isGameFT set, where the decks stay as they were even though there is
// a hero.
bool GAMEPLAY_Script::Takes_Deck_Changes() const { return Player_Script && !ClientBuildSetting::Instance().isGameFT; }

void GAMEPLAY_Script::Player_SkillDeck_Change(const SkillSet& skills) const {
  if (!Takes_Deck_Changes()) return;
  Debug::Log("주인공 스킬덱 바뀔때 호출");
  Player_Script->Player_Skill_Deck_Change(SkillDeckOf(skills));
}

void GAMEPLAY_Script::Player_Skill_Level_Update(const SkillData& skill) const {
  if (Takes_Deck_Changes()) Player_Script->Skill_Level_Update(skill);
}

// The old companions withdraw instead of being discarded, so their nodes may still stand under
// Party_OJ beside the new ones. They must leave the target map and the registry first, because the
// new companions take the same keys. The hero's key 0 is not touched. The controller is used
// unchecked, so a hero may exist only while a mode runs.
void GAMEPLAY_Script::Friend_Deck_Change(const CompanionSet& companions) {
  if (!Takes_Deck_Changes()) return;
  Debug::LogFormat("친구 덱 바뀔때 호출 : {0}", companions.size());
  for (FRIEND_Script* companion : Friend_Script) {
    Friendly_Common_Script.erase(companion->My_Common_Script->Dic_Key);
    companion->Withdraw();
  }
  Friend_Script.clear();
  Dungeon_Make_Friend(Side::Player, companions, Party_OJ, controller_->Player_Start_Point_OJ);
}

void GAMEPLAY_Script::Friend_Skill_Level_Update(const CompanionData& data) const {
  // Needs no check for a hero, since an empty registry makes the loop do nothing.
  for (FRIEND_Script* companion : Friend_Script) companion->Skill_Level_Update(data);
}

void GAMEPLAY_Script::Pet_Deck_Change(const PetDeck& deck) {
  if (!Takes_Deck_Changes()) return;
  Debug::Log(", 펫 덱 바뀔때 호출 = ");
  Pet_Make(Side::Player, deck, Party_OJ);
}

// The hero is used unchecked, so this may be called only while one exists; the companions' version
// below accepts an empty party.
void GAMEPLAY_Script::Player_Script_All_Reset_Init() const {
  Player_Script->Particle_Set_Script->Particle_Make_Check_Clear();
  Player_Script->All_Reset_Init();
}

void GAMEPLAY_Script::Friend_Script_All_Reset_Init() const {
  for (FRIEND_Script* companion : Friend_Script) {
    companion->Particle_Set_Script->Particle_Make_Check_Clear();
    companion->All_Reset_Init();
  }
}

void GAMEPLAY_Script::Player_Script_Reset_Init() const { Player_Script->Reset_Init(); }

void GAMEPLAY_Script::Friend_Script_Reset_Init() const {
  for (FRIEND_Script* companion : Friend_Script) companion->Reset_Init();
}

void GAMEPLAY_Script::Pet_Pos_Reset() const {
  for (PET_Script* pet : party(Side::Player).Pet_Script) pet->Pos_Reset();
}

// Sets the hero and the companions of one side; pets take no part. That side must have a hero.
void GAMEPLAY_Script::Player_Char_Finish_State_Init(CHAR_FINISH_STATE state, Side side) const {
  party(side).Player_Script->Char_Finish_State = state;
  for (FRIEND_Script* companion : party(side).Friend_Script) companion->Char_Finish_State = state;
}

void GAMEPLAY_Script::Player_Script_Clear() {
  for (Party& party : parties_) {
    if (party.Player_Script) Discard(party.Player_Script->node());
    for (const FRIEND_Script* companion : party.Friend_Script) Discard(companion->node());
    for (const PET_Script* pet : party.Pet_Script) Discard(pet->node());
    party.Player_Script = nullptr;
    party.Friend_Script.clear();
    party.Pet_Script.clear();
  }
  // Companions who are withdrawing are in no registry.
  for (Node* leaver : Party_OJ->children()) Discard(leaver);
  // Opponents are registered in Enemy_Common_Script, which this does not empty, so clearing a
  // battle against another party needs Enemy_Script_Clear as well.
  Friendly_Common_Script.clear();
}

void GAMEPLAY_Script::Enemy_Script_Clear() {
  for (const ENEMY_Script* enemy : Enemy_Script) Discard(enemy->node());
  Enemy_Script.clear();
  // Restarting at 0 works only because both maps are emptied in this same call; an entry left
  // behind would share its key with a new monster.
  Enemy_Make_ID = 0;
  Enemy_Common_Script.clear();
  Optimize_Play_Script->Damage_Num_Total_Dic_Clear();
}

void GAMEPLAY_Script::All_Bullet_Clear() {
  for (Node* bullet : All_Bullet_Script) Discard(bullet);
  All_Bullet_Script.clear();
}

void GAMEPLAY_Script::Loose_Effect_Clear() {
  for (Node* effect : Loose_Effects_OJ->children()) Discard(effect);
}
