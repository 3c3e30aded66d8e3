#pragma once

#include "protocol/messages/ids.h"
#include "screens/growth/tech_quests.h"
#include "screens/growth/tech_tree.h"

// The research tree, with the details of the selected research below it.
class Upgrade_Tech_UI_Script : public Component {
 public:
  // Builds the tree.
  void UI_Init_Base();
  // Applies the lock, and turns to the research that was begun last.
  void Init_Block();
  void Reconnect_Init() const;
  // Brings the details and the badges up to date.
  void Refresh() const;
  // Told whether the tab's badge shows, whenever it is brought up to date.
  Callback<void(bool)> badge_changed;

  void OnClick_Tech(int Tech_Idx);
  void OnClick_Upgrade();
  // Asks the next level of a research, which reaches the account at once.
  static ErrorCode AskUpgrade(int research);
  void OnClick_Close();
  void OnClick_InfoPopup() const;
  void OnClick_TechAchievement() const;

 private:
  void OnCreate() override;
  void DrawTree() const;
  void ScrollMove() const;
  void Init_Techinfo() const;
  void New_Dot_Check_Tech_Upgrade() const;

  WIDGET(Node, Block_OJ);
  WIDGET(Text, Block_Text);
  WIDGET(Node, Quest_Dot);
  WIDGET(ScrollView, Tree);
  WIDGET(Tech_Quest_Panel_Script, Tech_Achieve);

  WIDGET(Image, Selected_Img);
  WIDGET(Node, Selected_Lock_OJ);
  WIDGET(Text, Tech_Inform_Text);
  WIDGET(Text, Tech_Name_Text);
  WIDGET(Text, Level_Text);
  WIDGET(Text, Tech_EffectName_Text);
  WIDGET(Text, Current_Effect_Value);
  WIDGET(Node, Next_Arrow_OJ);
  WIDGET(Text, Next_Effect_Value);
  WIDGET(Button, Tech_Upgrade_Button);
  WIDGET(Text, Price_text);
  WIDGET(Node, Upgrade_Dot);
  WIDGET(Node, Finish_OJ);
  WIDGET(Node, upgrade_Effect);

  std::vector<Ref<Tech_List_Root_Script>> Tech_Root_Script;
  int Current_Idx = 0;
};
