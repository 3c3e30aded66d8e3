#pragma once

#include "base/date_time.h"
#include "base/delegates.h"
#include "foundation/step_order.h"
#include "screens/widgets/reward_row.h"
#include "screens/widgets/widget_pool.h"

// The dark screen behind which the stages go on. While it shows, the game is silent and draws few frames.
class POWERSAVE_MODE_POPUP_Script : public Component {
 public:
  // `active_Time` is the device's local time, and `done` is called on leaving.
  void UI_Init(DateTime active_Time, Delegate_Void done);
  // Brings the frame rate and the sound back, and hides the screen. For the hub.
  void Leave();
  void Show_RewardList();
  // When the slider is let go: unlocks, or snaps it back.
  void Slider_Check();

 private:
  void OnCreate() override;
  int StepOrder() const override { return ::StepOrder(SceneStep::kPowerSave); }
  void OnUpdate() override;
  void ShowStatus();
  void KeepToOneFinger();

  WIDGET(Text, Current_Time);
  WIDGET(Text, Current_Battery);
  WIDGET(Image, Battery_Percent_Img);
  WIDGET(Image, Battery_Status_Img);
  WIDGET(Text, Time_Text);
  WIDGET(Text, Stage_Text);
  WIDGET(Text, Clear_Time_Text);
  WIDGET(Text, Gold_Text);
  WIDGET(Text, EXP_Text);
  WIDGET(Text, Growth_Stone_Text);
  WIDGET(Slider, Unlock_Slider);
  WIDGET(Node, List_Transform);
  WidgetPool<REWARD_LIST_Script> Reward_List{List_Transform, "RewardTile"};

  Delegate_Void Del_Void;
  DateTime Active_Time;
};
