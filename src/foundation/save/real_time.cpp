/*
 * Keeps named times as decimal text in the preference store and compares them with the device's
 * clock. A start is stored as a pair, the time itself and the boot counter at that moment, and
 * Start_Range_TimeSpan needs both. A target has its own suffix, so one name can hold a start and a
 * target side by side.
 */
#include "foundation/save/real_time.h"

#include <optional>

#include "base/strings.h"
#include "foundation/save/stored_values.h"
#include "platform/services.h"

namespace REAL_TIME_Script {
namespace {

constexpr char kElapsedSuffix[] = "_Elapsed_Real_Time";
constexpr char kTargetSuffix[] = "_Target_Time";

DateTime LocalNow() { return platform::Services::Current().device.LocalNow(); }

std::optional<DateTime> StoredTime(const std::string& key) {
  const int64_t binary = Load_LONG_Data(key);
  // Zero stands for no stored time, because Load_LONG_Data gives 0 for a missing or unreadable
  // text.
  return binary == 0 ? std::nullopt : DateTime::FromBinary(binary);
}

}  // namespace

int64_t ElapsedRealTime() { return platform::Services::Current().device.MillisecondsSinceBoot(); }

void Start_Time_Save(const std::string& obj, DateTime value) {
  Save_Set_Data(obj, value.ToBinary());
  Save_Set_Data(obj + kElapsedSuffix, ElapsedRealTime());
  SAVE_Script::SaveData_Record();
}

void Target_Time_Save(const std::string& obj, DateTime value) {
  Save_Set_Data(obj + kTargetSuffix, value.ToBinary());
  SAVE_Script::SaveData_Record();
}

DateTime Start_Time_Load(const std::string& obj) { return StoredTime(obj).value_or(LocalNow()); }

DateTime Target_Time_Load(const std::string& obj) { return StoredTime(obj + kTargetSuffix).value_or(LocalNow()); }

TimeSpan Start_Range_TimeSpan(const std::string& obj) {
  const std::optional<DateTime> start = StoredTime(obj);
  const int64_t elapsed = ElapsedRealTime() - Load_LONG_Data(obj + kElapsedSuffix);
  if (!start || elapsed <= 0) return {};
  // A start of 10:00 with 600,000 ms elapsed makes 10:10. If the clock shows 10:04, the result is
  // 6 minutes; a clock that was set ahead gives a negative span.
  return start->AddSeconds(static_cast<float>(elapsed) / 1000) - LocalNow();
}

void Save_Set_Data(const std::string& Key, int64_t value) { SAVE_Script::SaveData(Key, std::to_string(value)); }

int64_t Load_LONG_Data(const std::string& Key) {
  std::string text;
  SAVE_Script::LoadData(Key, text);
  return ParseNumber<int64_t>(text).value_or(0);
}

}  // namespace REAL_TIME_Script
