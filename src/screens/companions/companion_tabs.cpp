// The three tabs of the companion screen, the press that levels a companion up, and the badges.
#include "foundation/build_settings.h"
#include "foundation/debug.h"
#include "foundation/hooks.h"
#include "foundation/text_keys/ui.h"
#include "rules/amounts.h"
#include "rules/decks.h"
#include "screens/companions/companion_screen.h"
#include "screens/companions/shorthand.h"
#include "screens/companions/skill_texts.h"
#include "screens/hooks.h"
#include "screens/hud/badges.h"
#include "stats/rebuilds.h"

using namespace companions;

namespace {

// The attribute columns of a companion row are read by index: 0 to 5 fill the six stat rows and 6
// to 8 the three owned effects. The two constants must therefore move together when a stat is
// added.
constexpr int kStatRows = 6;
constexpr int kFirstOwnedIndex = 6;
constexpr int kOptionRows = 4;
// The analytics hear of every this many levels.
constexpr int kReportedLevels = 50;

int64_t Held(eItemType item) { return rules::ItemAmount(Store(), item); }

// Whether an owned effect that opens at `needed` counts at `level`; one that no level gives never does.
bool Reaches(int level, std::optional<int> needed) { return needed && level >= *needed; }

// Called after each single step of a hold, so a hold from level 48 to 53 still reports 50. Levels
// that are not a multiple of 50 and develop builds send nothing.
void ReportLevel(eCompanionType companion, int level) {
  if (level % kReportedLevels != 0 || ClientBuildSetting::Instance().buildType == BuildType::Develop) return;
  foundation::hooks::analytics::Firebase_LogEvent("Klv_Companion_Level_Up_" + std::to_string(level) + "_" +
                                                  EnumName(companion));
}

}  // namespace

// The level tab.

void COMPANION_POPUP_UI_Panel_Script::Init_Companion_Upgrade_Tap() {
  // Everything optional is hidden first, because the method returns early in several places and
  // would otherwise leave the buttons and dots of the companion shown before.
  Upgrade_Dot->SetActive(false);
  GradeUp_Dot->SetActive(false);
  GradeUp_Tab->SetActive(false);
  for (const Ref<Node>& view : Companion_Upgrade_Types) view->SetActive(false);
  // Both levels are kept in members because ShowPreview reads them; they have to be set before it
  // is called. An empty value means that no level opens the effect.
  Own2_Level = rules::OwnedEffectLevel(Tables(), Selected_Companion, kFirstOwnedIndex + 1);
  Own3_Level = rules::OwnedEffectLevel(Tables(), Selected_Companion, kFirstOwnedIndex + 2);
  const cCompanionDisplay* display = DisplayRow(Selected_Companion);
  if (!display) return;
  for (int row = 0; row < kStatRows; ++row)
    Companion_Effect_Text_List[row]->Show_Effect(display->EffectType[row], true);
  const auto companion = Selected();
  const int level = companion ? companion->Level : 0;
  // The first owned effect counts as in force even for a companion that is not owned. The other
  // two need both the companion and the level.
  const std::array<bool, 3> in_force{true, companion && Reaches(level, Own2_Level),
                                     companion && Reaches(level, Own3_Level)};
  for (size_t row = 0; row < Companion_Own_Text_List.size(); ++row) {
    Companion_Own_Text_List[row]->Show_Effect(display->PossessionEffectType[row], in_force[row]);
  }
  // Without a record the tab shows the values of level 0, with no next values, no button and no
  // stone in the top bar.
  if (!companion) {
    Top_UI_Script->Companion_Support(eItemType::IT_None, false);
    return ShowPreview(0, false, false);
  }
  const cCompanionPromotion* cap = rules::PromotionRow(Tables(), companion->Grade);
  if (!cap) return;
  Top_UI_Script->Companion_Support(cap->PromotionStone, false);
  // At the cap of the grade the level button gives way to the second view. If a row exists for the
  // next grade, the grade-up is offered; if not, the companion is at the top and the explanation
  // takes its place.
  if (level >= cap->MaxLv) {
    Companion_Upgrade_Types[1]->SetActive(true);
    const bool top = !rules::PromotionRow(Tables(), companion->Grade + 1);
    Companion_Explain_Text->SetActive(top);
    if (top) Companion_Explain_Text->SetText(UiText(ui_text::kTopCapText));
    ShowPreview(level, !top, top);
    if (!top) Init_Companion_GradeUp_Button_Info();
    return;
  }
  Companion_Upgrade_Types[0]->SetActive(true);
  ShowPreview(level, true, false);
  ShowUpgradeCost(level);
}

// A level without a cost row counts as unaffordable: the button is disabled, the lack button
// covers it and the cost text is empty. Holding exactly the cost is enough.
void COMPANION_POPUP_UI_Panel_Script::ShowUpgradeCost(int level) const {
  const auto cost = rules::CompanionLevelCost(Tables(), level);
  const int64_t held = Held(eItemType::IT_Growthstone);
  const bool can = cost && held >= *cost;
  Companion_Upgrade_button->SetInteractable(can);
  Companion_Upgrade_Lack_button_OJ->SetActive(!can);
  Upgrade_Dot->SetActive(can);
  GrowthStone_Name->SetText(SpentName(eItemType::IT_Growthstone));
  Companion_Upgrade_Amount_Text->SetText(cost ? CostText(held, *cost) : std::string{});
}

// Fills the grade-up part for a companion at its cap. The stone and its cost come from the row of
// the current grade, not of the next one, and the stone's type is kept in gradeStoneType.
void COMPANION_POPUP_UI_Panel_Script::Init_Companion_GradeUp_Button_Info() {
  GradeUp_Tab->SetActive(true);
  GradeUp_Dot->SetActive(false);
  const auto companion = Selected();
  const cCompanionPromotion* cap = companion ? rules::PromotionRow(Tables(), companion->Grade) : nullptr;
  if (!cap) return;
  GradeStone_Img->SetSprite(ItemIcon(cap->PromotionStone));
  gradeStoneType = cap->PromotionStone;
  const int64_t held = Held(cap->PromotionStone);
  GradeUp_Dot->SetActive(held >= cap->Cost);
  GradeStone_Name->SetText(SpentName(cap->PromotionStone));
  GradeUp_Amount_Text->SetText(PlainCostText(held, cap->Cost));
}

// Owned effects 2 and 3 show the level that they need until it is reached; the next values are shown only while
// that level has a row.
void COMPANION_POPUP_UI_Panel_Script::ShowPreview(int level, bool next, bool at_top) const {
  const eCompanionType type = Selected_Companion;
  const auto value = [type](int at, int index) { return rules::CompanionAttribute(Tables(), type, at, index); };
  // Attack is written as a BigInteger text, while the other five stats go through
  // Set_CurrentValue.
  const BigInteger attack(static_cast<double>(value(level, 0)));
  Companion_Effect_Text_List[0]->Current_Effect->SetText(BigInteger_Script::BigInteger_Text_1(attack));
  for (int row = 1; row < kStatRows; ++row) Companion_Effect_Text_List[row]->Set_CurrentValue(value(level, row));
  for (int row = 0; row < kStatRows; ++row) Companion_Effect_Text_List[row]->Drop_Next();
  const bool owned = Selected() != nullptr;
  // Next values need a row for level + 1, so at the last level of the table only the current
  // values are shown, even if the caller asked for the next ones.
  const bool has_next = next && !at_top && rules::HasCompanionLevel(Tables(), type, level + 1);
  // The leading 0 only keeps the indexes aligned: row 0 skips the level test below, so its entry
  // is not read.
  const std::array<std::optional<int>, 3> needs{0, Own2_Level, Own3_Level};
  for (size_t row = 0; row < Companion_Own_Text_List.size(); ++row) {
    const EFFECT_LIST_Script& shown = *Companion_Own_Text_List[row];
    const int index = kFirstOwnedIndex + static_cast<int>(row);
    shown.Set_Null_Next();
    // With a needed level of 50, a companion at 30 shows the 50 and one at 50 shows the value. A
    // companion that is not owned shows the needed level whatever `level` is.
    if (row > 0 && (!owned || !Reaches(level, needs[row]))) {
      // An effect that no level gives names no level.
      if (needs[row]) {
        shown.Set_Require_Level(*needs[row]);
      } else {
        shown.Current_Effect->SetText({});
      }
      continue;
    }
    shown.Set_CurrentValue(value(level, index));
    if (owned && has_next) shown.Set_NextValue(value(level + 1, index));
  }
}

// Takes one step of a press and returns whether a level was gained. Value_Increase counts the
// steps until Companion_Upgrade_Success sends them or DropLevels forgets them.
bool COMPANION_POPUP_UI_Panel_Script::Companion_Upgrade_Check() {
  const auto companion = Selected();
  if (!companion) return false;
  const cCompanionPromotion* cap = rules::PromotionRow(Tables(), companion->Grade);
  if (cap && companion->Level >= cap->MaxLv) {
    // The cap of the grade: the press ends with the levels it took, and the grade-up opens after them.
    if (Value_Increase == 0) {
      OnClick_GradeUp();
    } else {
      grade_up_after_hold_ = true;
    }
    return false;
  }
  // A refused step leaves the counter, the texts and the sound alone, so the steps taken before it
  // stay valid.
  if (held_.Step({.CompanionType = Selected_Companion, .Count = 1}) != ErrorCode::Success) return false;
  ++Value_Increase;
  // Read only after the step, so that the texts, the report and the preview all use the level it
  // left.
  const int level = companion->Level;
  for (const Ref<Companion_List_Script>& row : Main_List) {
    if (row->CompanionType == Selected_Companion) row->Companion_Level->SetText(LevelText(level));
  }
  Companion_Level->SetText(LevelText(level));
  PlaySound("Sound_Companion_LevelUp");
  ReportLevel(Selected_Companion, level);
  ShowPreview(level, true, false);
  // The button keeps its state until the hold ends; only the cost follows the steps.
  if (const auto cost = rules::CompanionLevelCost(Tables(), level)) {
    Companion_Upgrade_Amount_Text->SetText(UiText(ui_text::kFractionText,
                                                  BigInteger_Script::BigInteger_Text_1(Held(eItemType::IT_Growthstone)),
                                                  BigInteger_Script::BigInteger_Text_1(*cost)));
  }
  return true;
}

// Settles a finished press. The count is logged before it is cleared, and the held levels are sent
// before the screen and the stats are rebuilt.
void COMPANION_POPUP_UI_Panel_Script::Companion_Upgrade_Success() {
  LevelUp_Progress_Effect->SetActive(false);
  PlaySound("Sound_Companion_LevelUp");
  Replay(LevelUp_Effect);
  Debug::Log(EnumName(Selected_Companion) + " , " + std::to_string(Selected() ? Selected()->Level : 0) + " , " +
             std::to_string(Value_Increase));
  Value_Increase = 0;
  held_.Send();
  OnClick_Companion(Selected_Companion);
  stats::AfterCompanions(Hero());
  screens::hooks::tutorial::End_Tutorial_Check();
  On_Update();
  // The exchange clears the flag before the grade-up opens, so one press that ended at a cap opens
  // it once.
  if (std::exchange(grade_up_after_hold_, false)) OnClick_GradeUp();
}

// The counterpart of Companion_Upgrade_Success for levels that are not to be sent. The grade-up
// flag goes too, or the next finished press would open a grade-up that it did not reach.
void COMPANION_POPUP_UI_Panel_Script::DropLevels() {
  grade_up_after_hold_ = false;
  Value_Increase = 0;
  held_.Drop();
  LevelUp_Progress_Effect->SetActive(false);
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_Lack() const { screens::ShowShortageToast(); }

// The skill tab.

void COMPANION_POPUP_UI_Panel_Script::Init_Companion_SkillUp_Info_Tap() const {
  // The texts describe the level being browsed, SkillUp_GradeNum, which the arrows move
  // independently of the companion. Only SkillLv_Text shows the level the companion really has, 0
  // if it is not owned.
  const SkillTexts texts = SkillTextsOf(Selected_Companion, SkillUp_GradeNum);
  Companion_Debuff_Img->SetSprite(texts.debuff_icon);
  CompanionSkillUp_Num_Text->SetText(LevelText(SkillUp_GradeNum));
  SkillName_Text->SetText(texts.skill_name);
  Debuff_Name_Text->SetText(texts.debuff_name);
  SkillUp_Explain_Text->SetText(texts.skill);
  Debuff_Detail_Text->SetText(texts.debuff);
  // A debuff without a detail leaves none of the last companion's on screen.
  Debuff_Explain_Detail_Text->SetText(texts.detail);
  const auto companion = Selected();
  SkillLv_Text->SetText(UiText(ui_text::kSkillLevelText, companion ? companion->SkillLv : 0));
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_SkillNumUp() {
  // Browsing stops at the highest level of the table here and at 0 in OnClick_SkillNumDown; a
  // press at either end draws the same level again.
  SkillUp_GradeNum = std::min(SkillUp_GradeNum + 1, rules::HighestCompanionSkillLevel(Tables()));
  Init_Companion_SkillUp_Info_Tap();
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_SkillNumDown() {
  SkillUp_GradeNum = std::max(SkillUp_GradeNum - 1, 0);
  Init_Companion_SkillUp_Info_Tap();
}

void COMPANION_POPUP_UI_Panel_Script::Init_Companion_SkillUp_Button_Info() {
  SkillUp_Dot->SetActive(false);
  for (const Ref<Node>& view : Companion_SkillUp_Types) view->SetActive(false);
  const auto companion = Selected();
  // A companion that is not owned shows neither a skill button nor the last-level text, and the
  // top bar gets no stone.
  if (!companion) {
    Top_UI_Script->Companion_Support(eItemType::IT_None, true);
    SkillUp_Max_Text->SetActive(false);
    return;
  }
  const cCompanionSkillLvUp* step = rules::SkillUpRow(Tables(), companion->SkillLv);
  // A missing row is treated like the last level, which also keeps `step` from being read as null
  // below.
  if (companion->SkillLv >= rules::HighestCompanionSkillLevel(Tables()) || !step) {
    // The button stays, and opens the popup on its last-level view; no stone or cost of another step stays beside it.
    Top_UI_Script->Companion_Support(eItemType::IT_None, true);
    for (const Ref<Node>& view : Companion_SkillUp_Types) view->SetActive(true);
    SkillUp_Max_Text->SetActive(true);
    SkillStone_Img->SetSprite(Sprite{});
    SkillUp_Stone_Name->SetText({});
    SkillUp_Amount_Text->SetText({});
    return;
  }
  Companion_SkillUp_Types[0]->SetActive(true);
  SkillUp_Max_Text->SetActive(false);
  skillStoneType = step->SkillGradeStone;
  Top_UI_Script->Companion_Support(skillStoneType, true);
  SkillStone_Img->SetSprite(ItemIcon(skillStoneType));
  const int64_t held = Held(skillStoneType);
  SkillUp_Dot->SetActive(held >= step->Cost);
  SkillUp_Stone_Name->SetText(SpentName(skillStoneType));
  SkillUp_Amount_Text->SetText(PlainCostText(held, step->Cost));
}

// The option tab. A slot that is open and never rolled shows as waiting for its first roll; the record gains it
// only when the server rolls it.
void COMPANION_POPUP_UI_Panel_Script::Init_Companion_Enchant_Tap() const {
  Enchant_Dot->SetActive(false);
  for (const Ref<ENCHANT_LIST_Script>& row : Enchant_Effect_List) row->SetActive(false);
  Companion_Conversion_Types[0]->SetActive(false);
  Companion_Conversion_Types[1]->SetActive(true);
  const auto companion = Selected();
  if (!companion) return;
  // The grade decides how many slots are open, but no more than the four rows of the tab are used.
  // With no open slot, the view switched on above stays as the only content.
  const int slots = std::min(rules::OptionSlotCount(Tables(), companion->Grade), kOptionRows);
  if (slots == 0) return;
  Companion_Conversion_Types[1]->SetActive(false);
  Companion_Conversion_Types[0]->SetActive(true);
  const std::vector<int> grades = rules::OptionSlotGrades(Tables());
  // Runs over all rows, not just the open ones, so that a closed slot still names its grade.
  for (int slot = 0; slot < kOptionRows && slot < std::ssize(Enchant_Effect_List); ++slot) {
    ENCHANT_LIST_Script& row = *Enchant_Effect_List[slot];
    row.SetActive(true);
    // The text takes the table's grade less one: a slot listed with grade 5 is written with 4. A
    // row beyond the list gets 0.
    row.Init_No_Data(ui_text::kSlotGradeText, slot < std::ssize(grades) ? grades[slot] - 1 : 0);
    if (slot >= slots) continue;
    // The record may hold fewer options than there are open slots. With three open and two
    // recorded, the third row gets an empty option, which also lights the tab's dot.
    row.Option = slot < std::ssize(companion->OptionEffect) ? companion->OptionEffect[slot] : OptionEffect{};
    if (row.Option.EffectType == eEffectType::ET_None) Enchant_Dot->SetActive(true);
    row.Init_Listing();
  }
}

// The badges.

void COMPANION_POPUP_UI_Panel_Script::Right_Dot_Check() const {
  // The tab badges are derived from the dots inside the tabs, so the tabs must be filled before
  // this runs. Level-up and grade-up share one badge.
  Right_Selection_Dots[kLevelTab]->SetActive(Upgrade_Dot->active() || GradeUp_Dot->active());
  Right_Selection_Dots[kSkillTab]->SetActive(SkillUp_Dot->active());
  Right_Selection_Dots[kOptionTab]->SetActive(Enchant_Dot->active());
}

void COMPANION_POPUP_UI_Panel_Script::Dot_Operation() const {
  for (const Ref<Companion_List_Script>& row : Main_List) {
    // Rows that are hidden keep their old dot; the chances are worked out only for those on
    // display.
    if (!row->node()->active()) continue;
    row->Dot_OJ->SetActive(rules::ChancesOf(Tables(), Store(), row->CompanionType).any());
  }
  if (Selected_Companion != eCompanionType::CT_None) Right_Dot_Check();
}
