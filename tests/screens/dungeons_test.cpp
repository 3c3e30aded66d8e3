#include <gmock/gmock.h>

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/dungeon_model.h"
#include "account/item_model.h"
#include "account/server_clock.h"
#include "account/shorthand.h"
#include "drive/session.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "openers/dungeons.h"
#include "rules/amounts.h"
#include "rules/dungeons.h"
#include "rules/lookup.h"
#include "rules/stage_progress.h"
#include "screens/companions/deck_editor.h"
#include "screens/dungeons/dungeon_info.h"
#include "screens/dungeons/dungeon_lobby.h"
#include "screens/fights.h"
#include "screens/hooks.h"
#include "screens/hud/stages/stage_info.h"
#include "screens/widgets/reward_sort.h"
#include "server/administration.h"
#include "stats/hero.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

using testing::IsEmpty;
using enum eKlvModeType;

int64_t Tickets(eKlvModeType mode) {
  const auto& tables = DataTables::instance();
  return rules::ItemAmount(Server_Data_Info_Script::instance(), rules::SweepDungeon(tables, mode)->SweepTicket);
}

// A single run takes one ticket and a combined run up to ten; client and server agree on the rewards.
TEST(DungeonSweep, EachRunTakesItsTicketAndTheCombinedRunShrinksWithThem) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  for (const eKlvModeType mode : {KMT_VovMineDungeon, KMT_ResearchCenterDungeon}) {
    SCOPED_TRACE(EnumName(mode));
    const int64_t held = Tickets(mode);
    ASSERT_GT(held, rules::kMostSweepsAtOnce);
    openers::Dungeons.Sweep(mode, rules::SweepStage(Server_Data_Info_Script::instance(), mode));
    game.Step();
    EXPECT_EQ(game.TextOf("comboCountText"), Localize::Format("UI", 366, rules::kMostSweepsAtOnce));

    game.Tap("leftButton");
    game.Until([&] { return Tickets(mode) == held - 1; }, 5, "a single run");
    game.Wait(0.5);
    game.Back();  // the reward popup
    game.Tap("comboButton");
    const int64_t left = held - 1 - rules::kMostSweepsAtOnce;
    game.Until([&] { return Tickets(mode) == left; }, 5, "a combined run");
    game.Wait(0.5);
    game.Back();
    EXPECT_EQ(game.TextOf("ticketText"), Localize::Format("UI", 363, left));
    EXPECT_EQ(game.TextOf("comboCountText"),
              Localize::Format("UI", 366, std::min<int64_t>(left, rules::kMostSweepsAtOnce)));
    game.Back();
  }
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// Closing the popup after a sweep tells the pet badge of what the sweep may have readied.
TEST(DungeonSweep, ClosingAfterASweepRecomputesThePetBadge) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  Node& badge = game.Get("petVovDotImage");
  ASSERT_TRUE(badge.active()) << "the account has a pet to look at";
  badge.SetActive(false);
  openers::Dungeons.Sweep(KMT_PetDungeon, rules::SweepStage(Server_Data_Info_Script::instance(), KMT_PetDungeon));
  game.Step();
  game.Back();
  EXPECT_FALSE(badge.active()) << "no sweep, no change";
  openers::Dungeons.Sweep(KMT_PetDungeon, rules::SweepStage(Server_Data_Info_Script::instance(), KMT_PetDungeon));
  game.Step();
  const int64_t held = Tickets(KMT_PetDungeon);
  game.Tap("leftButton");
  game.Until([&] { return Tickets(KMT_PetDungeon) == held - 1; }, 5, "a single run");
  game.Wait(0.5);
  game.Back();  // the reward popup
  game.Back();
  EXPECT_TRUE(badge.active());
}

// A sweep that the client already knows to be refused, other than for want of tickets, is told by the error notice
// and leaves the tickets and the closed buttons as they are.
TEST(DungeonSweep, ARefusalOtherThanTicketsIsToldByTheErrorNotice) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  auto& store = Server_Data_Info_Script::instance();
  openers::Dungeons.Sweep(KMT_VovMineDungeon, rules::SweepStage(store, KMT_VovMineDungeon));
  game.Step();
  const int64_t held = Tickets(KMT_VovMineDungeon);
  ASSERT_GT(held, 0);
  // The stage the popup was opened on has been taken back since.
  rules::FindOrAdd(store.sDungeonData, &DungeonData::ModeType, KMT_VovMineDungeon)->MaxClearId = 0;
  game.Tap("leftButton");
  game.Step();
  EXPECT_TRUE(game.Find("Notice_Popup_UI"));
  EXPECT_FALSE(game.Find("NOTICE_MESSAGE_UI_Panel")) << "not the toast of too few tickets";
  EXPECT_EQ(Tickets(KMT_VovMineDungeon), held);
  EXPECT_FALSE(game.Get("DungeonSweap_Popup_UI/leftButton").Get<Button>()->interactable());
}

// The bonus is reckoned in single precision and written from it: a total of 1.0165 reads 101.7, where the same
// multiplier widened to double before scaling would read 101.6.
TEST(DungeonSweep, TheBonusIsWrittenFromTheSinglePrecisionPercentage) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  auto& hero = New_Attribute_Script::instance();
  hero.PLS_StatusData.Set(eEffectType::ET_DungeonAllSweepRewardIncrease, 1.0165f);
  hero.PLS_StatusData.Set(eEffectType::ET_VovMineSweepRewardIncrease, 1.0f);
  openers::Dungeons.Sweep(KMT_VovMineDungeon,
                          rules::SweepStage(Server_Data_Info_Script::instance(), KMT_VovMineDungeon));
  game.Step();
  EXPECT_EQ(game.TextOf("rewardPercentText"), Localize::Format("UI", 364, std::string("101.7")));
}

// A guild-boss step without a row shows no reward, neither the template's empty cards nor an earlier step's.
TEST(DungeonSweep, AGuildBossStepWithoutARowShowsNoReward) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  const auto shown = [&game] {
    int count = 0;
    for (int slot = 0; slot < 4; ++slot) {
      const Node* card = game.Find("DungeonSweap_Popup_UI/itemSlot3[" + std::to_string(slot) + "]");
      count += card && card->active_in_hierarchy();
    }
    return count;
  };
  const int missing = CountOf(DataTables::instance().KlvDungeon_DataTable.GuildBossDungeon) + 1;
  for (const int step : {missing, 1, missing}) {
    openers::Dungeons.Sweep(KMT_GuildBossDungeon, step);
    game.Step();
    if (step == missing) {
      EXPECT_EQ(shown(), 0) << "a step past the table";
    } else {
      EXPECT_GT(shown(), 0) << "step " << step;
    }
    game.Back();
  }
}

int Best(eKlvModeType mode) { return DungeonDataModel::GetDungeonData(mode)->MaxClearId; }

DungeonUIManager* Lobby() { return dynamic_cast<DungeonUIManager*>(PopupUIManager::FindOpen("Dungeon_Popup_UI")); }

struct Kind {
  eKlvModeType mode;
  int slot;  // in the lobby's list
};
constexpr Kind kKinds[] = {{KMT_AndroidDungeon, 0}, {KMT_VovMineDungeon, 1},        {KMT_MachineDungeon, 2},
                           {KMT_PetDungeon, 3},     {KMT_ResearchCenterDungeon, 4}, {KMT_UnjuHeavyIndustryDungeon, 5}};

std::string Slot(const Kind& kind) { return "slotUIList[" + std::to_string(kind.slot) + "]/sendButton"; }

// A player on the HUD, who goes into the dungeons by taps alone.
struct Player : drive::Driver {
  Player() : Driver({.account = "mid"}) { drive::Enter(*this); }

  // From the HUD to the kind's next stage, chosen on its panel, and into the run.
  void EnterFromHud(const Kind& kind) {
    Tap("Dungeon_Button");
    Until("Dungeon_Popup_UI", 5);
    Wait(0.3);
    Tap(Slot(kind));
    Wait(0.3);
    ASSERT_EQ(Lobby()->curDungeon, kind.mode);
    ChooseNextStage(kind.mode);
    Tap("rightButotn");
    Until([&] { return fights::Playing(kind.mode); }, 60, "the run");
    // The factory starts on the first step of the band that holds the best kill count.
    EXPECT_EQ(Store().NowDungeonID, kind.mode == KMT_AndroidDungeon
                                        ? rules::AndroidStartStage(DataTables::instance(), Store())
                                        : Best(kind.mode) + 1);
  }

  // Steps away from the next stage and back to it: on the pet dungeon's chapter list, else by the arrows.
  void ChooseNextStage(eKlvModeType mode) {
    const int next = Best(mode) + 1;
    if (mode == KMT_PetDungeon) {
      const auto& stages = DataTables::instance().KlvDungeon_DataTable.PetDungeon;
      const int chapter = stages.Find(&cPetDungeon::StageNumber, next)->ChapterIDX;
      const int first = stages.Find(&cPetDungeon::ChapterIDX, chapter)->StageNumber;
      Tap("chapterParent/PetChapterSlot[" + std::to_string(chapter) + "]/sendButton");
      Wait(0.2);
      Tap("chapterParent/PetChapterSlot[" + std::to_string(chapter - 1) + "]/sendButton");
      Wait(0.2);
      Tap("stageParent/PetStageSlot[" + std::to_string(next - first) + "]/sendButton");
      Wait(0.2);
      EXPECT_EQ(Get("infoUI").Get<DungeonInfoManager>()->curStage, next);
      return;
    }
    Tap("rightArrow");
    EXPECT_EQ(TextOf("stageText"), Localize::Format("UI", 375, next + 1));
    Tap("leftArrow");
    EXPECT_EQ(TextOf("stageText"), Localize::Format("UI", 375, next));
  }

  // The result popup shows, and its button, if it has one, leads back to the main stage, where the lobby opens
  // again on the kind; its close button leaves the player on the HUD.
  void LeaveThrough(std::string_view popup, std::string_view button, eKlvModeType mode) {
    Until(popup, 30);
    if (!button.empty()) {
      Wait(0.5);
      Tap(std::string(popup) + "/" + std::string(button));
    }
    Until([] { return Server_Data_Info_Script::instance().NowDungeonModeType == KMT_MainMode; }, 30,
          "the main stage again");
    Until([&] { return Lobby() && Lobby()->curDungeon == mode; }, 30, "the lobby again");
    Wait(0.5);
    Tap("Dungeon_Popup_UI/closeButton");
    Wait(0.5);
    EXPECT_FALSE(Lobby());
    EXPECT_TRUE(Find("Dungeon_Button"));
    drive::AwaitReplies(*this);
  }

  // Clears the stage.
  void Win(eKlvModeType mode) {
    const int before = Best(mode);
    if (mode == KMT_AndroidDungeon) {
      // The factory's run climbs as far as its first kill reward, and ends, as each of its runs does, with the hero.
      const auto& quests = DungeonDataModel::instance().androidKillQuest;
      ASSERT_FALSE(quests.empty());
      int kills = 0;
      Until([&] { return (kills += fights::SlayFoes()) >= quests.front().purposeValue; }, 120, "a kill reward");
      Wait(0.1);  // the last of them falls
      fights::SlayHero();
      LeaveThrough("Android_Result_Script", "Exit_Button", mode);
      EXPECT_EQ(DungeonDataModel::GetDungeonData(mode)->MaxKillCount, kills);
      EXPECT_GT(Best(mode), before);
    } else {
      fights::SlayFoesUntil(
          *this, [&] { return Best(mode) > before; }, "the stage cleared");
      LeaveThrough("Dungeon_Clear_Script", "Exit_Button", mode);
      EXPECT_EQ(Best(mode), before + 1);
    }
  }

  void Lose(eKlvModeType mode) {
    const int before = Best(mode);
    fights::SlayHero();
    if (mode == KMT_AndroidDungeon) {
      LeaveThrough("Android_Result_Script", "Exit_Button", mode);
    } else {
      LeaveThrough("Stage_Fail_Script", "", mode);  // it only says so, and leaves by itself
    }
    EXPECT_EQ(Best(mode), before);
  }
};

// Each dungeon is reached from the HUD by taps, won once and lost once, with its result popups, and the player comes
// back to the HUD each time; then a cleared stage is swept and the factory's rewards claimed. The two sides agree
// throughout, and entering again changes nothing.
TEST(DungeonLobby, EachKindIsEnteredFromTheHudWonAndLost) {
  Player game;
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(EnumName(kind.mode));
    game.EnterFromHud(kind);
    game.Win(kind.mode);
    game.EnterFromHud(kind);
    game.Lose(kind.mode);
    EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
  }

  // The mine's best stage is swept with one of its tickets.
  game.Tap("Dungeon_Button");
  game.Until("Dungeon_Popup_UI", 5);
  game.Wait(0.3);
  game.Tap(Slot(kKinds[1]));
  game.Wait(0.3);
  const int64_t tickets = Tickets(KMT_VovMineDungeon);
  game.Tap("leftButton");
  game.Until("DungeonSweap_Popup_UI", 5);
  EXPECT_EQ(game.TextOf("nameText"), Localize::Format("UI", 361, Best(KMT_VovMineDungeon)));
  game.Tap("DungeonSweap_Popup_UI/leftButton");
  game.Until([&] { return Tickets(KMT_VovMineDungeon) == tickets - 1; }, 5, "the sweep");
  game.Wait(0.5);
  game.Back();  // the rewards
  game.Back();  // the sweep
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());

  // The factory's kill rewards that the run reached, and, a day later, its daily reward.
  server::EditAccount(game.server(), Store().AccId, [](rules::Account& account) {
    account.FindDungeon(KMT_AndroidDungeon)->AndroidDailyRewardTime = UpdateInfo::ServerTime();
  });
  drive::Reenter(game);
  game.Wait(1);
  game.Tap("Dungeon_Button");
  game.Until("Dungeon_Popup_UI", 5);
  game.Wait(0.3);
  game.Tap("killRewardButton");
  game.Until("DungeonKillReward_Popup_UI", 5);
  game.Wait(0.5);
  const auto& kill_quests = DungeonDataModel::instance().androidKillQuest;
  ASSERT_FALSE(kill_quests.empty());
  const int first_kill_quest = kill_quests.front().questIdx;
  game.Tap("allClearButton");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_EQ(Server_Data_Info_Script::instance().GetQuestData(first_kill_quest)->State,
            eQuestStatusType::QST_Questcomplete);
  game.Back();  // the rewards
  game.Wait(0.3);
  game.Back();  // the kill rewards
  game.Wait(0.3);
  ASSERT_FALSE(PopupUIManager::FindOpen("DungeonKillReward_Popup_UI"));
  const int64_t gold = Store().Get_Currency(eItemType::IT_Gold);
  game.Tap("leftButton");
  game.Until("DungeonDailyReward_Popup_UI", 5);
  game.Wait(1.2);
  game.Tap("rewardButton");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_GT(Store().Get_Currency(eItemType::IT_Gold), gold);
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());

  std::vector<int> best;
  for (const Kind& kind : kKinds) best.push_back(Best(kind.mode));
  drive::Reenter(game);
  game.Wait(1);
  for (size_t i = 0; i < std::size(kKinds); ++i) EXPECT_EQ(Best(kKinds[i].mode), best[i]);
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// The lobby's close button carries its label, and a bottom button that cannot be pressed is shaded darker.
TEST(DungeonLobby, TheCloseButtonIsLabelledAndAButtonThatCannotBePressedIsShaded) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  DungeonUIManager::Open(KMT_MachineDungeon);
  game.Wait(0.3);
  EXPECT_EQ(game.TextOf("closeButton/closeText"), Localize::Format("UI", 99));
  const Image& enter = *game.Get("rightButotn").Get<Image>();
  EXPECT_EQ(enter.color(), (Color{1, 1, 1, 1}));
  game.Tap("rightArrow");
  constexpr float kShade = 142 / 255.f;
  EXPECT_EQ(enter.color(), (Color{kShade, kShade, kShade, 1})) << "only the next stage can be entered";
}

// A tap steps once; a held arrow runs on and stops at the last stage.
TEST(DungeonLobby, TheArrowsStepWithinTheKindsStages) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  DungeonUIManager::Open(KMT_MachineDungeon);
  game.Wait(0.3);
  const int count = rules::DungeonStageCount(DataTables::instance(), KMT_MachineDungeon);
  const int first = Best(KMT_MachineDungeon) + 1;
  ASSERT_LT(first + 1, count);
  EXPECT_TRUE(game.Get("rightButotn").Get<Button>()->interactable());
  game.Tap("rightArrow");
  EXPECT_EQ(game.TextOf("stageText"), Localize::Format("UI", 375, first + 1));
  EXPECT_FALSE(game.Get("rightButotn").Get<Button>()->interactable()) << "only the next stage can be entered";
  game.Hold("rightArrow", 0.5 + 0.06 * count + 1);
  EXPECT_EQ(game.TextOf("stageText"), Localize::Format("UI", 375, count));
  EXPECT_FALSE(game.Find("rightArrow"));
  game.Tap("leftArrow");
  EXPECT_EQ(game.TextOf("stageText"), Localize::Format("UI", 375, count - 1));

  // While a run is starting the arrows stand still, but every deck can still be looked at.
  game.Get("Dungeon_Popup_UI").Get<DungeonUIManager>()->serverDelay = true;
  game.Tap("leftArrow");
  EXPECT_EQ(game.TextOf("stageText"), Localize::Format("UI", 375, count - 1));
  game.Tap("allDeckButton");
  game.Wait(0.3);
  EXPECT_TRUE(PopupUIManager::FindOpen("DeckAll_Popup_UI"));
}

// Held, an arrow steps when half a second is up, then once each interval: 0.06 s for the power kinds and 0.05 s for
// the android dungeon.
TEST(DungeonLobby, AHeldArrowStepsAtHalfASecondThenEachInterval) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  constexpr double kFrame = 1.0 / 64;
  const struct {
    eKlvModeType mode;
    std::vector<int> frames;  // of the steps within the first 48 frames
  } kinds[] = {{KMT_MachineDungeon, {32, 36, 40, 44, 48}}, {KMT_AndroidDungeon, {32, 36, 40, 44, 48}}};
  for (const auto& [mode, frames] : kinds) {
    SCOPED_TRACE(EnumName(mode));
    DungeonUIManager::Open(mode);
    game.Wait(0.3);
    auto& info = *game.Get("infoUI").Get<DungeonInfoManager>();
    info.curStage = 1;
    info.ShowInfo(mode);
    ASSERT_GT(rules::DungeonStageCount(DataTables::instance(), mode), 8);
    game.Get("rightArrow").Get<HoldButton>()->OnPress({});
    std::vector<int> stepped_on;
    for (int frame = 1; frame <= 48; ++frame) {
      const int before = info.curStage;
      game.game().Step(kFrame);
      if (info.curStage != before) stepped_on.push_back(frame);
    }
    EXPECT_EQ(stepped_on, frames);
    game.Get("rightArrow").Get<HoldButton>()->OnRelease();
    game.Back();
    game.Wait(0.3);
  }
}

int Gate(eKlvModeType mode) {
  return DataTables::instance().Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, mode)->StageOpenNumber;
}

// Clears the main stages up to `stage` on the server, and enters again.
void RaiseTo(drive::Driver& game, int stage) {
  server::EditAccount(game.server(), Store().AccId,
                      [&](rules::Account& account) { account.MainStageData->MaxClearId = stage; });
  drive::Reenter(game);
  game.Wait(1);
}

// A new account is shown what the dungeons are and the stage that opens them. Past it, each kind in the lobby stays
// locked, and names the stage that opens it, until the player has cleared that stage.
TEST(DungeonLobby, ANewAccountFindsEachKindLockedUntilItsGate) {
  drive::Driver game({.account = "new"});
  drive::Enter(game);
  game.Tap("Dungeon_Button");
  game.Until("DUNGEON_CONTENT_UI_Panel", 5);
  EXPECT_FALSE(Lobby());
  game.Back();

  std::vector<Kind> kinds(std::begin(kKinds), std::end(kKinds));
  std::ranges::stable_sort(kinds, {}, [](const Kind& kind) { return Gate(kind.mode); });
  RaiseTo(game, Gate(kinds.front().mode));
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(EnumName(kind.mode));
    if (Store().MainStageData->MaxClearId < Gate(kind.mode)) RaiseTo(game, Gate(kind.mode) - 1);
    game.Tap("Dungeon_Button");
    game.Until("Dungeon_Popup_UI", 5);
    game.Wait(0.3);
    const std::string slot = "slotUIList[" + std::to_string(kind.slot) + "]";
    if (Store().MainStageData->MaxClearId < Gate(kind.mode)) {
      EXPECT_TRUE(game.Find(slot + "/lockObj"));
      game.Tap(Slot(kind));
      const cMainStage& gate = *rules::MainStageRow(DataTables::instance(), Gate(kind.mode));
      EXPECT_EQ(game.TextOf("contentText"), Localize::Format("UI", 514, gate.ChapterIDX, gate.ChapterStageIDX));
      EXPECT_NE(Lobby()->curDungeon, kind.mode);
      game.Tap("Dungeon_Popup_UI/closeButton");
      game.Wait(0.5);
      RaiseTo(game, Gate(kind.mode));
      game.Tap("Dungeon_Button");
      game.Until("Dungeon_Popup_UI", 5);
      game.Wait(0.3);
    }
    EXPECT_FALSE(game.Find(slot + "/lockObj"));
    game.Tap(Slot(kind));
    game.Wait(0.3);
    EXPECT_EQ(Lobby()->curDungeon, kind.mode);
    game.Tap("Dungeon_Popup_UI/closeButton");
    game.Wait(0.5);
  }
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// A kind of the power panel is named, shows its recommended power rounded and as the table writes it, and heads its
// rewards as the first clear's.
TEST(DungeonLobby, APowerKindShowsItsNameItsPowerTwiceAndItsFirstClearReward) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  DungeonUIManager::Open(KMT_MachineDungeon);
  game.Wait(0.3);
  const DungeonInfoManager& info = *game.Get("infoUI").Get<DungeonInfoManager>();
  const cDungeonRecommendedPower& power = *RecommendedPowerRow(KMT_MachineDungeon, info.curStage);
  EXPECT_EQ(game.TextOf("infoUI/stageNameText"),
            Localize::Format("NAME", DataTables::instance()
                                         .Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, KMT_MachineDungeon)
                                         ->DungeonName));
  EXPECT_EQ(game.TextOf("recommandText"), Localize::Format("UI", 351, power.RecommendedPower));
  EXPECT_EQ(game.TextOf("powerText"),
            Localize::Format("UI", 351, BigInteger_Script::BigInteger_Text_1(power.RecommendedPower_BigInteger())));
  EXPECT_EQ(game.TextOf("rewardObj/clearText"), Localize::Format("UI", 352));
}

// A currency of a kind's reward preview names itself when tapped.
TEST(DungeonLobby, ACurrencyOfThePreviewOpensItsExplanationWhenTapped) {
  for (const eKlvModeType kind : {KMT_AndroidDungeon, KMT_MachineDungeon}) {
    SCOPED_TRACE(static_cast<int>(kind));
    drive::Driver game({.account = "mid"});
    drive::Enter(game);
    DungeonUIManager::Open(kind);
    game.Wait(0.3);
    const Node* diamonds = game.Get("infoUI").FindNearest([](const Node& node) {
      const RewardSlotUI* slot = node.Get<RewardSlotUI>();
      return slot && node.active_in_hierarchy() && slot->data == eItemType::IT_Dia;
    });
    ASSERT_TRUE(diamonds) << "the preview pays diamonds";
    const std::optional<Vec2> point = drive::Driver::PointOn(*diamonds->Find("butotn"));
    ASSERT_TRUE(point) << "the icon takes taps";
    game.PressAt(*point, 0);
    game.Wait(0.3);
    ASSERT_TRUE(game.Find("Item_Name"));
    EXPECT_EQ(game.TextOf("Item_Name"),
              Localize::Format("Item", ItemDataModel::ItemTable(eItemType::IT_Dia)->ItemName));
  }
}

// A mode whose companion preset is empty is not entered; the notice offers its deck.
TEST(DungeonLobby, AnEmptyDeckIsOfferedInsteadOfTheRun) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  for (auto& slot : Server_Data_Info_Script::instance().FindDungeon(KMT_MachineDungeon)->CompanionDeck.front().Slot) {
    slot = {};
  }
  DungeonUIManager::Open(KMT_MachineDungeon);
  game.Wait(0.3);
  game.Tap("rightButotn");
  game.Wait(0.3);
  EXPECT_TRUE(game.Find("Notice_Popup_UI"));
  EXPECT_EQ(Server_Data_Info_Script::instance().NowDungeonModeType, KMT_MainMode);
}

// Only the first preset of each list counts: one companion and one skill there are enough, and a full second preset
// does not stand in for an empty first. The notice offers the companion deck before the skill deck.
TEST(DungeonLobby, TheEntryLooksOnlyAtTheFirstPresetOfEachDeck) {
  enum class Offer { None, Companions, Skills };
  struct Case {
    const char* name;
    bool companions_first_empty, skills_first_empty;
    Offer offer;
  } const cases[] = {
      {"one of each in the first presets", false, false, Offer::None},
      {"companions only in the second preset", true, false, Offer::Companions},
      {"skills only in the second preset", false, true, Offer::Skills},
      {"both only in the second presets", true, true, Offer::Companions},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    drive::Driver game({.account = "mid"});
    drive::Enter(game);
    auto data = Server_Data_Info_Script::instance().FindDungeon(KMT_MachineDungeon);
    // The first preset keeps only its first filled slot, or none; the second holds the whole deck.
    auto split = [](auto& presets, bool first_empty) {
      auto full = presets.front();
      presets.resize(std::max<size_t>(presets.size(), 2));
      presets[1] = full;
      auto kept = std::ranges::find_if(full.Slot, [](auto slot) { return static_cast<int>(slot) != 0; });
      ASSERT_NE(kept, full.Slot.end());
      for (auto& slot : presets[0].Slot) slot = {};
      if (!first_empty) presets[0].Slot[0] = *kept;
    };
    split(data->CompanionDeck, c.companions_first_empty);
    split(data->SkillDeck, c.skills_first_empty);
    DungeonUIManager::Open(KMT_MachineDungeon);
    game.Wait(0.3);
    game.Tap("rightButotn");
    game.Wait(0.3);
    if (c.offer == Offer::None) {
      EXPECT_FALSE(game.Find("Notice_Popup_UI"));
      EXPECT_EQ(Server_Data_Info_Script::instance().NowDungeonModeType, KMT_MachineDungeon);
      continue;
    }
    EXPECT_EQ(Server_Data_Info_Script::instance().NowDungeonModeType, KMT_MainMode);
    ASSERT_TRUE(game.Find("Notice_Popup_UI"));
    game.Tap("Notice_Popup_UI/confirmButton");
    game.Wait(0.3);
    auto* editor = game.Get("DeckMini_Popup_UI").Get<decks::DeckController>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->CurType(), c.offer == Offer::Companions ? decks::DeckType::Companion : decks::DeckType::Skill);
  }
}

// An entry made while a stage's result is on its way waits at the hub with the lobby open, and leaves the entry
// tutorial running; the hub starts it once the result is in.
TEST(DungeonLobby, AnEntryKeptForAPendingStageResultLeavesTheTutorialRunning) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  struct Spy : Tracked {
    int pauses = 0;
  } spy;
  namespace tutorial = screens::hooks::tutorial;
  tutorial::Running.Bind(&spy, [] { return 16; });
  tutorial::Pause_Tutorial.Bind(&spy, [&] { ++spy.pauses; });
  UI_Manager_Script& hub = UI_Manager_Script::instance();
  hub.Tutorial_Progress = true;
  DungeonUIManager::Open(KMT_MachineDungeon);
  game.Wait(0.3);
  hub.Delay_Stage = true;
  game.Tap("rightButotn");
  game.Wait(0.3);
  EXPECT_EQ(spy.pauses, 0);
  EXPECT_TRUE(game.Find("Dungeon_Popup_UI"));
  EXPECT_EQ(Server_Data_Info_Script::instance().NowDungeonModeType, KMT_MainMode);
  hub.Delay_Stage = false;
  game.Tap("rightButotn");
  game.Wait(0.3);
  EXPECT_EQ(Server_Data_Info_Script::instance().NowDungeonModeType, KMT_MachineDungeon) << "the kept entry starts";
  hub.Tutorial_Progress = false;
}

TEST(DungeonClearChance, GradesFallAtTheirThresholds) {
  struct Case {
    double chance;
    int grade;
  };
  const Case cases[] = {{0, 2},
                        {GameConst::DIFFICULTY_CRITERIA_BAD - 0.001, 2},
                        {GameConst::DIFFICULTY_CRITERIA_BAD, 1},
                        {GameConst::DIFFICULTY_CRITERIA_EASY, 0},
                        {5, 0}};
  for (const Case& test : cases) EXPECT_EQ(screens::ClearGrade(test.chance), test.grade) << test.chance;
}

// The hero's values beside a stage's; a hero far above them is shown a sure clear, at most 100%.
TEST(DungeonClearChance, ThePopupComparesTheHeroWithTheStage) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  DungeonUIManager::Open(KMT_MachineDungeon);
  game.Wait(0.3);
  game.Tap("infoButton");
  game.Wait(0.3);
  const int count = rules::DungeonStageCount(DataTables::instance(), KMT_MachineDungeon);
  const auto* row = RecommendedPowerRow(KMT_MachineDungeon, std::min(Best(KMT_MachineDungeon) + 1, count));
  ASSERT_TRUE(row);
  const double chance = std::min(screens::ClearEstimate(*row), 1.0) * 100;
  EXPECT_EQ(game.TextOf("clearText"), Localize::Format("UI", 355, Format("{0:0.}", chance)));
  EXPECT_TRUE(game.Find("compareRow"));
}

// The hero's values are written as amounts are, to one decimal of their unit.
TEST(DungeonClearChance, TheHerosValuesShowOneDecimalOfTheirUnit) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  DungeonUIManager::Open(KMT_MachineDungeon);
  game.Wait(0.3);
  New_Attribute_Script& hero = New_Attribute_Script::instance();
  hero.PLS_CombatPower = BigInteger(1'299);
  hero.PLS_FinalDamage = BigInteger(123'456'789);
  hero.PLS_FinalHitPoint = BigInteger(999);
  game.Tap("infoButton");
  game.Wait(0.3);
  EXPECT_EQ(game.TextOf("compareRow[0]/Own"), "1.2A");
  EXPECT_EQ(game.TextOf("compareRow[2]/Own"), "123.4B");
  EXPECT_EQ(game.TextOf("compareRow[3]/Own"), "999");
}

// Accuracy and armour piercing are compared as whole numbers, cut down: 99.9 falls short of 100, 100.9 meets it.
TEST(DungeonClearChance, AccuracyAndPiercingAreComparedCutToWholeNumbers) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  DungeonUIManager::Open(KMT_MachineDungeon);
  game.Wait(0.3);
  const auto* row = RecommendedPowerRow(KMT_MachineDungeon, game.Get("infoUI").Get<DungeonInfoManager>()->curStage);
  ASSERT_TRUE(row);
  const double accuracy = row->RecommendedAccuracy_BigInteger().ToDouble();
  const double piercing = row->RecommendedArmorPiercing_BigInteger().ToDouble();
  ASSERT_GT(accuracy, 0);
  New_Attribute_Script& hero = New_Attribute_Script::instance();
  hero.PLS_StatusData.Set(eEffectType::ET_Accuracy, static_cast<float>(accuracy - 0.1));
  hero.PLS_StatusData.Set(eEffectType::ET_ArmorPiercing, static_cast<float>(piercing + 0.9));
  game.Tap("infoButton");
  game.Wait(0.3);
  const auto arrow = [&](int row_index) {
    return game.Get("compareRow[" + std::to_string(row_index) + "]/Arrow").Get<Image>()->sprite();
  };
  EXPECT_EQ(arrow(5), Sprite::Load("arrow_up")) << "armour piercing";
  EXPECT_EQ(arrow(6), Sprite::Load("arrow_down")) << "accuracy";
}

}  // namespace
