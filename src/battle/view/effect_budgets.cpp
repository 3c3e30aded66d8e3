#include "battle/view/effect_budgets.h"

#include "battle/field.h"
#include "battle/fighters/core/fighter_core.h"
#include "battle/view/damage_text.h"
#include "foundation/build_settings.h"
#include "foundation/save_data.h"
#include "ui/hub/ui_manager.h"

REGISTER_COMPONENT(OPTIMIZE_PLAY_Script);

bool battle::EffectsShown() {
  return SaveData_Script::Save_Data().Effect_Display && !UI_Manager_Script::instance().Powersavemode;
}

namespace {

constexpr size_t kTextsShown = 50;
constexpr float kHitEffectWindow = 0.5f;
constexpr float kParticleRefill = 0.1f;
constexpr float kShortRangeRefresh = 1;
// The near set holds so many of the monsters up to the first distance ahead, and all from there to the second.
constexpr size_t kClosestCount = 10;
constexpr float kClosestDistance = 5;
constexpr float kShortRangeDistance = 20;

// True once every `period` seconds.
bool Ticks(float& time_left, float period) {
  time_left -= Clock::Delta();
  if (time_left > 0) return false;
  time_left = period;
  return true;
}

bool Ended(const Ref<DAMAGE_TEXT_Script>& text) { return !text || !text->shown(); }

}  // namespace

// Texts that ended in this frame still count until its end. A slot that starts again leaves its old entry empty: it
// counts, but the text turned off is always the oldest one still shown, never the one that has just started.
void OPTIMIZE_PLAY_Script::Register(Texts& texts, DAMAGE_TEXT_Script* text) {
  for (Ref<DAMAGE_TEXT_Script>& older : texts) {
    if (older == text) older = nullptr;
  }
  texts.emplace_back(text);
  if (texts.size() <= kTextsShown) return;
  const auto oldest = std::ranges::find_if_not(texts, Ended);
  if (oldest != texts.end()) (*oldest)->DamageText_Off();
}

void OPTIMIZE_PLAY_Script::Damage_Num_Total_Dic_Clear() {
  Damage_Num_Total_Dic_1.clear();
  Damage_Num_Total_Dic_2.clear();
}

void OPTIMIZE_PLAY_Script::OnLateUpdate() {
  if (!GamePlay_Script || ClientBuildSetting::Instance().isGameFT) return;
  OneFrame_Damage_Text_Count = 0;
  std::erase_if(Damage_Num_Total_Dic_1, Ended);
  std::erase_if(Damage_Num_Total_Dic_2, Ended);
  if (Ticks(Hit_Effect_Total_Minus_Time, kHitEffectWindow)) Hit_Effect_Total_Count = 0;
  if (Ticks(Enemy_Particle_Minus_Time, kParticleRefill) && Enemy_Particle_Total_Count > 0) --Enemy_Particle_Total_Count;
  if (Ticks(Short_Range_Check_Time, kShortRangeRefresh)) Rebuild_Short_Range();
}

void OPTIMIZE_PLAY_Script::Rebuild_Short_Range() {
  FighterMap& near = Short_Range_Enemy_Common_Script;
  near.clear();
  const CHAR_COMMON_Script* hero = GamePlay_Script->Player_Hero();
  if (GamePlay_Script->GamePlay_State != GAMEPLAY_STATE::ANDROID_MODE || !hero) return;

  const float hero_z = hero->position().z;
  for (CHAR_COMMON_Script* monster : GamePlay_Script->Enemy_Common_Script) {
    if (near.size() == kClosestCount) break;
    if (monster->position().z - hero_z <= kClosestDistance) near.Add(monster->Dic_Key, monster);
  }
  for (CHAR_COMMON_Script* monster : GamePlay_Script->Enemy_Common_Script) {
    const float ahead = monster->position().z - hero_z;
    if (ahead > kClosestDistance && ahead < kShortRangeDistance) near.Add(monster->Dic_Key, monster);
  }
}
