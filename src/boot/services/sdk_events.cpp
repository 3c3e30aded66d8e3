/*
 * Turns progress, attendance and purchases into analytics events. Some calls come through account
 * hooks bound in the constructor, the others directly. `Init` decides by the build type whether
 * events are on; `Send` checks that and leaves the network and device checks to
 * `FIREBASE_SDK_Script`. Stage numbers are grouped or sampled on the way, so many stages share an
 * event or have none.
 */
#include "boot/services/sdk_events.h"

#include <algorithm>

#include "account/dungeon_model.h"
#include "account/hooks.h"
#include "account/store.h"
#include "boot/boot_support.h"
#include "boot/services/firebase_sdk.h"
#include "boot/state_machine.h"
#include "foundation/debug.h"
#include "foundation/tables/data_tables.h"
#include "platform/services.h"
#include "ui/hub/ui_manager.h"

namespace {

constexpr int kLastSingleStage = 70;
constexpr int kStagesInBlock = 25;
constexpr int kLastSecondServiceStage = 2000;

bool IsEnabled() { return SDKEventManager::Instance().isEnable; }

void Send(const std::string& event, platform::AnalyticsParameters parameters = {}) {
  if (IsEnabled()) FIREBASE_SDK_Script::i().Firebase_LogEvent(event, std::move(parameters));
}

// Later stages are reported in blocks, each under its first stage.
std::string CalcStage(int stage) {
  // Stages up to 70 keep their own number. The blocks of 25 start at 71: stages 71 to 95 all give
  // "071", and 96 gives "096". The extra 1 taken off makes 71, not 70, the start of a block.
  const int into_block = stage > kLastSingleStage ? (stage - kLastSingleStage - 1) % kStagesInBlock : 0;
  return Format("{0:D3}", stage - into_block);
}

std::string DungeonName(eKlvModeType mode) {
  switch (mode) {
    case eKlvModeType::KMT_AndroidDungeon:
      return "Klv_Android_Dungeon_";
    case eKlvModeType::KMT_VovMineDungeon:
      return "Klv_VovMine_Dungeon_";
    case eKlvModeType::KMT_MachineDungeon:
      return "Klv_Machine_Dungeon_";
    case eKlvModeType::KMT_PetDungeon:
      return "Klv_Pet_Dungeon_";
    case eKlvModeType::KMT_ResearchCenterDungeon:
      return "Klv_Research_Dungeon_";
    case eKlvModeType::KMT_UpgradeDungeon:
      return "Upgrade_Dungeon_";
    case eKlvModeType::KMT_UnjuHeavyIndustryDungeon:
      return "Klv_Unju_Dungeon_";
    default:
      return "";
  }
}

bool IsSampled(eKlvModeType mode, int stage) {
  // An empty name marks a mode that is not reported at all.
  if (DungeonName(mode).empty()) return false;
  // The upgrade dungeon reports each stage, the other named modes stages 5, 15, 25 and so on
  // without an upper limit.
  if (mode == eKlvModeType::KMT_UpgradeDungeon || stage % 10 == 5) return true;
  // Pet dungeons add the multiples of 5 up to 55, so 50 counts and 60 does not. The remaining
  // modes add the stages up to 5, so 3 counts and 12 does not.
  return mode == eKlvModeType::KMT_PetDungeon ? stage <= 55 && stage % 5 == 0 : stage <= 5;
}

std::string SummonName(eSummonSystemType type) {
  constexpr const char* kNames[] = {
      "", "Klv_Summon_Weapon_", "Klv_Summon_Armor_", "Klv_Summon_Relic_", "Klv_Summon_Ring_", "Klv_Summon_Stone_"};
  // The names follow the numeric values of the enum, so a change of its order must be made here
  // too. A negative value turns into a huge index and gets the empty name.
  const auto index = static_cast<size_t>(ToInt(type));
  return index < std::size(kNames) ? kNames[index] : "";
}

// The attribution event of a main stage's row, if it has one. Row 0 is that of the advert-removal package.
void TrackAttribution(int stage) {
  if (const cAdjust* row = DataTables::instance().Adjust_DataTable.Adjust.Find(&cAdjust::MainStageIDX, stage)) {
    // This goes past `Send`, so callers have to check `IsEnabled` themselves.
    platform::Services::Current().analytics.Record(platform::AnalyticsService::Attribution, row->KeyValue);
  }
}

void ReportBreakThrough(int stage) {
  TrackAttribution(stage);
  // The limit does not hold for the attribution event, which has gone out by now.
  if (stage > kLastSecondServiceStage) return;
  // Stages 7 and 120 are sent as "0007" and "0120", while 123 goes out under the bare prefix.
  const bool numbered = stage < 10 || stage % 10 == 0;
  UI_Manager_Script::TE_Event("Klv_MainStage_Clear_" + (numbered ? Format("{0:D4}", stage) : ""));
}

}  // namespace

SDKEventManager::SDKEventManager() {
  namespace hooks = account::hooks::analytics;
  hooks::MainStageStart.Bind(this, &MainStageStart);
  hooks::MainStageClear.Bind(this, &MainStageClear);
  hooks::DungeonClear.Bind(this, &DungeonClear);
  hooks::Attendance.Bind(this, &Attendance);
  hooks::AdvertRemovalBought.Bind(this, &AdvertRemovalBought);
}

void SDKEventManager::Init() {
  Instance().isEnable = boot::IsBuild(BuildType::Release);
  Debug::LogFormat("[ 이벤트 매니저 ]Event enable {0}", IsEnabled());
}

void SDKEventManager::SendOnce(const std::string& event, const std::string& preference) {
  platform::Preferences& preferences = platform::Services::Current().preferences;
  // Offline or with events off, the preference stays unset, so a later call can still send the
  // event.
  if (!IsEnabled() || !tfs::IsReachable() || preferences.Contains(preference)) return;
  Send(event);
  preferences.SetInt(preference, 1);
}

void SDKEventManager::MainStageClear(int stage) {
  if (!IsEnabled()) return;
  const DungeonDataModel& dungeons = DungeonDataModel::instance();
  // Past stage 70 a clear counts here only when it breaks new ground: stage 80 then reports "071".
  // A repeated clear of 80 is reported as "080" under the other name, and only if the list of
  // repeat stages holds it.
  if (dungeons.isMainBreak || stage <= kLastSingleStage) {
    Send("Klv_MainStage_Clear_" + CalcStage(stage));
  } else if (std::ranges::count(dungeons.repeatMainStage, stage)) {
    Send(Format("Klv_RepeatStage_Clear_{0:D3}", stage));
  }
  if (dungeons.isMainBreak) ReportBreakThrough(stage);
}

void SDKEventManager::MainStageGameOver(int stage) { Send("Klv_MainStageGameOver_" + CalcStage(stage)); }

void SDKEventManager::DungeonClear(eKlvModeType mode, int stage) {
  if (IsSampled(mode, stage)) Send(Format("{0}Clear_{1:D3}", DungeonName(mode), stage));
}

void SDKEventManager::DungeonSweep(eKlvModeType mode, int count) {
  // Each sweep is an event of its own, so a count of 3 sends three.
  for (int i = 0; i < count; ++i) Send(DungeonName(mode) + "Sweep");
}

void SDKEventManager::SummonItem(eSummonSystemType type, int count) {
  Send(Format("{0}{1:D3}", SummonName(type), count));
}

void SDKEventManager::Attendance(eAttendanceType type) {
  // Needed because `TE_Event` below does not go through `Send`.
  if (!IsEnabled()) return;
  if (type != eAttendanceType::ADT_NewUserAttendance) {
    return Send(type == eAttendanceType::ADT_14Attendance ? "Klv_14Attendance" : "");
  }
  const std::string event = "Klv_NewUserAttendance";
  UI_Manager_Script::TE_Event(event);
  Send(event);
}

void SDKEventManager::AdvertRemovalBought() {
  constexpr int kAdvertRemovalRow = 0;
  if (IsEnabled()) TrackAttribution(kAdvertRemovalRow);
}

void SDKEventManager::InAppPurchase(eGoodsType goods) {
  const auto& extra_events = DataTables::instance().Shop_DataTable.FB_Event_Goods;
  // Goods with a row here get an extra event without parameters, ahead of the two that every
  // purchase sends.
  if (const cFB_Event_Goods* row = extra_events.Find(&cFB_Event_Goods::GoodsType, goods)) Send(row->FBEventString);

  const auto& store = Server_Data_Info_Script::instance();
  // The character and stage data must be loaded by now, since both are read directly.
  const platform::AnalyticsParameters progress{{"Level", int64_t{store.sCharacterData->Level}},
                                               {"Stage", int64_t{store.MainStageData->MaxClearId}}};
  // A copy, because only "User_Purchase" needs the goods type as a parameter; the last event has
  // it as its name.
  platform::AnalyticsParameters purchase = progress;
  purchase.emplace_back("GoodsType", EnumName(goods));
  Send("User_Purchase", purchase);
  Send(EnumName(goods), progress);
}
