/*
 * Draws one crystal as a button and one crystal's detail, reading levels and amounts from the
 * account and rows from the data tables at each call. Opening the detail sets the crystal and the
 * level on show, paging moves that level alone, and both end in a full refresh. The effects follow
 * the level on show, while the offer follows the level owned. Clicks handled here open notices,
 * toasts or explanations and leave the account as it is.
 */
#include "screens/growth/crystal_widgets.h"

#include "engine/templates/attributes.h"
#include "foundation/text_keys/ui.h"
#include "openers/hud.h"
#include "rules/collection.h"
#include "screens/growth/shorthand.h"
#include "ui/back_key.h"
#include "ui/popups/notice_popup.h"

REGISTER_COMPONENT(CrystalStone);
REGISTER_COMPONENT(CrystalDetail);
REGISTER_ACTIONS(&CrystalDetail::OnClick_Increase, &CrystalDetail::OnClick_Decrease, &CrystalDetail::OnClick_Less_Level,
                 &CrystalDetail::OnClick_Less_Cost, &CrystalDetail::OnClick_MaterialExplain_Popup);

using namespace growth;

namespace {

constexpr eCrystalType kVov = eCrystalType::PCT_VovCrystal;

constexpr int kCrystalNameTexts = 9540;  // plus the crystal's number

int LevelOf(eCrystalType crystal) { return Store().sVurAvuriData->Crystal.ValueOr(crystal); }

// The first level at which an effect of a coloured crystal has a value.
int UnlockLevel(eCrystalType crystal, size_t effect) {
  // The first match wins, so the rows must come in rising order of level. With values 0, 0 and 5
  // at levels 0, 1 and 2 the result is 2.
  for (const cCrystalData* row : Tables().VurAvuri_DataTable.CrystalData.FindAll(&cCrystalData::CrystalType, crystal)) {
    if (row->CrystalAbility[effect].Value != 0) return row->Level;
  }
  // No row gives the effect a value. No level on show is below 0, so the caller then sets no
  // requirement.
  return 0;
}

std::string ChanceText(const cVovCrystalData& row) {
  const std::string chance = UiText(ui_text::kCrystalChanceText, row.EnhanceProbability / kChancePerPercent);
  // The bonus is divided as an int, which drops parts of a percent: 250,000 shows as 2. Zero or
  // less adds no coloured text.
  const int bonus = Store().sVurAvuriData->VovCorrection;
  if (bonus <= 0) return chance;
  return chance + "<color=#8BF658>" + UiText(ui_text::kBonusText, bonus / kChancePerPercent) + "</color>";
}

// The next value comes from the current row's own increase, not from the next level's row: 10 with
// an increase of 2 shows 12. At the top level the next value is cleared, since the widget may
// still hold one from another page.
void ShowEffect(EFFECT_LIST_Script& row, const CrystalEffect& effect, bool has_next) {
  row.Show_Effect(effect.Type, true);
  row.Set_CurrentValue(effect.Value);
  if (!has_next) return row.Set_Null_Next();
  row.Set_NextValue(effect.Value + effect.Increase);
}

}  // namespace

void CrystalStone::Configure(const Attributes& attributes) {
  crystal_ = static_cast<eCrystalType>(attributes.GetInt("crystal", 0));
}

void CrystalStone::Show(eCrystalType selected, bool enabled, bool playing) const {
  Current_Crystal_Level_Text->SetText(LevelText(LevelOf(crystal_)));
  // A coloured crystal is ready once it is above the vov crystal: with both at 3 it is not, at 4
  // against 3 it is. The gauge has no state between, so it is either empty or full.
  const bool ahead = crystal_ != kVov && LevelOf(crystal_) > LevelOf(kVov);
  if (crystal_ == kVov) {
    Active_Effect->SetActive((playing || selected == kVov) && Store().Pristine_Check());
  } else {
    Active_Effect->SetActive(playing && ahead);
  }
  Active_Gauge->SetFillAmount(ahead ? 1 : 0);
  VovDot->SetActive(Store().Vov_Dot_Check(crystal_));
  Button_On_OJ->SetActive(crystal_ == selected);
  Stone_Button->SetInteractable(enabled);
}

void CrystalDetail::OnCreate() {
  // The back key only passes the press on; whoever binds back_pressed decides what closes.
  BackKey::Listen(this, [this] { back_pressed(); });
}

int CrystalDetail::TopLevel(eCrystalType crystal) {
  const cVurAvuri_DataTable& tables = Tables().VurAvuri_DataTable;
  // Levels count from 0, so the top one is the number of rows less one: 11 rows give 10. This
  // holds only while the table has one row for each level without gaps.
  const size_t levels = crystal == kVov ? tables.VovCrystalData.size()
                                        : tables.CrystalData.FindAll(&cCrystalData::CrystalType, crystal).size();
  return static_cast<int>(levels) - 1;
}

void CrystalDetail::Open(eCrystalType shown) {
  CurrentCrystal = shown;
  // Each opening starts at the owned level, whatever page was left before. Both fields must be set
  // before Refresh, which reads them.
  current_detail_Level = LevelOf(shown);
  SetActive(true);
  Refresh();
}

void CrystalDetail::Page(int step) {
  // The clamp keeps a row behind the level on show: a step down from 0 stays at 0, and a step up
  // from the top stays there.
  current_detail_Level = std::clamp(current_detail_Level + step, 0, TopLevel(CurrentCrystal));
  Refresh();
}

void CrystalDetail::Refresh() const {
  const std::string& icon = rules::ItemRow(Tables(), rules::CrystalMaterial(CurrentCrystal))->ItemImg;
  Material_Img->SetSprite(icon);
  Material_Cost_Img->SetSprite(icon);
  Material_Name->SetText(UiText(kCrystalNameTexts + static_cast<int>(CurrentCrystal)));
  Level_Text->SetText(LevelText(current_detail_Level));

  // Worked out once and handed on, so that the next button and the next values vanish together at
  // the top level.
  const bool has_next = current_detail_Level < TopLevel(CurrentCrystal);
  Previous_Button->SetActive(current_detail_Level > 0);
  Next_Button->SetActive(has_next);
  if (is_vov()) {
    ShowVovEffects(has_next);
  } else {
    ShowColouredEffects(has_next);
  }
  ShowOffer();
}

void CrystalDetail::ShowColouredEffects(bool has_next) const {
  const auto& effects = rules::CrystalRow(Tables(), CurrentCrystal, current_detail_Level)->CrystalAbility;
  for (size_t index = 0; index < effects.size(); ++index) {
    ShowEffect(*Effect_List[index], effects[index], has_next);
    // The first effect counts as open from level 0 and needs no search. Another that first has a
    // value at level 5 gets that requirement while levels 0 to 4 are on show.
    const int unlock_level = index == 0 ? 0 : UnlockLevel(CurrentCrystal, index);
    if (current_detail_Level < unlock_level) Effect_List[index]->Set_Require_Level(unlock_level);
  }
}

void CrystalDetail::ShowVovEffects(bool has_next) const {
  const cVovCrystalData& row = *rules::VovCrystalRow(Tables(), current_detail_Level);
  // The vov row keeps its effects in separate columns, gathered here into the shape that
  // ShowEffect takes. The empty fourth entry writes over what a coloured crystal may have left,
  // since both kinds share Effect_List.
  const CrystalEffect effects[] = {
      {row.VurAvuriDuration, row.VurAvuriDurationValue, row.VurAvuriDurationValueIncrease},
      {row.VurAvuriAttackPowerIncrease, row.VurAvuriAttackPowerIncreaseValue,
       row.VurAvuriAttackPowerIncreaseValueIncrease},
      {row.VurAvuriHpRecovery, row.VurAvuriHpRecoveryValue, row.VurAvuriHpRecoveryValueIncrease},
      {},
  };
  for (size_t index = 0; index < std::size(effects); ++index) ShowEffect(*Effect_List[index], effects[index], has_next);

  const CrystalEffect& duration = effects[0];
  // The first effect is a time, so its plain numbers from ShowEffect are written over as
  // durations. This must follow the loop, and at the top level the cleared next value stays.
  Effect_List[0]->Set_CurrentDuration(duration.Value);
  if (has_next) Effect_List[0]->Set_NextDuration(duration.Value + duration.Increase);
}

// The offer is always for the level that is owned, whichever one is on show.
void CrystalDetail::ShowOffer() const {
  const int level = LevelOf(CurrentCrystal);
  const bool complete = level >= TopLevel(CurrentCrystal);
  Offer->SetActive(!complete);
  Complete_OJ->SetActive(complete);
  if (complete) return;

  const int64_t owned = Store().Get_Currency(rules::CrystalMaterial(CurrentCrystal));
  const int64_t cost = is_vov() ? rules::VovCrystalRow(Tables(), level)->Enchant_Cost
                                : rules::CrystalRow(Tables(), CurrentCrystal, level)->Enchant_Cost;
  Material_Cost_Text->SetText(CostText(owned, cost));
  Pristine_Cost_Probability->SetActive(is_vov());
  if (is_vov()) Pristine_Cost_Probability->SetText(ChanceText(*rules::VovCrystalRow(Tables(), level)));

  // A coloured crystal may rise only from the vov crystal's level: with that at 3, one at 3 may go
  // to 4 and then has to wait. Out of turn the level button shows; in turn, 50 owned against a
  // cost of 80 shows the cost button, and 80 the upgrade button.
  const bool in_turn = is_vov() ? Store().Pristine_Check() : level == LevelOf(kVov);
  Less_Level_Button_OJ->SetActive(!in_turn);
  Less_Cost_Button_OJ->SetActive(in_turn && owned < cost);
  Upgrade_Button->SetActive(in_turn && owned >= cost);
}

void CrystalDetail::SetButtonsEnabled(bool enabled) const {
  // All three are switched, not just the one in view, because ShowOffer may swap them without
  // touching whether they can be pressed.
  for (Button* button : {Upgrade_Button.get(), Less_Cost_Button_OJ.get(), Less_Level_Button_OJ.get()}) {
    button->SetInteractable(enabled);
  }
}

void CrystalDetail::OnClick_Less_Level() const {
  const int text = is_vov() ? ui_text::kRaiseColouredFirstText : ui_text::kRaiseVovFirstText;
  // Both texts name the level after the vov crystal's own: with it at 3, the coloured ones must
  // reach 4, or the vov crystal must reach 4 before a coloured one goes on.
  PopupUIManager::OpenNotice().InitContent(NoticePopup::kTitleText, text, LevelOf(kVov) + 1);
}

void CrystalDetail::OnClick_Less_Cost() const { ShowShortageToast(); }

void CrystalDetail::OnClick_MaterialExplain_Popup() const {
  openers::Hud.ItemExplanation_Popup_Init(rules::CrystalMaterial(CurrentCrystal));
}
