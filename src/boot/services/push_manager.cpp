/*
 * Builds a list of reminders and daily gifts from the tables, and schedules it when the game
 * pauses, loses focus or quits; the return cancels everything. `NotiEvent` cancels before it
 * schedules, so a pause and a loss of focus together leave no doubles. The list goes out only
 * after `PushOn` has run, and each entry still has to pass the player's settings in `SetNotify`.
 */
#include "boot/services/push_manager.h"

#include "account/server_clock.h"
#include "base/callback.h"
#include "base/strings.h"
#include "foundation/debug.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "platform/services.h"

namespace {

constexpr int kDefaultImportance = 3;
// From this level on, the system asks the player before an app may show notifications.
constexpr int kAskingApiLevel = 33;
constexpr int kFirstDayHour = 9;
constexpr int kLastDayHour = 20;

platform::Notifications& Notifications() { return platform::Services::Current().notifications; }

// The two characters after the first "-" of the system's description ("Android OS 13 / API-33 (TP1A)"). A
// description without a number there is taken for a system that asks.
int ApiLevel(std::string_view description) {
  const size_t dash = description.find('-');
  if (dash == std::string_view::npos) return kAskingApiLevel;
  // "API-30" gives 30, which is below the asking level, so no permission is requested there.
  return ParseNumber<int>(description.substr(dash + 1, 2)).value_or(kAskingApiLevel);
}

}  // namespace

PushManager& PushManager::Instance() { return *EnsureInstance<PushManager>("PushManager"); }

void PushManager::OnStart() {
  Notifications().AddChannel({CHANNEL_ID, "Kalvoran Channel", "Offline notification", kDefaultImportance});
}

void PushManager::Init() {
  CheckAndroidPermission("android.permission.POST_NOTIFICATIONS", [this] { PushOn(); });
}

void PushManager::CheckAndroidPermission(const std::string& permission, std::function<void()> action) {
  const int level = ApiLevel(platform::Services::Current().device.operating_system);
  Debug::LogFormat("[ 안드로이드 정보 ] API Level : {0}", level);
  // Here `action` runs before the call returns; after a question to the player it runs later, from
  // the reply.
  if (level < kAskingApiLevel || Notifications().granted) return action();
  Notifications().RequestPermission(Callback<void(bool)>(this, [permission, action](bool granted) {
    if (!granted) return PushOff();
    action();
    Debug::Log(permission + " 승인");
  }));
}

void PushManager::PushOff() {
  SAVE_DATA& settings = SaveData_Script::Save_Data();
  settings.Push_Popup = settings.Night_Push_Popup = false;
  SaveData_Script::Save(true);
}

void PushManager::InitData() {
  if (std::exchange(isInit, true)) return;
  const DataTables& tables = DataTables::instance();
  for (const cClientPush& row : tables.ClientPush_DataTable.ClientPush) {
    // Every type other than the 12-hour one waits a full day.
    const int hours = row.PushMessageType == ePushMessageType::PMT_12H ? DAY_HALF : DAY_ONE;
    notiData.push_back({.titleKey = row.Title, .messageKey = row.Description, .hours = hours});
  }
  for (const cTimeEvent& row : tables.MailSystem_DataTable.TimeEvent) {
    // Only the hour is kept, so a gift that opens at 18:30 is announced for 18:00.
    const int hour = DateTime::Parse(row.ReceiveAvailableTime).value_or(DateTime()).Hour();
    notiData.push_back({.titleKey = row.PushNameStringKey,
                        .messageKey = row.PushExplanStringKey,
                        .isRepeat = true,
                        .targetTime = UpdateInfo::ServerTime().Date().AddHours(hour)});
  }
}

void PushManager::NotiEvent() {
  if (!isEnable || !SaveData_Script::Save_Data().Push_Popup) return;
  InitNoti();
  for (NotiData& entry : notiData) {
    const std::string title = Localize::Format("ETC", entry.titleKey);
    const std::string message = Localize::Format("ETC", entry.messageKey);
    // A daily time that has passed moves on by whole days: at 20:00 on the 5th, 18:00 on the 5th
    // becomes 18:00 on the 6th. The new time stays in the entry, so the next round goes on from
    // there.
    if (entry.isRepeat) {
      while (entry.targetTime < UpdateInfo::ServerTime()) entry.targetTime = entry.targetTime.AddDays(1);
      SetNotify(title, message, entry.targetTime, DAY_ONE);
    } else {
      SetNotify(title, message, entry.hours);
    }
  }
}

void PushManager::InitNoti() {
  Notifications().CancelAll();
  Debug::Log("[PushManager] All noti cancel");
}

void PushManager::SetNotify(const std::string& title, const std::string& text, int hours) {
  SetNotify(title, text, platform::Services::Current().device.LocalNow().AddHours(hours), 0);
}

void PushManager::SetNotify(const std::string& title, const std::string& text, DateTime fire_time, int repeat_hours) {
  const SAVE_DATA& settings = SaveData_Script::Save_Data();
  if (!settings.Push_Popup) return;
  Debug::LogFormat("[PushManager] {0} : {1} - {2}", title, text, fire_time.ToString());
  // Only the hour is compared, so the day runs from 9:00 to 20:59, and 21:00 to 8:59 is night.
  const bool at_night = fire_time.Hour() < kFirstDayHour || fire_time.Hour() > kLastDayHour;
  // A night notification is dropped, not put off until morning. With night pushes off, the 12-hour
  // reminder of a player who leaves at 10:00 would fall at 22:00 and is not scheduled.
  if (at_night && !settings.Night_Push_Popup) return;
  Notifications().Schedule({CHANNEL_ID, title, text, fire_time, repeat_hours, LARGE_ICON});
  Debug::Log("[PushManager] Noti is Done");
}
