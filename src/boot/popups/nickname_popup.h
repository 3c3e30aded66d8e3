#pragma once

#include <functional>
#include <string>

#include "engine/widgets/widgets.h"
#include "protocol/messages/ids.h"
#include "ui/popups/popup_base.h"

// Asks for a name: a first one in "NickNameTitle_Popup_UI", or with `change-name` a new one for diamonds in
// "CHANGE_NICKNAME_UI_Panel". A name that the server has refused is not sent again until it is edited.
class NickNameUI : public PopupUIBase {
 public:
  void Configure(const Attributes& attributes) override;
  void OpenUI() override;

  void OnChanged() { isChanged = true; }
  void OnClickInTitle();
  void OnClickInGame();
  // A new name for diamonds, as the in-game button asks it: the request's rule checks the price and takes it once the
  // server has taken the name, which the store then holds with its suffix. `settled` hears the verdict, refusals
  // included, which it words itself.
  static ErrorCode AskRename(const std::string& name, std::function<void(ErrorCode)> settled);

 private:
  // Shows why not, or else disables the button until the reply.
  bool BeginRequest();
  // Gives the button back, and shows a refusal. True for success.
  bool EndRequest(ErrorCode error);
  void ShowError(std::string_view sheet, int key);

  WIDGET(Node, errorPopup);
  WIDGET(Text, errorText);
  WIDGET(Text, costText);
  WIDGET(TextInput, nickNameText);
  WIDGET(Button, confirmButton);
  bool change = false;
  bool isChanged = true;
  int lastIdx = 0;  // the "ERROR" text of the server's last refusal
  RoutineHandle main;
};
