#include <gmock/gmock.h>

#include "account/dungeon_model.h"
#include "account/shorthand.h"
#include "drive/session.h"
#include "foundation/localize.h"
#include "rules/lookup.h"
#include "rules/record_search.h"
#include "screens/fights.h"
#include "screens/hud/main_ui.h"
#include "server/administration.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"

namespace {

using testing::IsEmpty;
using enum eKlvModeType;

int Cleared() { return DungeonDataModel::GetDungeonData(KMT_UpgradeDungeon)->MaxClearId; }
eItemType Rank(int stage) {
  return Tables().UpgradeDungeonItem_DataTable.UpgradeDungeonItem.At(stage - 1)->UpgradeDungeonItemType;
}
bool Owns(eItemType item) { return rules::FindItem(Store().sUpgradeDungeonItemData, item) != nullptr; }
eItemType Worn() {
  const auto slot =
      rules::FindBy(Store().sEquipSlotData, &EquipSlotData::SlotType, eEquipmentSlotType::EST_UpgradeDungeonItem);
  return slot ? slot->ItemType : eItemType::IT_None;
}

struct Promotion : drive::Driver {
  Promotion() : Driver({.account = "mid"}) { drive::Enter(*this); }

  void ShowTab() {
    PopupUIManager::CloseForcePopup();
    Wait(0.5);
    if (!MAIN_R_UI_Script::Instance()->Upgrade_UI_Open_Check) Run("tap Open_button_OJ\nwait 0.6");
    Run("tap Growth_Tab_2\nwait 0.3");
  }

  // Takes the duel of the rank shown from the tab, and wins or loses it.
  void Duel(bool win) {
    ShowTab();
    Tap("challengeButton");
    Until([] { return fights::Playing(KMT_UpgradeDungeon); }, 60, "the duel");
    if (win) {
      fights::SlayFoesUntil(
          *this, [] { return !fights::Playing(KMT_UpgradeDungeon); }, "the duel won");
    } else {
      fights::SlayHero();
    }
    Until([] { return Store().NowDungeonModeType == KMT_MainMode; }, 60, "the main stage again");
    drive::AwaitReplies(*this);
    Wait(1);
  }
};

// From the Promotion tab a lost duel changes nothing and a won one gives its rank, which is then worn; the two sides
// agree throughout and after entering again.
TEST(UpgradeDungeon, ALostDuelKeepsTheLadderAndAWonOneGivesTheRankToWear) {
  Promotion game;
  const int before = Cleared();
  const eItemType next = Rank(before + 1);
  ASSERT_FALSE(Owns(next));

  game.Duel(false);
  EXPECT_EQ(Cleared(), before);
  EXPECT_FALSE(Owns(next));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());

  game.Duel(true);
  EXPECT_EQ(Cleared(), before + 1);
  ASSERT_TRUE(Owns(next));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());

  // The tab still shows the rank just won, now to be worn.
  game.ShowTab();
  game.Tap("equipButton");
  drive::AwaitReplies(game);
  game.Wait(0.3);
  EXPECT_EQ(Worn(), next);
  EXPECT_TRUE(game.Find("bodyObj/equipObj"));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());

  // Its options are re-rolled on the option screen, which the Options button opens on this rank.
  game.Tap("changeButton");
  game.Wait(0.3);
  game.Tap("Change_Button");
  drive::AwaitReplies(game);
  game.Wait(0.3);
  if (game.Find("rightButton")) game.Tap("rightButton");
  drive::AwaitReplies(game);
  EXPECT_FALSE(rules::FindItem(Store().sUpgradeDungeonItemData, next)->OptionEffect.empty());
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
  // Closing the option screen brings the hero's stats up to date with the new options.
  game.Tap("Reroll_Close");
  game.Wait(0.3);
  New_Attribute_Script& hero = New_Attribute_Script::instance();
  const stats::Finals partial = hero;
  hero.All_Status_Set();
  EXPECT_TRUE(partial.PLS_StatusData == hero.PLS_StatusData);
  drive::Reenter(game);
  game.Wait(1);
  EXPECT_EQ(Worn(), next);
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// The lock text names what is missing: the main stage of the rank's gate, or the rank below.
TEST(UpgradeDungeon, ALockedRankNamesItsGateOrTheRankBelow) {
  Promotion game;
  const int before = Cleared();
  game.ShowTab();
  const auto& stages = Tables().KlvDungeon_DataTable.UpgradeDungeon;
  // The first rank past the next whose gate is cleared, and the first whose gate is not.
  int waiting = 0;
  int gated = 0;
  for (const cUpgradeDungeon& stage : stages) {
    if (stage.StageNumber <= before + 1) continue;
    const bool open = Store().MainStageData->MaxClearId >= stage.StageEntryConditions;
    if (open && !waiting) waiting = stage.StageNumber;
    if (!open && !gated) gated = stage.StageNumber;
  }
  ASSERT_NE(gated, 0);
  const auto lock_text = [&](int stage) {
    game.Tap("slotParent/UpgradeDungeonSlot[" + std::to_string(stage - 1) + "]/sendButton");
    game.Wait(0.2);
    EXPECT_FALSE(game.Find("challengeButton"));
    return game.TextOf("lockCondiText");
  };
  if (waiting) {
    EXPECT_EQ(lock_text(waiting), Localize::Format("UI", 519));
  }
  const cMainStage& gate =
      *rules::MainStageRow(Tables(), stages.Find(&cUpgradeDungeon::StageNumber, gated)->StageEntryConditions);
  EXPECT_EQ(lock_text(gated), Localize::Format("UI", 487, gate.ChapterIDX, gate.ChapterStageIDX));
}

// The option bonus of a rank opens once every one of its options is of grade 5 or higher.
TEST(UpgradeDungeon, TheOptionBonusPageOpensOnlyWithEveryOptionHigh) {
  Promotion game;
  const eItemType first = Rank(1);
  const auto give = [&](std::vector<int> rarities) {
    server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
      auto& options = rules::FindOrAddItem(account.sUpgradeDungeonItemData, first)->OptionEffect;
      options.clear();
      for (const int rarity : rarities)
        options.push_back({.Rarity = rarity, .EffectType = eEffectType::ET_AttackPowerAmplifyx6, .Value = 0.1f});
    });
    drive::Reenter(game);
    game.Wait(1);
    game.ShowTab();
    game.Tap("slotParent/UpgradeDungeonSlot[0]/sendButton");
    game.Wait(0.2);
  };
  give({5, 5, 6, 5});
  ASSERT_TRUE(game.Find("ownPanel"));
  game.Tap("ownPanel");
  game.Wait(0.2);
  EXPECT_TRUE(game.Find("ownInfo"));
  EXPECT_FALSE(game.Find("equipInfo"));
  give({5, 4});
  EXPECT_FALSE(game.Find("ownPanel"));
  give({});
  EXPECT_FALSE(game.Find("ownPanel"));
}

// While a rank is being worn the ranks can still be looked through, its options and the next duel's deck opened: the
// reply wears the rank that was asked for, and the panel stays on the one now shown.
TEST(UpgradeDungeon, RanksCanBeLookedThroughWhileOneIsBeingWorn) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  game.Run("tap Open_button_OJ\nwait 0.6\ntap Growth_Tab_2\nwait 0.5");
  const auto& ranks = Tables().UpgradeDungeonItem_DataTable.UpgradeDungeonItem;
  int ask = 0;
  while (ask < std::ssize(ranks) && (!Owns(Rank(ask + 1)) || Worn() == Rank(ask + 1))) ++ask;
  ASSERT_LT(ask, std::ssize(ranks)) << "the account owns a rank that it does not wear";
  const int look = ask == 0 ? 1 : 0;
  const auto tap = [&](int slot) {
    game.Tap("slotParent/UpgradeDungeonSlot[" + std::to_string(slot) + "]/sendButton");
    game.Wait(0.2);
  };
  const auto name = [](int slot) {
    return Localize::Format("ITEM", rules::ItemRow(Tables(), Rank(slot + 1))->ItemName);
  };

  tap(ask);
  ASSERT_EQ(game.TextOf("bodyObj/nameText"), name(ask));
  game.Run("fault delay UpgradeDungeonItemMount\ntap equipButton\nwait 0.2");
  // Its options can be opened meanwhile too.
  game.Tap("changeButton");
  game.Wait(0.3);
  EXPECT_TRUE(game.Find("Reroll_Close"));
  if (game.Find("Reroll_Close")) game.Tap("Reroll_Close");
  game.Wait(0.3);
  tap(look);
  EXPECT_EQ(game.TextOf("bodyObj/nameText"), name(look));
  // And the deck of the next duel.
  tap(Cleared());
  ASSERT_TRUE(game.Find("deckSettingButton"));
  game.Tap("deckSettingButton");
  game.Wait(0.3);
  EXPECT_TRUE(game.Find("DeckMini_Popup_UI"));
  EXPECT_NE(Worn(), Rank(ask + 1)) << "the rank is still being worn";
  PopupUIManager::CloseForcePopup();
  game.Wait(0.3);
  tap(look);

  drive::AwaitReplies(game);
  game.Wait(0.3);
  EXPECT_EQ(Worn(), Rank(ask + 1));
  EXPECT_EQ(game.TextOf("bodyObj/nameText"), name(look));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

}  // namespace
