/*
 * Takes the save code through whole launches on one temporary directory. Launch ends the run,
 * opens the services again and installs small tables; Data_Init then reads the stored record or
 * makes a first one. What a test wants to find after a launch must therefore go through Save(true)
 * or the preferences. The remaining tests use the same fixture for the cipher, stored start times
 * and tutorial steps.
 */
#include "foundation/save_data.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/json.h"
#include "foundation/build_settings.h"
#include "foundation/hooks.h"
#include "foundation/save/encryption_tools.h"
#include "foundation/save/real_time.h"
#include "foundation/tables/data_tables.h"
#include "platform/services.h"

namespace {

using testing::ElementsAre;

class Saves : public testing::Test {
 protected:
  Saves() { Launch(); }
  ~Saves() override { EndRun(); }

  // A new run on the same data directory, up to just before the save is read.
  void Launch() {
    EndRun();
    // emplace destroys the old services before it makes the new ones, so two never work on the
    // directory at once.
    services.emplace(directory.path());
    services->device.language = DeviceLanguage::Korean;
    auto tables = std::make_shared<DataTables>();
    // The order of the rows matters: a first start takes the music volume from the first, the
    // effects volume from the second and Effect_Display from the third.
    tables->GameOption_DataTable.SettingInfoList.Assign(
        {{.VolumeValue = 0.25f}, {.VolumeValue = 0.75f}, {.BoolValue = true}});
    tables->Dungeon_DataTable.Dungeon.Assign({{.KlvModeType = eKlvModeType::KMT_PetDungeon}});
    DataTables::SetInstance(tables);
  }

  static SAVE_DATA& Record() { return SaveData_Script::Save_Data(); }

  // Declared before the services, so that it is destroyed after them and they never outlive their
  // directory.
  TemporaryDirectory directory;
  std::optional<platform::Services> services;
};

TEST_F(Saves, TheFirstStartMakesARecordThatLaterStartsReadBack) {
  std::pair<float, float> volumes;
  foundation::hooks::sound::SetVolumes.Bind(Lifetime::Forever(), [&](float effects, float music) {
    volumes = {effects, music};
  });
  SaveData_Script::Data_Init();
  EXPECT_EQ(volumes, std::pair(0.75f, 0.25f));
  EXPECT_EQ(Record().Language_Index, DeviceLanguage::Korean);
  EXPECT_TRUE(Record().Effect_Display);
  ASSERT_EQ(Record().Dungeon_Intro.size(), 1u);

  Record().Guest_ID = "guest";
  Record().Show_Guild_Main = false;
  Record().Report_Time = DateTime(2030, 1, 2, 3, 4, 5);
  SaveData_Script::Save(true);
  // This must be a copy: Record() gives a reference, and the next Data_Init would change both
  // sides of the comparison.
  const SAVE_DATA saved = Record();
  Launch();
  SaveData_Script::Data_Init();
  EXPECT_THAT(Differences(saved, Record()), ElementsAre());

  // Starting over clears the guest's ID but keeps the time of the last report.
  SaveData_Script::Data_First_Init();
  EXPECT_FALSE(Record().Guest_ID);
  EXPECT_EQ(Record().Report_Time, saved.Report_Time);
}

TEST_F(Saves, AnInstallationWithoutTheGuildMarkerGetsTheEntryOnce) {
  SaveData_Script::Data_Init();
  Record().Show_Guild_Main = false;
  SaveData_Script::Save(true);
  // With the marker gone, Data_Init turns the entry on although the save says false, and sets the
  // marker to 1. While the marker is there, a saved false stays, as the test above shows.
  services->preferences.Remove("Guild_Main");
  Launch();
  SaveData_Script::Data_Init();
  EXPECT_TRUE(Record().Show_Guild_Main);
  EXPECT_EQ(services->preferences.GetInt("Guild_Main"), 1);
}

TEST_F(Saves, AnUnreadableSaveGivesFirstRunValues) {
  SaveData_Script::Data_Init();
  for (const char* text : {"", "=", "not base64!", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
    services->preferences.SetString("Save_Data", text);
    Launch();
    SaveData_Script::Data_Init();
    // The effects volume of the tables shows that a new record was made.
    EXPECT_EQ(Record().Sound_SE_Volume, 0.75f) << text;
  }
}

TEST_F(Saves, AFailedEncipheringKeepsTheEarlierSave) {
  SaveData_Script::Data_Init();
  const std::string good = services->preferences.GetString("Save_Data");
  // These are not hexadecimal digits, so no key can be made from them; Save must then leave the
  // stored text alone.
  ClientSettings::Instance().cipher_key = "zz";
  SaveData_Script::Save(true);
  EXPECT_EQ(services->preferences.GetString("Save_Data"), good);
}

// Both texts were made by the openssl command with the default key and vector.
TEST_F(Saves, TheStoredTextIsJsonWithMemberNamesUnderTheCipher) {
  // {"time":"0001-01-01T00:00:00.0000000","mode":"KMT_PetDungeon"}
  EXPECT_EQ(EncryptionTools::Encrypt(DungeonIntroData{{}, eKlvModeType::KMT_PetDungeon}),
            "LbRHOW7KnAzK9r1XUO/cwr4Zwl2GJKSzzs5NeJkNFyCX6VXJvI8hgPrvZQuer2X6sQzfqzzp2F7NaywgKi04aQ==");
  // {"loginType":"Guest"}
  const auto older = EncryptionTools::Decrypt<SAVE_DATA>("a8DR4mC/tUJO7ene0MeYvGx8mvduLGnSDoCyn3MJqLU=");
  ASSERT_TRUE(older);
  EXPECT_EQ(older->loginType, LoginType::Guest);
  // The JSON holds nothing but loginType, so this member keeps its default.
  EXPECT_EQ(older->Power_Saving_Time, 300);
}

TEST_F(Saves, AStoredStartShowsAChangeOfTheClockUntilTheDeviceRestarts) {
  REAL_TIME_Script::Start_Time_Save("timer", services->device.LocalNow());
  // An elapsed time just below the present one means that the device has run on since the start.
  // Setting the clock back two hours then puts the stored start two hours ahead of now, hence +2.
  REAL_TIME_Script::Save_Set_Data("timer_Elapsed_Real_Time", REAL_TIME_Script::ElapsedRealTime() - 1);
  services->device.utc_offset += TimeSpan::FromHours(-2);
  EXPECT_NEAR(REAL_TIME_Script::Start_Range_TimeSpan("timer").TotalHours(), 2, 0.01);
  // A stored elapsed time above the present one can only come from before a restart, so the range
  // is zero.
  REAL_TIME_Script::Save_Set_Data("timer_Elapsed_Real_Time", std::numeric_limits<int64_t>::max());
  EXPECT_EQ(REAL_TIME_Script::Start_Range_TimeSpan("timer"), TimeSpan{});
}

TEST_F(Saves, EndingATutorialStepKeepsAShortListAndReportsOnce) {
  std::vector<std::string> calls;
  const auto note = [&](const std::string& text) { calls.push_back(text); };
  foundation::hooks::game_network::Send_SaveData.Bind(Lifetime::Forever(), note);
  foundation::hooks::analytics::Firebase_LogEvent.Bind(Lifetime::Forever(), note);
  foundation::hooks::ui_hub::TE_Event.Bind(Lifetime::Forever(), note);
  SaveData_Script::Send_Data() = FromJson<SaveData_Script::Server_Data>(R"({"Tutorial_Check":[true,true]})").value();

  EXPECT_FALSE(SaveData_Script::Get_Tutorial(12));
  // Steps 0 and 21 cause no call, nor does step 2, which the list of two already marks as ended.
  // The first 12 lengthens the list, sends it and reports to both event hooks; the second 12 does
  // nothing more.
  for (const int step : {0, 21, 2, 12, 12}) SaveData_Script::End_Tutorial(step);
  EXPECT_TRUE(SaveData_Script::Get_Tutorial(1));
  EXPECT_TRUE(SaveData_Script::Get_Tutorial(12));
  EXPECT_THAT(calls, ElementsAre(ToJson(SaveData_Script::Send_Data()), "Klv_Tutorial_12", "Klv_Tutorial_12"));
}

}  // namespace
