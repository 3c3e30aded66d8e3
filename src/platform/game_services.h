#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/main_queue.h"
#include "platform/preferences.h"

namespace platform {

// Stands in for the store's game services: a player sign-in, scores, achievements and saved games,
// all kept in one local file. Results arrive on a later frame and fail while nobody is signed in.
class GameServices {
 public:
  using Completion = std::function<void(bool succeeded)>;

  GameServices(MainQueue& main_queue, const std::filesystem::path& file);

  void Authenticate(Completion done);
  void SignOut() { authenticated_ = false; }
  bool IsAuthenticated() const { return authenticated_; }
  std::string PlayerId() const { return authenticated_ ? "local-player" : ""; }

  void ReportScore(const std::string& leaderboard, int64_t score, Completion done);
  void ReportAchievement(const std::string& achievement, double progress, Completion done);
  void WriteSavedGame(const std::string& name, const std::string& text, Completion done);
  // A game never saved reads as the empty text; no text means failure.
  void ReadSavedGame(const std::string& name, std::function<void(std::optional<std::string>)> done);
  void DeleteSavedGame(const std::string& name);

  bool refuses = false;  // makes Authenticate fail

 private:
  void Store(const std::string& key, const std::string& value, Completion done);

  MainQueue& main_queue_;
  Preferences records_;
  bool authenticated_ = false;
};

}  // namespace platform
