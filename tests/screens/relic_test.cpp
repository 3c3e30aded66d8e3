#include <gtest/gtest.h>

#include "account/item_model.h"
#include "account/shorthand.h"
#include "drive/session.h"
#include "foundation/localize.h"
#include "rules/amounts.h"
#include "rules/relics.h"
#include "screens/collection/relic_screen.h"
#include "screens/hud/main_ui.h"
#include "server/administration.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/hold_button.h"

namespace {

struct Relics : drive::Driver {
  Relics() : Driver({.account = "late"}) { drive::Enter(*this); }

  const cRelicDisplay& First() const { return *Tables().Relic_DataTable.RelicDisplay.begin(); }
  int Level() const { return rules::RelicLevel(Store(), rules::Relics(), First().EffectType); }
  int64_t Copies() const { return ItemDataModel::GetItemAmount(First().ItemType); }

  // Sets the first relic's level and copies on the server, and enters the game again with them.
  void Edit(int level, int64_t copies) {
    const cRelicDisplay relic = First();
    server::EditAccount(server(), Store().AccId, [&](rules::Account& account) {
      account.sRelicData[relic.EffectType] = level;
      if (auto record = rules::HeldRecord(account, relic.ItemType)) record->Amount = copies;
    });
    drive::Reenter(*this);
    Wait(1);
  }
  // Every relic at Lv.100 but the first at `first_level`, ten copies of the first antiquity relic, and its tab shown.
  // The game is launched again on that account: once every relic has been seen at its top, the page stays open.
  cRelicDisplay ShowAntiquityWithCopies(int first_level) {
    const cRelicDisplay antiquity = *Tables().Relic_DataTable.AntiquityRelicDisplay.begin();
    const eEffectType first = First().EffectType;
    server::EditAccount(server(), Store().AccId, [&](rules::Account& account) {
      for (auto& [relic, level] : account.sRelicData) level = 100;
      account.sRelicData[first] = first_level;
      if (auto record = rules::HeldRecord(account, antiquity.ItemType)) record->Amount = 10;
    });
    Relaunch();
    drive::Enter(*this);
    Wait(1);
    ShowTab();
    Run("tap antiquityTab\nwait 0.3");
    return antiquity;
  }
  void ShowTab() {
    PopupUIManager::CloseForcePopup();
    Wait(0.5);
    if (!MAIN_R_UI_Script::Instance()->Upgrade_UI_Open_Check) Run("tap Open_button_OJ\nwait 0.6");
    Run("tap Growth_Tab_4\nwait 0.3");
  }
};

// Every answered attempt takes one copy; only a success raises the level. Both sides agree, also after re-entering.
TEST(RelicScreen, AttemptsTakeCopiesAndRaiseTheLevelOnlyOnSuccess) {
  Relics game;
  game.Edit(90, 60);
  game.ShowTab();
  bool succeeded = false;
  bool failed = false;
  for (int tap = 0; tap < 50 && !(succeeded && failed); ++tap) {
    const int level = game.Level();
    const int64_t copies = game.Copies();
    game.Tap("upgradeButton");
    drive::AwaitReplies(game);
    game.Wait(0.3);
    EXPECT_EQ(game.Copies(), copies - 1);
    const int risen = game.Level() - level;
    ASSERT_TRUE(risen == 0 || risen == 1);
    EXPECT_TRUE(game.Find(risen ? "resultList/success" : "resultList/fail")) << "the card of the outcome shows";
    (risen ? succeeded : failed) = true;
  }
  EXPECT_TRUE(succeeded);
  EXPECT_TRUE(failed);
  game.Wait(1.5);
  EXPECT_FALSE(game.Find("resultList")) << "the cards fade away after their stay";
  game.Run("tap relicInfoButton\nwait 0.4");
  EXPECT_TRUE(game.Find("RelicInfo_Popup_UI(Clone)/Close")) << "the information popup";
  game.Run("tap RelicInfo_Popup_UI(Clone)/Close\nwait 0.3");
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  drive::Reenter(game);
  game.Wait(1);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// With every relic at Lv.100 the antiquity page opens, and its relics are levelled alike on both sides.
TEST(RelicScreen, TheAntiquityPageOpensOnceEveryRelicIsAtItsTop) {
  Relics game;
  const cRelicDisplay antiquity = game.ShowAntiquityWithCopies(100);
  ASSERT_TRUE(game.Find("legendRelicPanel"));
  const int64_t copies = ItemDataModel::GetItemAmount(antiquity.ItemType);
  game.Tap("upgradeButton");
  drive::AwaitReplies(game);
  game.Wait(0.3);
  EXPECT_LT(ItemDataModel::GetItemAmount(antiquity.ItemType), copies);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// Past its stage the antiquity tab is marked for the copies it holds, while a relic below its top still locks it.
TEST(RelicScreen, TheAntiquityTabIsMarkedFromItsStageOn) {
  Relics game;
  game.ShowAntiquityWithCopies(99);
  ASSERT_FALSE(game.Find("legendRelicPanel"));
  EXPECT_TRUE(game.Find("legendvovDotObj"));
}

// A held button makes one attempt after another, each once the previous one is answered: the first at 0.3 s, the
// next 0.2 s of held time after the last one's reply. Let go before the first, it makes one as a tap does.
TEST(RelicScreen, AHoldRepeatsAttemptsThatWaitForTheirReplies) {
  Relics game;
  game.Edit(10, 40);
  game.ShowTab();
  const auto attempts_of_a_hold = [&](double seconds) {
    const int64_t copies = game.Copies();
    game.Run("hold upgradeButton " + std::to_string(seconds));
    drive::AwaitReplies(game);
    game.Wait(0.3);
    return copies - game.Copies();
  };
  for (const double early : {0.05, 0.2}) EXPECT_EQ(attempts_of_a_hold(early), 1) << early;
  EXPECT_EQ(attempts_of_a_hold(0.7), 2);
  const int64_t attempts = attempts_of_a_hold(1.5);
  EXPECT_GE(attempts, 3);
  EXPECT_LE(attempts, 7);  // no faster than one every 0.2 s after the first 0.3 s
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A held button waits while its list's attempts are out, and goes on from the first reply of the list that comes,
// though another attempt may still be out: its first attempt follows 0.3 s of held time after that reply.
TEST(RelicScreen, AHoldGoesOnFromTheFirstReplyOfItsList) {
  Relics game;
  const auto& displays = Tables().Relic_DataTable.RelicDisplay;
  ASSERT_GE(displays.size(), 3u);
  const std::vector<cRelicDisplay> relics(displays.begin(), displays.begin() + 3);
  server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
    for (const cRelicDisplay& relic : relics) {
      account.sRelicData[relic.EffectType] = 10;
      if (auto record = rules::HeldRecord(account, relic.ItemType)) record->Amount = 40;
    }
  });
  drive::Reenter(game);
  game.Wait(1);
  game.ShowTab();
  Node& held = game.Get("upgradeButton");
  RelicUIManager& screen = *held.GetAbove<RelicUIManager>();
  const rules::RelicFamily& family = rules::Relics();
  held.Get<HoldButton>()->OnPress({});
  // Two other rows tapped as the hold begins: their attempts go out one after the other.
  ASSERT_TRUE(screen.UpgradeRelic(family, relics[1].EffectType, 1));
  ASSERT_TRUE(screen.UpgradeRelic(family, relics[2].EffectType, 2));
  int first_reply = -1;
  int second_reply = -1;
  int sent = -1;
  for (int frame = 1; frame <= 120 && sent < 0; ++frame) {
    game.Step();
    if (first_reply < 0 && !screen.Busy(family, relics[1].EffectType)) first_reply = frame;
    if (second_reply < 0 && !screen.Busy(family, relics[2].EffectType)) second_reply = frame;
    if (screen.Busy(family, relics[0].EffectType)) sent = frame;
  }
  held.Get<HoldButton>()->OnRelease();
  ASSERT_LT(first_reply, second_reply) << "the replies come on different frames";
  // More than 0.1 s to the repeat (7 frames), then more than 0.2 s to its first attempt (12 more), the reply's own
  // frame among them.
  EXPECT_EQ(sent - first_reply + 1, 19);
  drive::AwaitReplies(game);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A hold that entering the game again cuts short, after it made an attempt, leaves nothing behind: the next tap with
// too few copies still says so.
TEST(RelicScreen, ATapAfterAHoldCutShortSaysTheCopiesAreShort) {
  Relics game;
  game.Edit(10, 40);
  game.ShowTab();
  const int64_t copies = game.Copies();
  bool dropped = false;
  game.before_frame.Add(&game, [&] {
    if (!dropped && game.Copies() < copies) {
      dropped = true;
      HoldButton::DropPress();
    }
  });
  game.Run("hold upgradeButton 0.7");
  game.before_frame.Clear();
  ASSERT_TRUE(dropped);
  drive::AwaitReplies(game);
  game.Edit(10, 0);
  game.ShowTab();
  game.Tap("upgradeButton");
  game.Wait(0.2);
  EXPECT_EQ(game.TextOf("contentText"), Localize::Format("UI", 273));
}

// The next value is written as the current one is, and is what the row reads once the level has risen.
TEST(RelicScreen, TheNextValueReadsAsTheNextLevelsValue) {
  Relics game;
  game.Edit(10, 5);
  game.ShowTab();
  const std::string next = game.TextOf("ancientRows/RelicRow[0]/nextValue");
  game.Edit(11, 5);
  game.ShowTab();
  EXPECT_EQ(game.TextOf("ancientRows/RelicRow[0]/curValue"), next);
}

// An attempt's card plays on when the other tab is shown, while the row's own effect goes with its page and does not
// play again when the page shows once more.
TEST(RelicScreen, AnAttemptsCardOutlastsATabSwitchAndTheRowsEffectGoes) {
  Relics game;
  game.Edit(10, 5);
  game.ShowTab();
  game.Tap("upgradeButton");
  drive::AwaitReplies(game);
  ASSERT_TRUE(game.Find("ancientRows/RelicRow[0]/successedEffect") ||
              game.Find("ancientRows/RelicRow[0]/failedEffect"));
  game.Run("tap antiquityTab\nwait 0.1");
  EXPECT_TRUE(game.Find("resultList/success") || game.Find("resultList/fail"));
  game.Run("tap relicTab\nwait 0.1");
  EXPECT_FALSE(game.Find("ancientRows/RelicRow[0]/successedEffect"));
  EXPECT_FALSE(game.Find("ancientRows/RelicRow[0]/failedEffect"));
}

// At its top a relic's row still reads its value as the next one, its copies against its row's cost and its chance.
TEST(RelicScreen, ARelicAtItsTopReadsItsLastRow) {
  Relics game;
  const cRelicDisplay& relic = game.First();
  game.Edit(relic.MaxLv, 5);
  game.ShowTab();
  const cRelicLevelup* last = nullptr;
  for (const auto& row : Tables().Relic_DataTable.RelicLevelup) {
    if (row.EffectType == relic.EffectType && row.RelicLv == relic.MaxLv) last = &row;
  }
  ASSERT_TRUE(last);
  EXPECT_FALSE(game.TextOf("ancientRows/RelicRow[0]/nextValue").empty());
  EXPECT_EQ(game.TextOf("ancientRows/RelicRow[0]/relicAmountText"),
            Localize::Format("UI", 234, "5", last->ConsumableItemCount));
  EXPECT_EQ(game.TextOf("ancientRows/RelicRow[0]/upgradePercentText"),
            Localize::Format("UI", 485, last->LevelUpProb / 100000));
}

// The page's mark shows while a relic holds the copies of its level's row: at the top, copies to sell.
TEST(RelicScreen, ARelicAtItsTopWithCopiesMarksThePage) {
  Relics game;
  for (const int64_t copies : {int64_t{0}, int64_t{5}}) {
    SCOPED_TRACE(copies);
    server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
      for (const cRelicDisplay& relic : Tables().Relic_DataTable.RelicDisplay) {
        account.sRelicData[relic.EffectType] = relic.MaxLv;
        if (auto record = rules::HeldRecord(account, relic.ItemType)) record->Amount = 0;
      }
      if (auto record = rules::HeldRecord(account, game.First().ItemType)) record->Amount = copies;
    });
    drive::Reenter(game);
    game.Wait(1);
    game.ShowTab();
    ASSERT_EQ(game.Copies(), copies);
    EXPECT_EQ(game.Find("ancientvovDotObj") != nullptr, copies > 0);
  }
}

// Below the top the row counts the copies against a level's, and no copy at all stands out in vov.
TEST(RelicScreen, TheCopiesReadAgainstALevelsCount) {
  Relics game;
  game.Edit(10, 0);
  game.ShowTab();
  const auto& levels = Tables().Relic_DataTable.RelicLevelup;
  const auto* row = levels.Find(&cRelicLevelup::EffectType, game.First().EffectType, &cRelicLevelup::RelicLv, 10);
  ASSERT_TRUE(row);
  EXPECT_EQ(game.TextOf("ancientRows/RelicRow[0]/relicAmountText"),
            "<color=vov>0</color>/" + std::to_string(row->ConsumableItemCount));
}

// At its top a relic's copies are sold all at once, on both sides.
TEST(RelicScreen, ARelicAtItsTopSellsEveryCopy) {
  Relics game;
  game.Edit(game.First().MaxLv, 5);
  game.ShowTab();
  game.Tap("sellButton");
  drive::AwaitReplies(game);
  game.Wait(1);
  EXPECT_EQ(game.Copies(), 0);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

}  // namespace
