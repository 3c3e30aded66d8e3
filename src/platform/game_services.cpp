#include "platform/game_services.h"

namespace platform {
namespace {

std::string SavedGameKey(const std::string& name) { return "saved-game/" + name; }

}  // namespace

GameServices::GameServices(MainQueue& main_queue, const std::filesystem::path& file)
    : main_queue_(main_queue), records_(file) {}

void GameServices::Authenticate(Completion done) {
  main_queue_.Post([this, done = std::move(done)] {
    authenticated_ = !refuses;
    done(authenticated_);
  });
}

void GameServices::ReportScore(const std::string& leaderboard, int64_t score, Completion done) {
  Store("score/" + leaderboard, std::to_string(score), std::move(done));
}

void GameServices::ReportAchievement(const std::string& achievement, double progress, Completion done) {
  Store("achievement/" + achievement, std::to_string(progress), std::move(done));
}

void GameServices::WriteSavedGame(const std::string& name, const std::string& text, Completion done) {
  Store(SavedGameKey(name), text, std::move(done));
}

void GameServices::ReadSavedGame(const std::string& name, std::function<void(std::optional<std::string>)> done) {
  main_queue_.Post([this, name, done = std::move(done)] {
    done(authenticated_ ? std::optional(records_.GetString(SavedGameKey(name))) : std::nullopt);
  });
}

void GameServices::DeleteSavedGame(const std::string& name) {
  if (!authenticated_) return;
  records_.Remove(SavedGameKey(name));
  records_.Flush();
}

void GameServices::Store(const std::string& key, const std::string& value, Completion done) {
  if (authenticated_) {
    records_.SetString(key, value);
    records_.Flush();
  }
  main_queue_.Post([stored = authenticated_, done = std::move(done)] { done(stored); });
}

}  // namespace platform
