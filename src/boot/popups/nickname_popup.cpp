/*
 * Asks the player for a name, either the first one in the title or a paid change in the game, and
 * sends it to the server. Both paths go through BeginRequest, which checks the name and locks the
 * button, and EndRequest, which unlocks it and shows a refusal. The names in the store change only
 * when the server has accepted, and they come from its reply, not from the typed text.
 */
#include "boot/popups/nickname_popup.h"

#include "account/ask.h"
#include "account/shorthand.h"
#include "account/user/user_model.h"
#include "boot/popups/nickname_checker.h"
#include "boot/services/sdk_events.h"
#include "boot/title/title_manager.h"
#include "engine/templates/attributes.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/error.h"
#include "foundation/text_keys/ui.h"
#include "protocol/messages/account.h"
#include "rules/claims.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr int kTakenError = 1;

// The reply carries the name with its suffix. Both forms are stored together, so that they cannot
// disagree.
void TakeName(const std::string& suffixed) {
  Store().NickName = UserDataModel::ConvertName(suffixed);
  Store().channelNickName = suffixed;
}

}  // namespace

REGISTER_COMPONENT(NickNameUI);
REGISTER_ACTIONS(&NickNameUI::OnChanged, &NickNameUI::OnClickInTitle, &NickNameUI::OnClickInGame);

void NickNameUI::Configure(const Attributes& attributes) {
  PopupUIBase::Configure(attributes);
  change = attributes.GetBool("change-name");
}

void NickNameUI::OpenUI() {
  if (change) costText->SetText(std::to_string(GameConst::NICKNAME_CHANGE_COST));
  errorPopup->SetActive(false);
  confirmButton->SetInteractable(true);
  SDKEventManager::NickNameStart();
  PopupUIBase::OpenUI();
}

void NickNameUI::OnClickInTitle() {
  // The button stays locked until the reply, so a second tap cannot send the request twice.
  if (!BeginRequest()) return;
  const auto receive = [this](const RspMakeNickName& reply) {
    if (!EndRequest(reply.Error)) return;
    TakeName(reply.SuffixedNickName);
    CloseUI();
    tfs::TitleManager::ResultName();
    SDKEventManager::NickNameComplete();
  };
  account::AskOnly(ReqMakeNickName{nickNameText->text()}, {this, receive});
}

void NickNameUI::OnClickInGame() {
  // Keeping the present name is no change: nothing is sent, paid or shown.
  if (nickNameText->text() == Store().NickName) return;
  // This check comes before BeginRequest, so returning here leaves the button usable.
  if (rules::Check(account::Asking(), Store(), ReqChangeNickName{nickNameText->text()}) != ErrorCode::Success) {
    return ShowError("UI", ui_text::kNotEnoughCurrencyText);
  }
  if (!BeginRequest()) return;
  // The popup may be gone when the answer comes, so the callback holds a Ref and tests it before
  // use.
  AskRename(nickNameText->text(), [popup = Ref(this)](ErrorCode verdict) {
    if (!popup || !popup->EndRequest(verdict)) return;
    PopupUIManager::Notice().Text(ui_text::kChangedText);
    popup->CloseUI();
  });
}

ErrorCode NickNameUI::AskRename(const std::string& name, std::function<void(ErrorCode)> settled) {
  const auto took = [settled = std::move(settled)](ErrorCode verdict, const rules::Paid&,
                                                   const RspChangeNickName& reply) {
    // The name is stored here and not in the popup's callback, so an accepted change takes effect
    // even if the popup has closed. A caller may also pass an empty `settled`.
    if (verdict == ErrorCode::Success) TakeName(reply.SuffixedNickName);
    if (settled) settled(verdict);
  };
  return account::AskThenApply(ReqChangeNickName{name}, took, account::NoRefusal);
}

bool NickNameUI::BeginRequest() {
  const bool usable = NickNameChecker::CheckNickName(nickNameText->text()) == NickNameChecker::ErroType::Wait;
  // After a refusal isChanged is false, and while it stays so, a usable name gets the last error
  // again without another request.
  if (!usable || !isChanged) {
    ShowError("ERROR", usable ? lastIdx : error_text::kUnusableError);
    return false;
  }
  confirmButton->SetInteractable(false);
  return true;
}

bool NickNameUI::EndRequest(ErrorCode error) {
  confirmButton->SetInteractable(true);
  if (error == ErrorCode::Success) return true;
  isChanged = false;
  lastIdx = error == ErrorCode::DuplicatedOrFatal ? kTakenError : error_text::kUnusableError;
  ShowError("ERROR", lastIdx);
  return false;
}

void NickNameUI::ShowError(std::string_view sheet, int key) {
  errorText->SetText(Localize::Format(sheet, key));
  errorPopup->SetActive(true);
  // An earlier error's timer may still be running; left alone, it would hide this message too
  // soon.
  main.Stop();
  main = After(GameConst::MERGE_ALL_INTRODUCE_HOLDING_TIME, [this] { errorPopup->SetActive(false); });
}
