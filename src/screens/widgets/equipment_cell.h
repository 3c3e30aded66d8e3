#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"

// One item of a grid, filled by its screen. Its template is "EquipmentCell".
class EQUIPMENT_LIST_Script : public Component {
 public:
  WIDGET(Image, Equip_Icon);
  WIDGET(Image, Icon_Background);
  WIDGET(Image, Block_Img_OJ);  // the item's own icon, darkened, while it is locked or not owned
  WIDGET(Node, Click_Img_OJ);
  WIDGET(Node, Equiped_Img_OJ);
  WIDGET(Node, Costume_Equiped_Img_OJ);
  WIDGET(Text, Weapon_LT_Grade);
  WIDGET(Text, Weapon_LB_Grade);
  WIDGET(Text, Weapon_Level);
  WIDGET(Text, Weapon_Amount);
  WIDGET(Button, Equipment_Button);
  WIDGET(Node, Dot_OJ);
  WIDGET_LIST(Node, Star_OJ);      // the first seven grades
  WIDGET_LIST(Node, Vov_Star_OJ);  // those beyond
  eItemType Equipment_ItemType{};
};
