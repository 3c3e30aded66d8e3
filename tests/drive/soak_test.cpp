// A game left running through trouble: random play, a server that dies, a client that is killed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "account/data_model_manager.h"
#include "account/shorthand.h"
#include "base/files.h"
#include "boot/connection/network_manager.h"
#include "drive/commands.h"
#include "drive/monkey.h"
#include "drive/screens.h"
#include "drive/session.h"
#include "engine/widgets/widgets.h"
#include "foundation/content_archive.h"
#include "platform/preferences.h"
#include "protocol/game_network.h"
#include "server/administration.h"
#include "server/server.h"
#include "ui/popups/popup_manager.h"

namespace {

using testing::IsEmpty;

bool IsPlaying() { return NetworkManager::Instance().state() == tfs::Connect::State::Connect; }

struct Run {
  std::string account;
  uint64_t seed;
};

void PrintTo(const Run& run, std::ostream* out) { *out << run.account << " account, seed " << run.seed; }

class Monkey : public testing::TestWithParam<Run> {};

// A short run of what the soak script does at length.
TEST_P(Monkey, LeavesTheGameFightingAndInAgreementWithTheServer) {
  drive::Driver game({.account = GetParam().account, .seed = GetParam().seed});
  drive::Enter(game);
  EXPECT_THAT(game.Run("monkey 200"), testing::StartsWith("200 actions"));
}

INSTANTIATE_TEST_SUITE_P(Accounts, Monkey,
                         testing::Values(Run{"new", 1}, Run{"new", 4}, Run{"mid", 2}, Run{"mid", 5}, Run{"late", 2},
                                         Run{"late", 6}),
                         [](const auto& info) { return info.param.account + std::to_string(info.param.seed); });

// The names after "screens opened: " on the monkey's report, up to the end of that line.
std::set<std::string> ScreensOpened(const std::string& output) {
  const std::string marker = "screens opened: ";
  const size_t start = output.find(marker);
  if (start == std::string::npos) return {};
  const size_t end = output.find('\n', start);
  std::istringstream names(output.substr(start + marker.size(), end - start - marker.size()));
  return {std::istream_iterator<std::string>(names), std::istream_iterator<std::string>()};
}

std::set<std::string> EveryScreen() {
  drive::Driver bare({.bare = true});
  return drive::EveryScreen(bare);
}

// Short runs of what the soak plays at length, in the worlds that its runs play in, open every screen that the game
// can show, but for a few that only longer play finds, and never one that nothing in the game opens; the report names
// those with their reasons.
TEST(Soak, TheMonkeyReachesEveryScreenThatTheGameOpens) {
  // What these runs miss and the soak's runs of 10,000 actions open.
  const std::set<std::string> kLongerPlayFinds = {"ARENA_HELP_UI_Panel",
                                                  "ARENA_OPPONENT_SELECTION_UI_Panel",
                                                  "ARENA_RESULT_UI_Panel",
                                                  "BAG_UI_Panel",
                                                  "BOX_USE_UI_Panel",
                                                  "BoxReward_Popup_UI",
                                                  "CHANGE_GUILDNAME_UI_Panel",
                                                  "CHANGE_NICKNAME_UI_Panel",
                                                  "COUPON_UI_Panel",
                                                  "CostumeEffect_Popup_UI",
                                                  "DELETE_ACCOUNT_UI_Panel",
                                                  "DungeonDailyReward_Popup_UI",
                                                  "GuildAwaitingApproval_Popup_UI",
                                                  "GuildDiaPaybackNotice_Popup_UI",
                                                  "Guild_Dungeon_Notice_Popup_UI",
                                                  "Guild_Dungeon_Reward_Popup_UI",
                                                  "LANGUAGE_SETTING_UI_Panel",
                                                  "MAIL_INFO_UI_Panel",
                                                  "MERGE_PET_POPUP_UI_Panel",
                                                  "NEW_USER_ATTENDANCE_UI_Panel",
                                                  "PE_COMPANION_GRADE",
                                                  "PE_COMPANION_PROFILE",
                                                  "PE_COMPANION_SKILL",
                                                  "PE_COMPANION_SKILL_INFO",
                                                  "PE_MERGEALL",
                                                  "PE_TECHINFO",
                                                  "PVP_STATS_UI_Panel",
                                                  "PetSetReward_Popup_UI",
                                                  "RelicInfo_Popup_UI",
                                                  "SETTING_UI_Panel",
                                                  "SeasonRewardInfo_Popup_UI"};
  const std::set<std::string> every = EveryScreen();
  ASSERT_THAT(every, testing::IsSupersetOf({"Notice_Popup_UI", "PE_EQUIPMENT", "HOTTIME_UI_Panel"}));
  std::set<std::string> unreached;
  for (const drive::UnreachedScreen& screen : drive::kUnreachedScreens) unreached.emplace(screen.screen);
  EXPECT_THAT(every, testing::IsSupersetOf(unreached)) << "a screen that nothing opens is one of the game's";
  EXPECT_THAT(every, testing::IsSupersetOf(kLongerPlayFinds));

  struct Reach {
    ::Run run;
    std::string_view world;
    int actions;
  };
  const Reach reaches[] = {{{"late", 2}, "hottime 7\ntrial 30\nnotices 8", 1000},
                           {{"late", 5}, "hottime 7\ntrial 30\nnotices 8", 1000},
                           {{"late", 16}, "hottime 7\ntrial 30\nnotices 8", 1000},
                           {{"late", 17}, "hottime 7\ntrial 30\nnotices 8", 1000},
                           {{"late", 60}, "guild\nhottime 7\ntrial 30\nnotices 8", 2000},
                           {{"late", 81}, "guild\nhottime 7\ntrial 30\nnotices 8", 2000},
                           {{"late", 63}, "guild\nhottime 7\ntrial 30\nnotices 8", 2000},
                           {{"late", 62}, "guild\nhottime 7\ntrial 30\nnotices 8", 2000},
                           {{"late", 86}, "guild\nhottime 7\ntrial 30\nnotices 8", 2000},
                           {{"mid", 303}, "quest 1100", 1800},
                           {{"new", 408}, "quest 250", 1000}};
  // The walks are seeded, and a change of any screen's controls moves where they lead; what the fixed walks miss is
  // looked for by a few more, each with a seed of its own, so that the test asks only that taps reach every screen.
  std::vector<Reach> walks(std::begin(reaches), std::end(reaches));
  for (uint64_t seed = 100; seed < 120; ++seed)
    walks.push_back({{"late", seed}, "guild\nhottime 7\ntrial 30\nnotices 8", 1500});
  const auto missed_of = [&](const std::set<std::string>& opened) {
    std::vector<std::string> missed;
    for (const std::string& screen : every) {
      if (!opened.contains(screen) && !unreached.contains(screen) && !kLongerPlayFinds.contains(screen))
        missed.push_back(screen);
    }
    return missed;
  };
  std::set<std::string> opened;
  for (size_t walk = 0; walk < walks.size(); ++walk) {
    if (walk >= std::size(reaches) && missed_of(opened).empty()) break;
    const auto& [run, world, actions] = walks[walk];
    SCOPED_TRACE(testing::PrintToString(run));
    drive::Driver game({.account = run.account, .seed = run.seed});
    drive::Enter(game);
    game.Run(world);
    const std::string report = game.Run("monkey " + std::to_string(actions));
    const std::set<std::string> shown = ScreensOpened(report);
    EXPECT_THAT(shown, testing::Each(testing::AnyOfArray(std::vector<std::string>(every.begin(), every.end()))));
    EXPECT_THAT(shown,
                testing::Each(testing::Not(testing::AnyOfArray(std::vector(unreached.begin(), unreached.end())))));
    EXPECT_THAT(report, testing::HasSubstr("never opened: CDN_Popup_UI (the boot downloads"));
    opened.insert(shown.begin(), shown.end());
  }
  EXPECT_THAT(missed_of(opened), IsEmpty()) << opened.size() << " opened";
}

// Closed and started again in each state of the world that the boot shows, the game shows its screen, and the monkey
// comes back into play, where client and server agree.
TEST(Soak, AGameStartedAgainInEveryStateOfTheWorldIsPlayedOn) {
  const std::pair<std::string_view, std::string_view> states[] = {
      {"plain", "Loading_UI"},
      {"maintenance", "INSPECTION_POPUP_UI_Panel"},
      {"version", "VERSION_UPDATE_POPUP_Panel"},
      {"ended", "ServiceEnd_Popup_UI"},
      {"blocked", "UserBlock_Popup_UI"},
      {"terms", "GDPR_UI_Panel_R"},
      {"signedout", "LOGIN_POPUP_UI_Panel"},
      {"cache", "Loading_UI"},
  };
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  const uint64_t account = Store().AccId;
  for (const auto& [state, screen] : states) {
    SCOPED_TRACE(state);
    EXPECT_THAT(game.Run("relaunch " + std::string(state) + " 20"), testing::HasSubstr(screen));
    EXPECT_EQ(Store().AccId, account);
    game.Run("settle");
  }
  // Each launch after the first with the archive in its cache took none; the one without fetched it again.
  EXPECT_EQ(game.server().content.RequestCount(std::string(ContentArchive::kFileName)), 2);
}

// A player who signs out in the settings is taken back to the boot; the monkey signs in again and plays on.
TEST(Soak, TheMonkeySignsInAgainAfterSigningOut) {
  drive::Driver game({.account = "mid", .seed = 3});
  drive::Enter(game);
  game.Run("tap Menu_Button\nwait 1\ntap Setting_Button\nwait 1\ntap Tab_Account\nwait 1\ntap loginGoogle\nwait 3");
  game.Run("tap logoutButton\nwait 5");
  EXPECT_THAT(game.Run("monkey 60"), testing::StartsWith("60 actions"));
  game.Run("settle");
}

// A game that ends while its account is banned for a while, as a killed client does, is followed by one that goes on
// in time from about then: it waits the ban out and plays.
TEST(Soak, AGameThatEndsDuringABanIsFollowedByOneThatWaitsItOut) {
  const TemporaryDirectory folder;
  DateTime ban_ends;
  {
    drive::Driver game({.data_directory = folder.path()});
    drive::Enter(game);
    game.Wait(300);
    ban_ends = game.server().Now().AddSeconds(60);
    server::BlockAccount(game.server(), Store().AccId, eUserBlockType::UBT_AbnormalPlay, ban_ends);
  }
  drive::Driver game({.data_directory = folder.path()});
  drive::Enter(game);
  EXPECT_GE(game.server().Now(), ban_ends);
  game.Run("settle");
}

// Another player's line stands in the chat, and a tap on it opens what can be done about its speaker.
TEST(Soak, AnotherPlayerOfTheWorldSpeaksInTheChat) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  game.Run("chatter hello there\ntap Lobby_Chat\nuntil Chating_Popup_UI");
  game.Until([&] { return game.Find("scroll/infoButton") != nullptr; }, 10, "the other player's line");
  EXPECT_EQ(game.TextOf("scroll/messageText"), "hello there");
  game.Run("tap scroll/infoButton\nuntil Chating_UserChoose_Popup_UI\nsettle");
}

// The leader of a guild finds the screens of its guild that its leader alone is shown, and the hot time that the
// operator runs.
TEST(Soak, TheMonkeyLeadsAGuildThroughItsScreens) {
  drive::Driver game({.account = "late", .seed = 3});
  drive::Enter(game);
  game.Run("guild\nhottime 7\ntrial 10\nnotices 8");
  const std::set<std::string> opened = ScreensOpened(game.Run("monkey 2500"));
  EXPECT_THAT(opened, testing::Contains(testing::AnyOf("GuildManagement_Popup_UI", "GuildDelegation_Popup_UI",
                                                       "CHANGE_GUILDNAME_UI_Panel", "GuildAwaitingApproval_Popup_UI")))
      << testing::PrintToString(opened);
  EXPECT_THAT(opened, testing::Contains("HOTTIME_UI_Panel")) << testing::PrintToString(opened);
}

// A screen that neither presses nor the back key can leave is a stuck game.
TEST(Soak, TheMonkeyTellsAStuckScreen) {
  drive::Driver game;
  drive::Enter(game);
  // Every button is off but the reconnecting one, also those that come later, and the back key is not heard.
  game.before_frame.Add(&game, [frame = 0]() mutable {
    if (frame++ % 20 != 0) return;
    for (Canvas* canvas : Canvas::InOrder()) {
      for (Button* button : canvas->node()->GetAllBelow<Button>()) {
        if (button->node()->name() != "Reconnect_Button") button->SetInteractable(false);
      }
    }
    PopupUIManager::Instance().isCloseStop = true;
  });
  EXPECT_THAT(
      [&] { game.Run("monkey 1000"); },
      testing::ThrowsMessage<drive::Failure>(testing::HasSubstr("no press has changed the screens for 400 actions")));
}

TEST(Soak, ThePressesOfTheMonkeyNeverEndTheGame) {
  drive::Driver game;
  drive::Enter(game);
  // The exit question, which the monkey must leave alone; the back key alone closes it.
  game.Back();
  game.Until("Exit_Popup_UI");
  game.Run("monkey 60");
  EXPECT_FALSE(game.game().engine.quitting());
}

TEST(Soak, AServerThatDiesInMidPlayIsReconnectedToWithNothingAcknowledgedLost) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  const int cleared = Store().MainStageData->MaxClearId;
  game.Until([&] { return Store().MainStageData->MaxClearId > cleared; }, 180, "a stage to be cleared");
  drive::AwaitReplies(game);
  const int acknowledged = Store().MainStageData->MaxClearId;
  // The next report has been carried out, and its answer is still on its way, when the server dies.
  game.Run("fault delay DungeonClear 20");
  const int reports = game.server().RequestCount(PacketId::DungeonClear);
  game.Until([&] { return game.server().RequestCount(PacketId::DungeonClear) > reports; }, 180, "the next report");
  game.Run("fault restart");

  game.Until([] { return !IsPlaying(); }, 30, "the loss to be seen");
  game.Until(IsPlaying, 60, "the game to reconnect");
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
  EXPECT_GE(Store().MainStageData->MaxClearId, acknowledged);
  EXPECT_GE(server::ReadSnapshot(game.server(), Store().AccId)->MainStageData->MaxClearId, acknowledged);
  game.Run("settle");
}

// The won run was counted before the server answered. A refused clear is forgotten on both sides; of an answer that
// cannot be read the player is told just that, while the server has kept the clear, and the account is loaded again.
// Either notice may be closed either way.
TEST(Soak, ARefusedOrUnreadClearEndsOnTheServersAccount) {
  const std::pair<std::string_view, std::string> faults[] = {{"refuse", Localize::Format("UI", 39)},
                                                             {"garble", Localize::Format("ERROR", 70)}};
  for (const auto& [fault, text] : faults) {
    for (const std::string_view close : {"tap confirmButton", "back"}) {
      SCOPED_TRACE(std::string(fault) + ", " + std::string(close));
      drive::Driver game({.account = "mid"});
      drive::Enter(game);
      game.Run("fault " + std::string(fault) + " DungeonClear\nuntil Notice_Popup_UI/confirmButton 180");
      EXPECT_EQ(game.TextOf("Notice_Popup_UI/descriptionText"), text);
      game.Run(close);
      EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
      game.Run("settle");
    }
  }
}

// The snapshot of a re-entry that was asked for first arrives after the switch has been made here.
TEST(Soak, ADeckSwitchedWhileTheGameIsEnteredAgainIsKept) {
  drive::Driver game;
  drive::Enter(game);
  for (const std::string_view button : {"Skill_Deck_Button[1]", "Companion_Deck_Button"}) {
    DataModelManager::Instance().SendEnterGame({}, false);
    game.Tap(button);
    EXPECT_THAT(drive::AccountDifferences(game), IsEmpty()) << button;
  }
  EXPECT_EQ(Store().MainStageData->SkillDeckIdx, 1);
  EXPECT_EQ(Store().MainStageData->CompanionDeckIdx, 1);
}

// The same for a won run: its clear is counted here before it is reported.
TEST(Soak, AClearWonWhileTheGameIsEnteredAgainIsKept) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  const int clears = game.server().RequestCount(PacketId::DungeonClear);
  game.before_frame.Add(&game, [&] {
    const bool reported = game.server().RequestCount(PacketId::DungeonClear) > clears;
    if (!reported && NEW_GAME_NETWORK_Script::Instance().Send_Queue_Count_Return() == 0)
      DataModelManager::Instance().SendEnterGame({}, false);
  });
  game.Until([&] { return game.server().RequestCount(PacketId::DungeonClear) > clears; }, 180, "a clear");
  game.before_frame.Clear();
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// The save is replaced in one step, so a client killed at any moment leaves the last one whole.
TEST(Soak, AClientKilledWhileSavingLeavesAReadableSave) {
  const TemporaryDirectory folder;
  const std::filesystem::path file = folder.path() / "preferences.json";
  const std::string filler(64 * 1024, 'x');
  for (int kill = 0; kill < 40; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::Preferences preferences(file);
      for (int32_t count = preferences.GetInt("count") + 1;; ++count) {
        preferences.SetInt("count", count);
        preferences.SetString("filler", filler + std::to_string(count));
        preferences.Flush();
      }
    }
    usleep(static_cast<useconds_t>(2000 + 997 * kill % 20000));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    waitpid(child, &status, 0);

    const std::optional<std::string> saved = ReadFile(file);
    if (!saved) continue;  // killed before the first save
    const auto document = nlohmann::json::parse(*saved, nullptr, false);
    ASSERT_TRUE(document.is_object()) << "after kill " << kill;
    EXPECT_EQ(document["filler"], filler + std::to_string(document["count"].get<int>()));
  }
  EXPECT_GT(platform::Preferences(file).GetInt("count"), 0);
}

}  // namespace
