#pragma once

#include <functional>

#include "platform/main_queue.h"

namespace platform {

// Stands in for the store's game services' player sign-in. Its result arrives on a later frame.
class GameServices {
 public:
  using Completion = std::function<void(bool succeeded)>;

  explicit GameServices(MainQueue& main_queue) : main_queue_(main_queue) {}

  void Authenticate(Completion done);
  void SignOut() { authenticated_ = false; }
  bool IsAuthenticated() const { return authenticated_; }

  bool refuses = false;  // makes Authenticate fail

 private:
  MainQueue& main_queue_;
  bool authenticated_ = false;
};

}  // namespace platform
