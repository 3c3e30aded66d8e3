/*
 * Checks the ban notice from both ends: opened directly with made-up bans, and reached through an
 * entry that the server refuses. The direct tests share a fixture with a bare driver and read the
 * popup's texts and panels after stepping it. The last test starts a full game instead, since the
 * ban has to come from the server's account.
 */
#include <gtest/gtest.h>

#include "account/store.h"
#include "boot/connection/network_manager.h"
#include "drive/session.h"
#include "foundation/localize.h"
#include "screens/social/user_block.h"
#include "server/administration.h"
#include "ui/popups/popup_manager.h"

namespace {

using enum eUserBlockType;

struct Bare : testing::Test {
  // The driver member is built before this body runs, so the popup manager is first asked for with
  // the driver in place.
  Bare() { PopupUIManager::Instance(); }

  bool quitting() { return driver.game().engine.quitting(); }

  drive::Driver driver{{.bare = true}};
};

using BanNotice = Bare;

TEST_F(BanNotice, NamesTheReasonAndCountsDownInWholeHoursUpToNinetyNine) {
  constexpr double kSecond = 1;
  constexpr double kHour = 3600;
  struct Case {
    AccountBlockData ban;
    int reason;
    const char* time;  // empty when the ban has no end
  };
  // Three days and four hours make 76 hours; 120 hours stop at 99. The half seconds are dropped,
  // and leave room for the frame stepped before reading.
  const Case cases[] = {
      {{UBT_Refund, false, 3 * 24 * kHour + 4 * kHour + 5 * 60 + 6.5 * kSecond}, 656, "76:05:06"},
      {{UBT_AbnormalPlay, false, 5 * 24 * kHour + 0.5}, 657, "99:00:00"},
      {{UBT_Refund, false, 59.5}, 656, "00:00:59"},
      {{UBT_None, true, 0}, 657, ""},
  };
  // No notice is closed between cases, so the texts must follow the latest opening.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.time);
    ASSERT_TRUE(UserBlockVC::Open(test.ban));
    driver.Step();
    EXPECT_EQ(driver.TextOf("reasonText"), Localize::Format("UI", test.reason));
    EXPECT_EQ(driver.Find("banPanel") != nullptr, test.ban.IsIndefinite);
    EXPECT_EQ(driver.Find("timePanel") != nullptr, !test.ban.IsIndefinite);
    if (!test.ban.IsIndefinite) {
      EXPECT_EQ(driver.TextOf("timeText"), test.time);
    }
  }
}

TEST_F(BanNotice, QuitsWhileTheBanLastsAndClosesOnceItHasRunOut) {
  UserBlockVC& notice = *UserBlockVC::Open({UBT_Refund, false, 2.5});
  driver.Back();
  driver.Wait(1);
  EXPECT_EQ(driver.TextOf("timeText"), "00:00:01");
  EXPECT_TRUE(notice.banned()) << "the back key leaves it";

  // The two waits use up the 2.5 seconds, so confirming now closes the notice instead of quitting.
  driver.Wait(1.5);
  EXPECT_EQ(driver.TextOf("timeText"), "00:00:00");
  driver.Tap("Confirm_Button");
  EXPECT_FALSE(driver.Find("reasonText"));
  EXPECT_FALSE(quitting());

  // The time left is zero here too, yet confirming quits: the indefinite flag decides.
  UserBlockVC::Open({UBT_None, true, 0});
  driver.Wait(1);
  driver.Tap("Confirm_Button");
  EXPECT_TRUE(quitting());
}

// An account banned during play learns of it when it next enters the game, and the game stands still.
TEST(Ban, ARefusedEntryShowsTheBanWithoutEnd) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  server::BlockAccount(game.server(), Server_Data_Info_Script::instance().AccId, UBT_Refund);
  // The running client holds no word of the ban until it asks to enter again.
  NetworkManager::Instance().ChangeState(tfs::Connect::State::EnterGame);
  game.Until("reasonText", 10);
  game.Wait(2);
  EXPECT_EQ(game.TextOf("reasonText"), Localize::Format("UI", 657));
  EXPECT_TRUE(game.Find("banPanel"));
  EXPECT_FALSE(game.Find("timePanel"));
  EXPECT_EQ(Clock::Scale(), 0);
  game.Tap("Confirm_Button");
  EXPECT_TRUE(game.game().engine.quitting());
}

}  // namespace
