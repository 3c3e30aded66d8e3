#include "foundation/local_debug.h"

#include "base/files.h"
#include "base/json.h"
#include "foundation/debug.h"
#include "foundation/hooks.h"
#include "platform/services.h"

namespace {

constexpr int kFirstCurrency = 1;
constexpr int kLastCurrency = 99;

struct RequestLog {
  bool isEnable = false;
  std::filesystem::path path;
  LocalDebug::Data data;
};

enum class Change { Gain, Spend };

void TraceChange(void (*write)(std::string_view), std::string_view text, Change change, eItemType item, int64_t value) {
  const LocalDebug::FinanceTrace& trace = LocalDebug::Trace();
  const bool is_currency = ToInt(item) >= kFirstCurrency && ToInt(item) <= kLastCurrency;
  const bool is_wanted = trace.tarkgetItem == eItemType{} || trace.tarkgetItem == item;
  if (!trace.isLogFinance || !is_currency || !is_wanted) return;
  const BigInteger now = foundation::hooks::store::Get_Currency(item);
  write(Format(text, item, change == Change::Gain ? now - value : now + value, value, now));
}

}  // namespace

void LocalDebug::Init() {
  auto& file = RunLocal<RequestLog>();
  if (file.isEnable) return;
  file.path = platform::Services::Current().data_directory / FILE_NAME;
  file.data = FromJson<Data>(ReadFile(file.path).value_or("")).value_or(Data{});
  file.isEnable = true;
}

void LocalDebug::Log(const LogData& log) {
  auto& file = RunLocal<RequestLog>();
  if (!file.isEnable) return;
  file.data.log.push_back(log);
  SaveLog();
}

void LocalDebug::SaveLog() {
  const auto& file = RunLocal<RequestLog>();
  if (!WriteFileAtomically(file.path, ToJson(file.data))) Debug::LogError("Cannot write " + file.path.string());
}

void LocalDebug::RewardAddLog(eItemType item, int64_t value) {
  TraceChange(Debug::LogWarning, "[리워드] 재화 타입 : {0} 수량 증가 : {1} + {2} = {3}", Change::Gain, item, value);
}

void LocalDebug::DungeonAddLog(eItemType item, int64_t value) {
  TraceChange(Debug::LogError, "[스테이지] 재화 타입 : {0} 수량 증가 : {1} + {2} = {3}", Change::Gain, item, value);
}

void LocalDebug::FinanceAddLog(eItemType item, int64_t value) {
  TraceChange(Debug::LogWarning, "[재화] 재화 타입 : {0} 수량 증가 : {1} + {2} = {3}", Change::Gain, item, value);
}

void LocalDebug::FinanceMinusLog(eItemType item, int64_t value) {
  TraceChange(Debug::LogWarning, "[재화] 재화 타입 : {0} 수량 감소 : {1} - {2} = {3}", Change::Spend, item, value);
}
