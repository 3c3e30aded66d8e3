#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/callback.h"
#include "engine/scene/component.h"
#include "foundation/save_data.h"

// Turns the player's identity at the sign-in service into the id of the login request, and sends that request.
// A sign-in that fails leads back to the login popup. One lives for the whole run.
class FireBaseLogin : public Component {
 public:
  using LinkResult = Callback<void(bool)>;

  static FireBaseLogin& Instance();

  void InitAuth() { AuthStateChanged(); }
  // Tries again every second until the service gives a usable id.
  void GuestLogin();
  void GoogleLogin();
  void AppleLogin() { ProviderLogin(LoginType::Apple); }

  // Ties the current account to the provider. While the player is signed in to the game services already, and for
  // Google while offline, nothing happens and `callback` never runs.
  void LinkGoogle(LinkResult callback);
  void LinkApple(LinkResult callback) { Link(LoginType::Apple, std::move(callback)); }
  // With `init` the next boot asks how to sign in. The guest account stays with the device.
  void LogOut(bool init);

  static bool CheckNetwork();

 private:
  using UserId = std::optional<std::string>;

  // The services answer on a later frame.
  template <class Result>
  std::function<void(Result)> WhileAlive(std::function<void(Result)> handler) {
    return Callback<void(Result)>(this, std::move(handler));
  }

  void AuthStateChanged();
  void OnGuestResult(const UserId& id);
  void ProviderLogin(LoginType type);
  void OnProviderResult(LoginType type, const UserId& id);
  Routine LoginFaield();
  void Link(LoginType type, LinkResult callback);
  void OnLinkResult(LoginType type, bool linked, const LinkResult& callback);

  std::string user;  // empty before any sign-in
};
