#pragma once

#include <string>

#include "base/ref.h"
#include "base/run_local.h"
#include "platform/analytics.h"
#include "platform/notifications.h"

// Starts the push and analytics service, sends events to it, and shows the push messages that arrive during play.
class FIREBASE_SDK_Script : public Tracked {
 public:
  static FIREBASE_SDK_Script& i() { return RunLocal<FIREBASE_SDK_Script>(); }
  FIREBASE_SDK_Script();

  // Does nothing while a start is under way or has succeeded.
  void Firebase_Init(bool debug);
  bool Event_Available_Check() const;
  // Dropped unless events are available.
  void Firebase_LogEvent(const std::string& name, platform::AnalyticsParameters parameters = {}) const;
  static void FCMEnable(bool enable);

  bool Firebase_Available_Check = false;

 private:
  void OnChecked(bool available);
  void OnMessageReceived(const platform::PushMessage& message) const;

  bool Debug_Check = true;
  bool isInit = false;
};
