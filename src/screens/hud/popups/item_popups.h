// The popups that say what the player holds, and what an item is.
#pragma once

#include "openers/hud.h"
#include "screens/hud/hud_widgets.h"
#include "screens/hud/popups/reused_popup.h"
#include "screens/widgets/reward_row.h"
#include "screens/widgets/widget_pool.h"

// Every currency, ticket and material, with the amount held.
class RESOURCE_CHECK_Popup_Script : public HubDialog {
 public:
  void UI_Init();
  void OnClick_Exit() override;

 private:
  WIDGET(Node, Finances);
  WIDGET(Node, Tickets);
  WIDGET(Node, Materials);
  WidgetPool<Finance_Assist_Script> Finance_Lists{Finances, "ResourceLine"};
  WidgetPool<Finance_Assist_Script> Ticket_Lists{Tickets, "ResourceLine"};
  WidgetPool<Finance_Assist_Script> Miscellaneous_Lists{Materials, "ResourceLine"};
};

// One place where an item is to be had.
class ItemExplanation_Assist_Script : public Component {
 public:
  void OnClick_Move() const { openers::Hud.Navigation_Move(destination); }

  WIDGET(Text, Destination_Name);
  eNaviPositionType destination{};
};

// An item's description and where to get it. For an item that has no source listed, it closes at once.
class ItemExplanation_Popup_UI_Script : public HubDialog {
 public:
  void UI_Init(eItemType item);

 private:
  WIDGET(Text, Item_Name);
  WIDGET(REWARD_LIST_Script, Item_Info);
  WIDGET(Text, Item_Description);
  WIDGET(Node, Sources);
  WidgetPool<ItemExplanation_Assist_Script> Currency_Assist{Sources, "ItemSourceLine"};
};
