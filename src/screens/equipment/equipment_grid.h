// The grid of a group's items with their marks, the group's possession effect and the buttons of the whole group.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "screens/equipment/gear_selection.h"
#include "screens/widgets/equipment_cell.h"

class GearGrid : public GearPage {
 public:
  // A cell was tapped.
  Callback<void(eItemType)> picked;

  // Shows the grid of a tab, or neither grid for a number that is not one.
  void ShowArea(int tab) const;
  // Draws the selected group's items afresh.
  void Fill();
  // The marks and numbers of the items drawn, from the account.
  void Refresh();
  // The numbers of one item and the group's possession effect.
  void RefreshItem(eItemType item);
  // Marks the cell of `item`, and forgets the mark of a look that was new.
  void Mark(eItemType item);
  void ClearMarks() const;
  void ForgetMark() { listNum = -1; }
  // The level of the marked cell, while a press raises it.
  void ShowMarkedLevel(int level) const;
  // Leads the window with the worn item's row.
  void ScrollToWorn() const;
  // The first item of the equipment grid, when it is shown.
  eItemType FirstShown() const;

 private:
  void OnCreate() override;
  std::vector<const cItem*> GroupItems() const;
  void FillGearCell(EQUIPMENT_LIST_Script& cell);
  void FillCostumeCell(EQUIPMENT_LIST_Script& cell, const cCostumeData& row, bool built);
  bool GearBadge(const EquipItemData& owned);
  void ShowPossession();
  void ShowMergeAll() const;
  bool RarityCheck() const;

  WIDGET_LIST(Node, ContentsArea_Diff);
  WIDGET(ScrollView, Main_Scroll);
  WIDGET(ScrollView, Costume_Scroll);
  WIDGET_LIST(EQUIPMENT_LIST_Script, Main_List);
  WIDGET_LIST(EQUIPMENT_LIST_Script, Costume_List);
  WIDGET(Node, Additional_Effect_OJ);
  WIDGET(Text, Additional_Attribute_Text);
  WIDGET(Text, Additional_Attribute_Value_Text);
  WIDGET(Button, Merge_All_Button_Equip);
  WIDGET(Node, Merge_All_Dot_Equip);
  WIDGET(Button, Merge_All_Button_Ring);
  WIDGET(Node, Merge_All_Dot_Ring);

  int listNum = -1;              // the marked cell
  int Equiped_NumSave = 0;       // the cell of the worn item
  bool Merge_All_Equip = false;  // some piece of the group can be merged
  int Scroll_Limitation = 0;
};
