// The pieces that every companion screen shows a companion with.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"

// A grade as a row of marks: grade g shows g - 1, seven of one kind, and past seven the marks of a second kind
// take their places from the left.
class GradeStars : public Component {
 public:
  void Show(int grade) const;

 private:
  WIDGET_LIST(Node, Star);
  WIDGET_LIST(Node, Vov_Star);
};

// One companion: its icon, level, grade, and the marks that its screen switches. Its template is "CompanionRow".
class Companion_List_Script : public Component {
 public:
  // Icon and background, by the companion's display row.
  void ShowPicture(eCompanionType companion);
  // The picture alone and uncovered, as the popups about one companion show it.
  void ShowPortrait(eCompanionType companion) const;

  WIDGET(Image, Companion_Icon);
  WIDGET(Image, Icon_Background);
  WIDGET(Text, Companion_Level);
  WIDGET(GradeStars, Companion_Grade);
  WIDGET(Node, Block_Img_OJ);
  WIDGET(Node, Lock_Icon_OJ);
  WIDGET(Text, Block_Comment);
  WIDGET(Button, Companion_Button);
  WIDGET(Node, Check_Img_OJ);
  WIDGET(Node, Dot_OJ);
  WIDGET(Node, Equip_Icon_OJ);
  eCompanionType CompanionType{};
};
