#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/data_model_manager.h"
#include "account/store.h"
#include "drive/session.h"
#include "engine/animation/figure.h"
#include "engine/widgets/button.h"
#include "protocol/messages/ids.h"
#include "screens/social/attendance_board.h"
#include "server/administration.h"

namespace {

using State = AttendanceData::State;
using enum State;

struct Attendance : testing::Test {
  Attendance() {
    drive::Enter(game);
    // Three days are waiting on the daily board: the second, third and fourth.
    server::EditAccount(game.server(), Server_Data_Info_Script::instance().AccId, [&](rules::Account& account) {
      *DataModelManager::GetAttendanceData(eAttendanceType::ADT_14Attendance) = {eAttendanceType::ADT_14Attendance, 4,
                                                                                 1};
      account = Server_Data_Info_Script::instance().Clone();
    });
    game.Run("tap Menu_Button\ntap attendanceUI\nwait 0.5");
  }

  std::vector<State> States() {
    std::vector<State> states;
    for (const AttendanceSlot* slot : game.Get("slotLine").parent()->GetAllBelow<AttendanceSlot>()) {
      if (states.size() < 6) states.push_back(slot->data.state);
    }
    return states;
  }

  int64_t Diamonds() { return Server_Data_Info_Script::instance().Get_Currency(eItemType::IT_Dia); }

  drive::Driver game{{.account = "mid"}};
};

TEST_F(Attendance, AClaimPaysEveryReadyDayInOneRequestAndMarksThemClaimed) {
  EXPECT_EQ(States(), (std::vector{Receive, Active, Active, Active, InActive, InActive}));
  // A day not reached yet looks like one that is ready, but for the badges on the day and on each of its rewards.
  for (const AttendanceSlot* slot : game.Get("slotLine").parent()->GetAllBelow<AttendanceSlot>()) {
    SCOPED_TRACE(slot->data.days);
    EXPECT_FALSE(slot->GetLock());
    const bool ready = slot->data.state == Active;
    EXPECT_EQ(slot->GetVovDot(), ready);
    for (const AttendanceRewardSlot* reward : slot->node()->GetAllBelow<AttendanceRewardSlot>()) {
      if (reward->node()->active()) {
        EXPECT_EQ(reward->GetVovDot(), ready);
      }
    }
  }
  game.Run("tap Claim_Button\nwait 1");
  drive::AwaitReplies(game);
  EXPECT_EQ(game.server().RequestCount(PacketId::GetAttendanceEventReward), 1);
  EXPECT_EQ(States(), (std::vector{Receive, Receive, Receive, Receive, InActive, InActive}));
  EXPECT_TRUE(game.Find("Reward_Popup_UI(Clone)"));
  EXPECT_TRUE(drive::AccountDifferences(game).empty());

  // Nothing is left to claim, so a second press, which the button still takes, sends nothing.
  game.Run("tap Reward_Popup_UI(Clone)\nwait 1");
  EXPECT_TRUE(game.Get("Claim_Button").Get<Button>()->interactable());
  game.Run("tap Claim_Button\nwait 1");
  EXPECT_EQ(game.server().RequestCount(PacketId::GetAttendanceEventReward), 1);
}

TEST_F(Attendance, ARefusedClaimLeavesTheDaysReadyToClaimAgain) {
  const int64_t diamonds = Diamonds();
  game.Run("fault refuse GetAttendanceEventReward TableError\ntap Claim_Button\nwait 1");
  drive::AwaitReplies(game);
  EXPECT_EQ(States(), (std::vector{Receive, Active, Active, Active, InActive, InActive}));
  EXPECT_EQ(Diamonds(), diamonds);
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

TEST_F(Attendance, ANewDayShowsAsReadyOnTheOpenBoard) {
  DataModelManager::Instance().UpdateAttendance();
  game.Step();
  EXPECT_EQ(States()[4], Active);
}

// The hero beside the welcome board wears the week's last prize, and stands there only while that board is open: not
// once it closes, and not with the daily board.
TEST(AttendanceModelDisplay, ShowsTheWeeksPrizeOnlyWhileTheWelcomeBoardIsOpen) {
  drive::Driver game{{.account = "new"}};
  drive::Enter(game);
  game.Run("tap Menu_Button\nwait 0.5\ntap attendanceUI\nwait 0.5");
  EXPECT_FALSE(game.Find("modelFigure")) << "the daily board has no hero beside it";
  game.Run("tap ATTENDANCE_UI_Panel/Close\nwait 0.5\ntap newAttendanceUI\nwait 0.5");

  const AttendanceModel* model = AttendanceModel::Instance();
  ASSERT_TRUE(model);
  const Node& shown = *model->node()->child(0);
  EXPECT_TRUE(shown.active_in_hierarchy());
  EXPECT_EQ(game.Get("modelFigure").Get<Figure>()->skin(), "IT_Costume_BearPajamas");
  EXPECT_EQ(game.TextOf("modelDay"), "Day 7");
  EXPECT_EQ(game.TextOf("modelName"), "Bear Pajamas");

  game.Run("tap NEW_USER_ATTENDANCE_UI_Panel/Close\nwait 0.5");
  EXPECT_FALSE(shown.active());
  game.Run("tap newAttendanceUI\nwait 0.5");
  EXPECT_TRUE(shown.active_in_hierarchy());
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(shown.active());
}

}  // namespace
