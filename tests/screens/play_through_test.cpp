// A new player's first half hour, played by taps on the screen alone.
#include <gtest/gtest.h>

#include "drive/session.h"
#include "engine/scene/clock.h"
#include "rules/differences.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/popups/main_screen.h"
#include "screens/hud/shorthand.h"
#include "ui/popups/popup_manager.h"

namespace {

using namespace hud;

// Plays the way a player who only upgrades, levels up and claims quests would: each round it closes whatever popped
// up, claims a finished quest, levels up, spends its stat points and holds each upgrade that it can afford.
class Player : public drive::Driver {
 public:
  explicit Player(bool buys = true) : Driver({.account = "new"}), buys_(buys) { drive::Enter(*this); }

  int BestStage() const { return Store().MainStageData->MaxClearId; }
  // The time that the player has spent in the game.
  double Seconds() const { return Clock::RealNow() - start_; }

  // Plays until the stage is cleared or the time is up, and gives the game time that it took.
  std::optional<double> PlayUntilCleared(int stage, double limit) {
    while (BestStage() < stage) {
      if (Seconds() >= limit) return std::nullopt;
      Round();
      if (BestStage() > best_) {
        best_ = BestStage();
        cleared_at_[best_] = Seconds();
      }
    }
    return cleared_at_[stage];
  }

  // The longest that the hero took over one stage up to this one, which is how long it farmed for a boss.
  double LongestStage(int stage) const {
    double longest = 0;
    for (int each = 2; each <= stage; ++each) longest = std::max(longest, cleared_at_[each] - cleared_at_[each - 1]);
    return longest;
  }

 private:
  void Pass(double seconds) { Wait(seconds); }

  void Round() {
    for (int closed = 0; PopupUIManager::GetPopupCount() > 0 && closed < 8; ++closed) {
      Back();
      Pass(0.3);
    }
    if (!buys_) return Pass(5);
    if (FindLit("Quest_Reward_Button")) {
      Tap("Quest_Reward_Button");
      drive::AwaitReplies(*this);
      Pass(0.5);
      return;
    }
    // After a lost boss fight the hero farms the stages before it; a minute later it tries again.
    if (!Store().MainStageData->IsBreakThrough) {
      if (farming_since_ < 0) farming_since_ = Seconds();
      if (Seconds() - farming_since_ > 60) {
        Tap("Break_Button");
        drive::AwaitReplies(*this);
        farming_since_ = -1;
      }
    }
    if (!screens::Hud()->Upgrade_UI_Open_Check) Tap("Open_button_OJ");
    Tap("Growth_Tab_1");
    Pass(0.2);
    if (Find("Level_Up_button/Level_Dot")) Hold("Level_Up_button", 1);
    HoldWhatIsAffordable("Stat_Row_");
    Tap("Growth_Tab_0");
    Pass(0.2);
    HoldWhatIsAffordable("Gold_Row_");
    drive::AwaitReplies(*this);
    Pass(2);
  }

  void HoldWhatIsAffordable(std::string_view rows) {
    for (int row = 1; row <= 12; ++row) {
      const std::string button = std::string(rows) + std::to_string(row) + "/Active_Button";
      if (!Find(button)) continue;
      Hold(button, 1);
    }
  }

  bool buys_;
  double start_ = Clock::RealNow();
  double farming_since_ = -1;
  int best_ = 0;
  std::array<double, 64> cleared_at_{};
};

TEST(PlayThrough, ANewPlayerReachesStageTwentyByTapsAndReenteringChangesNothing) {
  Player player;
  const auto first = player.PlayUntilCleared(1, 60);
  ASSERT_TRUE(first) << "stage 1 took over a minute";
  const auto twentieth = player.PlayUntilCleared(20, 30 * 60);
  ASSERT_TRUE(twentieth) << "stage " << player.BestStage() << " after half an hour";
  EXPECT_GT(player.LongestStage(20), 60) << "no boss on the way made the hero farm";
  std::printf("stage 1 at %.0f s, stage 20 at %.0f s, longest stage %.0f s\n", *first, *twentieth,
              player.LongestStage(20));

  drive::AwaitReplies(player);
  EXPECT_EQ(drive::AccountDifferences(player), std::vector<std::string>());
  const RspEnterGame before = Store().Snapshot();
  drive::Reenter(player);
  drive::AwaitReplies(player);
  EXPECT_EQ(rules::ListDifferences(DataTables::instance(), Store(), before), std::vector<std::string>());
}

TEST(PlayThrough, APlayerWhoBuysNothingIsStoppedBeforeStageTen) {
  Player player(false);
  EXPECT_FALSE(player.PlayUntilCleared(9, 30 * 60)) << "stage 9 was cleared without an upgrade";
}

TEST(PlayThrough, PlayedAccountsWinTheirOwnStage) {
  for (const char* account : {"mid", "late"}) {
    drive::Driver game({.account = account});
    drive::Enter(game);
    const int best = Store().MainStageData->MaxClearId;
    game.Until([&] { return Store().MainStageData->MaxClearId > best; }, 120, std::string(account) + "'s next stage");
  }
}

}  // namespace
