/*
 * Loads, resets and saves two records: the settings kept on this device and the configuration sent
 * to the game server. Data_Init either reads the enciphered settings or builds first-run values
 * from the design tables, then passes the volumes on. Both records and the list of selectable
 * languages are run-local and handed out by reference, so a change stays in memory until Save. The
 * functions that end a tutorial or the guide quest upload at once, while those that switch the
 * language leave saving to the caller.
 */
#include "foundation/save_data.h"

#include <algorithm>

#include "base/json.h"
#include "base/log.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"
#include "foundation/hooks.h"
#include "foundation/localize.h"
#include "foundation/save/encryption_tools.h"
#include "foundation/save/stored_values.h"
#include "foundation/tables/data_tables.h"
#include "platform/services.h"

namespace {

// Set once the guild entry has been turned on, which older installations never had.
constexpr char kGuildEntryMarker[] = "Guild_Main";
constexpr int kFirstResolutionPreset = 2;

// The languages that can be chosen until SetActiveLanguage puts another list in their place.
struct SelectableLanguages {
  using enum DeviceLanguage;
  std::vector<DeviceLanguage> list{English,
                                   Korean,
                                   Japanese,
                                   ChineseSimplified,
                                   ChineseTraditional,
                                   Portuguese,
                                   Estonian,
                                   Indonesian,
                                   French,
                                   German,
                                   Italian,
                                   Russian,
                                   Thai,
                                   Turkish,
                                   Vietnamese,
                                   Spanish};
};

using SAVE_Script::Preferences;

// A position without a row gives a default row, so a short option table yields default values
// instead of a null access.
cSettingInfoList SettingRow(int position) {
  const cSettingInfoList* row = DataTables::instance().GameOption_DataTable.SettingInfoList.At(position);
  return row ? *row : cSettingInfoList{};
}

// Rows are matched to settings by position alone: 0 is Sound_BG_Volume, 1 is Sound_SE_Volume, and
// 2 to 8 are the flags in the order listed. A row or flag inserted in between shifts all the
// settings after it.
void ApplySettingRows(SAVE_DATA& record) {
  int position = 0;
  for (float* volume : {&record.Sound_BG_Volume, &record.Sound_SE_Volume}) *volume = SettingRow(position++).VolumeValue;
  for (bool* flag : {&record.Effect_Display, &record.Damage_Display, &record.Vibration, &record.Push_Popup,
                     &record.Night_Push_Popup, &record.speechBubble, &record.Show_Dungeon_Intro}) {
    *flag = SettingRow(position++).BoolValue;
  }
}

SAVE_DATA FirstRunRecord() {
  SAVE_DATA record;
  record.Language_Index = SaveData_Script::First_Language_Init();
  record.Auto_Check = true;
  record.Screen_Resolution = kFirstResolutionPreset;
  record.Power_Saving_Time = GameConst::SLEEP_MODE_10_MIN;
  record.Show_Guild_Main = true;
  for (const auto& dungeon : DataTables::instance().Dungeon_DataTable.Dungeon) {
    record.Dungeon_Intro.push_back({DateTime(), dungeon.KlvModeType});
  }
  ApplySettingRows(record);
  return record;
}

// The text is Base64, so its letters and its bytes count alike.
void CheckSize(size_t size) {
  // A size of 499,999 passes silently, 500,000 logs a warning, and 1,000,000 logs an error as
  // well. The save goes ahead in all three cases.
  constexpr size_t kLarge = 499'999;
  constexpr size_t kTooLarge = 999'999;
  if (size <= kLarge) return;
  const std::string line = Format("Data_String_Length = {0},GetBytes_Length = {0},GetByteCount = {0}", size);
  Debug::LogWarning(line);
  if (size > kTooLarge) Debug::LogError(line);
}

void SaveLocalRecord() {
  const std::string text = EncryptionTools::Encrypt(SaveData_Script::Save_Data());
  // Encrypt reports failure as an empty text. Storing that would overwrite the last good record,
  // so the function leaves before it touches the store.
  if (text.empty()) return LogError("The settings could not be enciphered; the earlier save is kept");
  if (!Define_Script::IsDevice()) CheckSize(text.size());
  SAVE_Script::SaveData(SaveData_Script::Save_Data_Name, text);
  SAVE_Script::SaveData_Record();
}

}  // namespace

SAVE_DATA& SaveData_Script::Save_Data() { return RunLocal<SAVE_DATA>(); }

SaveData_Script::Server_Data& SaveData_Script::Send_Data() { return RunLocal<Server_Data>(); }

void SaveData_Script::Data_Init() {
  if (SAVE_Script::LoadData_Get_Bool(First_Load_Name)) {
    Load();
  } else {
    // The flag is not flushed here; the save inside Data_First_Init writes it out together with
    // the first record.
    SAVE_Script::SaveData(First_Load_Name, true);
    Data_First_Init();
  }
  // Data_First_Init sets this marker too, so the block runs only when an existing record was read
  // from a store without it. As it runs once, a later change of Show_Guild_Main is not overwritten
  // at the next start.
  if (!Preferences().Contains(kGuildEntryMarker)) {
    Preferences().SetInt(kGuildEntryMarker, 1);
    Save_Data().Show_Guild_Main = true;
    Save(true);
  }
  foundation::hooks::sound::SetVolumes(Save_Data().Sound_SE_Volume, Save_Data().Sound_BG_Volume);
}

void SaveData_Script::Data_First_Init() {
  // The new record is built aside, so that the offers and the report time can still be copied from
  // the current one before it is replaced.
  SAVE_DATA record = FirstRunRecord();
  record.Package_Time = Save_Data().Package_Time;
  record.Package_List = Save_Data().Package_List;
  record.Report_Time = Save_Data().Report_Time;
  Save_Data() = std::move(record);
  Preferences().SetInt(kGuildEntryMarker, 1);
  // This reads Language_Index from the record, so it must come after the assignment above.
  FirstLangugae();
  Save(true);
}

void SaveData_Script::Load() {
  std::string text;
  SAVE_Script::LoadData(Save_Data_Name, text);
  // When nothing is stored, the text stays empty. That cannot be deciphered either, so a missing
  // record takes the same first-run path as an unreadable one.
  if (auto stored = EncryptionTools::Decrypt<SAVE_DATA>(text)) {
    Save_Data() = std::move(*stored);
  } else {
    Data_First_Init();
  }
}

void SaveData_Script::Save(bool local) {
  if (local) {
    SaveLocalRecord();
  } else {
    // The whole configuration is sent, not just the field that changed.
    foundation::hooks::game_network::Send_SaveData(ToJson(Send_Data()));
  }
}

void SaveData_Script::Init_Review() {
  SAVE_DATA& record = Save_Data();
  record.StageReview1_Check = record.StageReview2_Check = record.StageReview3_Check = record.ReviewCheck = false;
}

const std::vector<DeviceLanguage>& SaveData_Script::Language_List() { return RunLocal<SelectableLanguages>().list; }

DeviceLanguage SaveData_Script::First_Language_Init() {
  const DeviceLanguage language = platform::Services::Current().device.language;
  return std::ranges::count(Language_List(), language) > 0 ? language : DeviceLanguage::English;
}

void SaveData_Script::Language_Init(DeviceLanguage lan) {
  Save_Data().Language_Index = lan;
  Localize::SetLanguage(lan);
}

void SaveData_Script::FirstLangugae() { Localize::SetLanguage(Save_Data().Language_Index); }

// First_Language_Init checks the device's language against this list, so a new list affects a
// first-run record only if it is set before that record is made.
void SaveData_Script::SetActiveLanguage(const std::vector<DeviceLanguage>& list) {
  if (list.empty()) return;
  RunLocal<SelectableLanguages>().list = list;
  Localize::SetSupportLangugaList(list);
}

bool SaveData_Script::Get_Tutorial(int num) {
  const std::deque<bool>& done = Send_Data().Tutorial_Check;
  // Step 1 is at index 0. The bound is the list's own length, because an assigned record may hold
  // fewer than twenty steps.
  return num >= 1 && num <= CountOf(done) && done[num - 1];
}

void SaveData_Script::End_Tutorial(int num) {
  // A step that is already done stops here, so repeated calls neither upload again nor send the
  // events twice.
  if (num < 1 || num > kTutorialSteps || Get_Tutorial(num)) return;
  std::deque<bool>& done = Send_Data().Tutorial_Check;
  // A short list grows to twenty before the write; the steps already done keep their values.
  if (CountOf(done) < kTutorialSteps) done.resize(kTutorialSteps, false);
  done[num - 1] = true;
  Save(false);

  // Develop builds store the progress but send no analytics events.
  if (ClientBuildSetting::Instance().buildType == BuildType::Develop) return;
  // Two digits keep the names in order: step 5 gives "Klv_Tutorial_05".
  const std::string event = Format("Klv_Tutorial_{0:D2}", num);
  foundation::hooks::analytics::Firebase_LogEvent(event);
  foundation::hooks::ui_hub::TE_Event(event);
}

void SaveData_Script::End_AD_Tutorial() {
  Send_Data().AD_Tutorial = true;
  Save(false);
}

void SaveData_Script::End_GuideQuest(int day) {
  // Both fields are set before the single upload, so the day and the end arrive together.
  Send_Data().GuideQuest_EndDay = day;
  Send_Data().GuideQuest_End = true;
  Save(false);
}
