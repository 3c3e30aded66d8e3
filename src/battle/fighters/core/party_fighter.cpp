/*
 * Binds a hero or companion to its side and does what both kinds share: placing, resetting,
 * filling hit records and showing buff effects. JoinSide has to come first, since it sets the
 * field, stats, foes and start point that the other methods read. The Swift and Valor bonuses are
 * asked of the field when they are used; the timers kept here govern just the visible effects.
 */
#include "battle/fighters/core/party_fighter.h"

#include "battle/field.h"
#include "battle/view/effect_budgets.h"
#include "engine/animation/particles.h"
#include "engine/templates/templates.h"
#include "stats/hero.h"
#include "stats/opponent.h"

namespace {

struct BuffLook {
  eDebuffType type;
  std::array<std::string_view, 2> effects;
};

// A row's position is also the index of its BuffEffect in buff_effects_, so a new row needs a
// larger array there too.
constexpr std::array<BuffLook, 3> kBuffLooks{{
    {eDebuffType::DT_Swift, {"8_Effect_Prefab/DT_Swift", "8_Effect_Prefab/DT_Swift_ex"}},
    {eDebuffType::DT_Valor, {"8_Effect_Prefab/DT_Valor", "8_Effect_Prefab/DT_Valor_ex"}},
    {eDebuffType::DT_Critical, {"8_Effect_Prefab/DT_Critical", "8_Effect_Prefab/DT_Critical_ex"}},
}};

}  // namespace

void PartyFighter::JoinSide(BattleField& hub, SKILL_CHAR_TYPE type, Node* start) {
  GamePlay_Script = &hub;
  Skill_Char_Type = type;
  side_ = SideOf(type);
  if (Player_Char_Check()) {
    stats_ = &New_Attribute_Script::instance();
    Char_Move_Dir = CHAR_MOVE_DIR::FORWARD;
    Enemy_Common_Script = &hub.Enemy_Common_Script;
  } else {
    // Arena and upgrade-dungeon opponents share one stat model, and both have the friendly map as
    // their foes.
    stats_ = &AI_Attribute_Script::instance();
    Char_Move_Dir = CHAR_MOVE_DIR::BACK;
    Enemy_Common_Script = &hub.Friendly_Common_Script;
  }
  Start_Pos_OJ = start;
  Start_Pos_Setting();
}

void PartyFighter::Start_Pos_Setting() {
  node()->SetPosition(Start_Pos_OJ->position());
  node()->SetRotation(Start_Pos_OJ->rotation());
}

// Leaves the position alone; All_Reset_Init restores that before it calls Reset_Init.
void PartyFighter::ResetForRun() {
  Target_Common_Script = nullptr;
  Particle_Set_Script->Ani_Play_Time_End_Init();
  Skill_Deck_Script->CoolTime_Zero();
  Char_Finish_State = CHAR_FINISH_STATE::NONE;
  for (BuffEffect& buff : buff_effects_) buff.Stop();
}

const FighterMap& PartyFighter::AreaCandidates() const {
  if (GamePlay_Script->GamePlay_State != GAMEPLAY_STATE::ANDROID_MODE) return *Enemy_Common_Script;
  return GamePlay_Script->Effect_Budgets()->Short_Range_Enemy_Script_Return();
}

float PartyFighter::SwiftBonus(int kind) const {
  if (!GamePlay_Script->Friend_Buff_Swift_Check(Skill_Char_Type)) return 0;
  return GamePlay_Script->Friend_Buff_Swift_Value(Skill_Char_Type, kind);
}

void PartyFighter::AddValor(DAMAGE_DATA& hit) const {
  if (!GamePlay_Script->Friend_Buff_Valor_Check(Skill_Char_Type)) return;
  const float bonus = GamePlay_Script->Friend_Buff_Valor_Value(Skill_Char_Type);
  // Builds on the Damage_Value already in the record, so the damage must be filled in before this
  // call; setting it afterwards would lose the bonus.
  hit.Damage_Value += battle::Multiply_Operation(hit.Damage_Value, bonus);
}

// A base of 250 becomes 2.5, in percent. Damage_Value is not set here and is left to the caller.
DAMAGE_DATA PartyFighter::NewHit(float base_accuracy, float base_piercing) const {
  return {.Base_Accuracy = base_accuracy * 0.01f,
          .Base_ArmorPiercing = base_piercing * 0.01f,
          .Char_Accuracy = Stats().Return_PLS_Attribute(eEffectType::ET_Accuracy),
          .Char_ArmorPiercing = Stats().Return_PLS_Attribute(eEffectType::ET_ArmorPiercing),
          .Hit_Effect_Kind = HIT_EFFECT_KIND::EFFECT_AND_SHAKE};
}

void PartyFighter::Friend_Buff_Effect_Make(eDebuffType type, float seconds) {
  const auto look = std::ranges::find(kBuffLooks, type, &BuffLook::type);
  if (look == kBuffLooks.end()) return;
  BuffEffect& buff = buff_effects_[look - kBuffLooks.begin()];
  // A repeated buff replaces the time left instead of adding to it: with 3 seconds left, a new 5
  // gives 5, not 8.
  buff.time = seconds;
  for (size_t i = 0; i < buff.effects.size(); ++i) {
    // The particles are made under the fighter's node on first use and kept for later buffs.
    if (!buff.effects[i]) buff.effects[i] = Instantiate<Particles>(look->effects[i], node());
    buff.effects[i]->Play();
  }
}

void PartyFighter::Action_Start(ANI_TYPE type, float effect_scale) {
  Play(type, effect_scale);
  Animator_Speed_Start(type);
}

void PartyFighter::HoldStill() {
  if (My_Common_Script->Now_Debuff_Type_Check(eDebuffType::DT_Stun)) {
    Action_Start(ANI_TYPE::IDLE);
    Particle_Set_Script->Ani_Play_Time_End_Init();
  } else {
    // Zero speeds hold the present pose. StepPartyState sets the speed again through
    // Animator_Speed_Start once the core reports no stop.
    SetAnimationSpeeds(0, 0);
  }
}

void PartyFighter::Friend_Buff_Effect_Operation() {
  for (BuffEffect& buff : buff_effects_) {
    // A stopped buff rests at 0 and is passed over, so Stop runs once, on the step that uses up
    // the time.
    if (buff.time <= 0) continue;
    buff.time -= Clock::Delta();
    if (buff.time <= 0) buff.Stop();
  }
}

void PartyFighter::BuffEffect::Stop() {
  time = 0;
  for (Particles* effect : effects) {
    if (effect) effect->Stop();
  }
}
