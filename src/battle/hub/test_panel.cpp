/*
 * Sets the speed of game time from buttons and, in a build with test buttons, shows the frame rate
 * and switches the interface and the camera. The registered actions are the way in for the
 * buttons, while the panel counts frames by itself on each update.
 */
#include "account/battle_events.h"
#include "battle/hub/gameplay.h"
#include "engine/templates/attributes.h"
#include "engine/widgets/actions.h"
#include "engine/widgets/text.h"
#include "foundation/build_settings.h"

// Runs game time at `speed`. The scale stays until it is set again, also across scenes.
class GamePlaySpeed : public Component {
 public:
  void Configure(const Attributes& attributes) override { speed = attributes.GetFloat("speed", speed); }

  void ChangeSpeed() const { Clock::SetScale(speed); }
  void ResetSpeed() const { Clock::SetScale(1); }

 private:
  float speed = 1;
};

// The frame counter and the switches of a build with test buttons.
class BattleTestPanel : public Component {
 public:
  void OnClick_Toggle_UI() {
    hud_shown_ = !hud_shown_;
    DelegateManager_Script::instance().ModeCinematic_UI(hud_shown_);
    // The label names what the next press will do, not the present state.
    UI_Label->SetText(hud_shown_ ? "전체 UI 끄기" : "전체 UI 켜기");
  }

  void OnClick_Toggle_Camera() const {
    // A reference to the camera's own flag, so the press changes the camera itself and no copy is
    // kept here.
    bool& off = GAMEPLAY_Script::Instance()->Camera_Move_Script->forced_off;
    off = !off;
    Camera_Label->SetText(off ? "인게임 카메라 켜기" : "인게임 카메라 끄기");
  }

 private:
  void OnStart() override { SetActive(ClientBuildSetting::Instance().isShowTestButton); }

  void OnUpdate() override {
    ++frames_;
    seconds_ += Clock::Delta();
    if (seconds_ < 1) return;
    FPS_Text->SetText("FPS : " + std::to_string(std::exchange(frames_, 0)));
    // Taking off 1 instead of clearing carries the rest over: 1.02 seconds leave 0.02 for the next
    // count.
    seconds_ -= 1;
  }

  WIDGET(Text, FPS_Text);
  WIDGET(Text, UI_Label);
  WIDGET(Text, Camera_Label);
  bool hud_shown_ = true;
  int frames_ = 0;
  float seconds_ = 0;
};

REGISTER_COMPONENT(GamePlaySpeed);
REGISTER_ACTIONS(&GamePlaySpeed::ChangeSpeed, &GamePlaySpeed::ResetSpeed);
REGISTER_COMPONENT(BattleTestPanel);
REGISTER_ACTIONS(&BattleTestPanel::OnClick_Toggle_UI, &BattleTestPanel::OnClick_Toggle_Camera);
