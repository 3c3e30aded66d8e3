#include "base/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace {

std::mutex log_mutex;
LogSink log_sink;

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  const std::lock_guard lock(log_mutex);
  if (log_sink) return log_sink(level, message);
  constexpr const char* kLabels[] = {"info", "warning", "error", "fault"};
  std::fputs(fmt::format("[{}] {}\n", kLabels[static_cast<int>(level)], message).c_str(), stderr);
}

void ReportException(std::string_view where, const std::exception& error) {
  ReportFault(fmt::format("{} threw: {}", where, error.what()));
}

ScopedLogSink::ScopedLogSink(LogSink sink) {
  const std::lock_guard lock(log_mutex);
  previous_ = std::exchange(log_sink, std::move(sink));
}

ScopedLogSink::~ScopedLogSink() {
  const std::lock_guard lock(log_mutex);
  log_sink = std::move(previous_);
}
