#pragma once

#include <string>

#include "base/date_time.h"
#include "base/fields.h"
#include "engine/scene/routine.h"

// Fetches the small record "Test.json" of the content server, keeps a local copy, and compares it with the app.
// It must outlive its routines.
class WebLoader {
 public:
  struct Test {
    std::string inseption;  // when the maintenance is
    std::string version;

    FIELDS(inseption, version)
  };

  // Tries until it succeeds, and tells the player once that has taken long.
  Routine Download();
  // A missing copy is first made from the download.
  void LoadData();
  void SaveData() const;

  bool CompareVersion() const;
  bool CompareInseption() const { return RemainTime() > TimeSpan{}; }
  TimeSpan RemainTime() const;
  DateTime Time() const { return DateTime::Parse(webData.inseption).value_or(DateTime()); }

  Test webData;
  Test localData;
};
