// From the launch to the game scene.
#include <fstream>

#include "account/hooks.h"
#include "base/files.h"
#include "boot/boot_game.h"
#include "boot/boot_support.h"
#include "boot/content/cdn_manager.h"
#include "boot/popups/inspection_popup.h"
#include "boot/services/firebase_login.h"
#include "engine/animation/cutscene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "server/administration.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kArchive(ContentArchive::kFileName);
const std::string kManifest(ContentArchive::kManifestName);
constexpr int kRetryText = 437;
constexpr int kAccountUnloadedText = 9743;

std::vector<std::string> FunnelEvents(BootGame& game) {
  std::vector<std::string> names;
  for (const auto& event : game.services().analytics.events()) {
    if (event.service == platform::AnalyticsService::Primary) names.push_back(event.name);
  }
  return names;
}

TEST(Boot, AFirstBootAsksItsQuestionsAndASecondAsksNone) {
  const TemporaryDirectory installation;
  uint64_t account = 0;
  {
    BootGame game({.data_directory = installation.path()});
    game.device().country = "DE";
    game.Run("until Decline_Button");
    EXPECT_TRUE(game.Find("Loading_UI")) << "the terms are asked over the loading screen";
    game.Run("tap Decline_Button\ntap Back_Button\ntap Learn_Button\ntap Agree_Button");
    EXPECT_THAT(game.device().opened_urls(), ElementsAre(HasSubstr("gdpr")));
    drive::BootToTitle(game);
    EXPECT_NE(game.TextOf("rankerName[2]"), "");
    EXPECT_THAT(FunnelEvents(game),
                ElementsAre("Klv_ServerCDN_Download_Start", "Klv_ServerCDN_Download_Complete", "Klv_Login_Start",
                            "Klv_Login_Complete", "Klv_Server_Data_load_Start", "Klv_Server_Data_load_Complete",
                            "Klv_Server_Ranking_Data_Load_Complete"));

    game.Back();
    game.Tap("Exit_Popup_UI");
    game.Step(2);
    EXPECT_EQ(game.title().state(), tfs::State::Title);
    game.Back();

    game.Run("tap Title_Screen\nuntil skipObj");
    game.Until([&] { return game.scene() == "1_GamePlay_Scene"; }, 30, "the story to end by itself");
    EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
    EXPECT_EQ(game.server().content.RequestCount(kArchive), 1);
    EXPECT_THAT(game.store().NickName, Not(HasSubstr(game.store().LoginId)));
    account = game.store().AccId;
  }
  BootGame game({.data_directory = installation.path()});
  game.device().country = "DE";
  game.Run("until startText\ntap Title_Screen");
  game.Until([&] { return game.scene() != "0_First_Scene"; }, 5, "the next scene");
  EXPECT_EQ(game.scene(), "1_GamePlay_Scene");
  EXPECT_EQ(game.store().AccId, account);
  EXPECT_EQ(game.server().content.RequestCount(kArchive), 0);
  EXPECT_THAT(FunnelEvents(game), Not(testing::Contains("Klv_Login_Complete")));
}

// The opening story is an account's first sight of the game: a grown account signed in on a new data folder goes
// from the title straight into the game.
TEST(Boot, AGrownAccountOnANewInstallationSkipsTheStory) {
  BootGame game({.account = "late"});
  drive::BootToTitle(game);
  game.Run("tap Title_Screen");
  game.Until([&] { return game.scene() != "0_First_Scene"; }, 10, "the next scene");
  EXPECT_EQ(game.scene(), "1_GamePlay_Scene");
  EXPECT_GT(game.store().MainStageData->MaxClearId, 100);
}

// Past the point that it jumps to, the story's skip button does not take it back there.
TEST(Boot, SkippingTheStoryNeverTakesItBack) {
  BootGame game;
  drive::BootToTitle(game);
  game.Run("tap Title_Screen\nuntil skipObj");
  const Cutscene& story = *game.Find("director")->Get<Cutscene>();
  game.Until([&] { return story.time() > 21.5f; }, 30, "the story to pass its skip point");
  const float before = story.time();
  game.Tap("skipObj");
  EXPECT_GE(story.time(), before);
}

// A damaged sign-in record is read from its copy; where both are lost the player hears so before a new account is made.
TEST(Boot, ADamagedSignInRecordLeadsToTheSameAccountOrIsToldOfFirst) {
  constexpr int kLostText = 9741;
  const TemporaryDirectory installation;
  const auto record = installation.path() / "sign_in.json";
  const auto boot = [&] { return std::make_unique<BootGame>(drive::Options{.data_directory = installation.path()}); };
  uint64_t account = 0;
  {
    const auto game = boot();
    game->Run("until Google_Login\ntap Google_Login\nuntil startText");
    account = game->store().AccId;
  }
  std::ofstream(record) << "{\"google\": ";
  {
    const auto game = boot();
    game->Until("startText");
    EXPECT_FALSE(game->Find("Notice_Popup_UI"));
    EXPECT_EQ(game->store().AccId, account);
  }
  std::ofstream(record) << "{\"google\": ";
  std::ofstream(std::filesystem::path(record) += ".last") << "{\"goo";
  const auto game = boot();
  game->ExpectNotice(kLostText);
  EXPECT_EQ(game->store().AccId, 0u);
  game->Tap("confirmButton");
  game->Until("startText");
  EXPECT_NE(game->store().AccId, account);
}

TEST(Boot, ADamagedOrOutdatedCacheIsReplaced) {
  const TemporaryDirectory installation;
  const auto downloads_of_a_boot = [&] {
    BootGame game({.data_directory = installation.path()});
    game.Until("Guest_Login");
    return game.server().content.RequestCount(kArchive);
  };
  downloads_of_a_boot();
  for (const std::string& file : {kArchive, kManifest}) {
    SCOPED_TRACE(file);
    WriteFileAtomically(installation.path() / file, "something\nelse\n");
    EXPECT_EQ(downloads_of_a_boot(), 1);
    EXPECT_EQ(downloads_of_a_boot(), 0);
  }
}

TEST(Boot, ADamagedCacheThatCannotBeReplacedOffersARestart) {
  BootGame game;
  WriteFileAtomically(game.options().data_directory / kManifest,
                      ReadFile(ContentArchive::PackedDirectory() / kManifest).value());
  game.server().content.FailFile(kArchive, 1);
  game.ExpectNotice(kRetryText);
  game.Run("tap confirmButton\nuntil Guest_Login");
}

TEST(Boot, AFileThatKeepsFailingEndsInANoticeWhoseRetryFetchesItAgain) {
  const std::pair<std::string, int> attempts[] = {
      {"Server.json", 11}, {"Inseption.json", 11}, {kManifest, 1}, {kArchive, 10}};
  for (const auto& [file, expected] : attempts) {
    SCOPED_TRACE(file);
    BootGame game;
    game.server().content.FailFile(file);
    game.ExpectNotice(kRetryText);
    EXPECT_EQ(game.server().content.RequestCount(file), expected);

    game.Back();
    game.ExpectNotice(kRetryText);
    EXPECT_EQ(game.server().content.RequestCount(file), expected + 1);

    game.server().content.FailFile(file, 0);
    game.Run("tap confirmButton\nuntil Guest_Login");
  }
}

// A boot file that arrives but cannot be read is asked for again at once, not after the wait for a missed one.
TEST(Boot, AnUnreadableBootFileIsAskedForAgainAtOnce) {
  for (const char* file : {"Server.json", "Inseption.json"}) {
    SCOPED_TRACE(file);
    BootGame game;
    game.server().content.SetFile(file, "{\"data\":");
    game.Until("Notice_Popup_UI", 3);
    EXPECT_EQ(game.server().content.RequestCount(file), 11);
  }
}

// The boot files' word that they have no row for this app holds for the run.
TEST(Boot, AnAppThatTheServerListLacksIsNotAskedAboutAgain) {
  BootGame unlisted;
  unlisted.device().app_version = "0.9.0";
  unlisted.Until("Update_Button");
  const int asked = unlisted.server().content.RequestCount("Server.json");
  tfs::TitleManager::Reconnect();
  unlisted.Wait(3);
  EXPECT_EQ(unlisted.server().content.RequestCount("Server.json"), asked);
  EXPECT_TRUE(unlisted.Find("Update_Button"));
}

// The retry notice of the endpoints, the manifest or the archive leaves the boot waiting in its state rather than
// stopped.
TEST(Boot, AnEndpointsFileManifestOrArchiveThatKeepsFailingLeavesTheBootWaitingOnItsNotice) {
  for (const std::string& file : {std::string("Inseption.json"), kManifest, kArchive}) {
    SCOPED_TRACE(file);
    BootGame failing;
    failing.server().content.FailFile(file);
    failing.ExpectNotice(kRetryText);
    EXPECT_FALSE(BootGame::title().halted());
  }
}

// A file longer than any that a sound server sends is not read to its end: the boot stops at once and says why, and
// the retry fetches it again. The archive may be no longer than its manifest says.
TEST(Boot, AFileTooLargeToReadStopsTheBootWithANotice) {
  const auto packed = [](const std::string& name) {
    return ReadFile(ContentArchive::PackedDirectory() / name).value();
  };
  const std::string archive = packed(kArchive);
  const std::string ten_megabytes(10 << 20, ' ');
  const std::pair<std::string, std::string> files[] = {{"Server.json", "{\"data\":[]}" + ten_megabytes},
                                                       {"Inseption.json", ten_megabytes},
                                                       {kManifest, ten_megabytes},
                                                       {kArchive, archive + "x"}};
  for (const auto& [file, spoiled] : files) {
    SCOPED_TRACE(file);
    BootGame game;
    game.server().content.SetFile(file, spoiled);
    game.ExpectNotice(boot::kTooLargeText);
    EXPECT_EQ(game.server().content.RequestCount(file), 1);

    if (file.ends_with(".json")) game.Announce([](server::Conditions&) {});
    if (!file.ends_with(".json")) game.server().content.SetFile(file, packed(file));
    game.Run("tap confirmButton\nuntil Guest_Login");
  }
}

TEST(Boot, EachStopEndsOnItsOwnPopup) {
  using server::Conditions;
  struct Case {
    const char* name;
    std::function<void(BootGame&)> arrange;
    const char* button;
    bool quits = true;
  };
  const Case cases[] = {
      {"garbled server list", [](BootGame& g) { g.server().content.SetFile("Server.json", "{\"data\":"); },
       "confirmButton", false},
      {"unlisted version", [](BootGame& g) { g.device().app_version = "0.9.0"; }, "Update_Button"},
      {"version refused by the files",
       [](BootGame& g) { g.Announce([](Conditions& c) { c.accepted_versions = {"2.0.0"}; }); }, "Update_Button"},
      {"version refused by the server", [](BootGame& g) { g.server().conditions.accepted_versions.clear(); },
       "Update_Button"},
      {"no endpoints", [](BootGame& g) { g.server().content.SetFile("Inseption.json", "{\"data\":[]}"); },
       "INSPECTION_POPUP_UI_Panel/Quit_Button"},
      {"service ended", [](BootGame& g) { g.Announce([](Conditions& c) { c.service_ended = true; }); },
       "ServiceEnd_Popup_UI/Quit_Button"},
  };
  for (const Case& stop : cases) {
    SCOPED_TRACE(stop.name);
    BootGame game;
    stop.arrange(game);
    game.Until(stop.button);
    game.Wait(2);
    EXPECT_FALSE(game.Find("Guest_Login"));
    game.Tap(stop.button);
    EXPECT_EQ(game.game().engine.quitting(), stop.quits);
  }
}

// Only a development build keeps its test aids past the title's start, and the version says which build it is.
TEST(Boot, TheBuildTypeMarksTheVersionAndDecidesTheTestAids) {
  const ClientBuildSetting kept = ClientBuildSetting::Instance();
  const std::tuple<BuildType, const char*, bool> cases[] = {
      {BuildType::Develop, "_Dev", true}, {BuildType::Inseption, "_Ins", false}, {BuildType::Release, "", false}};
  for (const auto& [type, suffix, keeps_aids] : cases) {
    ClientBuildSetting& build = ClientBuildSetting::Instance();
    build.buildType = type;
    build.isShowTestButton = build.isGameFT = build.isAdTest = true;
    BootGame game;
    drive::BootToTitle(game);
    EXPECT_EQ(game.TextOf("versionText"), game.device().app_version + suffix) << EnumName(type);
    EXPECT_EQ(std::tuple(build.isShowTestButton, build.isGameFT, build.isAdTest),
              std::tuple(keeps_aids, keeps_aids, keeps_aids))
        << EnumName(type);
  }
  ClientBuildSetting::Instance() = kept;
}

// A release build on the review servers says so once, however often the boot comes back to the title.
TEST(Boot, TheReviewServersAreNamedOnceOnTheVersion) {
  const ClientBuildSetting kept = ClientBuildSetting::Instance();
  ClientBuildSetting::Instance().buildType = BuildType::Release;
  BootGame game;
  game.Until("Guest_Login");
  CDNManager::Instance().curServer = TitleSetting::ServerType::Inseption;
  drive::BootToTitle(game);
  const std::string named = game.device().app_version + "(I_Server)";
  EXPECT_EQ(game.TextOf("versionText"), named);

  game.Run("fault cut");
  game.Until([&] { return game.title().state() != tfs::State::Title; }, 2, "the boot to start again");
  drive::BootToTitle(game);
  EXPECT_EQ(game.TextOf("versionText"), named);
  ClientBuildSetting::Instance() = kept;
}

TEST(Boot, TheCountryRulesDecideWhoPlays) {
  struct Case {
    const char* country;
    std::vector<std::string> allowed, refused;
    bool plays;
  };
  // On a Korean system no country, or a single space, stands for Korea; any other blank is compared as it is.
  const Case cases[] = {{"CN", {}, {"cn"}, false},
                        {"JP", {"KR"}, {}, false},
                        {" ", {"KR"}, {"cn"}, true},
                        {"", {"KR"}, {}, true},
                        {"  ", {"KR"}, {}, false}};
  for (const Case& rule : cases) {
    SCOPED_TRACE(rule.country);
    BootGame game({.language = DeviceLanguage::Korean});
    game.device().country = rule.country;
    game.Announce([&](server::Conditions& conditions) {
      conditions.allowed_countries = rule.allowed;
      conditions.refused_countries = rule.refused;
    });
    if (rule.plays) {
      game.Until("Guest_Login");
      continue;
    }
    game.ExpectNotice(818);
    game.Tap("confirmButton");
    EXPECT_TRUE(game.game().engine.quitting());
  }

  BootGame without_rules;
  without_rules.server().content.FailFile("Country.json");
  without_rules.Until("Guest_Login");
}

TEST(Boot, MaintenanceCountsDownInTotalHoursAndOnlyTheGestureGetsPastIt) {
  BootGame game;
  game.Announce([&](server::Conditions& conditions) {
    conditions.maintenance_start = game.server().Now();
    conditions.maintenance_end = game.server().Now().AddHours(25.5);
  });
  for (const tfs::State asker : {tfs::State::Inseption, tfs::State::ServerConnect}) {
    game.Run("until remainTime\ntap First\ntap First\nwait 7\ntap Second\ntap Second\ntap Third\ntap Third\ntap Third");
    EXPECT_THAT(game.TextOf("remainTime"), StartsWith("25:29:"));
    EXPECT_EQ(game.title().state(), asker);
    game.TapMaintenanceGesture();
    game.Step(2);
  }
  game.Until("Guest_Login");
}

// The countdown is redrawn once more than a second of game time has gone by, not at every frame.
TEST(Boot, TheMaintenanceCountdownMovesOnAfterEachSecondOfGameTime) {
  BootGame game;
  game.Announce([&](server::Conditions& conditions) {
    conditions.maintenance_start = game.server().Now();
    conditions.maintenance_end = game.server().Now().AddHours(1);
  });
  game.Until("remainTime");
  Inspection_UI::Open().Initialize(boot::DeviceServerTime().AddSeconds(10.5), {});
  game.Wait(0.05);
  EXPECT_EQ(game.TextOf("remainTime"), "00:00:10");
  game.Wait(0.6);
  EXPECT_EQ(game.TextOf("remainTime"), "00:00:10");
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("remainTime"), "00:00:09");
}

TEST(Boot, AFarMaintenanceEndReadsInDaysOrAsHavingNoEndInSight) {
  const BootGame game;
  const std::pair<double, std::string> cases[] = {
      {25.5, "25:30:00"}, {99.75, "99:45:00"}, {5 * 24 + 3.5, "5d 03:30:00"}, {69'889'900.75, "Until further notice"}};
  for (const auto& [hours, text] : cases) {
    EXPECT_EQ(Inspection_UI::TimeLeftText(TimeSpan::FromHours(hours)), text) << hours;
  }
}

TEST(Boot, ABlockedAccountIsToldWhyAndGetsInOnceItsBanHasRunOut) {
  BootGame game;
  game.services().sign_in.AsGuest([&](const auto& id) {
    const uint64_t account = server::SeedAccount(game.server(), *id, server::Progress::Fresh);
    server::BlockAccount(game.server(), account, eUserBlockType::UBT_Refund, game.server().Now().AddSeconds(30));
  });
  game.Until("Guest_Login");
  game.Run("tap Guest_Login\nuntil reasonText\nwait 1");
  EXPECT_EQ(game.TextOf("reasonText"), Localize::Format("UI", 656));
  EXPECT_THAT(game.TextOf("timeText"), StartsWith("00:00:2"));
  EXPECT_EQ(Clock::Scale(), 0);
  EXPECT_EQ(game.server().RequestCount(PacketId::EnterGame), 0);

  game.Wait(30);
  game.Tap("Confirm_Button");
  EXPECT_FALSE(game.Find("reasonText"));
  EXPECT_FALSE(game.game().engine.quitting());
  drive::BootToTitle(game);
}

// The game and its local server start side by side: a first attempt that finds nothing listening is made again
// quietly, and the player is asked nothing once the server is up.
TEST(Boot, AServerThatStartsLateIsReachedWithoutANotice) {
  BootGame game;
  const auto connecting = [] {
    const Ref<tfs::TitleManager> title = InstanceOf<tfs::TitleManager>();
    return title && title->state() == tfs::State::ServerConnect;
  };
  game.Until(connecting, 60, "the first connection");
  game.RestartServer(3);
  drive::BootToTitle(game);
  EXPECT_FALSE(game.Find("Notice_Popup_UI"));
}

TEST(Boot, ItRecoversFromRefusalsAndFromALostNetwork) {
  BootGame game;
  game.device().reachable = false;
  game.ExpectNotice(kRetryText);
  game.device().reachable = true;
  game.Run("fault refuse Login\nfault refuse EnterGame NeedLogin\nfault refuse GetMainStageRanking");
  game.Tap("confirmButton");
  // The refused sign-in says so, and is offered again.
  game.Run("until Guest_Login\ntap Guest_Login");
  game.ExpectNotice("ERROR", 73);
  game.Tap("confirmButton");
  drive::BootToTitle(game);
  EXPECT_FALSE(game.Find("rankerUI"));

  game.Run("fault cut\nwait 0.2");
  drive::Enter(game);
  EXPECT_EQ(game.server().content.RequestCount("Server.json"), 1);
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// Entering waits for one reply; one that never comes, cannot be read or answers another request is not waited for
// for ever, nor asked again and again.
TEST(Boot, AnEntryThatGoesUnansweredEndsInTheNoticeWhoseRetryGetsIn) {
  for (const char* fault : {"fault garble EnterGame", "fault drop EnterGame", "fault misnumber EnterGame"}) {
    SCOPED_TRACE(fault);
    BootGame game;
    for (int time = 0; time < 3; ++time) game.Run(fault);
    const auto noticed = [&] {
      if (game.Find("Guest_Login")) game.Tap("Guest_Login");
      return game.Find("Notice_Popup_UI") != nullptr;
    };
    game.Until(noticed, 60, "the notice");
    EXPECT_EQ(game.TextOf("descriptionText"), Localize::Format("UI", kAccountUnloadedText));
    EXPECT_LE(game.server().RequestCount(PacketId::EnterGame), 3);
    game.Tap("confirmButton");
    drive::BootToTitle(game);
  }
}

// Any other request of the boot that is never answered is asked again on a new connection a few times; then the
// player is told what could not be loaded, and the notice's retry runs the boot again.
TEST(Boot, ARequestThatIsNeverAnsweredEndsOnANoticeOfWhatCouldNotBeLoaded) {
  const std::pair<PacketId, int> requests[] = {{PacketId::GetMainStageRanking, 9742},
                                               {PacketId::Login, kAccountUnloadedText}};
  for (const auto& [request, text] : requests) {
    SCOPED_TRACE(EnumName(request));
    BootGame game;
    for (int time = 0; time < tfs::TitleManager::kMostAsked; ++time) game.server().faults.Drop(request);
    const auto noticed = [&] {
      if (game.Find("Guest_Login")) game.Tap("Guest_Login");
      return game.Find("Notice_Popup_UI") != nullptr;
    };
    game.Until(noticed, 300, "the notice");
    EXPECT_EQ(game.TextOf("descriptionText"), Localize::Format("UI", text));
    EXPECT_EQ(game.server().RequestCount(request), tfs::TitleManager::kMostAsked);
    EXPECT_FALSE(game.Find("Loading_UI"));
    game.Tap("confirmButton");
    drive::BootToTitle(game);
  }
}

// The questions asked of a new connection, maintenance and the app's version, are not waited on for ever: a reply that
// never comes leaves the connection to be made again, and the boot asks again and goes on.
TEST(Boot, AConnectionWhoseQuestionsGoUnansweredIsMadeAgain) {
  for (const PacketId question : {PacketId::CheckMaintenance, PacketId::VersionCheck}) {
    SCOPED_TRACE(EnumName(question));
    BootGame game;
    game.server().faults.Drop(question);
    const auto past = [&] {
      if (game.Find("Notice_Popup_UI/confirmButton")) game.Tap("Notice_Popup_UI/confirmButton");
      return game.Find("Guest_Login") != nullptr;
    };
    game.Until(past, 120, "the boot to go past the connection");
    EXPECT_EQ(game.title().state(), tfs::State::Login);
    EXPECT_EQ(game.server().RequestCount(question), 2);
  }
}

TEST(Boot, ASignInThatIsRefusedCanBeTriedAgainAndItsIdStaysOutOfTheLog) {
  BootGame game;
  ClientBuildSetting::Instance().isShowDebug = true;
  std::string log;
  const ScopedLogSink sink([&](LogLevel, std::string_view line) { log += line; });

  game.services().game_services.refuses = true;
  game.Run("until Google_Login\ntap Google_Login\nuntil Google_Login");
  game.services().game_services.refuses = false;
  game.Run("tap Google_Login\nuntil startText");
  const std::string id = game.store().LoginId;
  EXPECT_EQ(SaveData_Script::Save_Data().loginType, LoginType::Google);

  // The second login takes the shortcut of a player who is signed in already.
  game.Run("fault cut\nwait 3");
  EXPECT_EQ(game.title().state(), tfs::State::Title);
  EXPECT_EQ(game.store().LoginId, id);
  EXPECT_THAT(log, HasSubstr("Sign Result"));
  EXPECT_THAT(log, Not(HasSubstr(id)));
  Debug::bShowDebug = false;
}

// The choice comes back over the loading screen that the sign-in opened, with a word on why.
TEST(Boot, ALoginThatTheServerRefusesOffersTheChoiceAgainOverTheLoadingScreen) {
  BootGame game;
  game.Run("until Google_Login\nfault refuse Login\ntap Google_Login\nuntil Notice_Popup_UI");
  EXPECT_TRUE(game.Find("LOGIN_POPUP_UI_Panel"));
  EXPECT_TRUE(game.Find("Loading_UI"));
  game.Run("tap confirmButton\ntap Guest_Login");
  drive::BootToTitle(game);
  EXPECT_FALSE(game.Find("Loading_UI"));
}

// Each screen of the boot in both languages, with every text whole. With KALVORAN_SHOTS naming a folder, this also
// leaves a picture of each there.
class BootScreens : public testing::TestWithParam<DeviceLanguage> {};

TEST_P(BootScreens, ShowTheirTextsWhole) {
  struct Screen {
    const char* name;
    std::function<void(BootGame&)> arrange;
    const char* play;
  };
  const Screen screens[] = {
      {"terms", [](BootGame& g) { g.device().country = "DE"; }, "until Decline_Button\nwait 1"},
      {"title", [](BootGame&) {}, "until Guest_Login\ntap Guest_Login\nuntil Title_Screen\nwait 2"},
      {"update", [](BootGame& g) { g.device().app_version = "0.9.0"; }, "until Update_Button\nwait 1"},
      {"too_large", [](BootGame& g) { g.server().content.SetFile("Server.json", std::string(2 << 20, ' ')); },
       "until Notice_Popup_UI\nwait 1"},
      {"maintenance",
       [](BootGame& g) {
         g.Announce([&g](server::Conditions& c) {
           c.maintenance_start = g.server().Now();
           c.maintenance_end = g.server().Now().AddHours(25.5);
         });
       },
       "until remainTime\nwait 1"},
      {"service_end", [](BootGame& g) { g.Announce([](server::Conditions& c) { c.service_ended = true; }); },
       "until ServiceEnd_Popup_UI/Quit_Button\nwait 1"},
      {"block",
       [](BootGame& g) {
         g.services().sign_in.AsGuest([&g](const auto& id) {
           const uint64_t account = server::SeedAccount(g.server(), *id, server::Progress::Fresh);
           server::BlockAccount(g.server(), account, eUserBlockType::UBT_Refund, g.server().Now().AddHours(30));
         });
       },
       "until Guest_Login\ntap Guest_Login\nuntil reasonText\nwait 1"},
  };
  const char* shots = std::getenv("KALVORAN_SHOTS");
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    BootGame game({.language = GetParam()});
    screen.arrange(game);
    game.Run(screen.play);
    for (const Canvas* canvas : Canvas::InOrder()) {
      for (const Text* text : canvas->node()->GetAllBelow<Text>()) {
        EXPECT_FALSE(text->running() && text->Overflows()) << text->text();
      }
    }
    if (shots) game.Shot(Format("{0}/boot_{1}_{2}.png", shots, screen.name, EnumName(GetParam())));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, BootScreens, testing::Values(DeviceLanguage::English, DeviceLanguage::Korean),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
