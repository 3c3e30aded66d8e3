#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/main_queue.h"
#include "platform/preferences.h"

namespace platform {

enum class Provider { Google, Apple };

// Stands in for the account-authentication service. Each identity gets a random user id that stays
// with the installation. Results arrive on a later frame.
class SignIn {
 public:
  // No id means that the request failed.
  using Completion = std::function<void(std::optional<std::string> user_id)>;

  SignIn(MainQueue& main_queue, const std::filesystem::path& file);

  void AsGuest(Completion done);
  void WithProvider(Provider provider, Completion done);
  // Makes the provider lead to the current user. Fails when it already leads to another.
  void Link(Provider provider, Completion done);
  // Empty before the first sign-in of the installation.
  std::string CurrentUser() const;
  // Whether the installation's record of who signed in could not be read, so that a sign-in now makes a new user.
  bool lost() const { return users_.damaged(); }

  bool refuses = false;  // makes every request fail
  bool stalls = false;   // leaves every request unanswered

 private:
  void SignInAs(const std::string& identity, Completion done);

  MainQueue& main_queue_;
  Preferences users_;
};

}  // namespace platform
