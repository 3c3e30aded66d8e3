/*
 * Charges the VurAvuri gauge, runs the transformation it leads to, and keeps the hero's looks and
 * health display up to date. VurAvuri_Init has to load the rows of the current mode first; events
 * then add to the gauge through VurAvuri_Gauge_Plus, a full gauge calls VurAvuri_Start, and
 * VurAvuri_Operation counts the time down and turns the hero back. Both changes of form go through
 * SetForm, which swaps skin, weapon and aura. VurAvuri_State_Stop freezes the whole cycle: no
 * charging, no start and no countdown.
 */
#include "account/battle_events.h"
#include "battle/field.h"
#include "battle/fighters/hero/hero.h"
#include "engine/templates/templates.h"
#include "stats/opponent.h"

namespace {

constexpr float kDurationSoundInterval = 2.5f;
constexpr float kLongestEffect = 3;

// An item that has no picture shows as the plain one.
std::string SkinOf(eItemType item, eItemType plain) {
  std::string name = EnumName(item);
  return Figure::HasSkin(name) ? name : EnumName(plain);
}

}  // namespace

void PLAYER_Script::VurAvuri_Init() {
  const cVurAvuri_DataTable& tables = DataTables::instance().VurAvuri_DataTable;
  const eKlvModeType mode = GamePlay_Script->KlvModeType;
  const cMaxVovGaugeData* maximum = tables.MaxVovGaugeData.Find(&cMaxVovGaugeData::KlvModeType, mode);
  // Without a row the maximum is 0, which a gain of any size would reach. The stop flag below
  // therefore covers this case as well.
  VurAvuri_GaugeMax = maximum ? maximum->VovGaugeMax : 0;
  VurAvuri_VovGaugeData = tables.VovGaugeData.FindAll(&cVovGaugeData::KlvModeType, mode);
  VurAvuri_GaugeSupply = VurAvuri_Timer = VurAvuri_Timer_MAX = VurAvuri_Sound_Timer = 0;
  // In the upgrade dungeon the player never transforms and the opponent never turns back.
  VurAvuri_State_Stop =
      !maximum || Growth_Char_Check() || GamePlay_Script->GamePlay_State == GAMEPLAY_STATE::UPGRADE_MODE;
}

void PLAYER_Script::VurAvuri_Gauge_Plus(int VovGaugeIDX, eSkillNumberIDX skill) {
  const bool available = Player_Char_Check() ? DelegateManager_Script::instance().Vuravuri_Available
                                             : AI_Attribute_Script::instance().Return_VurAvuri_Available();
  if (!available || VurAvuri_State_Stop || transformed()) return;
  // A row must match both the event and the skill. Plain events look for SN_None, and a skill that
  // has no row of its own adds nothing.
  const auto row = std::ranges::find_if(VurAvuri_VovGaugeData, [&](const cVovGaugeData* candidate) {
    return candidate->VovGaugeIDX == VovGaugeIDX && candidate->SkillNumberIDX == skill;
  });
  if (row == VurAvuri_VovGaugeData.end()) return;
  VurAvuri_GaugeSupply += (*row)->GaugeSupply;
  // The surplus is not carried over. With a maximum of 100, a supply of 95 and a gain of 10, the
  // gauge stands at 105, the form starts, and the supply goes back to 0 when the form ends.
  if (VurAvuri_GaugeSupply >= VurAvuri_GaugeMax) VurAvuri_Start();
}

void PLAYER_Script::VurAvuri_Start() {
  // A kill may fill the gauge of a hero that has fallen; the heal must not raise it.
  if (VurAvuri_State_Stop || transformed() || !My_Common_Script->alive()) return;
  VurAvuri_Timer = VurAvuri_Timer_MAX = Stats().Return_VurAvuriDuration();
  Debuff_End_Start();
  Damage_Effect_Make({.Damage_Value = My_Common_Script->VurAvuri_HP_UP(Stats().Return_VovRecovery()),
                      .Damage_Num_Kind = DAMAGE_NUM_KIND::Recovery});
  SetForm(VOV_DEVIL_STATE::VOV_DEVIL);
  GamePlay_Script->Sound_SE_Play("Sound_VurAvuri_Start");
}

void PLAYER_Script::VurAvuri_Operation() {
  if (VurAvuri_State_Stop) return;
  const DelegateManager_Script& events = DelegateManager_Script::instance();
  if (!transformed()) {
    // The last argument is true while the gauge charges and false while the remaining time is
    // reported in its place.
    if (Player_Char_Check()) events.VurAvuri_Gauge(VurAvuri_GaugeSupply, VurAvuri_GaugeMax, true);
    return;
  }
  if (Player_Char_Check()) {
    events.VurAvuri_Gauge(VurAvuri_Timer, VurAvuri_Timer_MAX, false);
    VurAvuri_Sound_Timer -= Clock::Delta();
    // The timer is 0 after VurAvuri_Init, so the first transformation sounds at its first update
    // and then again every 2.5 seconds.
    if (VurAvuri_Sound_Timer <= 0) {
      VurAvuri_Sound_Timer = kDurationSoundInterval;
      GamePlay_Script->Sound_SE_Play("Sound_VurAvuri_Duration");
    }
  }
  VurAvuri_Timer -= Clock::Delta();
  if (VurAvuri_Timer > 0) return;
  VurAvuri_GaugeSupply = VurAvuri_Timer = 0;
  SetForm(VOV_DEVIL_STATE::NORMAL);
}

void PLAYER_Script::SetForm(VOV_DEVIL_STATE form) {
  // Set before the looks change, because Costume_Skin_Init returns at once while the hero still
  // counts as transformed.
  VurAvuri_State = form;
  if (VurAvuri_Effect_OJ) VurAvuri_Effect_OJ->Destroy();
  if (!transformed()) return Costume_Skin_Init();
  figure->SetSkin("VurAvuri");
  figure->SetWeapon(Growth_Char_Check() ? EnumName(eItemType::IT_WeaponCostumeBase) : "");
  VurAvuri_Effect_Make();
}

void PLAYER_Script::VurAvuri_Effect_Make() {
  // The opening burst is placed among the loose effects, stays where the hero changed and is
  // destroyed after 3 seconds. The aura hangs on the hero's node and is kept in
  // VurAvuri_Effect_OJ, so that SetForm can remove it.
  Instantiate("8_Effect_Prefab/Effect_VOV_Devil_Start_01", GamePlay_Script->Loose_Effects_OJ, position())
      ->Destroy(kLongestEffect);
  VurAvuri_Effect_OJ = Instantiate("8_Effect_Prefab/Effect_VOV_Devil_grade_" + EnumName(VurAvuri_Effect_Type), node());
}

void PLAYER_Script::Costume_Skin_Init() {
  // A costume chosen during the form is not lost: SetForm calls this again when the form ends, and
  // the current choice is read then.
  if (transformed()) return;
  eItemType body = eItemType::IT_CostumeBase;
  eItemType weapon = eItemType::IT_WeaponCostumeBase;
  if (Player_Char_Check()) {
    body = GamePlay_Script->Body_Skin_Index;
    weapon = GamePlay_Script->Weapon_Skin_Index;
  } else if (PVP_Char_Check()) {
    body = AI_Attribute_Script::instance().Return_BodyCostume();
    weapon = AI_Attribute_Script::instance().Return_WeaponCostume();
  }
  figure->SetSkin(SkinOf(body, eItemType::IT_CostumeBase));
  figure->SetWeapon(SkinOf(weapon, eItemType::IT_WeaponCostumeBase));
}

void PLAYER_Script::LevelUp_Effect_Make() {
  // Walks round a ring of ten slots: after index 9 comes (9 + 1) % 10 = 0. An effect still playing
  // in the slot is destroyed before its place is taken, which limits how many can pile up.
  Effect_Levelup_OJ_Index = (Effect_Levelup_OJ_Index + 1) % Effect_Levelup_OJ.size();
  Ref<Node>& effect = Effect_Levelup_OJ[Effect_Levelup_OJ_Index];
  if (effect) effect->Destroy();
  effect = Instantiate("8_Effect_Prefab/Effect_Levelup", My_Common_Script->DeBuff_Pos_OJ[CHAR_COMMON_Script::kFeet]);
  effect->Destroy(kLongestEffect);
}

void PLAYER_Script::HP_UI_Operation() {
  const float health = My_Common_Script->HP_Gauge_Value();
  if (Player_Char_Check()) DelegateManager_Script::instance().HP_Value(health);
  if (PVP_Char_Check()) DelegateManager_Script::instance().Opponent_HP_Value(health);

  // Damage_After_Operation restarts this time at every hit, so the bar stays up for a second after
  // the last one. Health is reported above even while the bar is hidden.
  const bool shown = HP_UI_View_Time > 0 && Action_State != PLAYER_ACTION_STATE::DIE;
  HP_UI_Script->HP_UI_View(shown);
  if (!shown) return;
  HP_UI_View_Time -= Clock::Delta();
  HP_UI_Script->HP_UI_Gauge(health);
}
