// The roulette: one wheel a roulette, with its draws of the day, free, paid or for an advert, and their cool-downs.
#pragma once

#include "engine/scene/routine.h"
#include "engine/widgets/widgets.h"
#include "protocol/messages/ids.h"
#include "protocol/messages/records/items.h"
#include "screens/hud/popups/scene_popup.h"

inline namespace nDataTables {
struct cRouletteDrawData;
}

namespace rules {
struct Paid;
}

class Roulette_List_Script : public Component {
 public:
  void Init();

  eItemType Itemtype{};
  int64_t Amount = 0;

 private:
  WIDGET(Image, Item_Img);
  WIDGET(Text, Amount_Text);
};

class Roulette_Popup_UI_Script : public ScenePopup {
 public:
  void Open(const PopupRequest& request, bool first) override;
  void On_Update() override;
  void OnLanguage() override;
  void InitUI() override;

  void Init_List(int num);
  void OnClick_Roulette();
  void OnClick_Exit() override;

  bool spinning() const { return isSpinning; }
  bool waiting() const { return Network; }

  // Asks a draw of the roulette `roulette`, whose prize `view`, while it lives, spins to. Nothing is sent unless the
  // verdict of the checks is Success.
  static ErrorCode AskDraw(int roulette, Ref<Roulette_Popup_UI_Script> view);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void Init_Current_Button_Info();
  void Tab_Names();
  void Tab_Dots_Check();
  void Send_GetRouletteItem();
  void Receive_GetRouletteItem(ErrorCode verdict, const rules::Paid& paid);
  void Spin(const RewardData& prize);
  Routine SpinRoutine(float target, RewardData prize);
  const cRouletteDrawData* NextDraw() const;

  WIDGET(Node, spinningRoulette);
  WIDGET_LIST(Node, RouletteEffect_OJ);
  WIDGET_LIST(Roulette_List_Script, Roulette_List);
  WIDGET(Text, Roulette_Title_Text);
  WIDGET(Text, Roulette_Explain_Text);
  WIDGET_LIST(Node, Tab_OJ);
  WIDGET_LIST(Node, Tab_Dots);
  WIDGET_LIST(Text, Tab_ON_Text);
  WIDGET_LIST(Text, Tab_OFF_Text);
  WIDGET(Text, Remain_Text);
  WIDGET_LIST(Node, Active_Button_OJ);  // free, advert, paid
  WIDGET(Node, DeActive_Button_OJ);
  WIDGET(Text, Time_Text);
  WIDGET(Image, Cost_Img);
  WIDGET(Text, Cost_Text);

  float spinDuration = 3;   // seconds of the curve
  float TotalDuration = 1;  // how far along the curve the spin ends; the prize is shown at once as the wheel stops
  int Current_List_Num = 1;
  float pieceAngle = 45;
  bool Timer = false;
  bool Network = false;
  bool isSpinning = false;
  int reward_Idx = 0;
};
