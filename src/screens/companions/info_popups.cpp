/*
 * Fills three read-only popups from the tables, the store and the hero's totals. The grade popup
 * takes its companion from the request, while the skill popup takes it from the hub's
 * Selected_Companion and uses the request's number as the starting level. Stepping that level
 * changes the popup's own field and redraws through ShowLevel, so nothing of the player's is
 * touched. The effects popup fills both of its lists on opening and then merely switches between
 * tabs.
 */
#include "screens/companions/info_popups.h"

#include "foundation/text_keys/ui.h"
#include "rules/companions.h"
#include "screens/companions/shorthand.h"
#include "screens/companions/skill_texts.h"

REGISTER_COMPONENT(COMPANION_GRADE_INFO_UI_Panel_Script);
REGISTER_COMPONENT(COMPANION_SKILL_INFO_UI_Panel_Script);
REGISTER_COMPONENT(COMPANION_TOTAL_EFFECT_UI_PANEL_Script);
REGISTER_ACTIONS(&COMPANION_SKILL_INFO_UI_Panel_Script::OnClick_Level_Down,
                 &COMPANION_SKILL_INFO_UI_Panel_Script::OnClick_Level_Up,
                 &COMPANION_TOTAL_EFFECT_UI_PANEL_Script::OnClick_Tab);

using namespace companions;
using enum eEffectType;

namespace {

// What owning companions gives, in the order of the second tab.
constexpr eEffectType kPossessions[] = {
    ET_AttackPowerAmplifyx11, ET_DefenseAmplifyx11,      ET_HitPointAmplifyx11,          ET_Accuracy,
    ET_ArmorPiercing,         ET_CriticalDamageIncrease, ET_SuperCriticalDamageIncrease, ET_SkillAttackPowerIncrease};

}  // namespace

void COMPANION_GRADE_INFO_UI_Panel_Script::Open(const PopupRequest& request, bool /*first*/) {
  const auto companion = Store().FindCompanion(request.companion);
  // A companion that has not joined shows its first grade.
  const int grade = companion ? companion->Grade : 1;
  Companion_detail->ShowPortrait(request.companion);
  Grade_Stars->Show(grade);
  Explain_Text->SetText(GradeTextOf(request.companion, grade));
  const cCompanionPromotion* row = rules::PromotionRow(Tables(), grade);
  // Without a promotion row for the grade there is no cap to name, so the text is emptied rather
  // than left from an earlier opening.
  Maxlevel_Text->SetText(row ? UiText(ui_text::kLastStepText, row->MaxLv) : std::string{});
}

void COMPANION_SKILL_INFO_UI_Panel_Script::Open(const PopupRequest& request, bool /*first*/) {
  Title_Text->SetText(UiText(ui_text::kSkillTitleText, NameOf(Hub().Selected_Companion)));
  // Any requested number is brought into the range from 0 to the highest level in the tables,
  // which both step buttons keep too. With a highest level of 10, a request for 12 opens at 10.
  level = std::clamp(request.number, 0, rules::HighestCompanionSkillLevel(Tables()));
  ShowLevel();
}

void COMPANION_SKILL_INFO_UI_Panel_Script::OnClick_Level_Down() {
  level = std::max(level - 1, 0);
  ShowLevel();
}

void COMPANION_SKILL_INFO_UI_Panel_Script::OnClick_Level_Up() {
  level = std::min(level + 1, rules::HighestCompanionSkillLevel(Tables()));
  ShowLevel();
}

void COMPANION_SKILL_INFO_UI_Panel_Script::ShowLevel() {
  // The companion is read from the hub at each redraw, so Selected_Companion has to be set before
  // this popup opens.
  const SkillTexts texts = SkillTextsOf(Hub().Selected_Companion, level);
  SkillName_Text->SetText(texts.skill_name);
  SkillLevel_Text->SetText(LevelText(level));
  FirstLine_Text->SetText(texts.skill);
  SecondLine_Text->SetText(texts.debuff);
  // Some skills have no detail; their third line is hidden.
  ThirdLine_Text->SetActive(!texts.detail.empty());
  ThirdLine_Text->SetText(texts.detail);
}

void COMPANION_TOTAL_EFFECT_UI_PANEL_Script::Open(const PopupRequest& /*request*/, bool /*first*/) {
  for (const Ref<EFFECT_LIST_Script>& row : Total_Effect_list) row->SetActive(false);
  size_t shown = 0;
  for (const cEffectType& effect : Tables().BaseStatType_DataTable.EffectType) {
    // Effects for other targets are passed over, and so are those that no longer find a free row.
    // `shown` advances only for a row used, which keeps the list without gaps in table order.
    if (effect.EffectApplyTarget != eEffectApplyTarget::EAT_Companion || shown >= Total_Effect_list.size()) continue;
    EFFECT_LIST_Script& row = *Total_Effect_list[shown++];
    row.SetActive(true);
    row.Show_Effect(effect.EffectType, true);
    row.Set_CurrentValue(Hero().Return_PLS_Attribute(effect.EffectType));
    row.Drop_Next();
  }
  // Row and effect are paired by position, so changing the order of kPossessions changes the order
  // on screen. The shorter of the two lists sets the end.
  for (size_t place = 0; place < Possession_List.size() && place < std::size(kPossessions); ++place) {
    EFFECT_LIST_Script& row = *Possession_List[place];
    row.Show_Effect(kPossessions[place], true);
    row.Set_CurrentValue(Hero().Return_CompanionPossesion_Attribute(kPossessions[place]));
    row.Drop_Next();
  }
  OnClick_Tab(0);
}

void COMPANION_TOTAL_EFFECT_UI_PANEL_Script::OnClick_Tab(int tab) const {
  for (size_t each = 0; each < Tab.size(); ++each) {
    // One tab is on at a time, and a number outside the list turns them all off. Tab_Img may be
    // shorter than Tab, hence its own check.
    Tab[each]->SetActive(static_cast<int>(each) == tab);
    if (each < Tab_Img.size()) Tab_Img[each]->SetActive(static_cast<int>(each) == tab);
  }
}
