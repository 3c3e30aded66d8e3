/*
 * Declares static senders for the analytics events of play, purchases, attendance and the first
 * launch. The play and purchase events take the game's own enums and counts. The first-launch
 * events go through SendOnce, so the boot states can call them on each pass, and a boot that runs
 * again needs no check of its own.
 */
#pragma once

#include <string>

#include "base/ref.h"
#include "base/run_local.h"
#include "foundation/tables/enums.h"

// The game's named analytics events. Only a release build sends them.
class SDKEventManager : public Tracked {
 public:
  static SDKEventManager& Instance() { return RunLocal<SDKEventManager>(); }
  SDKEventManager();

  static void Init();

  static void MainStageClear(int stage);
  static void MainStageGameOver(int stage);
  // Only a sample of the stages is reported.
  static void DungeonClear(eKlvModeType mode, int stage);
  static void DungeonSweep(eKlvModeType mode, int count);
  static void SummonItem(eSummonSystemType type, int count);
  static void Attendance(eAttendanceType type);
  static void InAppPurchase(eGoodsType goods);
  static void AdvertRemovalBought();

  // The way from the first launch to the first stage. Each is sent once for an installation.
  static void DownloadStartServerCDN() { SendOnce("Klv_ServerCDN_Download_Start", "ServerCDNStart"); }
  // The event and its preference are separate names, and neither can be derived from the other:
  // Klv_Server_Data_load_Complete goes with ServerLoad. The spelling, NicName included, is part of
  // what is sent, so correcting it would make a different event.
  static void DownloadCompleteServerCDN() { SendOnce("Klv_ServerCDN_Download_Complete", "ServerCDNEnd"); }
  static void DownloadStartCDN() { SendOnce("Klv_Cdn_Download_Start", "CDNStart"); }
  static void DownloadCompleteCDN() { SendOnce("Klv_Cdn_Download_Complete", "CDNEnd"); }
  static void LoginStart() { SendOnce("Klv_Login_Start", "LoginStart"); }
  static void LoginEnd() { SendOnce("Klv_Login_Complete", "LoginEnd"); }
  static void NickNameStart() { SendOnce("Klv_Make_NicName_Start", "NickNameStart"); }
  static void NickNameComplete() { SendOnce("Klv_Make_NicName_Complete", "NickNameEnd"); }
  static void StartServerData() { SendOnce("Klv_Server_Data_load_Start", "StartServerData"); }
  static void LoadServerData() { SendOnce("Klv_Server_Data_load_Complete", "ServerLoad"); }
  static void LoadRankingData() { SendOnce("Klv_Server_Ranking_Data_Load_Complete", "RankLoad"); }
  static void TouchScreen() { SendOnce("Klv_Title_Touch_Screen", "Screen"); }
  static void MainStageStart() { SendOnce("Klv_MainStage_Start", "StageStart"); }

  bool isEnable = false;

 private:
  // Being private, it makes a once-only event a named method of this class, which keeps each event
  // beside its preference.
  static void SendOnce(const std::string& event, const std::string& preference);
};
