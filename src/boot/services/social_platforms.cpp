/*
 * Passes sign-in, scores, achievements and saved games on to the platform's game services, and
 * turns the plain answers into the game's state enums. Scores and achievements are dropped with a
 * log line when nobody is signed in, and their outcome reaches only the log. Saved games can sign
 * in first and answer through the caller's callback. No state is kept here, and the service is
 * looked up again for each call.
 */
#include "boot/services/social_platforms.h"

#include "foundation/debug.h"
#include "platform/services.h"

namespace {

using State = SOCIAL_PLATFORMS_STATE;
using LoadState = NETWORK_LOAD_DATA_STATE;

platform::GameServices& Service() { return platform::Services::Current().game_services; }

// Keeps the bare pointers, so both texts must outlive the request; string literals do.
platform::GameServices::Completion LogResult(const char* success, const char* failure) {
  return [success, failure](bool succeeded) { Debug::Log(succeeded ? success : failure); };
}

// The service itself fails what is asked of it while nobody is signed in.
void AfterSignIn(bool sign_in_first, std::function<void()> action) {
  if (!sign_in_first) return action();
  // The state is ignored on purpose: after a failed sign-in the action still runs, the service
  // fails it, and the caller's callback hears an error rather than nothing.
  SOCIAL_PLATFORMS_Script::Login([action = std::move(action)](State) { action(); });
}

}  // namespace

void SOCIAL_PLATFORMS_Script::Login(SOCIAL_PLATFORMS_Delegate callback) {
  const auto report = [callback = std::move(callback)](bool succeeded) {
    if (!succeeded) Debug::LogError("안드로이드 로그인 실패");
    // The callback is optional here, and calling an empty std::function would throw.
    if (callback) callback(succeeded ? State::LOGIN_SUCCESS : State::ERROR);
  };
  // When already signed in, the callback runs before Login returns, so callers must have their own
  // state ready first.
  if (Authenticated()) return report(true);
  Service().Authenticate(report);
}

bool SOCIAL_PLATFORMS_Script::Authenticated() { return Service().IsAuthenticated(); }

void SOCIAL_PLATFORMS_Script::Logout() { Service().SignOut(); }

std::string SOCIAL_PLATFORMS_Script::User_ID() { return Service().PlayerId(); }

void SOCIAL_PLATFORMS_Script::LeaderBoard_Record(const std::string& leaderboard, int64_t score) {
  // An empty id ends here too, under the same message, and the caller is not told.
  if (!Authenticated() || leaderboard.empty()) return Debug::Log("Leaderboard is not logined");
  Service().ReportScore(
      leaderboard, score,
      LogResult("Leaderboard Success Logined And Report Score", "Leaderborad Success Logind And Cant' Report Score"));
}

void SOCIAL_PLATFORMS_Script::Achievement_Unlock_Record(const std::string& achievement) {
  constexpr double kComplete = 100;
  if (!Authenticated() || achievement.empty()) return Debug::Log("Unlock Achivement is not Logined");
  Service().ReportAchievement(
      achievement, kComplete,
      LogResult("Unlock Achivement Success Report Progress", "Unlock Achivement Failed Report Progress"));
}

// The progress is passed on as given and added to nothing here, on the scale where kComplete is
// 100.
void SOCIAL_PLATFORMS_Script::Achievement_Increment_Record(const std::string& achievement, float progress) {
  if (!Authenticated() || achievement.empty()) return Debug::Log("Achivement Increment is not Logined");
  Service().ReportAchievement(
      achievement, progress,
      LogResult("Achivement Increment Report Progress Success", "Achuvement Increment Report Progress Failed"));
}

void SOCIAL_PLATFORMS_Script::Network_Save_Data_Login(const std::string& file, const std::string& text,
                                                      SOCIAL_PLATFORMS_Delegate callback, bool sign_in_first) {
  // Unlike in Login, the callback is called unchecked, so it must be set.
  const auto report = [callback](bool written) { callback(written ? State::NETWORK_SAVE_DATA_SUCCESS : State::ERROR); };
  // The name and text are copied, because the sign-in may answer after the caller's strings are
  // gone.
  AfterSignIn(sign_in_first, [file, text, report] { Service().WriteSavedGame(file, text, report); });
}

void SOCIAL_PLATFORMS_Script::Network_Load_Data_Login(const std::string& file, NETWORK_LOAD_DATA_Delegate callback,
                                                      bool sign_in_first) {
  const auto report = [callback](const std::optional<std::string>& text) {
    // No text means that the read failed. An empty text is a read that worked and found nothing
    // saved, so it gets a state of its own.
    if (!text) return callback(LoadState::ERROR, "");
    callback(text->empty() ? LoadState::NETWORK_LOAD_DATA_NO : LoadState::NETWORK_LOAD_DATA_SUCCESS, *text);
  };
  AfterSignIn(sign_in_first, [file, report] { Service().ReadSavedGame(file, report); });
}

void SOCIAL_PLATFORMS_Script::Network_Data_Delete(const std::string& file) { Service().DeleteSavedGame(file); }
