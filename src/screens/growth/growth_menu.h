#pragma once

#include "screens/growth/crystal_tab.h"
#include "screens/growth/gold_tab.h"
#include "screens/growth/level_tab.h"
#include "screens/growth/tech_tab.h"
#include "screens/hud/hooks.h"

// The panel of six growth tabs at the side of the main screen. The HUD slides it in and out.
class UPGRADE_R_UI_Script : public Component {
 public:
  using Tab = hud::GrowthTab;
  using enum hud::GrowthTab;

  void Menu_Tap_Button_Init(int Menu_Tap_Index);
  void OnClick_MenuShift(int menunum) { Menu_Tap_Button_Init(menunum); }

  // Switches a tab's badge, and the total badge with it.
  void SetDot(Tab tab, bool on) const;

  WIDGET(Upgrade_Gold_UI_Script, Gold_Tab);
  WIDGET(Upgrade_LevelUp_UI_Script, Level_Tab);
  WIDGET(VURAVURI_UPGRADE_Panel_Script, Crystal_Tab);
  WIDGET(Upgrade_Tech_UI_Script, Tech_Tab);
  int current_index = -1;

 private:
  void OnCreate() override;
  void UI_Init();
  void SetUpHiddenPanels() const;
  // After the game has been entered again, or the language has changed.
  void Redraw() const;
  // Brings every tab and its badge up to date with the account.
  void Dot_Check() const;
  void ShowTab(Tab tab) const;
  void TotalDot_Check() const;
  void OnOpened() const;
  void OnClosed() const;
  void Effect_Off() const;
  void ShowArrows(float position) const;

  WIDGET(Node, Body);
  WIDGET(ScrollView, Scroll);
  WIDGET(Node, Left_OJ);
  WIDGET(Node, Right_OJ);
  WIDGET(Node, Disturb_Effect);
  // One for each tab.
  WIDGET_LIST(Node, Menu_Tap_Select_Img_OJ);
  WIDGET_LIST(Node, Upgrade_Kind_UI_OJ);
  WIDGET_LIST(Node, New_Dots);
};
