#pragma once

#include <cstdint>
#include <string>

#include "base/date_time.h"

// Named times, stored beside the time since the device booted, so that a span can be measured even if the
// device's clock is changed meanwhile.
namespace REAL_TIME_Script {

// Milliseconds since boot.
int64_t ElapsedRealTime();

void Start_Time_Save(const std::string& obj, DateTime value);
void Target_Time_Save(const std::string& obj, DateTime value);
// These give the local time now when none is stored.
DateTime Start_Time_Load(const std::string& obj);
DateTime Target_Time_Load(const std::string& obj);

// How far the time that has really passed since the start runs ahead of the device's clock. Zero without a start,
// and after the device has restarted.
TimeSpan Start_Range_TimeSpan(const std::string& obj);

// The preference store has no 64-bit kind, so these keep decimal text. Other kinds go straight to the store.
void Save_Set_Data(const std::string& Key, int64_t value);
int64_t Load_LONG_Data(const std::string& Key);

}  // namespace REAL_TIME_Script
