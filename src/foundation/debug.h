#pragma once

#include <atomic>
#include <exception>
#include <string_view>

#include "base/format.h"

// The game's log: silent until the boot turns it on. Any thread may call it.
class Debug {
 public:
  static inline std::atomic<bool> bShowDebug = false;

  // Long texts are written in pieces of 500 characters.
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& error);
  // One info line, uncut.
  static void LogLine(std::string_view message);

  // These format only while the log is on, and write one line however long it is.
  template <class... Args>
  static void LogFormat(std::string_view format, const Args&... args) {
    if (bShowDebug) LogLine(Format(format, args...));
  }
  template <class... Args>
  static void LogErrorFormat(std::string_view format, const Args&... args) {
    if (bShowDebug) LogError(Format(format, args...));
  }
};

// Reports the exceptions that nothing caught, whether or not the game's log is on.
class DebugExecption {
 public:
  static void AddExceptionHandler();
  static void SendLog(std::string_view msg, std::string_view stackTrace);

 private:
  [[noreturn]] static void CurrenctDomainUnHandlerException();
};
