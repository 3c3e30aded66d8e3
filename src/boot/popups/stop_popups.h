// The popups that stop the player until something is put right.
#pragma once

#include "ui/popups/popup_base.h"

// Sends the player to the store, "VERSION_UPDATE_POPUP_Panel". "ServiceEnd_Popup_UI" has only its way out.
class Update_UI_Script : public PopupUIBase {
 public:
  void ChoiceAgree() const;
  void ChoiceDisagree() const;
};

// Offers to reconnect after the supervisor has given up, "DisConnect_Popup_UI".
class DisconnectUI : public PopupUIBase {
 public:
  void OnClickReConnect() const;
};
