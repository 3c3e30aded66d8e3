// The page that merges copies of the selected piece or ring into the next one.
#pragma once

#include "screens/equipment/gear_selection.h"
#include "screens/widgets/equipment_cell.h"

class GearMergePage : public GearPage {
 public:
  // A merge that the server settled, accepted or not; the stats have followed one that it accepted.
  Callback<void(rules::GearKind, eItemType)> merged;

  void Show();
  // The copies held now; the chosen count is kept, but never above what they allow.
  void Update();
  // The selected item merges into another.
  bool HasNext() const { return has_next_; }
  // Whether a merge can be made, which the merge button's badge shows.
  bool Badge() const { return Merge_Max > 0; }
  // Whether the page's tab is marked: only a piece's merge marks it, not a ring's.
  bool TabBadge() const { return Badge() && Selected().kind() == rules::GearKind::Equipment; }

  void OnClick_Merge();
  void OnClick_Increase_Merge_Value();
  void OnClick_Decrease_Merge_Value();

 private:
  void ShowCounts() const;
  void Merge_Success(rules::GearKind kind, eItemType item, bool accepted, const rules::Paid& paid);

  WIDGET(EQUIPMENT_LIST_Script, Merge_Now_Cell);
  WIDGET(EQUIPMENT_LIST_Script, Merge_Next_Cell);
  WIDGET(Node, Merge_Random_OJ);
  WIDGET(Text, Merge_Now_Text);
  WIDGET(Text, Merge_Next_Text);
  WIDGET(Text, Merge_Need_Text);
  WIDGET(Text, Merge_Count_Text);
  WIDGET(Button, Merge_Button);
  WIDGET(Node, Merge_Dot);

  int Merge_Needs = 0;   // copies that one merge takes
  int Merge_Max = 0;     // merges that the copies held allow
  int Merge_amount = 0;  // merges chosen
  int Item_amount_Now = 0;
  int Item_amount_Next = 0;
  bool has_next_ = false;  // the selected piece merges into a higher one
};
