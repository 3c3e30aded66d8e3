// The page of the random options of the selected piece or ring, with the way to the screen that re-rolls them.
#pragma once

#include "screens/equipment/gear_selection.h"
#include "screens/widgets/option_rows.h"

class GearOptionsPage : public GearPage {
 public:
  void Show();
  // Whether the page's tab is marked: an open slot waits for its first roll.
  bool Badge() const { return badge_; }

 private:
  WIDGET_LIST(ENCHANT_LIST_Script, Option_Rows);
  WIDGET(Button, Conversion_Button);
  WIDGET(Node, Conversion_Dot);

  bool badge_ = false;
};
