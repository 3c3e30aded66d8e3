// Names, analytics and notifications.
#include "account/dungeon_model.h"
#include "account/shop/shop_model.h"
#include "boot/boot_game.h"
#include "boot/popups/nickname_checker.h"
#include "boot/services/push_manager.h"
#include "boot/services/sdk_events.h"
#include "foundation/build_settings.h"
#include "foundation/save_data.h"
#include "rules/shop.h"
#include "server/administration.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

TEST(NickName, TheRules) {
  using enum NickNameChecker::ErroType;
  const drive::Driver driver({.bare = true});
  const std::pair<const char*, NickNameChecker::ErroType> cases[] = {
      {"", Void},
      {"a", OverLength},
      {"가나다라마바사아자차카타", Wait},
      {"abcdefghijklm", OverLength},
      {"a b", SpecialCharacter},
      {"a_b", SpecialCharacter},
      {"aㄱ", SpecialCharacter},
      {"a\u3164", SpecialCharacter},
      {"a🗡", SpecialCharacter},
      {"Zoë7ㅏ", Wait},
      {"xadminx", AbuseName},
      {"xADMINx", Wait},
      {"Ro\x01an", SpecialCharacter},      // a control
      {"Ro\u0085an", SpecialCharacter},    // a control of the second block
      {"Ro\u202Ean", SpecialCharacter},    // an override
      {"Ro\u2067an", SpecialCharacter},    // an isolate
      {"Ro\u200Fan", SpecialCharacter},    // a direction mark
      {"Ro\u200Ban", SpecialCharacter},    // zero-width
      {"Ro\u2060an", SpecialCharacter},    // a word joiner
      {"Ro\u00ADan", SpecialCharacter},    // a soft hyphen
      {"Ro\u2028an", SpecialCharacter},    // a line separator
      {"Ro\u2029an", SpecialCharacter},    // a paragraph separator
      {"Roe\u0301", SpecialCharacter},     // a mark that joins the letter before it
      {"Ro\u1160an", SpecialCharacter},    // a filler that shows nothing
      {"Rоwan", SpecialCharacter},         // a Cyrillic o among Latin letters
      {"Rowan1٣", SpecialCharacter},       // digits of two systems
      {"Rowan가나7", Wait},                // Korean with Latin letters and digits
      {"\u05E9\u05BC\u05C1\u05B8", Wait},  // a Hebrew letter with its three points
      {"\u05E9\u05BC\u05C1\u05B8\u05B0\u05B4\u05BB\u05B5\u05B6\u05B7\u05B9\u05BB", SpecialCharacter},  // and eleven
      {"\u05E9\u05B4\u05B4", SpecialCharacter},  // one point twice
      {"Ro\xFF"
       "an",
       SpecialCharacter},  // not UTF-8 at all
  };
  for (const auto& [name, verdict] : cases) EXPECT_EQ(NickNameChecker::CheckNickName(name), verdict) << name;
}

TEST(NickName, AChangeCostsDiamondsAndARefusedNameIsNotSentTwice) {
  BootGame game;
  drive::Enter(game);
  game.Run("open CHANGE_NICKNAME_UI_Panel\ntap nickNameText\ntype Rowan\ntap confirmButton");
  EXPECT_EQ(game.TextOf("errorText"), Localize::Format("UI", 399));

  server::EditAccount(game.server(), game.store().AccId, [&](rules::Account& account) {
    game.store().Add_Currency(eItemType::IT_Dia, 300);
    account = game.store().Clone();
  });
  game.Run("fault refuse ChangeNickName DuplicatedOrFatal\ntap confirmButton\nwait 2\ntap confirmButton\nwait 0.5");
  EXPECT_EQ(game.TextOf("errorText"), Localize::Format("ERROR", 1));
  EXPECT_EQ(game.server().RequestCount(PacketId::ChangeNickName), 1);

  game.Run("tap nickNameText\ntype 2\ntap confirmButton\nwait 0.5");
  EXPECT_EQ(game.store().NickName, "Rowan2");
  EXPECT_FALSE(game.Find("CHANGE_NICKNAME_UI_Panel"));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

TEST(Analytics, StagesAndDungeonsAreSampled) {
  BootGame game;
  game.Until("Guest_Login");
  const auto& events = game.services().analytics.events();
  const auto sent_by = [&](const std::function<void()>& report) {
    const size_t before = events.size();
    report();
    std::vector<std::string> names;
    for (size_t i = before; i < events.size(); ++i) names.push_back(events[i].name);
    return names;
  };
  const auto main_stage = [&](int stage) { return sent_by([stage] { SDKEventManager::MainStageClear(stage); }); };
  const auto dungeon = [&](eKlvModeType mode, int stage) {
    return sent_by([=] { SDKEventManager::DungeonClear(mode, stage); });
  };

  DungeonDataModel::instance().isMainBreak = true;
  EXPECT_THAT(main_stage(95), ElementsAre("Klv_MainStage_Clear_071", "Klv_MainStage_Clear_"));
  EXPECT_THAT(main_stage(100), ElementsAre("Klv_MainStage_Clear_096", "stage_100", "Klv_MainStage_Clear_0100"));
  DungeonDataModel::instance().isMainBreak = false;
  DungeonDataModel::instance().repeatMainStage = {80};
  EXPECT_THAT(main_stage(70), ElementsAre("Klv_MainStage_Clear_070"));
  EXPECT_THAT(main_stage(80), ElementsAre("Klv_RepeatStage_Clear_080"));
  EXPECT_THAT(main_stage(81), IsEmpty());

  EXPECT_THAT(dungeon(eKlvModeType::KMT_VovMineDungeon, 10), IsEmpty());
  EXPECT_THAT(dungeon(eKlvModeType::KMT_PetDungeon, 10), ElementsAre("Klv_Pet_Dungeon_Clear_010"));
  EXPECT_THAT(dungeon(eKlvModeType::KMT_PetDungeon, 60), IsEmpty());
}

// Summons are named by their kind and the count drawn, a sweep is told once a run, and a purchase carries the
// player's level and best stage.
TEST(Analytics, SummonsSweepsAttendanceAndPurchasesAreNamed) {
  BootGame game({.account = "mid"});
  drive::Enter(game);
  const auto& events = game.services().analytics.events();
  const auto sent_by = [&](const std::function<void()>& report) {
    const size_t before = events.size();
    report();
    return std::vector(events.begin() + static_cast<ptrdiff_t>(before), events.end());
  };
  const auto names = [&](const std::function<void()>& report) {
    std::vector<std::string> sent;
    for (const auto& event : sent_by(report)) sent.push_back(event.name);
    return sent;
  };

  EXPECT_THAT(names([] { SDKEventManager::SummonItem(static_cast<eSummonSystemType>(1), 10); }),
              ElementsAre("Klv_Summon_Weapon_010"));
  EXPECT_THAT(names([] { SDKEventManager::SummonItem(static_cast<eSummonSystemType>(6), 35); }), ElementsAre("035"));
  EXPECT_THAT(names([] { SDKEventManager::DungeonSweep(eKlvModeType::KMT_PetDungeon, 3); }),
              ElementsAre("Klv_Pet_Dungeon_Sweep", "Klv_Pet_Dungeon_Sweep", "Klv_Pet_Dungeon_Sweep"));
  const auto by_new_user = sent_by([] { SDKEventManager::Attendance(eAttendanceType::ADT_NewUserAttendance); });
  ASSERT_EQ(by_new_user.size(), 2u);
  EXPECT_EQ(by_new_user[0].service, platform::AnalyticsService::Secondary);
  EXPECT_EQ(by_new_user[1].service, platform::AnalyticsService::Primary);
  EXPECT_EQ(by_new_user[1].name, "Klv_NewUserAttendance");

  const int64_t level = game.store().sCharacterData->Level;
  const int64_t stage = game.store().MainStageData->MaxClearId;
  const auto bought = sent_by([] { SDKEventManager::InAppPurchase(eGoodsType::GT_FreeExperience); });
  using Parameters = platform::AnalyticsParameters;
  ASSERT_EQ(bought.size(), 2u);
  EXPECT_EQ(bought[0].name, "User_Purchase");
  EXPECT_EQ(bought[0].parameters, (Parameters{{"Level", level}, {"Stage", stage}, {"GoodsType", "GT_FreeExperience"}}));
  EXPECT_EQ(bought[1].name, "GT_FreeExperience");
  EXPECT_EQ(bought[1].parameters, (Parameters{{"Level", level}, {"Stage", stage}}));
}

// A first-play event goes out once for an installation, and only from a release build: one reported offline waits
// for a later report, and one that a development build reports is neither sent nor remembered.
TEST(Analytics, AFirstPlayEventIsSentOnceAndOnlyByARelease) {
  const ClientBuildSetting kept = ClientBuildSetting::Instance();
  BootGame game;
  game.Until("Guest_Login");
  const auto touches = [&] {
    return std::ranges::count_if(game.services().analytics.events(),
                                 [](const auto& event) { return event.name == "Klv_Title_Touch_Screen"; });
  };
  platform::Preferences& preferences = game.services().preferences;
  for (const BuildType type : {BuildType::Develop, BuildType::Inseption}) {
    ClientBuildSetting::Instance().buildType = type;
    SDKEventManager::Init();
    SDKEventManager::TouchScreen();
    EXPECT_EQ(touches(), 0) << EnumName(type);
    EXPECT_FALSE(preferences.Contains("Screen")) << EnumName(type);
  }
  ClientBuildSetting::Instance().buildType = BuildType::Release;
  SDKEventManager::Init();
  game.device().reachable = false;
  SDKEventManager::TouchScreen();
  EXPECT_FALSE(preferences.Contains("Screen"));
  game.device().reachable = true;
  SDKEventManager::TouchScreen();
  SDKEventManager::TouchScreen();
  EXPECT_EQ(touches(), 1);
  EXPECT_EQ(preferences.GetInt("Screen"), 1);
  ClientBuildSetting::Instance() = kept;
}

// The advert-removal package, once bought, is told to the attribution service by its own token.
TEST(Analytics, TheAdvertRemovalPackageBoughtIsAttributed) {
  BootGame game({.account = "mid"});
  drive::Enter(game);
  server::EditAccount(game.server(), game.store().AccId, [&](rules::Account& account) {
    game.store().Add_Currency(eItemType::IT_FreeCoin, 1000);
    account = game.store().Clone();
  });
  const auto attributed = [&] {
    std::vector<std::string> tokens;
    for (const auto& event : game.services().analytics.events()) {
      if (event.service == platform::AnalyticsService::Attribution) tokens.push_back(event.name);
    }
    return tokens;
  };
  ASSERT_THAT(attributed(), Not(Contains("ad_removal")));
  bool bought = false;
  const cShopGoods* package = rules::GoodsRow(DataTables::instance(), rules::kAdvertRemovalGoods);
  ASSERT_TRUE(package);
  ShopDataModel::instance().BuyQuietly(*package, [&](bool done) { bought = done; });
  drive::AwaitReplies(game);
  ASSERT_TRUE(bought);
  EXPECT_THAT(attributed(), Contains("ad_removal"));
}

TEST(Notifications, TheyAreScheduledOnLeavingEvenAfterARestartOfTheBoot) {
  BootGame game;
  game.device().utc_offset = TimeSpan::FromHours(9);
  drive::BootToTitle(game);
  game.Run("fault cut\nwait 3");
  const auto times_on_leaving = [&](bool at_night) {
    SaveData_Script::Save_Data().Push_Popup = true;
    SaveData_Script::Save_Data().Night_Push_Popup = at_night;
    game.game().engine.SetPaused(true);
    std::vector<std::string> times;
    for (const auto& entry : game.services().notifications.scheduled())
      times.push_back(entry.fire_time.ToString("dd HH"));
    game.game().engine.SetPaused(false);
    return times;
  };
  // It is just past noon on the 12th: two reminders, then the gifts of noon and of the evening.
  EXPECT_THAT(times_on_leaving(true), ElementsAre("13 00", "13 12", "13 12", "12 19"));
  EXPECT_THAT(times_on_leaving(false), ElementsAre("13 12", "13 12", "12 19"));
  EXPECT_THAT(game.services().notifications.scheduled(), IsEmpty());
}

// Night runs from 21:00 to 08:59 by the fire time's clock; a player who keeps the nights quiet gets only the day's.
TEST(Notifications, TheNightEndsAtNineAndBeginsAtTwentyOne) {
  BootGame game;
  game.Until("Guest_Login");
  SaveData_Script::Save_Data().Push_Popup = true;
  SaveData_Script::Save_Data().Night_Push_Popup = false;
  const DateTime day = DateTime::Parse("2026-03-12 00:00:00").value();
  for (const char* time : {"08:59", "09:00", "20:59", "21:00"}) {
    const auto [hours, minutes] = std::pair(std::stoi(time), std::stoi(time + 3));
    PushManager::SetNotify(time, "", day.AddHours(hours).AddMinutes(minutes), 0);
  }
  std::vector<std::string> scheduled;
  for (const auto& entry : game.services().notifications.scheduled()) scheduled.push_back(entry.title);
  EXPECT_THAT(scheduled, ElementsAre("09:00", "20:59"));
}

// Below level 33 the system shows an app's notifications without asking; from it on, only a yes, given now or
// before, lets them be scheduled, and a no turns the player's settings off.
TEST(Notifications, OnlyTheSystemsThatAskForThePermissionCanBeRefused) {
  struct Case {
    const char* system;
    bool granted_before;
    bool answer;
    bool scheduled;
  };
  for (const Case& c : {Case{"Android OS 12 / API-31 (SP1A)", false, false, true},
                        Case{"Android OS 13 / API-33 (TP1A)", true, false, true},
                        Case{"Android OS 13 / API-33 (TP1A)", false, true, true},
                        Case{"Android OS 13 / API-33 (TP1A)", false, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.system << (c.granted_before ? ", given before" : "") << ", says " << c.answer);
    BootGame game;
    game.device().operating_system = c.system;
    game.services().notifications.granted = c.granted_before;
    game.services().notifications.permitted = c.answer;
    drive::BootToTitle(game);
    SaveData_Script::Save_Data().Push_Popup = SaveData_Script::Save_Data().Night_Push_Popup = true;
    game.game().engine.SetPaused(true);
    EXPECT_EQ(game.services().notifications.scheduled().empty(), !c.scheduled);
    game.game().engine.SetPaused(false);
  }
}

// A push that arrives during play is shown at once when it has a notification part; a data message is not.
TEST(Notifications, APushDuringPlayIsShownWhenItHasANotification) {
  BootGame game;
  drive::BootToTitle(game);
  SaveData_Script::Save_Data().Push_Popup = SaveData_Script::Save_Data().Night_Push_Popup = true;
  platform::PushMessaging& push = game.services().push;
  ASSERT_TRUE(push.on_message);
  push.on_message({.notification = false, .title = "Sale", .body = "Data only"});
  EXPECT_THAT(game.services().notifications.scheduled(), IsEmpty());
  push.on_message({.notification = true, .title = "Gift", .body = "Come back"});
  ASSERT_EQ(game.services().notifications.scheduled().size(), 1u);
  const platform::Notification& shown = game.services().notifications.scheduled()[0];
  EXPECT_EQ(shown.title, "Gift");
  EXPECT_EQ(shown.text, "Come back");
  EXPECT_EQ(shown.repeat_hours, 0);
  EXPECT_EQ(shown.fire_time.ToString("dd HH:mm"), game.device().LocalNow().ToString("dd HH:mm"));
}

}  // namespace
