// The notice that a banned account gets in place of the game.
#pragma once

#include "base/date_time.h"
#include "engine/widgets/widgets.h"
#include "protocol/messages/records/progress.h"
#include "ui/popups/popup_base.h"

// "UserBlock_Popup_UI": why the account is banned, and for how long. While the ban lasts its button quits the game;
// once a timed ban has run out it closes the notice, and in the first scene starts the boot again.
class UserBlockVC : public PopupUIBase {
 public:
  // Opens the notice with the ban. Null when it cannot be opened.
  static UserBlockVC* Open(const AccountBlockData& data);

  void BlockUser(const AccountBlockData& data);
  void OnClickConfirm();

  // The ban still holds.
  bool banned() const { return isBan; }

 private:
  void OnUpdate() override;
  void ShowRemaining(int64_t seconds) const;

  WIDGET(Text, reasonText);
  WIDGET(Node, banPanel);
  WIDGET(Node, timePanel);
  WIDGET(Text, timeText);

  DateTime endTime;  // on the device's clock
  bool isRunning = false;
  bool isBan = false;
};
