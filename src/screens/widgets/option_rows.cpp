/*
 * Draws one random option in a row that has five alternative layouts. Each public entry first
 * picks the layout through ShowOnly and then writes its texts. An option's grade supplies both its
 * colour and its name, so they match across the labels.
 */
#include "screens/widgets/option_rows.h"

#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "screens/widgets/effect_text.h"
#include "ui/hub/ui_manager.h"

REGISTER_COMPONENT(ENCHANT_LIST_Script);
REGISTER_COMPONENT(Enchant_Option_Rank_Info_List);

namespace {

// Added to an option's grade, it gives the key of the grade's name in the "ETC" texts.
constexpr int kGradeNameOffset = 6;

}  // namespace

// A grade missing from the table takes the colour of grade 1.
Color screens::OptionGradeColor(int rarity) {
  const auto& colors = DataTables::instance().Color_DataTable.AbilityColor;
  const cAbilityColor* row = colors.Find(&cAbilityColor::RandomOptionRarity, rarity);
  if (!row) row = &colors.FindOrDefault(&cAbilityColor::RandomOptionRarity, 1);
  return UI_Manager_Script::Image_Color_Parsing(row->RarityColorCode);
}

std::string screens::OptionGradeName(int rarity) { return Localize::Format("ETC", rarity + kGradeNameOffset); }

namespace {

// Takes lists because the same text may stand in several labels, and all of them are kept alike.
void Fill(const std::vector<Ref<Text>>& labels, const std::string& text, const Color& color) {
  for (const Ref<Text>& label : labels) {
    label->SetText(text);
    label->SetColor(color);
  }
}

}  // namespace

void ENCHANT_LIST_Script::Init_Listing() const {
  // An empty option shows its own layout and leaves the other labels untouched, since they are
  // hidden.
  if (Option.EffectType == eEffectType::ET_None) return ShowOnly(NeedChange_OJ);
  ShowOnly(Option.IsLocked ? Locked_OJ.get() : Normal_OJ.get());
  const Color color = screens::OptionGradeColor(Option.Rarity);
  Fill(Effect_Names, screens::EffectName(Option.EffectType), color);
  Fill(Effect_Values, screens::OptionValueText(Option.EffectType, Option.Value), color);
  Fill(Rank_Texts, screens::OptionGradeName(Option.Rarity), color);
}

// An `arg` of 0 means that the text has no argument, so a real zero cannot be worded this way.
void ENCHANT_LIST_Script::Init_No_Data(int Explain, int arg) const {
  ShowOnly(Unable_OJ);
  Unable_Text->SetText(arg == 0 ? Localize::Format("UI", Explain) : Localize::Format("UI", Explain, arg));
}

void ENCHANT_LIST_Script::Own_Data(eEffectType ability, float value) const {
  ShowOnly(OwnEffect_OJ);
  OwnEffect_Name->SetText(screens::EffectName(ability));
  OwnEffect_Value->SetText(screens::OptionValueText(ability, value));
}

// Takes text keys instead of an effect: `ability` is used directly as an "ET" key and `valueIDX`
// as the "UI" text that words the value. The number is passed on unscaled.
void ENCHANT_LIST_Script::Own_Data(int ability, int valueIDX, int value) const {
  ShowOnly(OwnEffect_OJ);
  OwnEffect_Name->SetText(Localize::Format("ET", ability));
  OwnEffect_Value->SetText(Localize::Format("UI", valueIDX, value));
}

// Switches every layout on or off by comparing pointers, so no earlier one stays visible. A null
// layout would hide all five.
void ENCHANT_LIST_Script::ShowOnly(const Node* layout) const {
  for (Node* each : {Unable_OJ.get(), Locked_OJ.get(), Normal_OJ.get(), NeedChange_OJ.get(), OwnEffect_OJ.get()}) {
    each->SetActive(each == layout);
  }
}
