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
#include "account/store.h"
#include "base/files.h"
#include "boot/connection/network_manager.h"
#include "drive/commands.h"
#include "drive/monkey.h"
#include "drive/screens.h"
#include "drive/session.h"
#include "engine/widgets/widgets.h"
#include "platform/preferences.h"
#include "protocol/game_network.h"
#include "server/administration.h"
#include "server/server.h"
#include "ui/popups/popup_manager.h"

namespace {

using testing::IsEmpty;

bool IsPlaying() { return NetworkManager::Instance().state() == tfs::Connect::State::Connect; }

Server_Data_Info_Script& Store() { return Server_Data_Info_Script::instance(); }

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

// A short run finds its way into a good share of the game's screens, on the account where most are open, and
// leaves alone those that come before play or end it, which its report names with their reasons.
TEST(Soak, TheMonkeyOpensMostScreens) {
  const std::set<std::string> every = EveryScreen();
  ASSERT_THAT(every, testing::IsSupersetOf({"Notice_Popup_UI", "PE_EQUIPMENT", "HOTTIME_UI_Panel"}));
  std::vector<std::string> left_out;
  for (const drive::LeftOutScreen& screen : drive::kLeftOutScreens) left_out.emplace_back(screen.screen);
  EXPECT_THAT(every, testing::IsSupersetOf(left_out)) << "a screen left out is one of the game's";

  drive::Driver game({.account = "late", .seed = 3});
  drive::Enter(game);
  const std::string report = game.Run("monkey 2500");
  const std::set<std::string> opened = ScreensOpened(report);
  EXPECT_THAT(opened, testing::Each(testing::AnyOfArray(std::vector<std::string>(every.begin(), every.end()))));
  EXPECT_THAT(opened, testing::Each(testing::Not(testing::AnyOfArray(left_out))));
  EXPECT_GE(opened.size() * 100, every.size() * 40) << testing::PrintToString(opened);
  EXPECT_THAT(report, testing::HasSubstr("left out: CDN_Popup_UI (asks for the data download"));
}

// The leader of a guild finds the screens of its guild that its leader alone is shown, and the hot time that the
// operator runs.
TEST(Soak, TheMonkeyLeadsAGuildThroughItsScreens) {
  drive::Driver game({.account = "late", .seed = 1});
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

// The won run was counted before the server refused it; the notice may be closed either way.
TEST(Soak, ARefusedClearIsForgottenOnBothSides) {
  for (const std::string_view close : {"tap confirmButton", "back"}) {
    drive::Driver game({.account = "mid"});
    drive::Enter(game);
    game.Run("fault refuse DungeonClear\nuntil Notice_Popup_UI/confirmButton 180");
    game.Run(close);
    EXPECT_THAT(drive::AccountDifferences(game), IsEmpty()) << close;
    game.Run("settle");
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
