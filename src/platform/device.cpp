#include "platform/device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "base/log.h"
#include "engine/scene/clock.h"

namespace platform {
namespace {

// "ko_KR" out of "ko_KR.UTF-8@variant".
std::string LocaleName() {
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
  for (const auto& [prefix, language] : kPrefixes) {
    if (locale.starts_with(prefix)) return language;
  }
  return Unknown;
}

TimeSpan SystemUtcOffset() {
  const time_t now = std::time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

bool IsWebAddress(const std::string& url) {
  const bool has_blank_or_control = std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' '; });
  return (url.starts_with("http://") || url.starts_with("https://")) && !has_blank_or_control;
}

bool LaunchBrowser(std::string url) {
  std::string program = "xdg-open";
  char* const arguments[] = {program.data(), url.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

Device::Device() : utc_offset(SystemUtcOffset()) {
  const std::string locale = LocaleName();
  language = LanguageOf(locale);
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
  return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

bool Device::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url) || (launches_browser && !LaunchBrowser(url))) {
    LogError("Cannot open " + url);
    return false;
  }
  opened_urls_.push_back(url);
  return true;
}

}  // namespace platform
