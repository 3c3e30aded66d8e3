// The notices that the manager opens for the lower layers.
#include "account/hooks.h"
#include "openers/opener.h"
#include "protocol/hooks.h"
#include "ui/popups/popup_manager.h"

// The hooks are declared in account, protocol and opener headers, so code there can raise popups
// without including this class.
void PopupUIManager::BindHooks() {
  namespace popups = account::hooks::popups;
  popups::EnterInit.Bind(this, &EnterInit);
  popups::ClosePopup.Bind(this, [](const std::string& name) { ClosePopup(name); });
  popups::Notice.Bind(this, [](const std::string& text) { Notice().Text(text); });
  openers::ComingSoonNotice.Bind(this, [](const std::string& text) { Notice().Text(text); });
  popups::OpenNotice.Bind(this, [this](const std::string& text, std::function<void()> on_confirm) {
    OpenNotice().InitContent(text, Delegate_Void(this, std::move(on_confirm)));
  });
  // Closing comes first: `CloseForcePopup` clears both layers, so after `OpenNotice` it would take
  // the new notice down too.
  popups::OpenShutDownNotice.Bind(this, [](const std::string& text) {
    CloseForcePopup();
    NoticePopup& notice = OpenNotice();
    notice.InitContent(text);
    notice.ShutDownButton();
  });
  // The hook passes sheet, key, end; `TimeText` takes them in reverse.
  popups::OpenCountdownNotice.Bind(
      this, [](const std::string& sheet, int key, DateTime end) { OpenNotice().TimeText(end, key, sheet); });
  popups::Contains.Bind(this, [](const std::string& name) { return Contains(name); });
  popups::CloseAllPopup.Bind(this, &CloseAllPopup);
  protocol::hooks::popups::ErrorNotice.Bind(this, [](ErrorCode code) { ErrorNotice(code); });
  protocol::hooks::popups::PushNotice.Bind(this,
                                           [](NotiType type, const std::string& text) { ErrorNotice(type, text); });
}

// The cast yields null when the popup fails to load or is of another class. Callers receive a
// reference and so have no null to test.
NoticePopup& PopupUIManager::OpenNotice() {
  return *Ref(dynamic_cast<NoticePopup*>(OpenPopup(EnumName(PopupEnum::Notice_Popup_UI))));
}

// Success opens nothing, so a caller may pass on a result code without testing it first.
void PopupUIManager::ErrorNotice(ErrorCode code) {
  // Under the disconnect notice the connection supervisor is already dealing with the loss.
  if (code == ErrorCode::Success || Contains(EnumName(PopupEnum::DisConnect_Popup_UI))) return;
  OpenNotice().InitContent(code);
}

// Unlike the overload for codes, this one opens the notice even over the disconnect popup.
void PopupUIManager::ErrorNotice(NotiType type, const std::string& message) { OpenNotice().InitContent(type, message); }
