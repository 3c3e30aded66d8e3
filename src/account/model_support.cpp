/*
 * Gathers small steps that the data models share: showing what was paid, notices, stat refreshes
 * and the report wait. The wait is kept as an end time in the save data. Its start and its check
 * both read the device clock and must stay on the same one, or the time left would be wrong.
 */
#include "account/model_support.h"

#include "account/notifications.h"
#include "foundation/text_keys/ui.h"
#include "openers/rewards.h"
#include "platform/services.h"
#include "rules/request.h"

namespace account {
namespace {

constexpr TextKey kPlayerNotFound{"ERROR", 16};
constexpr TextKey kReportSent{"UI", 830};

}  // namespace

DateTime DeviceNow() { return platform::Services::Current().device.LocalNow(); }

void ShowPaid(const rules::Paid& paid) {
  // Medals open the guild's popup even when the rest of the reward is empty; with neither, nothing
  // is shown.
  const bool with_medals = paid.guild_medals > 0;
  if (!rules::IsEmpty(paid.reward)) Store().Show_Paid(paid, !with_medals);
  if (!with_medals) return;
  openers::Rewards.ShowGuildReward(paid.reward, paid.guild_medals);
  notify::GuildMedalsPaid(paid.guild_medals);
}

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
  // Exactly zero left counts as over. With 45 seconds left the text below counts seconds, since
  // less than a minute remains.
  if (left.ticks <= 0) return false;
  const std::string time = left.Minutes() < 1 ? Localize::Format("UI", ui_text::kSecondsText, left.Seconds())
                                              : Localize::Format("UI", ui_text::kMinutesText, left.Minutes());
  hooks::popups::Notice(Localize::Format("UI", ui_text::kReportWaitText, time));
  return true;
}

void StartReportWait() {
  SaveData_Script::Save_Data().Report_Time = DeviceNow().AddSeconds(GameConst::REPORT_COOLTIME);
  SaveData_Script::Save(true);
  ShowToast(kReportSent);
}

}  // namespace account
