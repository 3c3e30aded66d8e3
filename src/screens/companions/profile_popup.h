// A companion's story, and the reward that its profile pays once the companion has joined.
#pragma once

#include "protocol/messages/ids.h"
#include "screens/hud/popups/scene_popup.h"
#include "screens/widgets/reward_row.h"

class COMPANION_PROFILE_UI_Panel_Script : public ScenePopup {
 public:
  void Open(const PopupRequest& request, bool first) override;
  void OnLanguage() override { UI_Init(); }
  void OnClick_Reward();
  // Takes the reward of a companion's profile, and asks the server to agree.
  static ErrorCode AskReward(eCompanionType companion);

 private:
  void UI_Init();
  void Set_Reward() const;

  WIDGET(Image, Companion_Image);
  WIDGET(Text, Companion_Name);
  WIDGET(Text, Companion_Age);
  WIDGET(Text, Companion_Belong);
  WIDGET(Text, Companion_Story);
  WIDGET_LIST(REWARD_LIST_Script, Reward_List);
  WIDGET(Button, Reward_Button);
  WIDGET(Node, Dot_OJ);
  WIDGET(Node, Complete_OJ);

  eCompanionType current_companion{};
};
