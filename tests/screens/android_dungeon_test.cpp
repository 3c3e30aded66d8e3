#include <gmock/gmock.h>

#include <functional>

#include "account/data_model_manager.h"
#include "account/dungeon_model.h"
#include "account/server_clock.h"
#include "account/shorthand.h"
#include "drive/session.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/localize.h"
#include "rules/lookup.h"
#include "rules/record_search.h"
#include "rules/stage_progress.h"
#include "screens/dungeons/dungeon_lobby.h"
#include "screens/fights.h"
#include "screens/widgets/reward_sort.h"
#include "screens/widgets/sort_item.h"
#include "server/administration.h"
#include "ui/popups/popup_manager.h"

namespace {

using testing::IsEmpty;
using enum eKlvModeType;

std::shared_ptr<const DungeonData> Android() { return DungeonDataModel::GetDungeonData(KMT_AndroidDungeon); }

// The items and amounts that a row of reward icons shows, in item order.
std::vector<std::pair<eItemType, int64_t>> Shown(const Node& sort) {
  std::vector<std::pair<eItemType, int64_t>> shown;
  for (const Node* child : sort.children()) {
    const auto* slot = child->Get<RewardSlotUI>();
    if (child->active() && slot) shown.emplace_back(slot->data, slot->amount);
  }
  std::ranges::sort(shown);
  return shown;
}

// The items that a row of reward icons shows, in the order it lays them out; none of them may flash.
std::vector<eItemType> LaidOut(const Node& sort) {
  std::vector<eItemType> shown;
  for (const Node* child : sort.children()) {
    const auto* slot = child->Get<RewardSlotUI>();
    if (!child->active() || !slot) continue;
    shown.push_back(slot->data);
    EXPECT_FALSE(slot->isShowEffect) << "a preview's icon flashes";
  }
  return shown;
}

struct AndroidFactory : drive::Driver {
  // The factory cleared to step `best` with `kills` as the record, its daily reward due since `due_hours` ago.
  AndroidFactory(int best, int kills, int due_hours, const std::function<void(rules::Account&)>& also = {})
      : Driver({.account = "mid"}) {
    drive::Enter(*this);
    server::EditAccount(server(), Store().AccId, [&](rules::Account& account) {
      if (also) also(account);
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
  EXPECT_TRUE(game.Find("leftButton/effect")) << "the reminder lights the daily reward's button";
  EXPECT_EQ(SaveData_Script::Save_Data().AndroidPopup, UpdateInfo::ServerTime().Date().AddDays(1));
  const int64_t gold = Store().Get_Currency(eItemType::IT_Gold);
  game.Tap("leftButton");
  game.Wait(1.2);
  const auto previewed = Shown(game.Get("DungeonDailyReward_Popup_UI/sort"));
  game.Tap("rewardButton");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_GT(Store().Get_Currency(eItemType::IT_Gold), gold);
  // The preview showed what the claim pays.
  std::vector<std::pair<eItemType, int64_t>> paid;
  for (const Ref<ItemSlot>& slot : game.Get("Reward_Popup_UI(Clone)/sort").Get<SortItem>()->GetList()) {
    paid.emplace_back(slot->data.itemType, slot->data.amount);
  }
  std::ranges::sort(paid);
  EXPECT_EQ(paid, previewed);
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

// The claim tells the badges of what it pays: gold enough for an upgrade lights the growth menu's badge at once.
TEST(AndroidDungeon, TheDailyRewardLightsTheBadgesOfWhatItPays) {
  AndroidFactory game(3, 0, 1, [](rules::Account& account) { account.Finance_Client[eItemType::IT_Gold] = 0; });
  Node& badge = game.Get("Upgrade_Dot");
  badge.SetActive(false);
  game.Tap("leftButton");
  game.Wait(1.2);
  game.Tap("rewardButton");
  drive::AwaitReplies(game);
  ASSERT_GT(Store().Get_Currency(eItemType::IT_Gold), 0);
  EXPECT_TRUE(badge.active());
}

// While a claim awaits its reply the button keeps to whether the reward is due, and a tap on it asks nothing more.
TEST(AndroidDungeon, TheClaimButtonKeepsToTheDueTimeWhileAClaimIsUnderWay) {
  AndroidFactory game(3, 0, 1);
  game.Tap("leftButton");
  game.Wait(1.2);
  auto& popup = *game.Get("DungeonDailyReward_Popup_UI").Get<DungeonDailyRewardUI>();
  popup.serverDelay = true;
  game.Wait(1.2);
  EXPECT_TRUE(game.Get("rewardButton").Get<Button>()->interactable());
  const int64_t gold = Store().Get_Currency(eItemType::IT_Gold);
  game.Tap("rewardButton");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_EQ(Store().Get_Currency(eItemType::IT_Gold), gold);
  EXPECT_TRUE(PopupUIManager::FindOpen("DungeonDailyReward_Popup_UI"));
}

// The reminder's light leaves the left button with the factory. The lobby names the factory and previews, for the
// step shown, the daily reward that clearing it up to there pays.
TEST(AndroidDungeon, TheLobbyPreviewsTheDailyRewardOfTheStepShown) {
  AndroidFactory game(3, 0, 1);
  ASSERT_TRUE(game.Find("leftButton/effect"));
  game.Tap("slotUIList[3]/sendButton");
  game.Wait(0.3);
  ASSERT_EQ(game.Get("Dungeon_Popup_UI").Get<DungeonUIManager>()->curDungeon, KMT_PetDungeon);
  EXPECT_FALSE(game.Find("leftButton/effect"));
  game.Tap("slotUIList[0]/sendButton");
  game.Wait(0.3);

  const cDungeon& row =
      *DataTables::instance().Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, KMT_AndroidDungeon);
  EXPECT_EQ(game.TextOf("infoUI/stageNameText"), Localize::Format("NAME", row.DungeonName));
  EXPECT_FALSE(game.Find("powerObj"));
  EXPECT_EQ(game.TextOf("rewardObj/clearText"), Localize::Format("UI", 343));
  const auto next = Shown(game.Get("rewardObj/sort"));
  game.Tap("leftArrow");
  ASSERT_EQ(game.Get("infoUI").Get<DungeonInfoManager>()->curStage, 3);
  const auto cleared = Shown(game.Get("rewardObj/sort"));
  ASSERT_FALSE(cleared.empty());
  EXPECT_NE(cleared, next);
  // The step cleared last is what the claim pays.
  game.Tap("leftButton");
  game.Wait(0.5);
  EXPECT_EQ(cleared, Shown(game.Get("DungeonDailyReward_Popup_UI/sort")));
}

// A factory cleared to its last step replays that step and no other; its steps carry none of the first-clear marks
// of the other kinds, whose reward it does not pay.
TEST(AndroidDungeon, TheLastStepReplaysAndNoStepIsMarkedCleared) {
  const int count = static_cast<int>(DataTables::instance().KlvDungeon_DataTable.AndroidDungeon.size());
  AndroidFactory game(count, 0, -5);
  ASSERT_EQ(game.Get("infoUI").Get<DungeonInfoManager>()->curStage, count);
  EXPECT_TRUE(game.Get("rightButotn").Get<Button>()->interactable());
  EXPECT_FALSE(game.Find("receiveReward"));
  EXPECT_FALSE(game.Find("allClear"));
  game.Tap("leftArrow");
  ASSERT_EQ(game.Get("infoUI").Get<DungeonInfoManager>()->curStage, count - 1);
  EXPECT_FALSE(game.Get("rightButotn").Get<Button>()->interactable());
  EXPECT_FALSE(game.Find("receiveReward"));
}

// A factory never cleared has nothing to claim, whatever the time.
TEST(AndroidDungeon, NothingIsDueBeforeTheFirstStepIsCleared) {
  AndroidFactory game(0, 0, 48);
  EXPECT_FALSE(game.Find("popupObj"));
  EXPECT_FALSE(game.Find("leftButton/effect"));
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
    const auto state = Server_Data_Info_Script::instance().GetQuestData(quest.questIdx)->State;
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

// The kill rewards open with the first quest not yet done at the top of their list.
TEST(AndroidDungeon, TheKillRewardsOpenAtTheFirstQuestNotDone) {
  AndroidFactory game(3, 100, -5);
  game.Tap("killRewardButton");
  game.Wait(0.5);
  game.Tap("allClearButton");
  drive::AwaitReplies(game);
  PopupUIManager::CloseForcePopup();
  game.Wait(0.5);
  game.Run("tap Dungeon_Button\nwait 0.3\ntap slotUIList[0]/sendButton\nwait 0.3\ntap killRewardButton\nwait 0.5");
  const auto& quests = DungeonDataModel::instance().androidKillQuest;
  const auto next = std::ranges::find_if(quests, [](const auto& quest) {
    return Server_Data_Info_Script::instance().GetQuestData(quest.questIdx)->State !=
           eQuestStatusType::QST_Questcomplete;
  });
  ASSERT_NE(next, quests.begin()) << "some quests are done";
  ASSERT_LT(next - quests.begin() + 5, std::ssize(quests)) << "the list reaches past the window";
  const UiRect& window = *game.Get("DungeonKillReward_Popup_UI/scroll").rect();
  const UiRect& row = *game.Get("rows").child(static_cast<int>(next - quests.begin()))->rect();
  EXPECT_NEAR(row.ScreenBounds().y, window.ScreenBounds().y, 12);
}

// With no kill quest done the list opens at its very top, however far it was scrolled before.
TEST(AndroidDungeon, TheKillRewardsOpenAtTheTopWhileNoQuestIsDone) {
  AndroidFactory game(3, 1, -5);
  game.Tap("killRewardButton");
  game.Wait(0.5);
  ScrollView& scroll = *game.Get("DungeonKillReward_Popup_UI/scroll").Get<ScrollView>();
  EXPECT_EQ(scroll.offset().y, 0);
  scroll.SetOffset({0, 300});
  PopupUIManager::CloseForcePopup();
  game.Wait(0.5);
  game.Run("tap Dungeon_Button\nwait 0.3\ntap slotUIList[0]/sendButton\nwait 0.3\ntap killRewardButton\nwait 0.5");
  EXPECT_EQ(game.Get("DungeonKillReward_Popup_UI/scroll").Get<ScrollView>()->offset().y, 0);
}

// However a run ends, and whatever is open or late meanwhile, its result shows, where a tap reaches it, before the
// player is back on the main stage.
TEST(AndroidDungeon, EveryRunEndsOnItsResult) {
  struct Case {
    const char* what;
    std::function<void(drive::Driver&)> before;  // before the run starts
    std::function<void(drive::Driver&)> during;  // while it is played
    std::function<void(drive::Driver&)> ending;  // how it ends, where it does not run its time out
  };
  const auto none = [](drive::Driver&) {};
  const std::vector<Case> cases = {
      {"by the time limit", none, none, none},
      {"with a late start",
       [](drive::Driver& game) { game.server().faults.Delay(PacketId::DungeonStart, TimeSpan::FromSeconds(4)); }, none,
       [](drive::Driver&) { fights::SlayHero(); }},
      {"on the step's last kill", none,
       [](drive::Driver& game) {
         const int goal = rules::AndroidRow(DataTables::instance(), Store().NowDungeonID)->ClearConditionKill;
         for (int kills = 0; kills < goal - 1; game.Wait(0.05)) kills += fights::SlayFoes();
       },
       [](drive::Driver& game) {
         game.Until([] { return fights::SlayFoes() > 0; }, 10, "a foe");
         fights::SlayHero();
       }},
      {"with the menu open", none,
       [](drive::Driver& game) {
         game.Tap("Menu_Button");
         game.Tap("Setting_Button");
       },
       [](drive::Driver&) { fights::SlayHero(); }},
      {"after a change of language", none,
       [](drive::Driver&) {
         Localize::SetLanguage(DeviceLanguage::Korean);
         PopupUIManager::Language();
       },
       [](drive::Driver&) { fights::SlayHero(); }},
      {"with its record's reply lost", none,
       [](drive::Driver& game) { game.server().faults.Drop(PacketId::AndroidKillRecord); },
       [](drive::Driver&) { fights::SlayHero(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AndroidFactory game(3, 1, -5);
    c.before(game);
    game.Tap("rightButotn");
    game.Until([] { return fights::Playing(KMT_AndroidDungeon); }, 60, "the run");
    game.Wait(1);
    c.during(game);
    c.ending(game);
    bool reached = false;
    game.Until(
        [&] {
          const Node* leave = game.Find("Android_Result_Script/Exit_Button");
          reached = reached || (leave && drive::Driver::PointOn(*leave));
          return Store().NowDungeonModeType == KMT_MainMode;
        },
        120, "the main stage");
    EXPECT_TRUE(reached);
    Localize::SetLanguage(DeviceLanguage::English);
    PopupUIManager::Language();
  }
}

// Both previews of the daily reward put the gold first and the experience next, then the daily row's items.
TEST(AndroidDungeon, TheDailyPreviewsLayOutGoldThenExperienceWithoutFlashing) {
  AndroidFactory game(3, 0, 1);
  game.Tap("leftArrow");
  ASSERT_EQ(game.Get("infoUI").Get<DungeonInfoManager>()->curStage, 3);
  const auto lobby = LaidOut(game.Get("rewardObj/sort"));
  game.Tap("leftButton");
  game.Wait(1.2);
  const auto popup = LaidOut(game.Get("DungeonDailyReward_Popup_UI/sort"));
  ASSERT_GE(popup.size(), 2u);
  EXPECT_EQ(popup[0], eItemType::IT_Gold);
  EXPECT_EQ(popup[1], eItemType::IT_Exp);
  EXPECT_EQ(lobby, popup);
}

}  // namespace
