/*
 * Settles the sign-in flag inside the posted completion, just before `done` hears it.
 */
#include "platform/game_services.h"

namespace platform {

void GameServices::Authenticate(Completion done) {
  main_queue_.Post([this, done = std::move(done)] {
    authenticated_ = !refuses;
    done(authenticated_);
  });
}

}  // namespace platform
