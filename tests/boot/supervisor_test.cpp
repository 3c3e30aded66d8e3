// Connection trouble in the game scene.
#include "account/data_model_manager.h"
#include "account/requests.h"
#include "account/server_clock.h"
#include "account/store.h"
#include "account/ui_state.h"
#include "boot/boot_game.h"
#include "boot/connection/network_manager.h"
#include "engine/scene/clock.h"

namespace {

using tfs::Connect::State;

class Supervisor : public testing::Test {
 protected:
  Supervisor() { drive::Enter(game); }

  int Entries() { return game.server().RequestCount(PacketId::EnterGame); }

  void ExpectBackInPlay() {
    game.Until([] { return NetworkManager::Instance().state() == State::Connect; }, 15, "play to resume");
    EXPECT_FALSE(game.Find("Loading_UI") || game.Find("Delay_UI"));
    EXPECT_THAT(drive::AccountDifferences(game), testing::IsEmpty());
  }

  void BeginMaintenance() {
    game.server().conditions.maintenance_start = game.server().Now();
    game.server().conditions.maintenance_end = game.server().Now().AddHours(1);
  }

  void ReturnFromBackground() {
    game.game().engine.SetPaused(true);
    game.game().engine.SetPaused(false);
    game.Wait(0.5);
  }

  BootGame game;
};

TEST_F(Supervisor, ASlowReplyShowsTheSpinnerUntilItComes) {
  game.Run("fault delay Ping 6");
  Network_Example_Script::Send_Ping();
  game.Wait(4.8);
  EXPECT_FALSE(game.Find("Delay_UI"));
  game.Wait(0.5);
  EXPECT_TRUE(game.Find("Delay_UI"));
  ExpectBackInPlay();
  EXPECT_EQ(Entries(), 1);
}

// The ping's round trip is kept in milliseconds, and its reply sets both clocks to the server's time.
TEST_F(Supervisor, APingMeasuresItsRoundTripAndSetsTheClocks) {
  game.Run("fault delay Ping 0.25");
  DateTime& stamp = SharedUiState::instance().Online_Status_Timer;
  stamp = DateTime(2001, 1, 1);
  UpdateInfo::SetServerTime(DateTime(2001, 1, 1));
  Network_Example_Script::Send_Ping();
  game.Wait(1);
  EXPECT_NEAR(Server_Data_Info_Script::instance().DiffSeconds, 250, 40);
  EXPECT_NEAR((game.server().Now() - stamp).TotalSeconds(), 0, 2);
  EXPECT_NEAR((UpdateInfo::ServerTime() - stamp).TotalSeconds(), 0, 2);
}

TEST_F(Supervisor, ALostReplyIsLeftBehindWithItsConnection) {
  game.Run("fault drop Ping");
  Network_Example_Script::Send_Ping();
  game.Until("Loading_UI", 16);
  ExpectBackInPlay();
  EXPECT_EQ(Entries(), 2);
}

// Pushes say nothing of a reply awaited: one that never comes is noticed however often the server pushes meanwhile.
// The late reply's wait is counted before the reply is looked for: one that comes on the very step that the wait
// runs out is too late, and the connection is given up as it would have been a step earlier.
TEST(SupervisorTimeline, AReplyOnTheStepThatTheWaitRunsOutIsTooLate) {
  const auto frames_to = [](drive::Driver& game, State state) {
    int frames = 0;
    while (NetworkManager::Instance().state() != state && frames < 30 * 60) {
      game.Step();
      ++frames;
    }
    return frames;
  };
  const auto lose_a_ping = [&](drive::Driver& game) {
    drive::Enter(game);
    game.Run("fault drop Ping");
    Network_Example_Script::Send_Ping();
    return frames_to(game, State::Delay);
  };
  int delayed = 0;
  int given_up = 0;
  {
    BootGame game;
    delayed = lose_a_ping(game);
    given_up = frames_to(game, State::ServerConnect);
  }
  BootGame game;
  ASSERT_EQ(lose_a_ping(game), delayed);
  game.Step(given_up - 1);
  ASSERT_EQ(NetworkManager::Instance().state(), State::Delay);
  DataModelManager::Instance().isSendGame = false;
  game.Step();
  EXPECT_EQ(NetworkManager::Instance().state(), State::ServerConnect);
}

TEST_F(Supervisor, ALostReplyIsLeftBehindThoughPushesKeepComing) {
  game.Run("fault drop Ping");
  Network_Example_Script::Send_Ping();
  bool reconnected = false;
  for (int second = 0; second < 20 && !reconnected; ++second) {
    game.server().SendNotice({.NotiType = NotiType::OfflineRewardCheat});
    game.Wait(1);
    reconnected = game.Find("Loading_UI") != nullptr;
  }
  EXPECT_TRUE(reconnected) << "the lost reply was never noticed";
  ExpectBackInPlay();
  EXPECT_EQ(Entries(), 2);
}

TEST_F(Supervisor, ACutConnectionIsMendedThroughRefusalsWithoutThePlayer) {
  game.Run("fault refuse Login\nfault refuse EnterGame NeedLogin\nfault refuse EnterGame\nfault cut\nuntil Loading_UI");
  ExpectBackInPlay();
  EXPECT_EQ(Entries(), 4);
}

TEST_F(Supervisor, ALongOutageWaitsForThePlayer) {
  game.device().reachable = false;
  game.Run("fault cut\nwait 9.5");
  EXPECT_FALSE(game.Find("Reconnect_Button"));
  game.Until("Reconnect_Button", 1);
  game.device().reachable = true;
  game.Wait(5);
  EXPECT_EQ(Entries(), 1);

  // A reply lost while reconnecting must not block the attempt after it.
  game.Run("fault drop Login\ntap Reconnect_Button\nuntil Reconnect_Button\ntap Reconnect_Button");
  ExpectBackInPlay();
}

// The wait of a phase is counted on every step, the steps that ask again included: a login refused over and over
// puts the choice to the player after the same ten seconds as any other wait.
TEST_F(Supervisor, RefusedLoginsAreGivenUpOnAfterTheUsualWait) {
  for (int refusal = 0; refusal < 20; ++refusal) game.server().faults.Refuse(server::MessageId(PacketId::Login));
  game.Run("fault cut");
  const auto in = [](State state) { return [state] { return NetworkManager::Instance().state() == state; }; };
  game.Until(in(State::Login), 15, "the login");
  int frames = 0;
  while (!in(State::LoadingStop)()) {
    ASSERT_LT(frames, 20 * 60) << "the player was never asked";
    game.Step();
    ++frames;
  }
  EXPECT_EQ(game.server().RequestCount(PacketId::Login), 1 + 7) << "the first entry's, then one at once and six more";
  EXPECT_NEAR(frames * drive::Driver::kFrameSeconds, 10, 0.05);
}

// A refused entry is asked again after its full wait, even when the wait of a refusal before a lost connection had
// begun to count.
TEST_F(Supervisor, ARefusedEntryWaitsItsFullTimeAfterAnInterruptedWait) {
  const auto entries_reach = [&](int count) {
    game.Until([&] { return Entries() >= count; }, 15, "an entry");
    return Clock::RealNow();
  };
  for (int refusal = 0; refusal < 2; ++refusal) game.server().faults.Refuse(server::MessageId(PacketId::EnterGame));
  game.Run("fault cut");
  entries_reach(2);
  game.Wait(1);
  game.Run("fault cut");
  const double refused = entries_reach(3);
  EXPECT_GT(entries_reach(4) - refused, 1.5);
  ExpectBackInPlay();
}

TEST_F(Supervisor, MaintenanceFreezesTheGameAndOnlyThatFreezeIsUndone) {
  Clock::SetScale(2);
  ReturnFromBackground();
  EXPECT_EQ(Clock::Scale(), 2);

  BeginMaintenance();
  ReturnFromBackground();
  EXPECT_EQ(Clock::Scale(), 0);
  EXPECT_FALSE(game.Find("remainTime"));
  game.TapMaintenanceGesture();
  EXPECT_EQ(Clock::Scale(), 2);
}

TEST_F(Supervisor, ABlockedAccountStopsItForGood) {
  game.Run("fault refuse Login Blocked\nfault cut\nwait 3");
  game.server().conditions = {};
  ReturnFromBackground();
  EXPECT_EQ(Clock::Scale(), 0);

  Clock::SetScale(1);
  game.Run("fault cut\nwait 15");
  EXPECT_EQ(game.server().RequestCount(PacketId::Login), 2);
}

TEST(SupervisorAndBootFiles, ReconnectingInTheMaintenanceWindowReturnsToTheTitleLoggedOut) {
  BootGame game;
  game.Announce([&](server::Conditions& conditions) {
    conditions.maintenance_start = game.server().Now().AddSeconds(15);
    conditions.maintenance_end = game.server().Now().AddSeconds(40);
  });
  drive::Enter(game);
  game.device().reachable = false;
  game.Run("fault cut\nuntil Reconnect_Button\nwait 8");
  game.device().reachable = true;
  game.Run("tap Reconnect_Button\nuntil remainTime\nwait 25");
  EXPECT_EQ(game.scene(), "0_First_Scene");

  game.TapMaintenanceGesture();
  game.Until("Guest_Login");
  drive::Enter(game);
  EXPECT_THAT(drive::AccountDifferences(game), testing::IsEmpty());
}

}  // namespace
