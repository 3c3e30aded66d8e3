/*
 * Runs two popups of the first boot: one asks for consent to the terms, the other for a way to
 * sign in. Consent is written to the save data before its popup closes, and a refusal shuts the
 * app down. Each sign-in button reports the start of a login, closes the popup and hands over to
 * FireBaseLogin.
 */
#include "boot/popups/consent_popups.h"

#include "boot/boot_support.h"
#include "boot/services/firebase_login.h"
#include "boot/services/sdk_events.h"
#include "boot/state_machine.h"
#include "foundation/game_manager.h"
#include "foundation/save_data.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(GDPR_UI_Script);
REGISTER_ACTIONS(&GDPR_UI_Script::OnClickAgree, &GDPR_UI_Script::OnClickPanel, &GDPR_UI_Script::OnClickDisAgree,
                 &GDPR_UI_Script::OnClickLearnMore);
REGISTER_COMPONENT(LOG_IN_POPUP_Script);
REGISTER_ACTIONS(&LOG_IN_POPUP_Script::OnClick_Google, &LOG_IN_POPUP_Script::OnClick_Apple,
                 &LOG_IN_POPUP_Script::OnClick_Guest);

void GDPR_UI_Script::OpenUI() {
  // The popup may have been left on the repeated question, so each opening goes back to the first
  // one.
  OnClickPanel(true);
  PopupUIBase::OpenUI();
}

void GDPR_UI_Script::Initialize(int title, const std::string& link) {
  for (Text* text : titleText) text->SetText(Localize::Format("UI", title));
  readMoreLink = link;
}

void GDPR_UI_Script::OnClickAgree() {
  SaveData_Script::Save_Data().GDPR_Check = true;
  SaveData_Script::Save(true);
  CloseUI();
}

// Exactly one of the two panels shows: true gives the first question, false the repeated one.
void GDPR_UI_Script::OnClickPanel(bool agree_panel) const {
  agreePanel->SetActive(agree_panel);
  repeatPanel->SetActive(!agree_panel);
}

void GDPR_UI_Script::OnClickDisAgree() const { PopupUIManager::ShutDown(); }

void GDPR_UI_Script::OnClickLearnMore() const { GameManager::Open_URL(readMoreLink); }

void LOG_IN_POPUP_Script::OpenUI() {
  // Google sign-in is offered on Android and Apple sign-in on any other system, never both.
  const bool android = Define_Script::Instance().OS == DEFINE_OS::Android;
  Google_Login->SetActive(android);
  Apple_Login->SetActive(!android);
  PopupUIBase::OpenUI();
}

// The popup closes first, because a sign-in that fails at once opens it again.
void LOG_IN_POPUP_Script::WaitForSignIn() {
  SDKEventManager::LoginStart();
  CloseUI();
  boot::OpenLoading();
}

void LOG_IN_POPUP_Script::OnClick_Google() {
  WaitForSignIn();
  FireBaseLogin::Instance().GoogleLogin();
}

void LOG_IN_POPUP_Script::OnClick_Apple() {
  WaitForSignIn();
  FireBaseLogin::Instance().AppleLogin();
}

void LOG_IN_POPUP_Script::OnClick_Guest() {
  // Without a network the tap does nothing: the popup stays open for another try, and no login
  // start is reported.
  if (!tfs::IsReachable()) return;
  SDKEventManager::LoginStart();
  CloseUI();
  FireBaseLogin::Instance().GuestLogin();
}
