#pragma once

#include <exception>
#include <functional>
#include <string_view>

// A fault is a mistake in the game itself: a missing widget, sprite, sound or text, or a handler that threw. The
// game logs it and goes on, and the test driver fails on it.
enum class LogLevel { Info, Warning, Error, Fault };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Safe on any thread. Lines go to standard error unless a ScopedLogSink takes them.
void WriteLog(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view message) { WriteLog(LogLevel::Info, message); }
inline void LogWarning(std::string_view message) { WriteLog(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { WriteLog(LogLevel::Error, message); }
inline void ReportFault(std::string_view message) { WriteLog(LogLevel::Fault, message); }
void ReportException(std::string_view where, const std::exception& error);

// Takes every log line for as long as it lives. The sink is called under a lock and must not log.
class ScopedLogSink {
 public:
  explicit ScopedLogSink(LogSink sink);
  ScopedLogSink(const ScopedLogSink&) = delete;
  ScopedLogSink& operator=(const ScopedLogSink&) = delete;
  ~ScopedLogSink();

 private:
  LogSink previous_;
};

// Runs `action`. If it throws, that ends only the action and is reported as a fault in `where`.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    ReportException(where, error);
  }
}
