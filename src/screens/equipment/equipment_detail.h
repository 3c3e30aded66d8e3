// The head of the selected item's panel: the face, name, rarity and level of a piece or ring, with the button that
// puts it on; and the panel of a costume, whose effects and options stand under its own head.
#pragma once

#include "screens/equipment/gear_selection.h"
#include "screens/widgets/effect_rows.h"
#include "screens/widgets/equipment_cell.h"
#include "screens/widgets/option_rows.h"

class GearHeader : public GearPage {
 public:
  void Show() const;
  // The level that a press has reached.
  void ShowLevel(int level) const;

 private:
  void ShowEquipButton(eItemType mounted) const;

  WIDGET(EQUIPMENT_LIST_Script, Equipment_Info);
  WIDGET(Text, Equipment_Name_Text);
  WIDGET(Image, Equipment_Rarity);
  WIDGET(Text, Equipment_Rarity_Text);
  WIDGET(Text, Equipment_Level);
  WIDGET(Button, Equipment_Equip_Button);
  WIDGET(Node, Equipment_Equip_Dot_OJ);
  WIDGET(Node, Equipment_Block_Button);  // over the button where it cannot be pressed, saying why:
  WIDGET(Node, Equipment_Worn_OJ);       // the piece is worn
  WIDGET(Node, Equipment_Unowned_OJ);    // or not owned
};

class CostumePanel : public GearPage {
 public:
  void ShowHeader() const;
  // What owning the look gives, and its options.
  void ShowDetails() const;

 private:
  WIDGET(EQUIPMENT_LIST_Script, Costume_Info);
  WIDGET(Text, Costume_Name_Text);
  WIDGET(Button, Costume_Equip_Button);
  WIDGET(Node, Costume_Block_Button);  // over the button of a look not owned
  WIDGET_LIST(EFFECT_LIST_Script, Costume_Effect_Text_List);
  WIDGET(Node, Default_Costume_Text_OJ);
  WIDGET_LIST(ENCHANT_LIST_Script, Costume_Enchant_Effect_List);
  WIDGET(Node, Costume_Enchant_Area);
  WIDGET(Button, Costume_Enchant_Button);
  WIDGET(Node, Costume_Enchant_Dot_OJ);
};
