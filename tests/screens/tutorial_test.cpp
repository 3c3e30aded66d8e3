#include <gtest/gtest.h>

#include "drive/session.h"
#include "foundation/save_data.h"
#include "screens/hud/tutorial.h"
#include "ui/popups/popup_manager.h"

namespace {

struct Learning : drive::Driver {
  Learning() : Driver({.account = "new"}) {
    drive::Enter(*this);
    Wait(0.2);
  }
  static Tutorial_Script& tutorial() { return *Tutorial_Script::Instance(); }
  // The step that the pointer shows, or 0.
  int Step() {
    Step(1);
    return Find("Tutorial/Pointer") ? tutorial().Current_num : 0;
  }
  using Driver::Step;
};

// The first tutorial follows the player through the growth panel to the quest's claim, and its pointer takes no
// taps; once claimed, it is recorded and the next quest's tutorial takes over.
TEST(Tutorial, ThePointerFollowsThePlayerToTheClaimAndNeverHoldsThem) {
  Learning game;
  ASSERT_EQ(Learning::tutorial().CurrentTutorial_num, 1);
  EXPECT_EQ(game.Step(), 1);
  game.Run("tap Open_button_OJ\nwait 0.6");
  EXPECT_EQ(game.Step(), 3);
  game.Run("tap Growth_Tab_1\nwait 0.2");
  EXPECT_EQ(game.Step(), 2);
  game.Run("tap Menu_Button\nwait 0.2");
  EXPECT_EQ(game.Step(), 0) << "the main menu covers it";
  game.Run("back\nwait 0.2\ntap Growth_Tab_0\nwait 0.2");
  EXPECT_EQ(game.Step(), 3);

  game.Run("tap Gold_Row_1/Active_Button\ntap Gold_Row_1/Active_Button\nwait 0.5");
  EXPECT_EQ(game.Step(), 4);
  game.Run("tap Quest_Reward_Button\nwait 0.5");
  EXPECT_EQ(game.Step(), 0) << "the reward covers it";
  EXPECT_TRUE(SaveData_Script::Get_Tutorial(1));
  EXPECT_EQ(Learning::tutorial().CurrentTutorial_num, 2);

  PopupUIManager::CloseForcePopup();
  drive::Reenter(game);
  EXPECT_NE(Learning::tutorial().CurrentTutorial_num, 1) << "a recorded tutorial starts again";
}

}  // namespace
