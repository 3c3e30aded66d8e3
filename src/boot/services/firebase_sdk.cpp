/*
 * Starts the push service, passes analytics events on to it and turns incoming messages into local
 * notifications. `isInit` guards the start and `Firebase_Available_Check` gates the events; the
 * answer of the availability check sets both, so a start that failed can be tried again.
 */
#include "boot/services/firebase_sdk.h"

#include "base/callback.h"
#include "boot/services/push_manager.h"
#include "boot/state_machine.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"
#include "foundation/hooks.h"
#include "platform/services.h"

FIREBASE_SDK_Script::FIREBASE_SDK_Script() {
  // The hook carries a name alone, so events that come this way have no parameters.
  foundation::hooks::analytics::Firebase_LogEvent.Bind(this,
                                                       [this](const std::string& name) { Firebase_LogEvent(name); });
}

void FIREBASE_SDK_Script::Firebase_Init(bool debug) {
  // The flag goes up before the answer is in, which keeps a second call from starting another
  // check.
  if (std::exchange(isInit, true)) return;
  Debug_Check = debug;
  // Offline there is nothing to check, and the service counts as available.
  Firebase_Available_Check = !tfs::IsReachable();
  if (Firebase_Available_Check) return;
  platform::Services::Current().push.CheckAvailable(
      Callback<void(bool)>(this, [this](bool available) { OnChecked(available); }));
}

void FIREBASE_SDK_Script::OnChecked(bool available) {
  isInit = Firebase_Available_Check = available;
  if (!available) return Debug::LogError("The push and analytics service is unavailable");
  platform::Services::Current().push.on_message = Callback<void(const platform::PushMessage&)>(
      this, [this](const platform::PushMessage& message) { OnMessageReceived(message); });
  Debug::Log("The push and analytics service has started");
}

bool FIREBASE_SDK_Script::Event_Available_Check() const {
  // The network is asked anew for each event. An offline start can thus send events once the
  // network is back, while an event raised offline is dropped, not queued.
  return tfs::IsReachable() && Firebase_Available_Check && Define_Script::IsDevice();
}

void FIREBASE_SDK_Script::Firebase_LogEvent(const std::string& name, platform::AnalyticsParameters parameters) const {
  // Logged ahead of the check, so the log also names events that are then dropped.
  if (Debug_Check) Debug::Log("[엔진] 로그 보내기 : 로그이름 = " + name);
  if (!Event_Available_Check()) return;
  platform::Services::Current().analytics.Record(platform::AnalyticsService::Primary, name, std::move(parameters));
}

// Turning pushes off also drops the token that the server sends them to, so none reach a game that is not running.
void FIREBASE_SDK_Script::FCMEnable(bool enable) {
  platform::PushMessaging& push = platform::Services::Current().push;
  push.registers_token = enable;
  if (!enable) push.DeleteToken();
  Debug::LogFormat("[엔진] 서버 푸시 설정 : {0}", enable);
}

void FIREBASE_SDK_Script::OnMessageReceived(const platform::PushMessage& message) const {
  if (Debug_Check) Debug::Log("[엔진] OnMessageReceived");
  if (message.notification) {
    if (Debug_Check) Debug::LogFormat("{0}: {1} ({2})", message.title, message.body, message.channel);
    // Zero hours means now on the device's clock. The player's settings still apply: a message
    // that arrives at 22:00 is not shown while night pushes are off.
    PushManager::SetNotify(message.title, message.body, 0);
  }
  if (Debug_Check) Debug::LogFormat("from {0} {1}", message.sender, message.link);
}
