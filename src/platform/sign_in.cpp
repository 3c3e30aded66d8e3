/*
 * Maps identities such as "guest" or "google" to user ids in a preferences file, where the
 * signed-in user's id has a key of its own. The work is done in the posted completion, so `stalls`
 * and `refuses` count as they stand at delivery, not at the call.
 */
#include "platform/sign_in.h"

#include <random>

namespace platform {
namespace {

// Shares the store with the identities, so no identity may have this name.
constexpr char kCurrentUser[] = "current";

std::string IdentityOf(Provider provider) { return provider == Provider::Google ? "google" : "apple"; }

// The id is the account's only credential, so it does not come from the game's seeded source.
std::string NewUserId() {
  constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr size_t kLength = 28;
  std::random_device source;
  // Both bounds are inclusive, hence the minus one: 62 characters give 0 to 61.
  std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
  std::string id;
  while (id.size() < kLength) id += kAlphabet[pick(source)];
  return id;
}

}  // namespace

SignIn::SignIn(MainQueue& main_queue, const std::filesystem::path& file) : main_queue_(main_queue), users_(file) {}

void SignIn::AsGuest(Completion done) { SignInAs("guest", std::move(done)); }

void SignIn::WithProvider(Provider provider, Completion done) { SignInAs(IdentityOf(provider), std::move(done)); }

void SignIn::Link(Provider provider, Completion done) {
  main_queue_.Post([this, identity = IdentityOf(provider), done = std::move(done)] {
    if (stalls) return;
    const std::string user = CurrentUser();
    // If "google" already leads to user A, linking it again as A succeeds, and linking it as B
    // fails.
    const bool taken = users_.Contains(identity) && users_.GetString(identity) != user;
    if (refuses || user.empty() || taken) return done(std::nullopt);
    users_.SetString(identity, user);
    users_.Flush();
    done(user);
  });
}

std::string SignIn::CurrentUser() const { return users_.GetString(kCurrentUser); }

void SignIn::SignInAs(const std::string& identity, Completion done) {
  main_queue_.Post([this, identity, done = std::move(done)] {
    if (stalls) return;
    if (refuses) return done(std::nullopt);
    // A known identity keeps its id, so a guest who linked Google gets the guest's id when signing
    // in with Google.
    if (!users_.Contains(identity)) users_.SetString(identity, NewUserId());
    users_.SetString(kCurrentUser, users_.GetString(identity));
    users_.Flush();
    done(CurrentUser());
  });
}

}  // namespace platform
