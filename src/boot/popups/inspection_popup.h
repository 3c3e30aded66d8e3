#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "engine/widgets/widgets.h"
#include "ui/popups/popup_base.h"

inline namespace ServerCore {
struct RspCheckMaintenance;
}

// The maintenance popup, "INSPECTION_POPUP_UI_Panel". Its visible button quits. Staff get past it by tapping its
// three invisible ones in the order of the attribute `gesture` ("1123"), within `gesture-seconds`.
class Inspection_UI : public PopupUIBase {
 public:
  static Inspection_UI& Open();

  void Configure(const Attributes& attributes) override;

  // With a countdown to the end, which is in the server's time zone. `action` is what the gesture does.
  void Initialize(DateTime end, Delegate_Void action);
  void Initialize(const RspCheckMaintenance& reply, Delegate_Void action);
  // Without a countdown.
  void InitTime(Delegate_Void action = {});

  void ChoiceAgree();
  void FirstButton() { Tap('1'); }
  void SecondButton() { Tap('2'); }
  void ThirdButton() { Tap('3'); }

  // The countdown's text.
  static std::string TimeLeftText(TimeSpan left);

 private:
  void OnFixedStep() override;
  void Tap(char button);

  WIDGET(Text, remainTime);
  WIDGET(Node, timeObj);
  std::optional<DateTime> insepTime;
  Delegate_Void clickAction;
  // Game seconds since the countdown was last redrawn; it is redrawn once more than a second has gone by.
  float time2 = 0;

  std::string gesture_;
  float gesture_seconds_ = 0;
  std::string taps_;
  double first_tap_ = 0;
};
