#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/component.h"

// Schedules the local notifications when the player leaves the game, and cancels them on the return. One lives for
// the whole run.
class PushManager : public Component {
 public:
  static constexpr int DAY_HALF = 12;  // hours
  static constexpr int DAY_ONE = 24;
  static constexpr char CHANNEL_ID[] = "KLV_PUSH";
  static constexpr char LARGE_ICON[] = "icon_1";

  static PushManager& Instance();

  // Asks for the permission where the system needs it. A refusal turns the player's push settings off.
  void Init();
  // Reads the reminders and the timed gifts from the tables, once a run.
  void InitData();

  // These two obey the player's push and night settings.
  static void SetNotify(const std::string& title, const std::string& text, DateTime fire_time, int repeat_hours);
  static void SetNotify(const std::string& title, const std::string& text, int hours);

 private:
  // Its texts are keys of "ETC", looked up when it is scheduled, so they follow a change of language.
  struct NotiData {
    int titleKey = 0;
    int messageKey = 0;
    int hours = 0;  // after leaving, unless it repeats
    bool isRepeat = false;
    DateTime targetTime{};  // of a daily one, on the server's clock
  };

  void OnStart() override;
  void OnPause(bool paused) override { paused ? NotiEvent() : InitNoti(); }
  void OnFocus(bool focused) override { OnPause(!focused); }
  void OnQuit() override { NotiEvent(); }

  // Runs `action` where the system needs no permission for this or has it already; otherwise asks the player, and
  // runs it on a yes.
  void CheckAndroidPermission(const std::string& permission, std::function<void()> action);
  void PushOn() { isEnable = true; }
  void NotiEvent();
  static void InitNoti();
  static void PushOff();

  std::vector<NotiData> notiData;
  bool isInit = false;
  bool isEnable = false;  // the permission has been given
};
