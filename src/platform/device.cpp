/*
 * Gathers the host's locale, UTC offset and system names, and hands web addresses to an external
 * program. Each launched program gets a detached thread that waits for its exit and files the
 * result in a mutex-guarded record shared with the device. `Pump` drains those results and runs
 * the failure handlers on its caller's thread. The handler map has no lock, so `OpenUrl` and
 * `Pump` belong on the same thread.
 */
#include "platform/device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "base/log.h"
#include "engine/scene/clock.h"

namespace platform {
namespace {

// "ko_KR" out of "ko_KR.UTF-8@variant".
std::string LocaleName() {
  // The first variable that is set and not empty wins: LC_ALL=fr_FR.UTF-8 beats LANG=de_DE.UTF-8
  // and gives "fr_FR".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string name = value;
    return name.substr(0, name.find_first_of(".@"));
  }
  return "";
}

DeviceLanguage LanguageOf(const std::string& locale) {
  using enum DeviceLanguage;
  constexpr std::pair<const char*, DeviceLanguage> kPrefixes[] = {{"en_", English},
                                                                  {"et_", Estonian},
                                                                  {"fr_", French},
                                                                  {"de_", German},
                                                                  {"id_", Indonesian},
                                                                  {"it_", Italian},
                                                                  {"ja_", Japanese},
                                                                  {"ko_", Korean},
                                                                  {"pt_", Portuguese},
                                                                  {"ru_", Russian},
                                                                  {"es_", Spanish},
                                                                  {"th_", Thai},
                                                                  {"tr_", Turkish},
                                                                  {"vi_", Vietnamese},
                                                                  {"zh_TW", ChineseTraditional},
                                                                  {"zh_HK", ChineseTraditional},
                                                                  {"zh_", ChineseSimplified}};
  // The first match wins, so the two traditional Chinese entries must stay ahead of "zh_": "zh_CN"
  // falls through to simplified. A name without an underscore, such as "C", gives Unknown.
  for (const auto& [prefix, language] : kPrefixes) {
    if (locale.starts_with(prefix)) return language;
  }
  return Unknown;
}

TimeSpan SystemUtcOffset() {
  const time_t now = std::time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC, including daylight saving in force now: 3600 for UTC+1.
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

bool IsWebAddress(const std::string& url) {
  // As a signed char, a UTF-8 byte above 127 would be negative and pass for a control character.
  const bool has_blank_or_control = std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' '; });
  return (url.starts_with("http://") || url.starts_with("https://")) && !has_blank_or_control;
}

}  // namespace

// The program may tell of its failure only when it ends, long after the address was handed over.
struct Device::Openers {
  std::mutex mutex;
  std::condition_variable ended;
  // Lowered under the same lock that files the result, so at zero every result is already in
  // `finished`.
  int running = 0;
  std::vector<std::pair<int, bool>> finished;  // each opener, and whether it succeeded
};

Device::Device() : utc_offset(SystemUtcOffset()), openers_(std::make_shared<Openers>()) {
  const std::string locale = LocaleName();
  language = LanguageOf(locale);
  // "ko_KR" gives "KR".
  if (const size_t separator = locale.find('_'); separator != std::string::npos) country = locale.substr(separator + 1);
  if (utsname system{}; uname(&system) == 0) {
    model = system.machine;
    operating_system = std::string(system.sysname) + " " + system.release;
  }
}

DateTime Device::LocalNow() const { return (Clock::UtcNow() + utc_offset).WithKind(DateTimeKind::Local); }

int64_t Device::MillisecondsSinceBoot() const {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  // 2 s and 345,678,901 ns give 2345; the division drops the rest.
  return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

// True means only that the address was accepted. `failed` runs later, from `Pump`, and not at all
// when this returns false.
bool Device::OpenUrl(const std::string& url, std::function<void()> failed) {
  if (!IsWebAddress(url)) {
    LogError("Cannot open " + url);
    return false;
  }
  if (launches_browser) {
    std::string address = url;
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) {
      LogError("Cannot open " + url);
      return false;
    }
    // Handlers go by our own number because the system may reuse a process id once the child has
    // been reaped.
    const int id = next_opener_++;
    on_failure_[id] = std::move(failed);
    {
      const std::lock_guard lock(openers_->mutex);
      ++openers_->running;
    }
    // The thread holds the shared record and not `this`, so it may outlive the device.
    std::thread([openers = openers_, child, id] {
      int status = 0;
      const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      const std::lock_guard lock(openers->mutex);
      openers->finished.emplace_back(id, succeeded);
      --openers->running;
      openers->ended.notify_all();
    }).detach();
  }
  opened_urls_.push_back(url);
  return true;
}

void Device::Pump() {
  std::vector<std::pair<int, bool>> finished;
  {
    const std::lock_guard lock(openers_->mutex);
    if (openers_->finished.empty()) return;
    // Swapping frees the lock before the handlers run; one that calls `OpenUrl` would otherwise
    // block on the same mutex.
    finished.swap(openers_->finished);
  }
  for (const auto& [id, succeeded] : finished) {
    const auto found = on_failure_.find(id);
    if (found == on_failure_.end()) continue;
    // The handler leaves the map before it runs, since it may add an entry by opening another
    // address.
    std::function<void()> failed = std::move(found->second);
    on_failure_.erase(found);
    if (succeeded) continue;
    LogError("The browser could not open a page");
    if (!failed) continue;
    try {
      failed();
    } catch (const std::exception& error) {
      LogError(std::string("A failed opener's handler: ") + error.what());
    }
  }
}

// Waits for the programs to end but runs no handlers; a `Pump` afterwards does that.
void Device::AwaitOpeners() const {
  std::unique_lock lock(openers_->mutex);
  openers_->ended.wait(lock, [&] { return openers_->running == 0; });
}

}  // namespace platform
