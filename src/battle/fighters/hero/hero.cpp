/*
 * Sets a hero up for its side, resets it for a new run and steps it on each update. Init joins the
 * side first, since the stats and the core's data depend on it, and sets Operation_Check last,
 * which OnUpdate requires. Init and Reset_Init share Char_Common_Init, so both read the stats
 * afresh. The core can break into the hero's action through Char_Common_Operation.
 */
#include "battle/fighters/hero/hero.h"

#include "account/battle_events.h"
#include "base/numbers.h"
#include "battle/field.h"
#include "foundation/tables/game_const.h"
#include "ui/sound_manager.h"

namespace {

constexpr float kRunSpeed = 8;

// Pairs a debuff with the stat that resists it. Char_Common_Init fills the core's Resistance from
// these rows, so a debuff without a row gets no entry there.
constexpr std::pair<eDebuffType, eEffectType> kResistanceStats[] = {
    {eDebuffType::DT_Stun, eEffectType::ET_StunResistance},
    {eDebuffType::DT_Silence, eEffectType::ET_SilenceResistance},
    {eDebuffType::DT_Critical, eEffectType::ET_CriticalResistance},
    {eDebuffType::DT_Burn, eEffectType::ET_BurnResistance},
    {eDebuffType::DT_Bleeding, eEffectType::ET_BleedResistance},
    {eDebuffType::DT_Poison, eEffectType::ET_PoisonResistance},
    {eDebuffType::DT_Venom, eEffectType::ET_VenomResistance},
    {eDebuffType::DT_Petrification, eEffectType::ET_PetrificationResistance},
    {eDebuffType::DT_Freezing, eEffectType::ET_FreezingResistance},
    {eDebuffType::DT_Electricshock, eEffectType::ET_ElectricShockResistance},
    {eDebuffType::DT_Explosion, eEffectType::ET_ExplosionResistance},
    {eDebuffType::DT_Fragility, eEffectType::ET_FragilityResistance},
    {eDebuffType::DT_Valor, eEffectType::ET_ValorResistance},
    {eDebuffType::DT_Swift, eEffectType::ET_SwiftResistance},
};

}  // namespace

REGISTER_COMPONENT(PLAYER_Script);

void PLAYER_Script::OnCreate() {
  PartyFighter::OnCreate();
  My_Common_Script->Char_Common_Damage_After_Receive_Delegate.Bind(
      this, [this](const DAMAGE_AFTER_DATA& after) { Damage_After_Operation(after); });
}

void PLAYER_Script::Init(const PLAYER_INIT_DATA& data) {
  // Sets GamePlay_Script, Skill_Char_Type and the stat model, which the calls below read.
  JoinSide(*data.GamePlay_Script, HeroOf(data.side), data.Start_Pos_OJ);
  Char_Common_Init();
  Damage_Num_UI_OJ->Damage_Num_Init(GamePlay_Script, My_Common_Script->DeBuff_Pos_OJ[CHAR_COMMON_Script::kMiddle]);
  Skill_Deck_Script->Skill_Deck_Init({.Char_Type = Skill_Char_Type});
  GamePlay_Script->Player_Passive_Init(Skill_Char_Type);
  Animator_Speed_Start(ANI_TYPE::IDLE);
  Atk_OK_Distance = GameConst::LEADER_ATTACK_DISTANCE;
  VurAvuri_Init();
  // Has to follow Char_Common_Init, which puts the hero in its NORMAL form and would undo this.
  if (Growth_Char_Check()) SetForm(VOV_DEVIL_STATE::VOV_DEVIL);
  Operation_Check = true;
}

// Initialisers in braces run in the order written, so HP_MAX is asked for before DefenseValue;
// keep them so. Hero_Transformed is a callback, which gives the core the form at the time it asks
// and not the one at set-up.
void PLAYER_Script::Char_Common_Init() {
  stats::FighterStats& stats = Stats();
  // The hit points come first: in the arena, asking for them chooses the correction of the defence.
  CHAR_COMMON_INIT_DATA data{.GamePlay_Script = GamePlay_Script,
                             .Char_Common_Type = CHAR_COMMON_TYPE::PLAYER,
                             .Hero_Side = side(),
                             .Hero_Transformed = {this, [this] { return transformed(); }},
                             .HP_MAX = stats.Return_Final_HP(),
                             .DefenseValue = stats.Return_Final_DEF(),
                             .DodgeValue = SaturateCast<int>(stats.Return_PLS_Attribute(eEffectType::ET_Dodge)),
                             .PVP_MY_Accuracy = stats.Return_PLS_Attribute(eEffectType::ET_Accuracy),
                             .PVP_MY_ArmorPiercing = stats.Return_PLS_Attribute(eEffectType::ET_ArmorPiercing)};
  for (const auto& [debuff, stat] : kResistanceStats) data.Resistance[debuff] = stats.Return_PLS_Attribute(stat);
  My_Common_Script->Init(std::move(data));

  // The gauge is read after the core's Init, so that it reflects the new HP_MAX.
  DelegateManager_Script::instance().HP_Value(My_Common_Script->HP_Gauge_Value());
  HP_UI_Script->HP_UI_Init();
  // VAET_01 is the floor, whatever lower type the stats give.
  VurAvuri_Effect_Type = std::max(stats.Return_VurAvuriEffect(), eVurAvuriEffectType::VAET_01);
  SetForm(VOV_DEVIL_STATE::NORMAL);
}

void PLAYER_Script::Reset_Init() {
  // A reset can cut a skill short before its end, so what the skill holds is let go here.
  ReleaseSkillHolds();
  Char_Common_Init();
  ResetForRun();
  SoundManager::i().Sound_SE_Stop();
  Dash_Move_OK_Check = true;
  GamePlay_Script->Pet_Pos_Reset();
  Action_State = PLAYER_ACTION_STATE::IDLE;
}

void PLAYER_Script::OnUpdate() {
  if (!Operation_Check) return;
  Action_Opration();
  Skill_Auto_Use_Operation();
  Skill_Gauge_CoolTime_UI_Operation();
  GuidedMissile_Operation();
  VurAvuri_Operation();
  HP_UI_Operation();
  Friend_Buff_Effect_Operation();
}

void PLAYER_Script::Char_Common_Operation(CHAR_COMMON_KIND kind) {
  // Pause requests are ignored. The stop is just noted here; StepPartyState carries it out when it
  // meets ALL_STOP_INIT.
  if (kind == CHAR_COMMON_KIND::STATE_ALL_STOP) Action_State = PLAYER_ACTION_STATE::ALL_STOP_INIT;
}

void PLAYER_Script::Animator_Speed_Start(ANI_TYPE type) {
  // Worked out anew whenever an action starts, so a change in Swift reaches the move speed with
  // the next one. A duel uses the flat 8; elsewhere a stat of 1.25 gives 10.
  Player_Move_Speed = InDuel() ? kRunSpeed : Stats().Return_MoveSpeed(SwiftBonus(0)) * kRunSpeed;
  float speed = 1;
  // Skills are tested first because IsAttack holds for them too: ATK_SKILL_101 is 3000, above
  // ATK_DASH at 1000. Char_Skill_Info_Data must already point to the skill being started. A
  // SkillAniSpeed of 0.2 plays at 1.2.
  if (IsSkill(type)) {
    speed = Char_Skill_Info_Data->SkillAniSpeed + 1;
  } else if (IsAttack(type) || type == ANI_TYPE::DASH) {
    speed = Stats().Return_AttackSpeed(SwiftBonus(1));
  }
  SetAnimationSpeeds(speed);
}

bool PLAYER_Script::InDuel() const {
  const GAMEPLAY_STATE state = GamePlay_Script->GamePlay_State;
  return state == GAMEPLAY_STATE::UPGRADE_MODE || state == GAMEPLAY_STATE::PVP_MODE;
}

// VOVMINE_MODE is closed without being a duel, so the run speed there still follows the hero's
// stats.
bool PLAYER_Script::InClosedMode() const {
  return InDuel() || GamePlay_Script->GamePlay_State == GAMEPLAY_STATE::VOVMINE_MODE;
}

std::vector<ANI_TYPE> PLAYER_Script::PlayableAttacks() const { return HeroAttacks(); }
