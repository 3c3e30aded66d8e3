// The way into the allies: every companion as a tall card in display order, each leading to the companion screen.
#pragma once

#include "screens/companions/companion_row.h"
#include "screens/hud/currency_bar.h"
#include "screens/hud/popups/scene_popup.h"

// One card of the gallery. Its template is "GalleryCard".
class Companion_select_list_Script : public Component {
 public:
  WIDGET(Node, Available_Text);
  WIDGET(Node, Available_Effect);
  WIDGET(Node, Limitation_OJ);
  WIDGET(Text, Limitation_Text);
  WIDGET(Text, Limitation_Data_Text);
  WIDGET(Image, Companion_Img);
  WIDGET(Image, Background_Img);
  WIDGET(Text, Companion_Name);
  WIDGET(Text, Companion_Level);
  WIDGET(GradeStars, Companion_Grade);
  WIDGET(Image, Debuff_Img);
  WIDGET(Button, Button_React);
  WIDGET(Node, Dot);
  eCompanionType CompanionType{};
  bool Available = false;  // the glow may show only while it is set
};

class COMPANION_SELECT_POPUP_UI_Panel_Script : public ScenePopup {
 public:
  void Open(const PopupRequest& request, bool first) override;
  void On_Update() override;
  void OnLanguage() override { Init_Companion_List(); }
  void OnClick_Exchange() const;
  void OnClick_Deck_Setting();
  // The first companion's screen, from the tutorial's pointer.
  static void OnClick_Tutorial_Process();

  // Whether a card from `left` to `right` along the list keeps its glow in a strip from `strip_left` to
  // `strip_right`: all of it inside on the right, at most a quarter cut off on the left.
  static bool InStrip(float left, float right, float strip_left, float strip_right);

 private:
  void OnUpdate() override { UpdatePosition(); }
  void Init_Companion_List();
  // Shows the glows of the available cards that lie in the visible part of the list.
  void UpdatePosition() const;
  void ShowCondition(Companion_select_list_Script& entry) const;
  void Choose(eCompanionType companion) const;
  // Whether one of the allies' tutorials has come to its step on the first card.
  static bool TutorialPointsAtFirstCard();

  WIDGET_LIST(Companion_select_list_Script, Main_List);
  WIDGET(ScrollView, Scroll);
  WIDGET(TOP_UI_Script, Top_UI_Script);
};
