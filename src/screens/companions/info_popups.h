// What the companion screen's question marks open: a grade, a skill at any level, and every companion effect.
#pragma once

#include "screens/companions/companion_row.h"
#include "screens/hud/popups/scene_popup.h"
#include "screens/widgets/effect_rows.h"

// What a grade brings and the level cap that it sets.
class COMPANION_GRADE_INFO_UI_Panel_Script : public ScenePopup {
 public:
  void Open(const PopupRequest& request, bool first) override;

 private:
  WIDGET(Companion_List_Script, Companion_detail);
  WIDGET(GradeStars, Grade_Stars);
  WIDGET(Text, Explain_Text);
  WIDGET(Text, Maxlevel_Text);
};

// The chosen companion's skill, stepped through its levels.
class COMPANION_SKILL_INFO_UI_Panel_Script : public ScenePopup {
 public:
  void Open(const PopupRequest& request, bool first) override;
  void OnClick_Level_Down();
  void OnClick_Level_Up();

 private:
  void ShowLevel();

  WIDGET(Text, Title_Text);
  WIDGET(Text, SkillName_Text);
  WIDGET(Text, SkillLevel_Text);
  WIDGET(Text, FirstLine_Text);
  WIDGET(Text, SecondLine_Text);
  WIDGET(Text, ThirdLine_Text);
  int level = 0;
};

// The hero's totals of the effects that count for companions, and what owning them all gives.
class COMPANION_TOTAL_EFFECT_UI_PANEL_Script : public ScenePopup {
 public:
  void Open(const PopupRequest& request, bool first) override;
  void OnClick_Tab(int tab) const;

 private:
  WIDGET_LIST(EFFECT_LIST_Script, Total_Effect_list);
  WIDGET_LIST(EFFECT_LIST_Script, Possession_List);
  WIDGET_LIST(Node, Tab);
  WIDGET_LIST(Node, Tab_Img);
};
