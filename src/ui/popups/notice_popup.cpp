/*
 * Fills, runs and closes the shared notice dialog. `OpenUI` puts back the default texts and drops
 * the button callbacks, so a caller opens first and then sets content and actions. A button goes
 * through `Answer`, which runs its callbacks and then `CloseUI`; that carries out what the content
 * demanded, which is to quit or to enter the game again, and runs the exit callback last.
 */
#include "ui/popups/notice_popup.h"

#include <algorithm>

#include "account/battle_events.h"
#include "account/data_model_manager.h"
#include "account/store.h"
#include "base/numbers.h"
#include "engine/templates/attributes.h"
#include "engine/widgets/actions.h"
#include "foundation/text_keys/error.h"
#include "foundation/text_keys/ui.h"
#include "platform/services.h"
#include "protocol/hooks.h"
#include "ui/hooks.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(NoticePopup);
REGISTER_ACTIONS(&NoticePopup::LeftAction, &NoticePopup::RightAction, &NoticePopup::ConfirmAction);

namespace {

// The body for a refusal; none where the dialog's own will do.
std::optional<std::string> ErrorText(ErrorCode code) {
  switch (code) {
    case ErrorCode::Deleted:
      return Localize::Format("ERROR", 9);
    case ErrorCode::Blocked:
      return Localize::Format("ERROR", 36);
    case ErrorCode::Expired:
      return "Session Expiration";
    case ErrorCode::FatalError:
      return "Server Error";
    case ErrorCode::TableError:
      return Localize::Format("ERROR", 4);
    case ErrorCode::FailedDeserialize:
      return Localize::Format("ERROR", 6);
    case ErrorCode::InvalidRequest:
      return Localize::Format("ERROR", 3);
    case ErrorCode::ReplyUnreadable:
      return Localize::Format("ERROR", error_text::kReplyUnreadableText);
    case ErrorCode::NotEnoughResource:
      return Localize::Format("UI", 273);
    case ErrorCode::FailedEnterChannel:
      return Localize::Format("ERROR", 13);
    default:
      return std::nullopt;
  }
}

}  // namespace

void NoticePopup::Configure(const Attributes& attributes) {
  PopupUIBase::Configure(attributes);
  nameValue = attributes.GetInt("name-value", nameValue);
  descriptionValue = attributes.GetInt("description-value");
}

void NoticePopup::OpenUI() {
  // What an earlier notice demands of the closing holds while later ones replace its text, its exit among them.
  if (!std::exchange(showing_, true)) {
    // `OnDisable` resets `showing_`, so this runs for the first opening after the dialog was put
    // away, not for a notice that replaces another.
    reconnect = shutDown = isLock = isStatic = false;
    exitAction = {};
  }
  // `Answer` compares this count to learn whether a callback opened the dialog again.
  ++openings_;
  leftAction.clear();
  rightAction.clear();
  confirmAction.clear();
  isTimeEnable = false;
  InitButton(ui_text::kConfirmText);
  ButtonMode(false);
  InitContent(nameValue, descriptionValue);
  PopupUIBase::OpenUI();
}

void NoticePopup::CloseUI() {
  // The demands are taken out of their fields before anything runs, so a notice opened by a
  // callback does not inherit them and its own are not wiped here.
  const bool resynchronise = std::exchange(reconnect, false);
  const bool quit = std::exchange(shutDown, false);
  const Delegate_Void on_exit = std::exchange(exitAction, {});
  // Closing comes first, as what follows may open the dialog again.
  PopupUIBase::CloseUI();
  // Quitting wins: if an InvalidRequest is followed by a Blocked while the dialog shows, both
  // flags are set and only the quit is carried out.
  if (quit) {
    PopupUIManager::ShutDown();
  } else if (resynchronise) {
    InitServerData();
  }
  // Called without a test, so the code relies on an empty `Delegate_Void` being callable.
  on_exit();
}

void NoticePopup::Answer(Actions actions) {
  const int opening = openings_;
  // `actions` is a copy, because a callback that opens the dialog again clears the member list it
  // came from.
  for (const Delegate_Void& action : actions) action();
  // If the count went from 4 to 5, a callback has put up a new notice, and closing now would take
  // that one away.
  const bool asks_again = openings_ != opening;
  if (!asks_again) CloseUI();
}

void NoticePopup::InitServerData() {
  DataModelManager& model = DataModelManager::Instance();
  // In any state but Connected the player is sent to the login, and the two calls below are
  // skipped.
  if (Server_Data_Info_Script::instance().isLoginState != ServerLoginState::Connected)
    return ui::hooks::supervisor::Login();
  model.SendEnterGame({}, false);
  DelegateManager_Script::instance().On_Change_Mode_MainStage();
}

void NoticePopup::InitContent(std::string_view content) {
  nameText->SetText(Localize::Format("UI", kTitleText));
  descriptionText->SetText(std::string(content));
}

void NoticePopup::InitContent(std::string_view content, bool twoButton) {
  InitContent(content);
  ButtonMode(twoButton);
}

void NoticePopup::InitContent(std::string_view content, Delegate_Void action) {
  InitContent(content, false);
  InitAction(std::move(action));
}

void NoticePopup::InitContent(ErrorCode code) {
  ButtonMode(false);
  if (std::optional<std::string> text = ErrorText(code)) descriptionText->SetText(std::move(*text));
  // The first three codes make closing quit the game. FatalError ends the state but leaves closing
  // without a demand, and the remaining codes, those without a text of their own included, enter
  // the game again.
  if (code == ErrorCode::Deleted || code == ErrorCode::Blocked || code == ErrorCode::Expired) {
    HaltGame();
  } else if (code == ErrorCode::FatalError) {
    protocol::hooks::supervisor::EndState();
  } else {
    reconnect = true;
  }
}

void NoticePopup::InitContent(NotiType type, const std::string& message) {
  if (type != NotiType::Expired) return descriptionText->SetText(message);
  // For this type the message is a code and not a text to show: "maintenance" picks one sentence,
  // any other value the other.
  descriptionText->SetText(
      Localize::Format("UI", message == "maintenance" ? ui_text::kMaintenanceText : ui_text::kSessionEndedText));
  HaltGame();
}

void NoticePopup::HaltGame() {
  protocol::hooks::supervisor::EndState();
  ShutDownButton();
  // `isLock` makes `PopupUIManager::CloseLast` leave the dialog open, and `isStatic` makes each
  // depth refresh keep it visible and in front.
  isLock = isStatic = true;
  // Content is set after the opening, whose refresh did not yet see `isStatic`, so the node is
  // moved here.
  node()->MoveToLast();
  Clock::SetScale(0);
}

void NoticePopup::Text(std::string_view str, Delegate_Void oneAction) {
  descriptionText->SetText(std::string(str));
  ButtonMode(false);
  InitAction(std::move(oneAction));
}

void NoticePopup::Text(std::string_view sheet, int key, bool twoButton) {
  descriptionText->SetText(Localize::Format(sheet, key));
  ButtonMode(twoButton);
}

void NoticePopup::Text(int key, Delegate_Void oneAction, Delegate_Void exit) {
  Text(key, std::move(oneAction));
  // Stays until the dialog closes: a later notice that replaces this one does not clear it, only
  // another `exit` overwrites it.
  exitAction = std::move(exit);
}

void NoticePopup::TimeText(DateTime end, int key, std::string_view sheet) {
  time_sheet_ = sheet;
  timer = end;
  timeKey = key;
  time = 2;  // past the second, so that the first frame writes it
  isTimeEnable = true;
  ButtonMode(false);
}

void NoticePopup::OnUpdate() {
  if (!isTimeEnable) return;
  // Real time keeps the countdown running while `HaltGame` has the game clock at 0.
  time += Clock::RealDelta();
  if (time <= 1) return;
  time = 0;
  const double left = (timer - platform::Services::Current().device.LocalNow()).TotalSeconds();
  descriptionText->SetText(Localize::Format(time_sheet_, timeKey, std::max(SaturateCast<int>(left), 0)));
  // Looked at only when the text is written, so the dialog can close about a second after `timer`.
  // A time already past shows 0 and closes at once.
  if (left > 0) return;
  // Cleared before closing, since the exit callback may start a new countdown that clearing
  // afterwards would stop.
  isTimeEnable = false;
  CloseUI();
}

void NoticePopup::ButtonMode(bool isTwo) {
  oneButton->SetActive(!isTwo);
  twoButtons->SetActive(isTwo);
}

void NoticePopup::InitButton(int key) { confirmOneText->SetText(Localize::Format("UI", key)); }

void NoticePopup::ShutDownButton() {
  ButtonMode(false);
  shutDown = true;
}

void NoticePopup::InitAction(Delegate_Void confirm) { confirmAction.push_back(std::move(confirm)); }

void NoticePopup::InitAction(Delegate_Void left, Delegate_Void right) {
  leftAction.push_back(std::move(left));
  rightAction.push_back(std::move(right));
}
