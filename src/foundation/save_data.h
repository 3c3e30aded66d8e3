#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/fields.h"
#include "base/named_enum.h"
#include "foundation/tables/enums.h"
#include "platform/device_language.h"

NAMED_ENUM(LoginType, None = 0, Guest = 1, Google = 2, Apple = 3)

// The state of a limited-time offer.
NAMED_ENUM(PackageState, DeActive = 0, Active = 1, Done = 2, Ready = 3)

struct DungeonIntroData {
  DateTime time;  // from when the intro plays again
  eKlvModeType mode{};
  FIELDS(time, mode)
};

// A player who is blocked in chat.
struct BlockData {
  uint64_t accID = 0;
  std::string nickName;
  FIELDS(accID, nickName)
};

// The settings kept on this device. The values here are those of a key that a stored text lacks.
struct SAVE_DATA {
  float Sound_SE_Volume = 0;
  float Sound_BG_Volume = 0;
  int32_t Screen_Resolution = 0;  // preset 0 to 3
  DeviceLanguage Language_Index{};
  bool GDPR_Check = false;  // the terms were accepted
  bool Auto_Check = false;  // skills are used automatically
  bool Effect_Display = false;
  bool Damage_Display = false;  // true hides the damage numbers
  bool Vibration = false;       // true turns the camera shake off
  bool Push_Popup = false;
  bool Night_Push_Popup = false;
  LoginType loginType = LoginType::None;
  bool Line_Chating = true;  // the one-line chat ticker
  bool ChatingUI_Left = true;
  int32_t Power_Saving_Time = 300;  // idle seconds; 0 is never
  bool speechBubble = false;
  bool Show_Dungeon_Intro = true;
  bool Show_Cammera_Basic = false;  // a side panel leaves the battle's framing alone
  DateTime AndroidPopup;            // when the android dungeon's info was last shown
  std::optional<std::string> Guest_ID;
  bool Show_Guild_Main = false;
  std::vector<DungeonIntroData> Dungeon_Intro;
  DateTime Package_Time;
  std::vector<int32_t> Package_List;  // the offers shown on the main screen
  DateTime Report_Time;               // no player may be reported before it
  int32_t CameraNum = 1;
  int32_t PVPCameraNum = 1;
  bool StageReview1_Check = false;
  bool StageReview2_Check = false;
  bool StageReview3_Check = false;
  bool ReviewCheck = false;
  FIELDS(Sound_SE_Volume, Sound_BG_Volume, Screen_Resolution, Language_Index, GDPR_Check, Auto_Check, Effect_Display,
         Damage_Display, Vibration, Push_Popup, Night_Push_Popup, loginType, Line_Chating, ChatingUI_Left,
         Power_Saving_Time, speechBubble, Show_Dungeon_Intro, Show_Cammera_Basic, AndroidPopup, Guest_ID,
         Show_Guild_Main, Dungeon_Intro, Package_Time, Package_List, Report_Time, CameraNum, PVPCameraNum,
         StageReview1_Check, StageReview2_Check, StageReview3_Check, ReviewCheck)
};

// The client's own two records: the local settings, and the configuration that the game server keeps for it.
// Callers change the fields and then call Save.
class SaveData_Script {
 public:
  static constexpr int kTutorialSteps = 20;
  static constexpr char First_Load_Name[] = "First_Load";
  static constexpr char Save_Data_Name[] = "Save_Data";

  struct Server_Data {
    std::vector<BlockData> Chating_Block;
    bool Buy_First_Cash = false;
    bool Show_Title_Intro = false;  // the story intro has been shown
    bool Show_Arena_Tutorial = false;
    std::deque<bool> Tutorial_Check = std::deque<bool>(kTutorialSteps, false);
    bool AD_Tutorial = false;
    bool GuideQuest_End = false;
    int32_t GuideQuest_EndDay = 0;
    PackageState specailPState = PackageState::DeActive;
    DateTime specialPackageTime;  // when the offer ends, or ended
    PackageState disAdPState = PackageState::DeActive;
    DateTime discountAdPackageTime;
    std::vector<eQuestGroupType> addQuestList;  // the pass quest groups already added
    FIELDS(Chating_Block, Buy_First_Cash, Show_Title_Intro, Show_Arena_Tutorial, Tutorial_Check, AD_Tutorial,
           GuideQuest_End, GuideQuest_EndDay, specailPState, specialPackageTime, disAdPState, discountAdPackageTime,
           addQuestList)
  };

  static SAVE_DATA& Save_Data();
  // Entering the game assigns to it.
  static Server_Data& Send_Data();

  // Reads the local record, or makes the first one, and hands its volumes to the sound manager.
  static void Data_Init();
  // Returns the local record to its first-run values and saves it. The offers and the report time stay.
  static void Data_First_Init();
  // A record that cannot be read gives way to a first-run one.
  static void Load();
  // True stores the local record; false uploads the configuration, if the game server is connected.
  static void Save(bool local);
  static void Init_Review();

  static const std::vector<DeviceLanguage>& Language_List();
  // The device's language if it can be chosen, else English.
  static DeviceLanguage First_Language_Init();
  // Switches the language without saving.
  static void Language_Init(DeviceLanguage lan);
  static void FirstLangugae();
  // An empty list changes nothing.
  static void SetActiveLanguage(const std::vector<DeviceLanguage>& list);

  // Steps count from 1. A step outside the twenty is never done.
  static bool Get_Tutorial(int num);
  static void End_Tutorial(int num);
  static bool Get_AD_Tutorial() { return Send_Data().AD_Tutorial; }
  static void End_AD_Tutorial();
  static int Return_GuideQuest_EndDay() { return Send_Data().GuideQuest_EndDay; }
  static bool Return_GuideQuest_Condition() { return Send_Data().GuideQuest_End; }
  static void End_GuideQuest(int day);
};
