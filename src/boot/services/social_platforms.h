/*
 * Declares the game's front to the store's sign-in, leaderboards, achievements and saved games,
 * with the states that its callbacks receive. All methods are static and the class holds no data,
 * so whether someone is signed in is asked of the service each time.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

enum class SOCIAL_PLATFORMS_STATE {
  IDLE,
  LOGIN_SUCCESS,
  LEADER_BOARD_RECORD_SUCCESS,
  LEADER_BOARD_VIEW_SUCCESS,
  ACHIEVEMENT_RECORD_SUCCESS,
  ACHIEVEMENT_VIEW_SUCCESS,
  NETWORK_SAVE_DATA_SUCCESS,
  ERROR
};
// NETWORK_LOAD_DATA_NO is an empty save, while ERROR says nothing about whether a save exists, so
// the two should not be handled alike.
enum class NETWORK_LOAD_DATA_STATE { IDLE, NETWORK_LOAD_DATA_SUCCESS, NETWORK_LOAD_DATA_NO, ERROR };

using SOCIAL_PLATFORMS_Delegate = std::function<void(SOCIAL_PLATFORMS_STATE)>;
using NETWORK_LOAD_DATA_Delegate = std::function<void(NETWORK_LOAD_DATA_STATE, const std::string& text)>;

// The store's leaderboards, achievements and saved games. Results arrive on a later frame.
class SOCIAL_PLATFORMS_Script {
 public:
  static void Login(SOCIAL_PLATFORMS_Delegate callback = {});
  static bool Authenticated();
  static void Logout();
  // Empty while nobody is signed in.
  static std::string User_ID();

  static void LeaderBoard_Record(const std::string& leaderboard, int64_t score);
  static void Achievement_Unlock_Record(const std::string& achievement);
  static void Achievement_Increment_Record(const std::string& achievement, float progress);

  // With sign_in_first a sign-in is tried before the write; without it the write is asked for at
  // once.
  static void Network_Save_Data_Login(const std::string& file, const std::string& text,
                                      SOCIAL_PLATFORMS_Delegate callback, bool sign_in_first);
  static void Network_Load_Data_Login(const std::string& file, NETWORK_LOAD_DATA_Delegate callback, bool sign_in_first);
  static void Network_Data_Delete(const std::string& file);
};
