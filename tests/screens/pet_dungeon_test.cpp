#include <gmock/gmock.h>

#include "account/dungeon_model.h"
#include "account/shorthand.h"
#include "drive/session.h"
#include "engine/widgets/button.h"
#include "foundation/tables/data_tables.h"
#include "rules/record_search.h"
#include "screens/dungeons/dungeon_lobby.h"
#include "server/administration.h"
#include "ui/popups/popup_manager.h"

namespace {

using enum eKlvModeType;

DungeonUIManager* Lobby() { return dynamic_cast<DungeonUIManager*>(PopupUIManager::FindOpen("Dungeon_Popup_UI")); }

struct PetDungeon : drive::Driver {
  // The pet dungeon cleared up to `best`.
  explicit PetDungeon(int best) : Driver({.account = "mid"}) {
    drive::Enter(*this);
    server::EditAccount(server(), Store().AccId, [&](rules::Account& account) {
      rules::FindOrAdd(account.sDungeonData, &DungeonData::ModeType, KMT_PetDungeon)->MaxClearId = best;
    });
    drive::Reenter(*this);
    Wait(1);
    Tap("Dungeon_Button");
    Wait(0.3);
    Tap("slotUIList[3]/sendButton");
    Wait(0.3);
  }

  int Stage() const { return Lobby()->curDungeon == KMT_PetDungeon ? Info().curStage : 0; }
  const DungeonInfoManager& Info() const { return *Get("infoUI").Get<DungeonInfoManager>(); }
  void Chapter(int chapter) {
    Tap("chapterParent/PetChapterSlot[" + std::to_string(chapter - 1) + "]/sendButton");
    Wait(0.2);
  }
  bool Can(std::string_view button) const { return Get(button).Get<Button>()->interactable(); }
};

// A chapter opens on its next stage to clear, its first when it is out of reach and its last when it is done; only
// the next stage can be entered, and a cleared one shows its reward taken.
TEST(PetDungeonScreen, ChaptersOpenOnTheirStageToPlayAndMarkWhatIsCleared) {
  PetDungeon game(12);
  EXPECT_EQ(game.Stage(), 13);  // chapter 2, its third stage
  EXPECT_FALSE(game.Find("leftArrow"));
  EXPECT_TRUE(game.Can("rightButotn"));
  EXPECT_FALSE(game.Find("receiveReward"));

  game.Chapter(1);
  EXPECT_EQ(game.Stage(), 10);
  EXPECT_FALSE(game.Can("rightButotn"));
  EXPECT_TRUE(game.Can("leftButton"));
  EXPECT_TRUE(game.Find("receiveReward"));
  EXPECT_FALSE(game.Find("allClear"));

  game.Chapter(3);
  EXPECT_EQ(game.Stage(), 21);
  EXPECT_FALSE(game.Can("rightButotn"));
  EXPECT_FALSE(game.Find("receiveReward"));

  // A stage button of the chapter shown picks its stage.
  game.Chapter(2);
  game.Tap("stageParent/PetStageSlot[0]/sendButton");
  game.Wait(0.2);
  EXPECT_EQ(game.Stage(), 11);
  EXPECT_TRUE(game.Find("receiveReward"));
}

// Every chapter keeps its plain name; the chosen one also lights its name and its frame.
TEST(PetDungeonScreen, TheChosenChapterLightsItsNameOverThePlainOne) {
  PetDungeon game(12);
  game.Chapter(1);
  for (int chapter = 1; chapter <= 3; ++chapter) {
    SCOPED_TRACE(chapter);
    const std::string slot = "chapterParent/PetChapterSlot[" + std::to_string(chapter - 1) + "]";
    EXPECT_TRUE(game.Find(slot + "/basicText"));
    EXPECT_EQ(game.Find(slot + "/chapterText") != nullptr, chapter == 1);
    EXPECT_EQ(game.Find(slot + "/checkImage") != nullptr, chapter == 1);
  }
}

// Opening the pet dungeon puts the chapter of its stage to play at the start of the chapter list.
TEST(PetDungeonScreen, TheChapterListOpensOnTheChapterToPlay) {
  PetDungeon game(20);
  ASSERT_EQ(game.Stage(), 21);  // chapter 3, its first stage
  const UiRect& window = *game.Get("petInfo/scroll").rect();
  const UiRect& chapter = *game.Get("chapterParent/PetChapterSlot[2]").rect();
  EXPECT_NEAR(chapter.ScreenBounds().x, window.ScreenBounds().x, 12);
}

// The last stage of all, once cleared, says that the whole dungeon is done.
TEST(PetDungeonScreen, TheLastStageClearedMarksTheDungeonAllCleared) {
  const int count = static_cast<int>(DataTables::instance().KlvDungeon_DataTable.PetDungeon.size());
  PetDungeon game(count);
  EXPECT_EQ(game.Stage(), count);
  EXPECT_TRUE(game.Find("allClear"));
  EXPECT_FALSE(game.Can("rightButotn"));
}

// The lobby's all-decks button opens every dungeon's decks.
TEST(PetDungeonScreen, TheAllDecksButtonOpensEveryDungeonsDecks) {
  PetDungeon game(0);
  game.Tap("allDeckButton");
  game.Wait(0.5);
  EXPECT_TRUE(PopupUIManager::FindOpen("DeckAll_Popup_UI"));
}

}  // namespace
