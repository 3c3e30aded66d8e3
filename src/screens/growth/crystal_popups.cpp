/*
 * Fills the popup that lists what each crystal gives at its present level. UI_Init walks the
 * stored crystals and hands each to ShowVov or ShowColoured, which look up the table row for that
 * level and write it into fixed places of the two lists. Rows are only switched on here, never
 * off, so a crystal without a table row leaves its rows as they were.
 */
#include "screens/growth/crystal_popups.h"

#include "rules/lookup.h"
#include "screens/growth/shorthand.h"

REGISTER_COMPONENT(VURAVURI_ABILITY_POPUP_Script);
// The explanation shows only its template.
REGISTER_COMPONENT_AS(ScenePopup, "VURAVURI_INFO_POPUP_UI");

using namespace growth;

namespace {

// Each coloured crystal has four rows, from the first blue one on.
constexpr size_t kRowsACrystal = 4;

size_t FirstRowOf(eCrystalType crystal) {
  return static_cast<size_t>(crystal) - static_cast<size_t>(eCrystalType::PCT_BlueCrystal_1);
}

}  // namespace

void VURAVURI_ABILITY_POPUP_Script::UI_Init() const {
  for (const auto& [crystal, level] : Store().sVurAvuriData->Crystal) {
    if (crystal == eCrystalType::PCT_VovCrystal) {
      ShowVov(level);
    } else if (crystal != eCrystalType::PCT_None) {
      ShowColoured(crystal, level);
    }
  }
}

void VURAVURI_ABILITY_POPUP_Script::ShowVov(int level) const {
  const cVovCrystalData* row = rules::VovCrystalRow(Tables(), level);
  if (!row) return;
  for (const Ref<RESOURCE_LIST_Script>& effect : PristineCrystal_Effect_List) effect->SetActive(true);
  PristineCrystal_Effect_List[0]->Show_Effect(row->VurAvuriAttackPowerIncrease);
  PristineCrystal_Effect_List[0]->Set_Value(row->VurAvuriAttackPowerIncreaseValue);
  PristineCrystal_Effect_List[1]->Show_Effect(row->VurAvuriDuration);
  PristineCrystal_Effect_List[1]->Set_CurrentDuration(row->VurAvuriDurationValue);
  PristineCrystal_Effect_List[2]->Show_Effect(row->VurAvuriHpRecovery);
  PristineCrystal_Effect_List[2]->Set_Value(row->VurAvuriHpRecoveryValue);
}

void VURAVURI_ABILITY_POPUP_Script::ShowColoured(eCrystalType crystal, int level) const {
  const cCrystalData* row = rules::CrystalRow(Tables(), crystal, level);
  if (!row) return;
  // FirstRowOf gives the crystal's place counted from the first blue one: the third crystal has
  // place 2 and starts at row 8, so its second effect goes to row 9.
  const size_t first = FirstRowOf(crystal) * kRowsACrystal;
  for (size_t effect = 0; effect < row->CrystalAbility.size(); ++effect) {
    const CrystalEffect& ability = row->CrystalAbility[effect];
    // The first effect is shown whatever its type; a later one of type ET_None is skipped, and its
    // row is left unused rather than filled by the next.
    if (effect > 0 && ability.Type == eEffectType::ET_None) continue;
    RESOURCE_LIST_Script& shown = *PureCrystal_Effect_List.at(first + effect);
    shown.SetActive(true);
    shown.Show_Effect(ability.Type);
    shown.Set_Value(ability.Value);
  }
}
