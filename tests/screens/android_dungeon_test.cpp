#include <gmock/gmock.h>

#include "account/data_model_manager.h"
#include "account/dungeon_model.h"
#include "account/server_clock.h"
#include "account/store.h"
#include "drive/session.h"
#include "rules/record_search.h"
#include "rules/stage_progress.h"
#include "server/administration.h"
#include "ui/popups/popup_manager.h"

namespace {

using testing::IsEmpty;
using enum eKlvModeType;

Server_Data_Info_Script& Store() { return Server_Data_Info_Script::instance(); }

std::shared_ptr<DungeonData> Android() { return DungeonDataModel::GetDungeonData(KMT_AndroidDungeon); }

struct AndroidFactory : drive::Driver {
  // The factory cleared to step `best` with `kills` as the record, its daily reward due since `due_hours` ago.
  AndroidFactory(int best, int kills, int due_hours) : Driver({.account = "mid"}) {
    drive::Enter(*this);
    server::EditAccount(server(), Store().AccId, [&](rules::Account& account) {
      const auto android = rules::FindOrAdd(account.sDungeonData, &DungeonData::ModeType, KMT_AndroidDungeon);
      android->MaxClearId = best;
      android->MaxKillCount = kills;
      android->AndroidDailyRewardTime = UpdateInfo::ServerTime().AddHours(-due_hours);
      rules::PromoteAndroidKillQuests(DataTables::instance(), account);
    });
    drive::Reenter(*this);
    Wait(1);
    Tap("Dungeon_Button");
    Wait(0.3);
    Tap("slotUIList[0]/sendButton");
    Wait(0.3);
  }
};

// The daily reward is claimed once, pays alike on both sides, and is next due at the server's midnight.
TEST(AndroidDungeon, TheDailyRewardPaysOnceAndIsNextDueAtMidnight) {
  AndroidFactory game(3, 0, 1);
  // The reminder shows, and not again before the server's next midnight.
  EXPECT_TRUE(game.Find("popupObj"));
  EXPECT_EQ(SaveData_Script::Save_Data().AndroidPopup, UpdateInfo::ServerTime().Date().AddDays(1));
  const int64_t gold = Store().Get_Currency(eItemType::IT_Gold);
  game.Tap("leftButton");
  game.Wait(1.2);
  game.Tap("rewardButton");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_GT(Store().Get_Currency(eItemType::IT_Gold), gold);
  EXPECT_EQ(Android()->AndroidDailyRewardTime, UpdateInfo::ServerTime().Date().AddDays(1));
  EXPECT_FALSE(PopupUIManager::FindOpen("DungeonDailyReward_Popup_UI"));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());

  // Not again before midnight: the button stays grey.
  game.Back();
  game.Tap("leftButton");
  game.Wait(1.2);
  EXPECT_FALSE(game.Get("rewardButton").Get<Button>()->interactable());
  drive::Reenter(game);
  game.Wait(1);
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// A factory never cleared has nothing to claim, whatever the time.
TEST(AndroidDungeon, NothingIsDueBeforeTheFirstStepIsCleared) {
  AndroidFactory game(0, 0, 48);
  EXPECT_FALSE(game.Find("popupObj"));
  game.Tap("leftButton");
  game.Wait(1.2);
  EXPECT_FALSE(game.Get("rewardButton").Get<Button>()->interactable());
}

// The kill quests that the record reaches are claimed all at once, on both sides; those beyond it stay in progress.
TEST(AndroidDungeon, TheKillRewardsThatTheRecordReachesAreClaimedTogether) {
  const int kills = 100;
  AndroidFactory game(3, kills, -5);
  game.Tap("killRewardButton");
  game.Wait(0.5);
  const auto& quests = DungeonDataModel::instance().androidKillQuest;
  ASSERT_FALSE(quests.empty());
  game.Tap("allClearButton");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  int claimed = 0;
  for (const auto& quest : quests) {
    const auto state = DataModelManager::GetQuestData(quest.questIdx)->State;
    if (quest.purposeValue <= kills) {
      EXPECT_EQ(state, eQuestStatusType::QST_Questcomplete) << quest.questIdx;
      ++claimed;
    } else {
      EXPECT_NE(state, eQuestStatusType::QST_Questcomplete) << quest.questIdx;
    }
  }
  EXPECT_GT(claimed, 0);
  EXPECT_FALSE(game.Get("allClearButton").Get<Button>()->interactable());
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
  drive::Reenter(game);
  game.Wait(1);
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

}  // namespace
