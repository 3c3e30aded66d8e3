// The rows of random options.
#pragma once

#include "engine/widgets/widgets.h"
#include "protocol/messages/records/items.h"

namespace screens {
// The colour of an option grade's name; a grade without one takes the first grade's.
Color OptionGradeColor(int rarity);
// The name of an option grade, the same wherever a grade is shown.
std::string OptionGradeName(int rarity);
}  // namespace screens

// One option slot of an item, a companion, a pet or a research deck, in one of five layouts. Its template is
// "OptionRow".
class ENCHANT_LIST_Script : public Component {
 public:
  // Shows `Option`: open, locked against re-rolling, or still to be rolled.
  void Init_Listing() const;
  // A slot that is not open yet, with the "UI" text `Explain`. An `arg` of 0 is none.
  void Init_No_Data(int Explain, int arg) const;
  // The owner's possession effect in place of an option.
  void Own_Data(eEffectType ability, float value) const;
  // The same by the keys of its "ET" name and of its "UI" value text.
  void Own_Data(int ability, int valueIDX, int value) const;

  OptionEffect Option;
  // These two are for the screen to wire and to switch.
  WIDGET_LIST(Button, ButtonEvents);
  WIDGET(Node, Effect);

 private:
  void ShowOnly(const Node* layout) const;

  WIDGET(Node, Unable_OJ);
  WIDGET(Text, Unable_Text);
  WIDGET(Node, Locked_OJ);
  WIDGET(Node, Normal_OJ);
  WIDGET(Node, NeedChange_OJ);
  // One of each in the locked and in the normal layout.
  WIDGET_LIST(Text, Rank_Texts);
  WIDGET_LIST(Text, Effect_Names);
  WIDGET_LIST(Text, Effect_Values);
  WIDGET(Node, OwnEffect_OJ);
  WIDGET(Text, OwnEffect_Name);
  WIDGET(Text, OwnEffect_Value);
};

// An option grade with its chance, filled by its screen. Its template is "OptionChanceRow".
class Enchant_Option_Rank_Info_List : public Component {
 public:
  WIDGET(Text, Grade_Text);
  WIDGET(Text, Probability_Text);
};
