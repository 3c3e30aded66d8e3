/*
 * Plays the bag and its box popup through a scripted game session, then checks the requests sent,
 * the stock left and the popups still standing. The box tests share one path: enter the game, give
 * both sides the same stock, open the bag, choose the slot and press use. From there a test opens
 * once or repeats, sometimes with a refused or delayed reply. The chapter arithmetic for stages
 * past the table is checked without a session.
 */
#include <gtest/gtest.h>

#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "account/shorthand.h"
#include "drive/session.h"
#include "foundation/tables/data_tables.h"
#include "protocol/messages/ids.h"
#include "screens/social/bag_box_open.h"
#include "screens/social/bag_popup.h"
#include "server/administration.h"

namespace {

using enum eItemType;

struct Bag : testing::Test {
  // Puts `amount` of the item in the bag on both sides, and opens the bag.
  void Hold(eItemType item, int amount) {
    server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
      // Old records of the item go first, so the bag holds exactly one record with the given
      // amount.
      std::erase_if(Store().sCounsumeItemData, [&](const auto& held) { return held->ItemType == item; });
      Store().sCounsumeItemData.push_back(std::make_shared<CommonItemData>(CommonItemData{item, amount}));
      // The server's account is overwritten with a clone of the client's store, so both sides
      // start equal and a later AccountDifferences shows only what the test caused.
      account = Store().Clone();
    });
  }

  void Open() { game.Run("tap Menu_Button\ntap Bag_Button\nwait 0.5"); }

  // Gives null when no active slot holds the item; a slot whose node is switched off does not
  // count, even if its data still names the item.
  BagSlotUI* Shown(eItemType item) {
    for (BagSlotUI* slot : game.Get("slotParent").GetAllBelow<BagSlotUI>()) {
      if (slot->data.ItemType == item && slot->node()->active()) return slot;
    }
    return nullptr;
  }

  // A failed assertion here leaves only this helper, and the calling code runs on.
  void Choose(eItemType item) {
    ASSERT_TRUE(Shown(item));
    game.PressAt(*drive::Driver::PointOn(*Shown(item)->node()), 0);
    game.Step();
  }

  // Enters the game with `amount` boxes and opens their popup from the bag.
  void OpenBoxes(int amount) {
    drive::Enter(game);
    Hold(IT_1c15sRepeatBox, amount);
    Open();
    Choose(IT_1c15sRepeatBox);
    game.Run("tap useButton\nwait 0.3");
  }

  // The popup must be open, since the result is dereferenced at once.
  BoxConsumeVC& BoxPopup() { return *game.Get("BOX_USE_UI_Panel(Clone)").Get<BoxConsumeVC>(); }

  // Reads the records themselves, without the item table, so an item that the table lacks is still
  // counted; 0 means no record.
  static int64_t HeldInStore(eItemType item) {
    for (const auto& held : Store().sCounsumeItemData) {
      if (held->ItemType == item) return held->Amount;
    }
    return 0;
  }

  // Counts requests, not boxes, and a refused request counts too.
  int Opened() { return game.server().RequestCount(PacketId::UseConsumeItem); }

  drive::Driver game{{.account = "mid"}};
};

TEST(BagLock, AStageBeyondTheTableCountsFiftyStagesAChapter) {
  const auto& stages = DataTables::instance().MainStage_DataTable.MainStage;
  const int rows = static_cast<int>(stages.size());
  const int last = stages[rows - 1].ChapterIDX;
  EXPECT_EQ(social::StagePlace(stages[0].StageNumber), std::pair(stages[0].ChapterIDX, stages[0].ChapterStageIDX));
  EXPECT_EQ(social::StagePlace(rows + 7), std::pair(last + 1, 7));
  // 53 stages past the last row: 50 fill the first added chapter, which leaves stage 3 of the
  // second.
  EXPECT_EQ(social::StagePlace(rows + 50 + 3), std::pair(last + 2, 3));
}

TEST_F(Bag, RepeatedOpeningsRunTillTheStockIsGoneAndTheBagForgetsTheBox) {
  OpenBoxes(100);
  EXPECT_EQ(BoxPopup().count(), 40);
  EXPECT_EQ(game.TextOf("consumeText"), "40");

  game.Run("tap autoActiveObj\ntap openButton");
  // The popup closes by itself once the last box is gone, so its absence marks the end of the
  // repeat.
  game.Until([&] { return !game.Find("BOX_USE_UI_Panel(Clone)"); }, 20, "the stock to run out");
  // 40, 40, then the 20 that are left.
  EXPECT_EQ(Opened(), 3);
  EXPECT_EQ(ItemDataModel::GetItemAmount(IT_1c15sRepeatBox), 0);
  game.Run("tap BoxReward_Popup_UI(Clone)\nwait 1");
  EXPECT_FALSE(Shown(IT_1c15sRepeatBox));
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

TEST_F(Bag, ARefusedOpeningStopsTheRepeatAndKeepsTheStock) {
  OpenBoxes(100);
  game.Run("tap autoActiveObj\ntap openButton");
  game.Until([&] { return Opened() == 1; }, 10, "the first opening");
  // The first request is already counted, so the refusal falls on the second.
  game.Run("fault refuse UseConsumeItem\nwait 4");
  EXPECT_EQ(Opened(), 2);
  EXPECT_FALSE(BoxPopup().repeating());
  // The first opening took 40 of the 100, and the refused one took nothing.
  EXPECT_EQ(ItemDataModel::GetItemAmount(IT_1c15sRepeatBox), 60);
  // The second request came within a wait of this length, so a repeat still running would show a
  // third.
  game.Run("wait 4");
  EXPECT_EQ(Opened(), 2) << "no opening after the refusal";
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

// A single refused opening leaves its reward popup open, empty, behind the error notice.
TEST_F(Bag, ARefusedOpeningLeavesItsRewardPopupOpen) {
  OpenBoxes(5);
  game.Run("fault refuse UseConsumeItem\ntap openButton\nwait 2");
  EXPECT_EQ(ItemDataModel::GetItemAmount(IT_1c15sRepeatBox), 5);
  EXPECT_TRUE(game.Find("Notice_Popup_UI(Clone)"));
  EXPECT_TRUE(game.Find("BoxReward_Popup_UI(Clone)"));
  EXPECT_TRUE(game.Find("BOX_USE_UI_Panel(Clone)"));
}

// Sliding the count down to one during a repeat ends the repeat after the opening under way.
TEST_F(Bag, ACountOfOneEndsARepeat) {
  OpenBoxes(100);
  game.Run("tap autoActiveObj\ntap openButton");
  game.Until([&] { return Opened() == 1; }, 10, "the first opening");
  // Calls the slider's handler directly, after the first request has gone out.
  BoxPopup().OnSlideAmount(1);
  game.Run("wait 4");
  EXPECT_FALSE(BoxPopup().repeating());
  EXPECT_EQ(Opened(), 1);
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

// Boxes gained while an opening is under way show in the popup at once.
TEST_F(Bag, TheOwnedAmountFollowsRewardsWhileAnOpeningIsAwaited) {
  OpenBoxes(5);
  game.Run("fault delay UseConsumeItem 3\ntap openButton\nwait 0.5");
  // The reply is held back for 3 and only 0.5 has passed, so the 5 boxes are not yet spent.
  ASSERT_EQ(ItemDataModel::GetItemAmount(IT_1c15sRepeatBox), 5) << "the reply is still on its way";
  for (const auto& held : Store().sCounsumeItemData) {
    if (held->ItemType == IT_1c15sRepeatBox) held->Amount += 10;
  }
  DataModelManager::Instance().UpdateReward();
  game.Step();
  // 5 still held plus the 10 gained.
  EXPECT_EQ(game.TextOf("BOX_USE_UI_Panel(Clone)/amountText"), "15");
}

TEST_F(Bag, OneBoxIsOpenedSinglyWithTheSliderFixed) {
  OpenBoxes(1);
  EXPECT_EQ(BoxPopup().count(), 1);
  EXPECT_FALSE(game.Find("autoActiveObj"));
  EXPECT_FALSE(game.Get("consumeSlider").Get<Slider>()->interactable);
  game.Run("tap openButton\nwait 2");
  EXPECT_EQ(Opened(), 1);
  EXPECT_FALSE(game.Find("BOX_USE_UI_Panel(Clone)"));
  EXPECT_TRUE(drive::AccountDifferences(game).empty());
}

TEST_F(Bag, ARecordTheItemTableLacksIsHiddenButKeptInTheStore) {
  drive::Enter(game);
  const auto unknown = static_cast<eItemType>(777);
  // Guards the premise: the test means nothing if the table knows this number.
  ASSERT_FALSE(ItemDataModel::ItemTable(unknown));
  Hold(unknown, 3);
  // A known item beside the unknown one proves that the bag did fill its slots, so the missing
  // slot is not just an empty bag.
  Hold(IT_1c15sRepeatBox, 2);
  Open();
  EXPECT_TRUE(Shown(IT_1c15sRepeatBox));
  EXPECT_FALSE(Shown(unknown));
  EXPECT_EQ(HeldInStore(unknown), 3);
}

}  // namespace
