#include "foundation/debug.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "base/log.h"
#include "base/strings.h"

namespace {

constexpr int kPieceLength = 500;

std::string StackTrace() {
  constexpr int kMaxFrames = 64;
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames, count), std::free);
  std::string trace;
  for (int i = 0; lines && i < count; ++i) trace.append("\n").append(lines.get()[i]);
  return trace;
}

}  // namespace

void Debug::Log(std::string_view message) {
  if (!bShowDebug) return;
  while (!message.empty()) {
    const std::string_view piece = Utf16Prefix(message, kPieceLength);
    LogInfo(piece);
    message.remove_prefix(piece.size());
  }
}

void Debug::LogLine(std::string_view message) {
  if (bShowDebug) LogInfo(message);
}

void Debug::LogWarning(std::string_view message) {
  if (bShowDebug) ::LogWarning(message);
}

void Debug::LogError(std::string_view message) {
  if (bShowDebug) ::LogError(message);
}

void Debug::LogException(const std::exception& error) { LogError(error.what()); }

void DebugExecption::AddExceptionHandler() { std::set_terminate(CurrenctDomainUnHandlerException); }

void DebugExecption::SendLog(std::string_view msg, std::string_view stackTrace) {
  LogError(Format("[Unhandled] {0} : {1}", msg, stackTrace));
}

void DebugExecption::CurrenctDomainUnHandlerException() {
  try {
    if (const std::exception_ptr thrown = std::current_exception()) std::rethrow_exception(thrown);
  } catch (const std::exception& error) {
    SendLog(error.what(), StackTrace());
  } catch (...) {
    SendLog("not a standard exception", StackTrace());
  }
  std::abort();
}
