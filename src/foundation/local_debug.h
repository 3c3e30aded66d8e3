#pragma once

#include <cstdint>
#include <vector>

#include "base/date_time.h"
#include "base/fields.h"
#include "base/run_local.h"
#include "foundation/tables/enums.h"

// Development logs: a file of the game requests sent, and traces of currency changes.
class LocalDebug {
 public:
  static constexpr char FILE_NAME[] = "Server_Log.json";

  struct LogData {
    DateTime time;
    uint64_t accID = 0;
    int32_t tid = 0;
    int32_t packet = 0;  // the message number
    FIELDS(time, accID, tid, packet)
  };

  struct Data {
    std::vector<LogData> log;
    FIELDS(log)
  };

  struct FinanceTrace {
    bool isLogFinance = false;
    eItemType tarkgetItem{};  // none means every currency
  };

  // Turns the file log on, keeping the records of earlier runs.
  static void Init();
  static void Log(const LogData& log);

  // Called after the change has been applied.
  static void RewardAddLog(eItemType item, int64_t value);
  static void DungeonAddLog(eItemType item, int64_t value);
  static void FinanceAddLog(eItemType item, int64_t value);
  static void FinanceMinusLog(eItemType item, int64_t value);
  static FinanceTrace& Trace() { return RunLocal<FinanceTrace>(); }

 private:
  static void SaveLog();
};
