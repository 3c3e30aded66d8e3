#pragma once

#include "screens/hud/deck_bar.h"
#include "screens/hud/hud_widgets.h"

// What stands in for the main screen during an arena battle: both fighters, the decks, the time and the speed.
class Arena_UI_Script : public Component {
 public:
  void UI_Init() const;
  void OnClick_Speed();
  void OnClick_Active_Skill(int idx) const;

  WIDGET(FighterCard, Player_Card);
  WIDGET(FighterCard, Opponent_Card);
  WIDGET(VurAvuriGauge, Devil_OJ_Root);
  WIDGET(DeckBar, Decks);
  WIDGET(RunTimer, Timer);

 private:
  void Init_PlayerSet() const;
  void Init_OpponentSet() const;
  void Init_Speed() const;

  WIDGET(CameraButton, Camera_Button);
  WIDGET(Node, Speed_OJ);
  WIDGET_LIST(Node, SpeedText_OJ);
  // 0 is the normal speed and 1 twice that. The next battle starts at it too.
  int Current_Speed = 0;
};
