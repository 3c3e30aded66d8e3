#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "platform/device_language.h"

namespace platform {

inline constexpr char kAppVersion[] = "1.0.0";

// Facts about the machine, and its small services. The facts start from the desktop's own values;
// tests and the driver overwrite them.
class Device {
 public:
  Device();

  bool reachable = true;  // the servers are on this machine, so the network counts as up
  std::string country;    // "KR"; empty when the locale names none
  DeviceLanguage language = DeviceLanguage::Unknown;
  TimeSpan utc_offset;
  std::string model;
  std::string operating_system;
  std::string app_version = kAppVersion;
  std::string app_id = "com.kalvoran.game";
  std::string install_referrer;
  int battery_percent = 100;
  // A machine on the mains never reports it.
  bool battery_discharging = false;
  bool launches_browser = false;    // only the windowed client turns this on
  std::string opener = "xdg-open";  // the program that hands an address to the browser

  // The engine's calendar clock in the device's time zone.
  DateTime LocalNow() const;
  // Sleep included.
  int64_t MillisecondsSinceBoot() const;

  // Refuses anything but an http or https address, and no shell is involved. True once the opener has started;
  // where it then fails, `failed` is called at a later `Pump`.
  bool OpenUrl(const std::string& url, std::function<void()> failed = {});
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }
  // Tells, on the main thread, of the openers that have failed since the last call.
  void Pump();
  // Waits until every opener started so far has ended, for tests; the next `Pump` tells of them.
  void AwaitOpeners() const;

 private:
  struct Openers;  // shared with the threads that wait for the programs

  std::vector<std::string> opened_urls_;
  std::shared_ptr<Openers> openers_;
  std::map<int, std::function<void()>> on_failure_;  // by opener
  int next_opener_ = 0;
};

}  // namespace platform
