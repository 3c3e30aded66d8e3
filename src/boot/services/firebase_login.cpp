/*
 * Brings each way of signing in to one point, `SendLogin`, which records the id and the login type
 * and then sends the request. Guests go straight to the sign-in service. Google and Apple pass the
 * game services first, and skip the provider when those are authenticated and a user is known.
 * Linking takes the same two steps but sends no login. `user` mirrors the current user of the
 * sign-in service, and is brought up to date as each sign-in result arrives.
 */
#include "boot/services/firebase_login.h"

#include "account/data_model_manager.h"
#include "account/store.h"
#include "base/strings.h"
#include "boot/boot_support.h"
#include "boot/title/title_manager.h"
#include "foundation/debug.h"
#include "foundation/text_keys/error.h"
#include "platform/services.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr double kRetrySeconds = 1;

using boot::Services;

platform::Provider ProviderOf(LoginType type) {
  return type == LoginType::Apple ? platform::Provider::Apple : platform::Provider::Google;
}

// The id is all that a login needs, so the log gets only enough of it to tell two apart.
std::string Masked(std::string_view id) {
  constexpr size_t kShown = 4;
  // At most half of the id is shown, so a short one is not given away: 20 characters show 4, 6
  // show 3, and a single one shows none.
  return std::string(id.substr(0, std::min(kShown, id.size() / 2))) + "****";
}

void SendLogin(LoginType type, const std::string& id) {
  tfs::TitleManager::loginID() = id;
  Server_Data_Info_Script::instance().LoginType = type;
  DataModelManager::Instance().SendLogin(id);
}

void ShowFailure() { PopupUIManager::Notice().Text("ERROR", error_text::kSignInFailedText); }

}  // namespace

FireBaseLogin& FireBaseLogin::Instance() { return *EnsureInstance<FireBaseLogin>("FireBaseLogin"); }

bool FireBaseLogin::CheckNetwork() { return tfs::IsReachable() && tfs::IsConnected(); }

void FireBaseLogin::AuthStateChanged() {
  const std::string current = Services().sign_in.CurrentUser();
  // Without a change nothing is logged. An empty answer does count as a change after a sign-in,
  // and clears `user`.
  if (current == user) return;
  Debug::Log(current.empty() ? "Signed Out " + Masked(user) : "Signed in + " + Masked(current));
  user = current;
}

void FireBaseLogin::GuestLogin() {
  if (!CheckNetwork()) return boot::OpenLoginPopup();
  Services().sign_in.AsGuest(WhileAlive<UserId>([this](const UserId& id) { OnGuestResult(id); }));
}

void FireBaseLogin::OnGuestResult(const UserId& id) {
  AuthStateChanged();
  // An id with a space in it is as unusable as a missing one. The retry goes through `GuestLogin`
  // and its network check, so once the network is gone the loop ends at the login popup.
  if (!id || id->empty() || Contains(*id, " ")) {
    After(kRetrySeconds, [this] { GuestLogin(); });
    return;
  }
  Debug::Log("Guest Login : " + Masked(*id));
  // Saved before the login goes out, so the device keeps the guest account whatever becomes of the
  // request.
  SaveData_Script::Save_Data().Guest_ID = id;
  SaveData_Script::Save(true);
  SendLogin(LoginType::Guest, *id);
}

void FireBaseLogin::GoogleLogin() {
  if (!CheckNetwork()) return boot::OpenLoginPopup();
  if (!Services().game_services.IsAuthenticated()) boot::OpenLoading();
  ProviderLogin(LoginType::Google);
}

void FireBaseLogin::ProviderLogin(LoginType type) {
  if (Services().game_services.IsAuthenticated()) {
    if (!user.empty()) return SendLogin(type, user);
    // With no user to go by, the next try must be a full sign-in.
    LogOut(false);
    return boot::OpenLoginPopup();
  }
  Services().game_services.Authenticate(WhileAlive<bool>([this, type](bool authenticated) {
    if (!authenticated) {
      StartRoutine(LoginFaield());
      return;
    }
    Services().sign_in.WithProvider(ProviderOf(type),
                                    WhileAlive<UserId>([this, type](const UserId& id) { OnProviderResult(type, id); }));
  }));
}

void FireBaseLogin::OnProviderResult(LoginType type, const UserId& id) {
  AuthStateChanged();
  if (!id) {
    // Otherwise the next try would take the shortcut, into the account of whoever signed in before.
    LogOut(false);
    return boot::OpenLoginPopup();
  }
  Debug::LogFormat("Sign Result : {0} => {1}", type, Masked(*id));
  SendLogin(type, *id);
}

Routine FireBaseLogin::LoginFaield() {
  co_await RealSeconds(kRetrySeconds);
  boot::OpenLoginPopup();
  ShowFailure();
}

void FireBaseLogin::LinkGoogle(LinkResult callback) {
  if (CheckNetwork()) Link(LoginType::Google, std::move(callback));
}

void FireBaseLogin::Link(LoginType type, LinkResult callback) {
  if (Services().game_services.IsAuthenticated()) return;
  // Any id at all means that the link succeeded; its value is not used.
  const auto on_linked = [this, type, callback](const UserId& id) { OnLinkResult(type, id.has_value(), callback); };
  Services().game_services.Authenticate(WhileAlive<bool>([this, type, callback, on_linked](bool authenticated) {
    Debug::LogFormat("Login : {0}", authenticated);
    // Where `IsDevice` is false, linking counts as failed even after the player has been
    // authenticated.
    if (authenticated && Define_Script::IsDevice()) {
      return Services().sign_in.Link(ProviderOf(type), WhileAlive<UserId>(on_linked));
    }
    callback(false);
    if (type == LoginType::Google) ShowFailure();
  }));
}

void FireBaseLogin::OnLinkResult(LoginType type, bool linked, const LinkResult& callback) {
  Debug::LogFormat("Link Result : {0} => {1}", type, linked);
  Debug::Log(linked ? "Link Successed" : "Link Failed");
  if (linked) {
    Server_Data_Info_Script::instance().LoginType = SaveData_Script::Save_Data().loginType = type;
    SaveData_Script::Save(true);
  }
  callback(linked);
  // `Link` does nothing while the game services are authenticated, so a failed link has to sign
  // out of them before it can be tried again. This also resets the saved login type.
  if (!linked) LogOut(true);
}

void FireBaseLogin::LogOut(bool init) {
  // `user` is not touched here. The shortcut in `ProviderLogin` closes all the same, because it
  // asks the game services first.
  Services().game_services.SignOut();
  if (!init) return;
  SaveData_Script::Save_Data().loginType = LoginType::None;
  SaveData_Script::Save(true);
}
