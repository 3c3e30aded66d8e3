#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/text.h"
#include "foundation/localize.h"
#include "protocol/messages/ids.h"
#include "ui/popups/popup_base.h"

// The dialog with one or two buttons, "Notice_Popup_UI". It opens with its usual texts and one button, and the caller
// fills it. Every button closes it; the right one of two is the yes.
class NoticePopup : public PopupUIBase {
 public:
  static constexpr int kTitleText = 10;

  void Configure(const Attributes& attributes) override;
  void OpenUI() override;
  void CloseUI() override;

  // Title and body by their keys of the "UI" texts.
  template <class... Args>
  void InitContent(int name, int description, const Args&... args) {
    nameText->SetText(Localize::Format("UI", name));
    descriptionText->SetText(Localize::Format("UI", description, args...));
  }
  // These three show the usual title.
  void InitContent(std::string_view content);
  void InitContent(std::string_view content, bool twoButton);
  void InitContent(std::string_view content, Delegate_Void action);
  // A refusal or a push of the server. Closing then enters the game afresh or quits it, as the case demands.
  void InitContent(ErrorCode code);
  void InitContent(NotiType type, const std::string& message);

  // These leave the title, and show one button unless they are told otherwise.
  void Text(std::string_view str, Delegate_Void oneAction);
  void Text(std::string_view sheet, int key, bool twoButton);
  void Text(int key, bool twoButton) { Text("UI", key, twoButton); }
  void Text(int key, Delegate_Void oneAction) { Text(Localize::Format("UI", key), std::move(oneAction)); }
  // `exit` runs however the dialog is closed.
  void Text(int key, Delegate_Void oneAction, Delegate_Void exit);
  template <class... Args>
  void Text(std::string_view sheet, int key, const Args&... args) {
    Text(Localize::Format(sheet, key, args...), Delegate_Void());
  }
  template <class... Args>
  void Text(int key, const Args&... args) {
    Text(Localize::Format("UI", key, args...), Delegate_Void());
  }
  // Counts down to a time of the device's clock in the text of that key, then closes.
  void TimeText(DateTime end, int key, std::string_view sheet = "ERROR");

  void ButtonMode(bool isTwo);
  // The label of the single button.
  void InitButton(int key);
  // One button, and closing quits the game.
  void ShutDownButton();
  // These add to what the buttons already do.
  void InitAction(Delegate_Void confirm);
  void InitAction(Delegate_Void left, Delegate_Void right);

  void LeftAction() { Answer(leftAction); }
  void RightAction() { Answer(rightAction); }
  void ConfirmAction() { Answer(confirmAction); }
  // Closing it ends the game.
  bool ShutsDown() const { return shutDown; }

 private:
  using Actions = std::vector<Delegate_Void>;

  void OnUpdate() override;
  void OnDisable() override { showing_ = false; }
  void Answer(Actions actions);
  void HaltGame();
  static void InitServerData();

  WIDGET(::Text, nameText);
  WIDGET(::Text, descriptionText);
  WIDGET(::Text, confirmOneText);
  WIDGET(Node, oneButton);
  WIDGET(Node, twoButtons);

  int nameValue = kTitleText;
  int descriptionValue = 0;
  Actions leftAction;
  Actions rightAction;
  Actions confirmAction;
  Delegate_Void exitAction;
  bool reconnect = false;
  bool shutDown = false;
  bool showing_ = false;
  int openings_ = 0;

  bool isTimeEnable = false;
  DateTime timer;
  float time = 0;  // since the countdown was last written
  std::string time_sheet_;
  int timeKey = 0;
};
