#include "account/model_support.h"

#include "platform/services.h"

namespace account {
namespace {

constexpr TextKey kPlayerNotFound{"ERROR", 16};
constexpr TextKey kReportSent{"UI", 830};
constexpr int kReportWaitText = 831;
constexpr int kSecondsText = 46;
constexpr int kMinutesText = 57;

}  // namespace

DateTime DeviceNow() { return platform::Services::Current().device.LocalNow(); }

void ShowToast(TextKey text) { hooks::popups::Notice(Localize::Format(text.sheet, text.key)); }

void ShowDialog(TextKey text) { hooks::popups::OpenNotice(Localize::Format(text.sheet, text.key), {}); }

void ShowPlayerInfoRefusal(ErrorCode code) {
  ShowDialog(code == ErrorCode::NotFound ? kPlayerNotFound : kRequestFailed);
}

void RefreshBuffStats() {
  hooks::stats::GetBuffData();
  hooks::stats::SetPLSData();
}

void RefreshCostumeStats() {
  hooks::stats::Get_CostumePossession();
  hooks::stats::SetPLSData();
}

bool ShowReportWait() {
  const TimeSpan left = SaveData_Script::Save_Data().Report_Time - DeviceNow();
  if (left.ticks <= 0) return false;
  const std::string time = left.Minutes() < 1 ? Localize::Format("UI", kSecondsText, left.Seconds())
                                              : Localize::Format("UI", kMinutesText, left.Minutes());
  hooks::popups::Notice(Localize::Format("UI", kReportWaitText, time));
  return true;
}

void StartReportWait() {
  SaveData_Script::Save_Data().Report_Time = DeviceNow().AddSeconds(GameConst::REPORT_COOLTIME);
  SaveData_Script::Save(true);
  ShowToast(kReportSent);
}

}  // namespace account
