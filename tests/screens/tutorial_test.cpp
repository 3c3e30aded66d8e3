#include <gtest/gtest.h>

#include "battle/hooks.h"
#include "drive/modes.h"
#include "drive/session.h"
#include "foundation/save_data.h"
#include "rules/quest_state.h"
#include "screens/hud/shorthand.h"
#include "server/administration.h"
#include "ui/popups/popup_manager.h"

namespace {

// A player in the game scene, with nothing over the main screen.
class NewPlayer : public drive::Driver {
 public:
  explicit NewPlayer(std::string account = "new") : Driver({.account = std::move(account)}) {
    drive::Enter(*this);
    ClosePopups();
  }

  void ClosePopups() {
    PopupUIManager::CloseForcePopup();
    Step();
  }

  // The advice of the step on the screen, or nothing.
  std::string Advice() const { return Find("Tutorial/Bubble") ? TextOf("Tutorial/Bubble") : ""; }
  void TapAndWait(std::string_view path) {
    Tap(path);
    drive::AwaitReplies(*this);
    Step(2);
  }
};

TEST(Tutorial, TheFirstQuestLeadsFromTheGrowthButtonToItsClaimAndOnToTheNext) {
  NewPlayer game;
  EXPECT_EQ(game.Advice(), "Open Growth to make your hero stronger.");
  game.TapAndWait("Open_button_OJ");
  EXPECT_EQ(game.Advice(), "Tap to upgrade Attack, or hold to keep going!");
  // The pointer stands over the button, and taps still reach it.
  game.TapAndWait("Gold_Row_1/Active_Button");
  game.TapAndWait("Gold_Row_1/Active_Button");
  EXPECT_EQ(game.Advice(), "Quest complete! Tap to claim your reward.");

  game.TapAndWait("Quest_Bar");
  EXPECT_TRUE(SaveData_Script::Get_Tutorial(1));
  EXPECT_EQ(game.Advice(), "") << "a reward popup covers the main screen";
  game.Until([&] { return hud::NoPopupOpen(); }, 10, "the reward popup to close");
  game.Step(2);
  // The growth panel is still open on its first tab, so the next tutorial starts at its row.
  EXPECT_EQ(game.Advice(), "Now upgrade HP so your hero lasts longer.");
  game.TapAndWait("Upgrade_Close_Button_OJ");
  EXPECT_EQ(game.Advice(), "Open Growth to make your hero stronger.");
}

// One hint at a time: the main screen's own give way to a tutorial's step, and come back only where they still have
// something to say.
TEST(Tutorial, TheMainScreensHintsGiveWayToItsStep) {
  NewPlayer game;
  EXPECT_EQ(game.Advice(), "Open Growth to make your hero stronger.");
  EXPECT_FALSE(game.Find("Main_Process"));
  battle::hooks::hud::Show_Buff_Tutorial();
  EXPECT_FALSE(game.Find("Buff_Tutorial_OJ"));

  hud::Hub().Tutorial_Reconnect();
  game.Step();
  EXPECT_EQ(game.Advice(), "");
  EXPECT_TRUE(game.Find("Main_Process"));
  game.Tap("Quest_Bar");
  game.Step();
  EXPECT_FALSE(game.Find("Main_Process")) << "the quest has been tapped";
}

TEST(Tutorial, HidesUnderTheMenuAndOnAnotherTabAndNeverStartsAgainOnceDone) {
  NewPlayer game;
  game.TapAndWait("Menu_Button");
  EXPECT_EQ(game.Advice(), "");
  game.Back();
  game.Step(2);
  EXPECT_EQ(game.Advice(), "Open Growth to make your hero stronger.");

  game.TapAndWait("Open_button_OJ");
  game.Wait(1);  // for the panel to slide in
  game.TapAndWait("Growth_Tab_1");
  EXPECT_EQ(game.Advice(), "") << "the step points at a row of the first tab";
  game.TapAndWait("Growth_Tab_0");
  EXPECT_EQ(game.Advice(), "Tap to upgrade Attack, or hold to keep going!");

  SaveData_Script::End_Tutorial(1);
  drive::Reenter(game);
  PopupUIManager::CloseForcePopup();
  game.Step(2);
  EXPECT_FALSE(UI_Manager_Script::instance().Tutorial_Progress);
  EXPECT_EQ(game.Advice(), "");
}

TEST(Tutorial, TheCrystalQuestEndsAtTheFirstCrystalLevel) {
  NewPlayer game("mid");
  constexpr int kCrystalQuest = 2570;
  server::EditAccount(game.server(), hud::Store().AccId, [](rules::Account& account) {
    // The main chain is numbered below the other quests; the account now stands at the crystal's step of it.
    std::erase_if(account.sQuestData->QuestInfo, [](const auto& quest) { return quest->QuestIdx < 100'000; });
    account.sQuestData->MainQuestIdx = kCrystalQuest;
    rules::OpenQuest(account, kCrystalQuest);
    for (auto& [crystal, level] : account.sVurAvuriData->Crystal) level = 0;
  });
  drive::Reenter(game);
  game.ClosePopups();
  // Entering again ends a running tutorial for good; this one is to be played.
  SaveData_Script::Send_Data().Tutorial_Check.at(19) = false;
  UI_Manager_Script::instance().Tutorial_Init();

  EXPECT_EQ(game.Advice(), "Open Growth to make your hero stronger.");
  game.TapAndWait("Open_button_OJ");
  game.Wait(1);
  EXPECT_EQ(game.Advice(), "Open the Crystals tab.");
  game.TapAndWait("Growth_Tab_3");
  EXPECT_EQ(game.Advice(), "Pick a crystal to empower.");
  game.TapAndWait("Crystal_Tab/Overview/Crystal_2/Stone_Button");
  EXPECT_EQ(game.Advice(), "Upgrade it to awaken its power!");
  game.TapAndWait("Detail_OJ/Upgrade_Button");
  EXPECT_TRUE(SaveData_Script::Get_Tutorial(20));
  EXPECT_FALSE(UI_Manager_Script::instance().Tutorial_Progress);
  EXPECT_EQ(game.Advice(), "");
}

}  // namespace
