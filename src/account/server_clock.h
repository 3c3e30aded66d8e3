#pragma once

#include <functional>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "foundation/step_order.h"

// The client's copy of the server's clock (UTC+9). It also asks for the new day at the account's day boundary,
// refreshes the player's ranks, and runs actions that are due at a server time.
class UpdateInfo : public Component {
 public:
  static UpdateInfo& Instance();

  static DateTime ServerTime() { return Instance().serverTime; }
  // Corrects the clock.
  static void SetServerTime(DateTime time);
  // Sets the clock on entering the game, and starts the daily cycle.
  static void SetAccessTime(DateTime time);

  // Whether `entry` is still the present entry into the game. Entering turns the day too, so a snapshot that has come
  // since a day request went out already holds the new day, and the request's reply must change nothing.
  static bool IsPresentEntry(int entry);
  // The server has answered the day request asked during `entry`, and the store has turned the day where it accepted.
  static void SettleDay(int entry, bool accepted);

  // Runs `action` once, at the first check at or after the time while the game is connected, unless `owner` is gone.
  static void AddTimeEvent(DateTime time, Lifetime owner, std::function<void()> action);
  static void AddTimeEvent(double seconds, Lifetime owner, std::function<void()> action);
  // Drops every scheduled action.
  static void InitTimeEvent();

 protected:
  void OnCreate() override { ClaimInstance(this); }
  int StepOrder() const override { return ::StepOrder(SceneStep::kServerClock); }
  void OnUpdate() override;
  void OnFixedStep() override;

 private:
  struct TimeData {
    DateTime endTime;
    Lifetime owner;
    std::function<void()> action;
  };

  void InitTime();
  void SendServer();
  void RunDueEvents();

  DateTime serverTime;
  DateTime midnightTime;       // when the next day request is due
  bool init = false;           // the game has been entered
  bool serverCommute = false;  // the day request is on its way, or has been refused
  bool lostCommute = false;    // it has been refused
  int entries_ = 0;            // how often the game has been entered

  // Timers, in seconds.
  float sTime = 0;
  float lostTime = 0;
  float rankTime = 0;
  float eventTime = 0;

  std::vector<TimeData> eventList;
};
