// The popups that a first boot asks its questions with.
#pragma once

#include <string>

#include "engine/widgets/widgets.h"
#include "ui/popups/popup_base.h"

// The terms of use, "GDPR_UI_Panel_R". A first refusal is asked about once more.
class GDPR_UI_Script : public PopupUIBase {
 public:
  void OpenUI() override;
  // `title` is a key of the "UI" texts.
  void Initialize(int title, const std::string& link);

  void OnClickAgree();
  void OnClickPanel(bool agree_panel) const;
  void OnClickDisAgree() const;
  void OnClickLearnMore() const;

 private:
  WIDGET(Node, agreePanel);
  WIDGET(Node, repeatPanel);
  WIDGET_LIST(Text, titleText);
  std::string readMoreLink;
};

// The choice of sign-in, "LOGIN_POPUP_UI_Panel".
class LOG_IN_POPUP_Script : public PopupUIBase {
 public:
  void OpenUI() override;

  void OnClick_Google();
  void OnClick_Apple();
  void OnClick_Guest();

 private:
  void WaitForSignIn();

  WIDGET(Node, Google_Login);
  WIDGET(Node, Apple_Login);
};
