#include <gtest/gtest.h>

#include <span>

#include "account/store.h"
#include "base/files.h"
#include "base/format.h"
#include "boot/boot_game.h"
#include "drive/session.h"
#include "engine/draw/screen.h"
#include "engine/widgets/canvas.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "screens/social/language_popup.h"
#include "server/administration.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

SAVE_DATA& Saved() { return SaveData_Script::Save_Data(); }

void OpenSettings(drive::Driver& game) { game.Run("tap Menu_Button\ntap Setting_Button\nwait 0.3"); }

// Into the game and straight to its settings, as a player who comes to change one.
void EnterAtSettings(drive::Driver& game) {
  drive::Enter(game);
  OpenSettings(game);
}

TEST(Settings, EveryChangeIsKeptAcrossARestart) {
  const TemporaryDirectory installation;
  SAVE_DATA changed;
  {
    BootGame game({.account = "mid", .data_directory = installation.path()});
    EnterAtSettings(game);
    game.Run(
        "tap vfxSoundImage\ntap OnClickEffect\ntap OnClickDamage\ntap OnClickVibration\ntap PowerTime[3]\n"
        "tap OnClickTaklBubble\ntap OnClickDungeonIntro\ntap OnClickCamera\ntap OnClickGuild\n"
        "tap Resolution[1]");
    changed = Saved();
    EXPECT_EQ(changed.Sound_SE_Volume, 0);
    EXPECT_FALSE(changed.Effect_Display);
    EXPECT_EQ(changed.Power_Saving_Time, GameConst::SLEEP_MODE_15_MIN);
    EXPECT_FALSE(changed.speechBubble);
    EXPECT_TRUE(changed.Show_Cammera_Basic);
    EXPECT_EQ(changed.Screen_Resolution, 1);
  }
  BootGame game({.account = "mid", .data_directory = installation.path()});
  drive::Enter(game);
  const SAVE_DATA& again = Saved();
  EXPECT_EQ(again.Sound_SE_Volume, changed.Sound_SE_Volume);
  EXPECT_EQ(again.Effect_Display, changed.Effect_Display);
  EXPECT_EQ(again.Damage_Display, changed.Damage_Display);
  EXPECT_EQ(again.Vibration, changed.Vibration);
  EXPECT_EQ(again.Power_Saving_Time, changed.Power_Saving_Time);
  EXPECT_EQ(again.speechBubble, changed.speechBubble);
  EXPECT_EQ(again.Show_Dungeon_Intro, changed.Show_Dungeon_Intro);
  EXPECT_EQ(again.Show_Cammera_Basic, changed.Show_Cammera_Basic);
  EXPECT_EQ(again.Show_Guild_Main, changed.Show_Guild_Main);
  EXPECT_EQ(again.Screen_Resolution, changed.Screen_Resolution);
}

// The game is drawn at the preset's share of the window's height, in the window's shape, and scaled up to fill it.
TEST(Settings, APresetDrawsTheGameAtItsShareOfTheWindowAndIsKeptAcrossARelaunch) {
  drive::Driver game({.account = "mid", .screen_size = {1280, 720}});
  EnterAtSettings(game);
  const std::pair<int, Vec2> kDrawn[] = {
      {0, {640, 360}}, {1, {896, 504}}, {2, {1152, 648}}, {3, {1280, 720}}, {0, {640, 360}}};
  for (const auto& [preset, drawn] : kDrawn) {
    game.Run(Format("tap Resolution[{0}]", preset));
    EXPECT_EQ(Screen::Get().size, drawn) << "720 × the share of preset " << preset;
  }
  EXPECT_EQ(Screen::Get().display, Vec2(1280, 720));

  // A resized window is the device from then on: 900 × 0.5.
  engine::ResizeScreen({1600, 900});
  EXPECT_EQ(Screen::Get().size, Vec2(800, 450));

  // The window opens at its first size again.
  game.Relaunch();
  drive::Enter(game);
  EXPECT_EQ(Screen::Get().size, Vec2(640, 360));
  // Taps land on the low-resolution picture.
  OpenSettings(game);
  EXPECT_TRUE(game.Find("Resolution[0]/resolutionObj"));
  EXPECT_FALSE(game.Find("Resolution[3]/resolutionObj"));
}

// Each preset takes its width from the device's shape, not from the picture of the last preset, whose width was
// cut to whole pixels: going back to the top preset draws at the device's own width again.
TEST(Settings, BackAtTheTopPresetTheGameIsDrawnAtTheDevicesOwnWidth) {
  drive::Driver game({.account = "mid", .screen_size = {2304, 1080}});
  EnterAtSettings(game);
  game.Run("tap Resolution[1]");
  EXPECT_EQ(Screen::Get().size, Vec2(1612, 756)) << "2304 × 0.7, cut to whole pixels";
  game.Run("tap Resolution[3]");
  EXPECT_EQ(Screen::Get().size, Vec2(2304, 1080)) << "not 1612 × 1080 / 756";
}

TEST(Settings, TheTopPresetIsTheDevicesOwnResolutionOnlyOnASmallDevice) {
  drive::Driver game({.account = "mid"});
  EnterAtSettings(game);
  game.Run("tap Resolution[1]");
  EXPECT_EQ(Screen::Get().size, Vec2(1344, 756)) << "1080 × 0.7";

  // A preset past the top one, as a save may hold, leaves the height of a large device as it was.
  UI_Manager_Script& hub = UI_Manager_Script::instance();
  hub.Screen_Resolution = 4;
  hub.Screen_Resolution_Resize();
  EXPECT_EQ(Screen::Get().size, Vec2(1344, 756));
  // A device of at most 809 lines is drawn at its own.
  game.Run("tap Resolution[0]");
  engine::ResizeScreen({1280, 720});
  EXPECT_EQ(Screen::Get().size, Vec2(640, 360));
  hub.Screen_Resolution = 4;
  hub.Screen_Resolution_Resize();
  EXPECT_EQ(Screen::Get().size, Vec2(1280, 720));
}

TEST(Settings, NotificationsCarryTheNightOnesAndSoundComesBackAtTheFirstRunVolume) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  Saved().Push_Popup = Saved().Night_Push_Popup = true;
  OpenSettings(game);
  game.Run("tap OnClickPush");
  EXPECT_FALSE(Saved().Push_Popup);
  EXPECT_FALSE(Saved().Night_Push_Popup);
  EXPECT_FALSE(game.game().services.push.registers_token);
  EXPECT_EQ(game.game().services.push.token, "") << "pushes sent to the old token would still arrive";
  game.Run("tap OnClickNightPush");
  EXPECT_FALSE(Saved().Night_Push_Popup) << "night notifications wait for notifications";
  game.Run("tap OnClickPush");
  EXPECT_TRUE(Saved().Night_Push_Popup);

  game.Run("tap bgmSoundImage");
  EXPECT_EQ(Saved().Sound_BG_Volume, 0);
  game.Run("tap bgmSoundImage");
  EXPECT_EQ(Saved().Sound_BG_Volume, DataTables::instance().GameOption_DataTable.SettingInfoList[0].VolumeValue);
}

TEST(Settings, LinkingGivesUpAfterFifteenSecondsWithoutAnAnswerAndHidesOnceDone) {
  drive::Driver game({.account = "mid"});
  EnterAtSettings(game);
  game.Run("tap Tab_Account");
  game.game().services.sign_in.stalls = true;
  game.Tap("loginGoogle");
  game.Wait(14);
  EXPECT_TRUE(game.Find("Delay_UI"));
  EXPECT_FALSE(game.Find("NOTICE_MESSAGE_UI_Panel"));
  game.Wait(1.5);
  EXPECT_FALSE(game.Find("Delay_UI"));
  EXPECT_EQ(game.TextOf("NOTICE_MESSAGE_UI_Panel/contentText"), Localize::Format("ERROR", 8));
  EXPECT_TRUE(game.Find("linkButton"));

  game.game().services.sign_in.stalls = false;
  game.Tap("loginGoogle");
  game.Wait(1);
  EXPECT_FALSE(game.Find("Delay_UI"));
  EXPECT_FALSE(game.Find("linkButton"));
}

// The information panel offers its links, and a tap on one leaves the player where they are.
TEST(Settings, TheInformationPanelsLinksStayOnThePanel) {
  drive::Driver game({.account = "mid"});
  EnterAtSettings(game);
  game.Run("tap Tab_About");
  for (const char* link : {"Community_Button", "News_Button", "FanPage_Button", "Blog_Button", "Support_Button",
                           "Terms_Button", "Privacy_Button"}) {
    SCOPED_TRACE(link);
    ASSERT_TRUE(game.FindLit(link));
    game.Tap(link);
    game.Wait(0.3);
    EXPECT_TRUE(game.Find("infoPanel"));
    EXPECT_EQ(PopupUIManager::GetPopupCount(), 1);
  }
}

TEST(Language, APickIsKeptOnlyOnceConfirmedAndSwitchesTheOpenScreens) {
  drive::Driver game({.account = "mid"});
  EnterAtSettings(game);
  game.Run("tap Tab_Account\ntap Language_Button\nwait 0.3\ntap Language_Korean\ntap Change_Button\ntap Cancel_Button");
  EXPECT_EQ(Saved().Language_Index, DeviceLanguage::English);
  EXPECT_EQ(Localize::curLanguage(), DeviceLanguage::English);

  game.Run("tap Change_Button\ntap Accept_Button\nwait 0.3");
  EXPECT_EQ(Saved().Language_Index, DeviceLanguage::Korean);
  EXPECT_EQ(Localize::curLanguage(), DeviceLanguage::Korean);
  // The settings beneath speak Korean at once.
  EXPECT_EQ(game.TextOf("curLanguage"), Localize::Format("UI", 121, Localize::Format("NAME", 9002)));
  game.Run("tap Change_Button");
  EXPECT_FALSE(game.Find("Accept_Button")) << "the saved language needs no confirmation";
}

// A cancelled pick is no language in use: the popup's line keeps the saved one while other popups come and go.
TEST(Language, ACancelledPickLeavesTheCurrentLanguageLine) {
  drive::Driver game({.account = "mid"});
  EnterAtSettings(game);
  game.Run("tap Tab_Account\ntap Language_Button\nwait 0.3\ntap Language_Korean\ntap Change_Button\ntap Cancel_Button");
  const auto& languages = DataTables::instance().GameOption_DataTable.UsableLanguageList;
  const auto* english = languages.Find(&cUsableLanguageList::UsableLanguage, DeviceLanguage::English);
  ASSERT_TRUE(english);
  const std::string in_use = Localize::Format("UI", 121, Localize::Format("NAME", english->LanguageName));
  EXPECT_EQ(game.TextOf("curLanguageText"), in_use);
  PopupUIManager::OpenPopup(PopupEnum::Delay_UI);
  PopupUIManager::ClosePopup("Delay_UI");
  game.Step();
  EXPECT_EQ(game.TextOf("curLanguageText"), in_use);
  EXPECT_TRUE(game.Find("Language_Korean/activeObj")) << "the mark keeps the last pick";
}

// Whether the text holds a Hangul syllable.
bool Hangul(std::string_view text) {
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    // U+AC00 .. U+D7A3 start with EA B0 .. ED 9E.
    if ((lead == 0xEA && next >= 0xB0) || lead == 0xEB || lead == 0xEC || (lead == 0xED && next <= 0x9E)) return true;
  }
  return false;
}

// The screens that were opened before a switch of language, and kept since, speak the new one when they show again.
TEST(Language, ASwitchReachesTheScreensOpenedBeforeIt) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  game.Wait(3);
  const auto close_all = [&] {
    for (int i = 0; i < 6 && !UI_Manager_Script::NothingCoversMainScreen(); ++i) game.Run("back\nwait 0.3");
    ASSERT_TRUE(UI_Manager_Script::NothingCoversMainScreen());
    if (game.Find("Close_Menu_Button")) game.Run("tap Close_Menu_Button\nwait 0.3");
  };
  // The event's own texts, the arena's season, the opponents' difficulties and the player's stage in the rankings.
  const char* const kTexts[] = {"nameText",
                                "explainText",
                                "shopNameText",
                                "seasonText",
                                "slotArray[0]/difficultyText",
                                "slotArray[2]/difficultyText",
                                "RANK_UI_Panel/stageText"};
  const auto read = [&] {
    std::vector<std::string> texts;
    const auto keep = [&](std::span<const char* const> paths) {
      for (const char* path : paths) texts.push_back(game.TextOf(path));
    };
    game.Run("tap eventImage\nwait 0.5");
    keep(std::span(kTexts).first(3));
    game.Run("back\nwait 0.3\ntap Menu_Button\nwait 0.3\ntap Arena_Button\nwait 1");
    keep(std::span(kTexts).subspan(3, 1));
    game.Run("tap enterButton\nwait 1");
    keep(std::span(kTexts).subspan(4, 2));
    close_all();
    game.Run("tap Menu_Button\nwait 0.3\ntap Rank_Button\nwait 1");
    keep(std::span(kTexts).subspan(6));
    close_all();
    return texts;
  };
  const auto choose = [&](const char* language) {
    OpenSettings(game);
    game.Run(
        Format("tap Tab_Account\ntap Language_Button\nwait 0.3\ntap {0}\ntap Change_Button\ntap Accept_Button\n"
               "wait 0.3",
               language));
    close_all();
  };

  close_all();
  const std::vector<std::string> english = read();
  choose("Language_Korean");
  ASSERT_EQ(Localize::curLanguage(), DeviceLanguage::Korean);
  const std::vector<std::string> korean = read();
  for (size_t i = 0; i < english.size(); ++i) {
    EXPECT_FALSE(Hangul(english[i])) << kTexts[i] << ": " << english[i];
    EXPECT_TRUE(Hangul(korean[i])) << kTexts[i] << ": " << korean[i];
  }
  choose("Language_English");
  EXPECT_EQ(read(), english);
}

TEST(Leaving, DeletingTheAccountNeedsThePhraseAndEndsAtTheTitle) {
  BootGame game({.account = "mid"});
  drive::Enter(game);
  const uint64_t account = game.store().AccId;
  const bool first_run = Saved().speechBubble;
  Saved().speechBubble = !first_run;
  OpenSettings(game);
  game.Run("tap Tab_Account\ntap Delete_Button\nwait 0.3\ntap inputText\ntype Delete my accoun");
  EXPECT_FALSE(game.Find("changeButton"));
  game.Run("type t");
  ASSERT_TRUE(game.Find("changeButton"));
  game.Run("tap changeButton");
  game.Until([&] { return game.scene() == "0_First_Scene"; }, 10, "the first scene");
  EXPECT_FALSE(server::ReadSnapshot(game.server(), account));
  EXPECT_EQ(Saved().loginType, LoginType::None);
  EXPECT_EQ(Saved().speechBubble, first_run) << "the settings start afresh";
}

TEST(Leaving, ARefusedDeletionLeavesEverythingAsItWas) {
  BootGame game({.account = "mid"});
  drive::Enter(game);
  const uint64_t account = game.store().AccId;
  OpenSettings(game);
  game.Run("tap Tab_Account\ntap Delete_Button\nwait 0.3\ntap inputText\ntype Delete my account");
  game.Run("fault refuse AccountUnlink\ntap changeButton\nwait 1");
  EXPECT_EQ(game.scene(), "1_GamePlay_Scene");
  EXPECT_TRUE(server::ReadSnapshot(game.server(), account));
  EXPECT_FALSE(game.Find("Delay_UI(Clone)"));
  // The phrase is still typed when the popup comes back, so its button is offered again.
  game.Run("wait 3\ntap Delete_Button\nwait 0.3");
  EXPECT_EQ(game.TextOf("inputText"), "Delete my account");
  EXPECT_TRUE(game.Find("changeButton"));
}

}  // namespace
