#include <gmock/gmock.h>

#include <set>

#include "account/battle_events.h"
#include "account/data_model_manager.h"
#include "account/dungeon_model.h"
#include "account/hooks.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/shop/shop_model.h"
#include "account/shorthand.h"
#include "drive/modes.h"
#include "drive/session.h"
#include "engine/input/input.h"
#include "engine/widgets/slider.h"
#include "openers/collection.h"
#include "openers/hud.h"
#include "openers/rewards.h"
#include "platform/services.h"
#include "rules/lookup.h"
#include "screens/hooks.h"
#include "screens/hud/hud_widgets.h"
#include "screens/hud/popups/power_save.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/hud/results/stage_clear_reward.h"
#include "screens/hud/stages/stage_info.h"
#include "screens/hud/stages/stage_list.h"
#include "screens/widgets/item_slots.h"
#include "screens/widgets/reward_popup.h"
#include "screens/widgets/sort_item.h"
#include "screens/widgets/timed_reward_popup.h"
#include "stats/hero.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

using enum eItemType;
using enum eKlvModeType;
using testing::IsEmpty;
using Hub = UI_Manager_Script;

// A game that has been entered.
struct Playing : drive::Driver {
  explicit Playing(std::string account, DeviceLanguage language = DeviceLanguage::English)
      : Driver({.account = std::move(account), .language = language}) {
    drive::Enter(*this);
    Wait(0.5);
  }

  // Lets a popup finish opening.
  void Settle() { Wait(0.4); }
};

RewardData ManyRewards(int items) {
  RewardData reward{.ExpReward = 123456, .FinanceRewards = {{IT_Dia, 1500}, {IT_Gold, 987654321}}};
  for (const cEquipmentBaseData& row : account::Tables().Equipment_DataTable.EquipmentBaseData) {
    if (CountOf(reward.ItemRewards) < items) reward.ItemRewards.push_back({row.ItemType, 3});
  }
  return reward;
}

int ShowingSlots(const Node& popup) {
  return static_cast<int>(std::ranges::count_if(popup.GetAllBelow<ItemSlot>(), &Component::running));
}

TEST(ScenePopups, OnePressOfTheBackKeyClosesOneThing) {
  Playing game("mid");
  openers::Hud.Stage_UI_Panel_Init();
  openers::Hud.Stage_Info_Popup_Init(5);
  openers::Hud.Resource_Popup_Init({});
  openers::Hud.ItemExplanation_Popup_Init(IT_Gold);
  for (const char* top : {"Item_Description", "Finances", "Stage_Info_Script", "Stage_Script"}) {
    EXPECT_TRUE(Hub::instance().Disturb_Progress);
    ASSERT_TRUE(game.Find(top)) << top;
    game.Back();
    EXPECT_FALSE(game.Find(top)) << top;
  }
  EXPECT_FALSE(Hub::instance().Disturb_Progress);

  // An item without a source closes its explanation at once, and leaves the effects on.
  openers::Hud.ItemExplanation_Popup_Init(IT_AdBuff01_EXP);
  EXPECT_FALSE(game.Find("Item_Description"));
  EXPECT_FALSE(Hub::instance().Disturb_Progress);
}

// A resource row is the item's icon and what is held of it, written out for the few plain-numbered currencies and
// the tickets, and in big-number text for the rest.
TEST(ResourceCheck, EachRowShowsOnlyTheAmountHeld) {
  Playing game("mid");
  openers::Hud.Resource_Popup_Init({});
  game.Settle();
  std::map<eItemType, std::vector<std::string>> shown;
  for (const char* group : {"Finances", "Tickets", "Materials"}) {
    for (const Finance_Assist_Script* row : game.Get(group).GetAllBelow<Finance_Assist_Script>()) {
      if (!row->running()) continue;
      for (const Text* text : row->node()->GetAllBelow<Text>()) {
        if (!text->text().empty()) shown[row->Type].push_back(text->text());
      }
    }
  }
  using Texts = std::vector<std::string>;
  EXPECT_EQ(shown[IT_Dia], Texts{"30,000"});
  EXPECT_EQ(shown[IT_Mileage], Texts{"30,000"});
  EXPECT_EQ(shown[IT_ArenaEntryTicket], Texts{"20"});
  EXPECT_EQ(shown[IT_GuildCoin], Texts{"30.0A"});
  EXPECT_EQ(shown[IT_Growthstone], Texts{"30.0A"});
}

TEST(ScenePopups, TheBlockerHoldsThemUntilTheGameIsEnteredAgain) {
  Playing game("mid");
  int closed = 0;
  openers::Hud.Online_Reward_Popup_Init({&game, [&] { ++closed; }});
  UI_POPUPMANAGER_Script::Instance()->Block_UI_ON();
  UI_POPUPMANAGER_Script::Instance()->All_Close();
  EXPECT_EQ(Hub::Return_PopupCount(), 1);
  drive::Reenter(game);
  EXPECT_EQ(Hub::Return_PopupCount(), 0);
  EXPECT_EQ(closed, 1);
}

// Entering the game again takes a dungeon stage's and the android dungeon's results away, but leaves the guild
// boss's to count down.
TEST(ScenePopups, AReentryLeavesOnlyTheGuildBossResult) {
  Playing game("mid");
  for (const auto& [result, open, stays] :
       {std::tuple{"Dungeon_Clear_Script", std::function([] { openers::Hud.Dungeon_Reward_Popup_Init({}); }), false},
        std::tuple{"Android_Result_Script", std::function([] { openers::Hud.Android_Kill_Popup_Init(3, 40, 12); }),
                   false},
        std::tuple{"Guild_Result_Script",
                   std::function([] { openers::Hud.GuildDungeon_Popup_Init(BigInteger(100), BigInteger(200)); }),
                   true}}) {
    open();
    game.Step();
    ASSERT_TRUE(game.Find(result)) << result;
    drive::Reenter(game);
    EXPECT_EQ(game.Find(result) != nullptr, stays) << result;
  }
}

TEST(StageList, MovesToARepeatStageOnceConfirmedAndTheServerAgrees) {
  Playing game("mid");
  const int repeat_stage = account::BestMainStage() / 5 * 5;
  openers::Hud.Stage_UI_Panel_Init();
  game.Settle();
  game.Run("tap breakthrough_Button\ntap rightButton");
  EXPECT_EQ(Store().NowDungeonID, account::BestMainStage() + 1);

  openers::Hud.Stage_UI_Panel_Init();
  game.Settle();
  game.Run("tap repeat_Button[3]\ntap leftButton");
  EXPECT_TRUE(Store().MainStageData->IsBreakThrough);
  game.Tap("Next_Arrow");
  EXPECT_FALSE(game.Get("Move_Button").Get<Button>()->interactable());

  game.Run("tap repeat_Button[3]\ntap rightButton");
  EXPECT_FALSE(game.Find("Stage_Script"));
  EXPECT_FALSE(Store().MainStageData->IsBreakThrough);
  EXPECT_EQ(Store().NowDungeonID, repeat_stage);

  // Opened again before the run ends, the list selects the stage moved to and marks it as the hero's.
  openers::Hud.Stage_UI_Panel_Init();
  game.Settle();
  int selected = 0;
  int marked = 0;
  for (const Stage_List_Script* entry : game.Get("Stages").GetAllBelow<Stage_List_Script>()) {
    if (!entry->node()->active()) continue;
    if (entry->Select_OJ->active()) selected = entry->Current_Stage;
    if (entry->Progress_OJ->active()) marked = entry->Current_Stage;
  }
  EXPECT_EQ(selected, repeat_stage);
  EXPECT_EQ(marked, repeat_stage);
  game.Back();
  game.Wait(2);
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

// The strip shows one chapter, whose name stands above it: its entries and the selected stage are numbered within it.
TEST(StageList, NumbersItsStagesWithinTheChapter) {
  Playing game("mid");
  openers::Hud.Stage_UI_Panel_Init();
  game.Settle();
  game.Tap("StageEntry[2]");
  EXPECT_EQ(game.TextOf("StageEntry[2]/Stage_Number_Text"), "Stage 3");
  EXPECT_EQ(game.TextOf("Chapter_Idx"), "Stage 3");
}

// An entry shows its stage's number and kind, whether cleared, next or beyond; the selected stage's details say the
// rest.
TEST(StageList, AnEntryShowsItsKindAndNumberAlone) {
  // What a player sees of an entry, apart from the selection and the hero's mark.
  const auto look = [](Node& entry) {
    std::vector<std::string> shown;
    for (const Node* part : entry.children()) {
      if (part->active() && part->name() != "Select_OJ" && part->name() != "Progress_OJ") shown.push_back(part->name());
    }
    std::vector<bool> grey;
    for (const Image* icon : entry.GetAllBelow<Image>()) grey.push_back(icon->grey());
    const PanelStyle& card = entry.Get<Image>()->panel();
    return std::tuple(shown, grey, card.top, card.border_top, entry.GetAllBelow<Text>().front()->color());
  };

  Playing game("mid");
  // The first three stages of a chapter: one cleared, the next and one beyond.
  MainStageData& progress = *Store().MainStageData;
  const int first = progress.MaxClearId + 1;
  ASSERT_EQ(rules::MainStageRow(account::Tables(), first)->ChapterStageIDX, 1);
  progress.MaxClearId = first;
  progress.LastPlayId = first;
  progress.IsBreakThrough = false;
  openers::Hud.Stage_UI_Panel_Init();
  game.Settle();
  const auto next_look = look(game.Get("StageEntry[1]"));
  EXPECT_EQ(look(game.Get("StageEntry[0]")), next_look) << "cleared";
  EXPECT_EQ(look(game.Get("StageEntry[2]")), next_look) << "locked";
}

TEST(StageList, TheRepeatRowOfAnAccountWithoutRepeatStagesHoldsOnlyItsHeading) {
  Playing game("new");
  openers::Hud.Stage_UI_Panel_Init();
  game.Settle();
  const Node& repeat_row = *game.Get("Repeat_Help").parent();
  const auto words = [](const Node* part) { return part->active() && part->Get<Text>(); };
  EXPECT_EQ(std::ranges::count_if(repeat_row.children(), words), 1) << "the heading";
}

// Opening or turning a chapter brings the selected stage to the strip's left edge; one of the chapter's last six stands
// four and a half entries and 20 units in, and the strip goes no further than the chapter's end.
TEST(StageList, ScrollsToTheSelectedStage) {
  Playing game("mid");
  MainStageData& progress = *Store().MainStageData;
  Rect strip;
  const auto open_on = [&](int stage) {
    progress.IsBreakThrough = false;
    progress.LastPlayId = stage;
    openers::Hud.Stage_UI_Panel_Init();
    game.Settle();
    strip = game.Get("Stage_Scroll").rect()->ScreenBounds();
  };
  // Where the selected entry's left edge stands, in units of the layout.
  const auto selected_at = [&] {
    for (Node* entry : game.Get("Stages").children()) {
      if (!entry->active() || !entry->Get<Stage_List_Script>()->Select_OJ->active()) continue;
      const Rect bounds = entry->rect()->ScreenBounds();
      return (bounds.x - strip.x) / bounds.width * 150;
    }
    return -1.f;
  };

  const int first_of_chapter = (account::BestMainStage() / 50) * 50 + 1;
  for (const auto& [within, left] : std::vector<std::pair<int, float>>{{1, 0}, {17, 0}, {45, 695}}) {
    open_on(first_of_chapter + within - 1);
    EXPECT_NEAR(selected_at(), left, 0.5) << "stage " << within;
    game.Back();
  }

  // The previous chapter is open to its end, and its last stage is chosen: the strip stops at the chapter's end.
  open_on(first_of_chapter);
  game.Tap("Previous_Arrow");
  game.Settle();
  const Rect last = game.Get("StageEntry[49]").rect()->ScreenBounds();
  EXPECT_NEAR((strip.x + strip.width - last.x - last.width) / last.width * 150, 8, 0.5);
}

// An uncleared stage lists what its first clear pays, a cleared repeat stage what each repeat pays; the currencies'
// tiles explain them on a tap, and experience's does not.
TEST(StageList, ListsTheRewardsOfTheClearToComeAndExplainsTheCurrencies) {
  Playing game("mid");
  const auto& stages = account::Tables().MainStage_DataTable.MainStage;
  const int next = account::BestMainStage() + 1;
  const int repeat_stage = account::BestMainStage() / 5 * 5;
  const cMainStage& first = stages.FindOrDefault(&cMainStage::StageNumber, next);
  const cMainStage& again = stages.FindOrDefault(&cMainStage::StageNumber, repeat_stage);
  ASSERT_EQ(again.MainStageType, eMainStageType::MST_NomalRepeatStage);
  ASSERT_GT(first.FirstClearFixDiaReward * first.FirstClearFixGrowthstoneReward, 0);
  ASSERT_GT(again.RepeatFixGoldReward * again.RepeatFixExpReward, 0);

  openers::Hud.Stage_UI_Panel_Init();
  game.Settle();
  const auto tiles = [&] {
    std::vector<std::pair<eItemType, bool>> shown;
    for (const REWARD_LIST_Script* tile : game.Get("Rewards").GetAllBelow<REWARD_LIST_Script>()) {
      if (tile->node()->active()) shown.emplace_back(tile->Itemtype, tile->Action_Button->interactable());
    }
    return shown;
  };
  using Tiles = std::vector<std::pair<eItemType, bool>>;
  const Tiles first_clear = tiles();
  ASSERT_GE(first_clear.size(), 4u);
  EXPECT_EQ(Tiles(first_clear.begin(), first_clear.begin() + 4),
            (Tiles{{IT_Dia, true}, {IT_Gold, true}, {IT_Exp, false}, {IT_Growthstone, true}}));

  game.Tap("Previous_Arrow");
  game.Settle();
  game.Tap("StageEntry[" + std::to_string(again.ChapterStageIDX - 1) + "]");
  const Tiles repeat = tiles();
  ASSERT_GE(repeat.size(), 2u);
  EXPECT_EQ(Tiles(repeat.begin(), repeat.begin() + 2), (Tiles{{IT_Gold, true}, {IT_Exp, false}}));
  EXPECT_EQ(std::ranges::count(repeat, IT_Dia, &Tiles::value_type::first), 0);

  // Its drops, graded gear among them, show their icon alone: no grade and no amount.
  int graded = 0;
  for (const REWARD_LIST_Script* tile : game.Get("Rewards").GetAllBelow<REWARD_LIST_Script>()) {
    if (!tile->node()->active() || ItemDataModel::IsFinance(tile->Itemtype) || tile->Itemtype == IT_Exp) continue;
    graded += ItemDataModel::ItemTable(tile->Itemtype)->ItemGrade != 0;
    EXPECT_EQ(tile->Reward_Grade_Text->text(), "") << static_cast<int>(tile->Itemtype);
    EXPECT_EQ(tile->Reward_Amount->text(), "") << static_cast<int>(tile->Itemtype);
  }
  EXPECT_GT(graded, 0);
}

TEST(StageList, EstimatesTheClearFromTheHerosShareOfEachStat) {
  Playing game("new");
  New_Attribute_Script& hero = New_Attribute_Script::instance();
  const auto estimate = [&](int value, float accuracy, const std::string& asked_accuracy = "100") {
    hero.PLS_FinalDamage = hero.PLS_FinalHitPoint = hero.PLS_FinalDefense = value;
    hero.PLS_StatusData.Set(eEffectType::ET_ArmorPiercing, static_cast<float>(value));
    hero.PLS_StatusData.Set(eEffectType::ET_Accuracy, accuracy);
    return screens::ClearEstimate({1, "100", "100", "100", "100", asked_accuracy, "100"});
  };
  EXPECT_NEAR(estimate(100, 100), 0.64, 1e-6);
  EXPECT_NEAR(estimate(500, 500), 1.24, 1e-6);
  EXPECT_EQ(estimate(500, 60), 0);
  EXPECT_NEAR(estimate(100, 0, "0"), 0.64, 1e-6);
}

// After a lost main stage the ways to grow stronger wait 3 s, and the panel goes by itself at 7 s; its close button
// lets the battle go on at once. Elsewhere it only says so for 3 s.
// The info popup writes the estimate as a whole percentage, at most 100, and nothing more; a hero who only meets a
// value has its arrow point down.
TEST(StageInfo, ShowsTheEstimateAsAPercentageAlone) {
  Playing game("new");
  New_Attribute_Script& hero = New_Attribute_Script::instance();
  const cMainStageRecommendedPower& asked = screens::RecommendedFor(1);
  const auto open_with = [&](int times) {
    hero.PLS_FinalDamage = asked.RecommendedFinalDamage_BigInteger() * times;
    hero.PLS_FinalHitPoint = asked.RecommendedFinalHitPoint_BigInteger() * times;
    hero.PLS_FinalDefense = asked.RecommendedFinalDefense_BigInteger() * times;
    hero.PLS_StatusData.Set(eEffectType::ET_Accuracy,
                            static_cast<float>(asked.RecommendedAccuracy_BigInteger().ToDouble() * times));
    hero.PLS_StatusData.Set(eEffectType::ET_ArmorPiercing,
                            static_cast<float>(asked.RecommendedArmorPiercing_BigInteger().ToDouble() * times));
    openers::Hud.Stage_Info_Popup_Init(1);
    game.Settle();
  };

  open_with(5);
  EXPECT_THAT(game.TextOf("Clear_Probability"), testing::HasSubstr("100%"));
  const Node& estimate = *game.Get("Clear_Probability").parent();
  EXPECT_EQ(std::ranges::count_if(estimate.children(), &Node::active), 1);
  game.Back();

  open_with(1);
  EXPECT_THAT(game.TextOf("Clear_Probability"), testing::HasSubstr("64%"));
  EXPECT_EQ(game.Get("FinalAttack_Text/Arrow").Get<Image>()->sprite(), Sprite::Load("arrow_down"));
}

TEST(StageFailed, OffersItsShortcutsFrom3sAndClosesBy7sOrAtOnceByItsButton) {
  Playing game("mid");
  int battle_told = 0;
  DelegateManager_Script& events = DelegateManager_Script::instance();
  events.FailPopup_Reaction_Gameplay.Unbind();
  events.FailPopup_Reaction_Gameplay.Bind(&game, [&] { ++battle_told; });

  openers::Hud.MainStage_Fail_Panel_Init();
  game.Wait(2.9);
  EXPECT_FALSE(game.Find("Back_OJ_ButtonReact"));
  game.Wait(0.2);
  EXPECT_TRUE(game.Find("Back_OJ_ButtonReact"));
  game.Wait(3.8);
  EXPECT_TRUE(game.Find("Back_OJ_ButtonReact"));
  game.Wait(0.2);
  EXPECT_FALSE(game.Find("Stage_Fail_Script"));
  EXPECT_EQ(battle_told, 0);

  openers::Hud.MainStage_Fail_Panel_Init();
  game.Wait(3.1);
  game.Tap("Back_OJ_ButtonReact");
  EXPECT_FALSE(game.Find("Stage_Fail_Script"));
  EXPECT_EQ(battle_told, 1);

  SaveData_Script::Save_Data().Show_Dungeon_Intro = false;
  drive::StartMode(game, KMT_MachineDungeon, 1);
  game.Step(2);
  openers::Hud.MainStage_Fail_Panel_Init();
  game.Wait(2.9);
  EXPECT_TRUE(game.Find("Stage_Fail_Script"));
  EXPECT_FALSE(game.Find("Back_OJ_ButtonReact"));
  game.Wait(0.2);
  EXPECT_FALSE(game.Find("Stage_Fail_Script"));
}

// Each cover goes at its own level or best stage.
TEST(StageFailed, EachShortcutIsCoveredUntilItsLevelOrStage) {
  Playing game("mid");
  const struct {
    int level, best_stage;
    std::array<bool, 4> covered;  // skill, companion, pet, summon
  } cases[] = {{2, 12, {true, true, true, true}},
               {3, 13, {false, true, true, false}},
               {6, 144, {false, true, true, false}},
               {7, 145, {false, false, false, false}}};
  for (const auto& [level, best_stage, covered] : cases) {
    Store().sCharacterData->Level = level;
    Store().MainStageData->MaxClearId = best_stage;
    openers::Hud.MainStage_Fail_Panel_Init();
    game.Wait(3.1);
    int i = 0;
    for (const char* shortcut : {"Skill_Button", "Companion_Button", "Pet_Button", "Summon_Button"}) {
      EXPECT_EQ(game.Get(shortcut).Find("Lock_OJs")->active(), covered[i++]) << shortcut << " at " << level;
    }
    game.Tap("Back_OJ_ButtonReact");
  }
}

TEST(StageClearReward, TalliesRepeatedAndUnshownEntries) {
  Playing game("new");
  RewardData reward = ManyRewards(20);
  reward.FinanceRewards.push_back({IT_Dia, 500});
  for (const bool first_clear : {true, false}) {
    Hub::instance().Online_Rewards.clear();
    Store().lastmode = first_clear;
    openers::Hud.BOSS_Reward_Open_Popup_Init(reward);
    EXPECT_EQ(Hub::instance().Online_Rewards.size(), 23u);
    EXPECT_EQ(Hub::instance().Online_Rewards.ValueOr(IT_Dia), 2000);
    game.Wait(2);
    EXPECT_FALSE(game.Find("RewardUI"));
  }
}

// A first clear's rows fly to the currency bar as one, shrinking together, and the panel goes as they arrive. A repeat
// clear's icons hop out of the boss, rising by a frame's step at a time.
TEST(StageClearReward, FliesItsRewardsToTheCurrencyBarAsOne) {
  Playing game("new");
  const auto shown = [&]<class Piece>(Piece*) {
    std::vector<const Node*> nodes;
    for (const Piece* piece : game.Get("RewardUI").GetAllBelow<Piece>()) {
      if (piece->node()->active_in_hierarchy()) nodes.push_back(piece->node());
    }
    return nodes;
  };
  Store().lastmode = true;
  openers::Hud.BOSS_Reward_Open_Popup_Init(ManyRewards(3));
  game.Wait(1.5);
  const std::vector<const Node*> rows = shown(static_cast<REWARD_LIST_Script*>(nullptr));
  ASSERT_GT(rows.size(), 1u);
  for (const Node* row : rows) EXPECT_NEAR(row->local_scale.x, 0.625, 0.01);
  game.Wait(0.25);
  EXPECT_TRUE(game.Find("RewardUI"));
  game.Wait(0.1);
  EXPECT_FALSE(game.Find("RewardUI"));

  Store().lastmode = false;
  openers::Hud.BOSS_Reward_Open_Popup_Init(ManyRewards(3));
  game.Step(10);
  const std::vector<const Node*> icons = shown(static_cast<RepeatList_Script*>(nullptr));
  ASSERT_FALSE(icons.empty());
  for (const Node* icon : icons) EXPECT_FLOAT_EQ(icon->local_position.y, 150);
}

// The tally lists what the stages have paid since the start or the last reset, which empties it.
TEST(OnlineRewards, ListsTheTallyUntilItIsReset) {
  Playing game("late");
  Hub::instance().Online_Rewards.clear();
  openers::Hud.Online_Reward_Popup_Init({});
  game.Settle();
  EXPECT_TRUE(game.Find("Online_Reward_Script/EmptyText"));
  EXPECT_TRUE(game.Find("Online_Reward_Script/Reset_Button")) << "the popup keeps its Reset button";

  openers::Hud.BOSS_Reward_Open_Popup_Init(ManyRewards(2));
  game.Wait(2);
  ASSERT_FALSE(game.Find("RewardUI"));
  EXPECT_FALSE(game.Find("Online_Reward_Script/EmptyText"));
  game.Tap("Online_Reward_Script/Reset_Button");
  EXPECT_THAT(Hub::instance().Online_Rewards, IsEmpty());
  EXPECT_TRUE(game.Find("Online_Reward_Script/EmptyText"));
}

// A refusal that the coupon dialog knows says what went wrong, in the player's language; any other the failed request.
TEST(Coupon, EachRefusalSaysWhy) {
  const struct {
    DeviceLanguage language;
    const char* code;
    const char* says;
  } cases[] = {{DeviceLanguage::English, "NO-SUCH-CODE", "The request could not be completed."},
               {DeviceLanguage::Korean, "NO-SUCH-CODE", "요청을 처리하지 못했습니다."},
               {DeviceLanguage::English, "PIONEER", "This coupon has expired."}};
  for (const auto& [language, code, says] : cases) {
    Playing game("new", language);
    DataModelManager::Instance().SendUseCoupon(code, nullptr);
    drive::AwaitReplies(game);
    game.Settle();
    EXPECT_EQ(game.TextOf("descriptionText"), says) << code;
  }
}

TEST(DungeonClear, GoesOnByItselfOnlyWithAutomaticPlay) {
  Playing game("late");
  DungeonDataModel::instance().SetDungeonAuto(KMT_VovMineDungeon, true);
  Hub::instance().EnterDungeon(KMT_VovMineDungeon, 1);
  game.Until("Dungeon_Clear_Script", 120);
  game.Wait(3.1);
  EXPECT_EQ(Store().NowDungeonModeType, KMT_VovMineDungeon);
  EXPECT_EQ(Store().NowDungeonID, 2);

  DungeonDataModel::instance().SetDungeonAuto(KMT_VovMineDungeon, false);
  game.Until("Dungeon_Clear_Script", 120);
  game.Wait(3.1);
  EXPECT_EQ(Store().NowDungeonModeType, KMT_MainMode);
  EXPECT_FALSE(game.Find("Dungeon_Clear_Script"));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

TEST(PowerSave, TalliesTheStagesAndEndsByAFullSlideOrAReentry) {
  Playing game("new");
  openers::Hud.PowerSave_Popup_Init({});
  EXPECT_EQ(Clock::DrawInterval(), 2);
  game.Until([&] { return game.TextOf("Gold_Text") != "0"; }, 120, "a stage's gold");
  game.Drag("Unlock_Slider", {200, 0});
  game.Step();
  EXPECT_TRUE(Hub::instance().Powersavemode);
  game.Drag("Unlock_Slider", {420, 0});
  game.Step();
  EXPECT_FALSE(Hub::instance().Powersavemode);
  EXPECT_TRUE(game.Find("Quest_Bar"));

  openers::Hud.PowerSave_Popup_Init({});
  drive::Reenter(game);
  EXPECT_FALSE(Hub::instance().Powersavemode);
  EXPECT_EQ(Clock::DrawInterval(), 1);
}

// The charging mark stands while the battery is not running down.
TEST(PowerSave, TheChargingMarkGoesWhileTheBatteryRunsDown) {
  Playing game("mid");
  platform::Device& device = game.game().services.device;
  openers::Hud.PowerSave_Popup_Init({});
  game.Step(2);
  EXPECT_TRUE(game.Find("Battery_Status_Img"));
  device.battery_discharging = true;
  game.Step(2);
  EXPECT_FALSE(game.Find("Battery_Status_Img"));
}

// The stage line is drawn with the rewards: a stage lost and fallen back from shows only when the next clear pays.
TEST(PowerSave, TheStageLineFollowsTheRewardsNotTheFrames) {
  Playing game("mid");
  openers::Hud.PowerSave_Popup_Init({});
  game.Step(2);
  const std::string shown = game.TextOf("Stage_Text");
  ASSERT_FALSE(shown.empty());
  Store().NowDungeonID -= 1;
  game.Step(4);
  EXPECT_EQ(game.TextOf("Stage_Text"), shown);
  InstanceOf<POWERSAVE_MODE_POPUP_Script>()->Show_RewardList();
  EXPECT_NE(game.TextOf("Stage_Text"), shown);
}

// A second finger puts the lock's slider back and holds it still until every finger is lifted.
TEST(PowerSave, ASecondFingerPutsTheLockBackUntilEveryFingerIsLifted) {
  using enum InputEvent::Kind;
  Playing game("mid");
  openers::Hud.PowerSave_Popup_Init({});
  game.Step(2);
  const auto* slider = game.Get("Unlock_Slider").Get<Slider>();
  const Vec2 from = game.Aim("Unlock_Slider");
  const auto finger = [](InputEvent::Kind kind, int64_t finger) { Input::Post({.kind = kind, .finger = finger}); };
  const auto slide_to = [&](float x) {
    Input::Post({.kind = PointerMove, .position = from + Vec2{x, 0}});
    game.Step();
  };

  finger(TouchDown, 1);
  Input::Post({.kind = PointerDown, .position = from});
  slide_to(60);
  ASSERT_GT(slider->value(), 0);
  finger(TouchDown, 2);
  game.Step();
  EXPECT_EQ(slider->value(), 0);
  slide_to(2000);
  EXPECT_EQ(slider->value(), 0);
  finger(TouchUp, 2);
  slide_to(1500);
  EXPECT_EQ(slider->value(), 0);
  Input::Post({.kind = PointerUp, .position = from + Vec2{1500, 0}});
  finger(TouchUp, 1);
  game.Step(2);
  EXPECT_TRUE(Hub::instance().Powersavemode);

  game.Drag("Unlock_Slider", {420, 0});
  game.Step();
  EXPECT_FALSE(Hub::instance().Powersavemode);
}

TEST(PowerSave, TheBackKeyLeavesItAsAFullSlideDoes) {
  Playing game("mid");
  game.Tap("Powersave_Button");
  game.Step();
  ASSERT_TRUE(Hub::instance().Powersavemode);
  game.Back();
  game.Step();
  EXPECT_FALSE(Hub::instance().Powersavemode);
  EXPECT_EQ(Clock::DrawInterval(), 1);
  EXPECT_TRUE(game.Find("Quest_Bar"));
  // One press leaves it, and the next press asks to quit as it does on the bare main screen.
  game.Back();
  game.Settle();
  EXPECT_TRUE(PopupUIManager::Contains("Exit_Popup_UI"));
}

TEST(Navigation, ClosesThePopupsAndNamesTheStageThatUnlocksItsTarget) {
  Playing game("new");
  openers::Hud.Stage_UI_Panel_Init();
  openers::Hud.Navigation_Move(eNaviPositionType::QGT_Exchange);
  EXPECT_FALSE(game.Find("Stage_Script"));
  EXPECT_THAT(game.TextOf("descriptionText"), testing::HasSubstr(Format("1-{0}.", GameConst::SHOP_OPEN_STAGE)));

  std::vector<eSummonSystemType> opened;
  openers::Collection.Summon.Bind(&game,
                                  [&](eSummonSystemType page, const Callback<void()>&) { opened.push_back(page); });
  for (const int best : {0, GameConst::SUMMON_CONTENT_OPEN_STAGE, GameConst::STONE_SUMMON_OPEN_STAGE}) {
    Store().MainStageData->MaxClearId = best;
    openers::Hud.Navigation_Move(eNaviPositionType::QGT_StoneSummonsMenu);
  }
  EXPECT_THAT(opened, testing::ElementsAre(eSummonSystemType::SST_Weapon, eSummonSystemType::SST_Stone));
}

TEST(AdvertTrial, ARefusalReleasesThePopupAndAPurchaseStartsTheTrial) {
  Playing game("mid");
  openers::Hud.Free_Trial_Popup_Init({});
  game.Settle();
  game.Run("fault refuse BuyGoods\ntap Trial_Button\nuntil confirmButton\ntap confirmButton\nwait 3");
  game.Run("tap Trial_Button");
  drive::AwaitReplies(game);
  EXPECT_FALSE(game.Find("Trial_Button"));
  EXPECT_TRUE(ShopDataModel::IsEnableAdDel());
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

TEST(RewardPopups, ATouchSkipsTheRevealAndExperienceAloneFillsTheSingleSlot) {
  Playing game("new");
  openers::Rewards.ShowReward(ManyRewards(37));
  game.Wait(0.3);
  const Node& popup = game.Get("ani");
  EXPECT_LT(ShowingSlots(popup), 5);
  game.Tap("ani");
  EXPECT_EQ(ShowingSlots(popup), 40);
  game.Tap("closeBox");
  EXPECT_FALSE(game.Find("ani"));

  REWARD_POPUP_UI_Script::ShowOne({.ExpReward = 700});
  game.Back();
  EXPECT_EQ(game.TextOf("slot/amountText"), "700");
  game.Wait(5.1);
  EXPECT_FALSE(game.Find("slot"));
}

// The one-item popup shows the first currency in its tile, and writes nothing of its own beside the title and the
// countdown.
TEST(RewardPopups, TheOneItemFormShowsTheFirstCurrencyAlone) {
  Playing game("new");
  REWARD_POPUP_UI_Script::ShowOne({.FinanceRewards = {{IT_Dia, 1500}}, .ItemRewards = {{IT_Gold, 9}, {IT_Dia, 7}}});
  game.Wait(0.5);
  const Node& popup = game.Get("ONE_REWARD_POPUP_UI_Panel");
  EXPECT_EQ(game.TextOf("slot/amountText"), "1,500");
  const Node* slot = game.Find("slot");
  const auto in_slot = [slot](const Node* node) {
    for (; node; node = node->parent()) {
      if (node == slot) return true;
    }
    return false;
  };
  std::vector<std::string> written;
  for (const Text* text : popup.GetAllBelow<Text>()) {
    if (text->running() && !text->text().empty() && !in_slot(text->node())) written.push_back(text->text());
  }
  EXPECT_THAT(written, testing::UnorderedElementsAre(Localize::Format("UI", 322), Localize::Format("UI", 9300),
                                                     Localize::Format("UI", 376, 5)));
}

// Past four rows the grid scrolls, and a touch that cuts the reveal short leaves its last row in view.
TEST(RewardPopups, ASkippedRevealOfManyRowsShowsTheLastOne) {
  Playing game("new");
  openers::Rewards.ShowReward(ManyRewards(37));
  game.Wait(0.3);
  game.Tap("ani");
  game.Step();
  const Rect window = game.Get("ani").Find("scroll")->Get<ScrollView>()->viewport()->ScreenBounds();
  const std::vector<Ref<ItemSlot>> slots = game.Get("ani").Find("sort")->Get<SortItem>()->GetList();
  ASSERT_EQ(CountOf(slots), 40);
  const Rect first = slots.front()->node()->rect()->ScreenBounds();
  const Rect last = slots.back()->node()->rect()->ScreenBounds();
  EXPECT_LE(last.y + last.height, window.y + window.height);
  EXPECT_LT(first.y, window.y);
}

// Once the grid scrolls, its last row stands 20 clear of the bottom; a grid that fits has no such margin.
TEST(RewardPopups, AScrollingGridLeavesRoomBelowItsLastRow) {
  Playing game("new");
  for (const auto& [items, margin] : {std::pair{37, 20.f}, {17, 0.f}}) {
    openers::Rewards.ShowReward(ManyRewards(items));
    game.Wait(0.3);
    game.Tap("ani");
    game.Step();
    const Node& grid = *game.Get("ani").Find("sort");
    const Rect bounds = grid.rect()->ScreenBounds();
    const Rect last = grid.Get<SortItem>()->GetList().back()->node()->rect()->ScreenBounds();
    const float scale = bounds.width / grid.rect()->width();
    EXPECT_NEAR((bounds.y + bounds.height - (last.y + last.height)) / scale, margin, 0.01) << items;
    game.Tap("closeBox");
  }
}

// The box popup keeps its scrolled place from one box to the next, while opening them one after another.
TEST(RewardPopups, TheBoxGridKeepsItsPlaceForTheNextBox) {
  Playing game("new");
  auto* popup = PopupUIManager::OpenUI<RewardVC>(PopupEnum::BoxReward_Popup_UI);
  ASSERT_TRUE(popup);
  popup->SetBoxReward(ManyRewards(47));
  game.Wait(0.5);
  auto& scroll = *popup->node()->Find("scroll")->Get<ScrollView>();
  scroll.SetOffset({0, 80});
  const Vec2 scrolled = scroll.offset();
  ASSERT_NE(scrolled, Vec2(0, 0));
  popup->SetBoxReward(ManyRewards(47));
  game.Wait(0.5);
  EXPECT_EQ(scroll.offset(), scrolled);
}

// A finger on the offline grid moves it only once its reveal is over, or cut short.
TEST(RewardPopups, TheOfflineGridScrollsOnlyAfterItsReveal) {
  Playing game("mid");
  openers::Rewards.ShowOfflineReward(ManyRewards(37), 7260, 1, false);
  game.Until("ani");
  const auto& scroll = *game.Get("ani").Find("scroll")->Get<ScrollView>();
  const Vec2 from = scroll.viewport()->ScreenBounds().Center();
  const auto pull = [&game, from] {
    Input::Post({.kind = InputEvent::Kind::PointerDown, .position = from});
    for (int frame = 1; frame <= 3; ++frame) {
      Input::Post({.kind = InputEvent::Kind::PointerMove, .position = from + Vec2{0, 60.f * frame}});
      game.Step();
    }
  };
  const auto release = [&game, from] {
    Input::Post({.kind = InputEvent::Kind::PointerUp, .position = from + Vec2{0, 180}});
    game.Step();
  };
  game.Wait(1.5);
  const Vec2 following = scroll.offset();
  pull();
  EXPECT_EQ(scroll.offset(), following);
  release();

  game.Tap("ani");
  const Vec2 skipped = scroll.offset();
  pull();
  EXPECT_NE(scroll.offset(), skipped);
  release();
}

// Each tile is framed in its item's rarity, an advert buff's too, whose tile is drawn from its picture alone.
TEST(RewardPopups, EveryRarityShowsItsOwnFrame) {
  Playing game("new");
  RewardData reward{.FinanceRewards = {{IT_AdBuff01_EXP, 1}}};
  std::set<std::string> frames{ItemDataModel::ItemTable(IT_AdBuff01_EXP)->ItemBackGroundColorCode};
  for (const cItem& row : account::Tables().Item_DataTable.Item) {
    if (row.ItemGroupType == eItemGroupType::IGT_Weapon && frames.insert(row.ItemBackGroundColorCode).second) {
      reward.ItemRewards.push_back({row.ItemType, 1});
    }
  }
  ASSERT_GE(frames.size(), 6u);
  openers::Rewards.ShowReward(reward);
  game.Wait(0.3);
  game.Tap("ani");

  std::set<std::string> shown;
  for (const ItemSlot* slot : game.Get("ani").GetAllBelow<ItemSlot>()) {
    if (!slot->running()) continue;
    const Sprite frame = slot->node()->Find("rarityImage")->Get<Image>()->sprite();
    for (const std::string& name : frames) {
      if (frame == Sprite::Find(name)) shown.insert(name);
    }
  }
  EXPECT_EQ(shown, frames);
}

// A banner stands over the main screen, and a popup of either kind that opens meanwhile over the banner, which goes on
// showing beneath it.
TEST(ScenePopups, TheBannersLieUnderAPopup) {
  Playing game("mid");
  game.Wait(3);  // for the chapter's own banner to go
  const auto layer = [&](const char* path) { return game.Get(path).GetAbove<Canvas>()->sort_order; };
  const struct {
    const char* name;
    std::function<void()> open;
    const char* part;  // a node of the popup
  } popups[] = {
      {"rewards", [] { openers::Rewards.ShowReward(ManyRewards(1)); }, "Reward_Popup_UI"},
      {"stage list", [] { openers::Hud.Stage_UI_Panel_Init(); }, "Previous_Arrow"},
  };
  const std::pair<const char*, std::function<void()>> banners[] = {
      {"CHAPTER_OPEN_UI_Panel/Chapter_Text", [] { openers::Hud.Chapter_Open_Popup_Init(2); }},
      {"DUNGEON_OPEN_UI_Panel/Dungeon_Name", [] { openers::Hud.Dungeon_Open_Popup_Init(KMT_VovMineDungeon); }},
  };
  for (const auto& [name, open, part] : popups) {
    for (const auto& [banner, show] : banners) {
      show();
      game.Wait(1.2);
      open();
      game.Wait(0.2);
      ASSERT_TRUE(game.Find(banner)) << banner << " under the " << name << ": it is still shown";
      EXPECT_LT(layer(banner), layer(part)) << banner << " shows over the " << name;
      for (int presses = 0; presses < 3 && !UI_Manager_Script::NothingCoversMainScreen(); ++presses) {
        game.Back();
        game.Step();
      }
      game.Wait(1.2);
      EXPECT_FALSE(game.Find(banner)) << banner << " under the " << name << ": it leaves at 2.5 s as ever";
    }
  }
}

// Hidden under the menu, a banner keeps its time: it is back when the menu goes, and leaves at 2.5 s as ever, the
// dungeon button's pointer with it.
TEST(ScenePopups, TheBannersKeepTheirTimeUnderTheMenu) {
  Playing game("mid");
  game.Wait(3);  // for the chapter's own banner to go
  openers::Hud.Chapter_Open_Popup_Init(2);
  openers::Hud.Dungeon_Open_Popup_Init(KMT_VovMineDungeon);
  game.Wait(1.2);
  game.Tap("Menu_Button");
  game.Wait(0.2);
  ASSERT_FALSE(game.Find("Dungeon_Name"));
  ASSERT_FALSE(game.Find("Contents/Chapter_Text"));
  game.Tap("Close_Menu_Button");
  game.Wait(0.3);
  EXPECT_TRUE(game.Find("Dungeon_Name"));
  EXPECT_TRUE(game.Find("Contents/Chapter_Text"));
  EXPECT_TRUE(game.Find("Dungeon_Open_OJ"));
  game.Wait(0.9);
  EXPECT_FALSE(game.Find("CHAPTER_OPEN_UI_Panel"));
  EXPECT_FALSE(game.Find("DUNGEON_OPEN_UI_Panel"));
  EXPECT_FALSE(game.Find("Dungeon_Open_OJ"));
}

// The dungeon banner flares up each time it opens, the upgrade dungeon's too.
TEST(ScenePopups, TheDungeonBannerFlaresEachTimeItOpens) {
  Playing game("mid");
  for (const eKlvModeType mode : {KMT_VovMineDungeon, KMT_UpgradeDungeon}) {
    openers::Hud.Dungeon_Open_Popup_Init(mode);
    game.Step();
    EXPECT_TRUE(game.Find("DUNGEON_OPEN_UI_Panel/effect")) << static_cast<int>(mode);
    game.Wait(2.6);
    EXPECT_FALSE(game.Find("DUNGEON_OPEN_UI_Panel"));
  }
}

// More boosts than the popup has lines fill the lines and stop there.
TEST(HotTime, ShowsAsManyBoostsAsItHasLines) {
  Playing game("mid");
  const DateTime now = account::ServerNow();
  Store().sHotTimeScheduleData.clear();
  for (int boost = 0; boost < 12; ++boost) {
    Store().sHotTimeScheduleData.push_back(std::make_shared<HotTimeScheduleData>(
        HotTimeScheduleData{eEffectType::ET_HotGoldDropIncrease, 0.3f, 0, now, now, 127, {}, TimeSpan::FromHours(24)}));
  }
  openers::Hud.Hottime_Popup_Init({});
  game.Settle();
  int shown = 0;
  while (game.Find(Format("Hottime_OJ[{0}]", shown))) ++shown;
  EXPECT_GT(shown, 1);
  EXPECT_LT(shown, 12);
}

// The review prompt comes at once, over a dialog of the popup layer and over the hub's own alike, and closes alone.
TEST(Review, ComesOverAnOpenDialog) {
  Playing game("mid");
  game.Wait(3);  // for the chapter's banner to go
  const std::pair<const char*, std::function<void()>> dialogs[] = {
      {"help", [] { PopupUIManager::OpenPopup(PopupEnum::ARENA_HELP_UI_Panel); }},
      {"trial", [] { openers::Hud.Free_Trial_Popup_Init({}); }},
  };
  for (const auto& [name, open] : dialogs) {
    open();
    game.Settle();
    openers::Hud.Review_Popup_Init();
    game.Wait(0.5);
    EXPECT_TRUE(game.Find("Review_Button")) << name;
    game.Back();
    game.Wait(0.5);
    EXPECT_FALSE(game.Find("Review_Button")) << name << ": the back key closes the prompt first";
    game.Back();
    game.Wait(0.5);
    EXPECT_FALSE(game.Find("Review_Button")) << name << ": it came once";
  }
}

// A prompt that comes while the player is pressing a button waits for the release, so that the tap lands where it
// was aimed; it shows once the screen that the tap opened has closed.
TEST(Review, LetsTheTapInFlightLand) {
  Playing game("mid");
  game.Wait(3);  // for the chapter's banner to go
  const Vec2 menu = game.Aim("Menu_Button");
  Input::Post({.kind = InputEvent::Kind::PointerDown, .position = menu});
  game.Step(3);
  openers::Hud.Review_Popup_Init();
  game.Step(3);
  EXPECT_FALSE(game.Find("Review_Button")) << "it came under the finger";
  Input::Post({.kind = InputEvent::Kind::PointerUp, .position = menu});
  game.Wait(0.5);
  EXPECT_TRUE(game.Find("Close_Menu_Button")) << "the tap on the menu was lost";
  EXPECT_FALSE(game.Find("Review_Button"));
  game.Tap("Close_Menu_Button");
  game.Wait(0.5);
  EXPECT_TRUE(game.Find("Review_Button"));
}

// Asked for again while it shows, the prompt stays as it stands rather than pop in a second time.
TEST(Review, AskedAgainWhileItShowsItDoesNotPopInAgain) {
  Playing game("mid");
  game.Wait(3);  // for the chapter's banner to go
  openers::Hud.Review_Popup_Init();
  game.Wait(1);
  const Node& panel = *game.Get("Review_Button").parent()->parent();
  ASSERT_FLOAT_EQ(panel.local_scale.x, 1);
  openers::Hud.Review_Popup_Init();
  game.Step();
  EXPECT_FLOAT_EQ(panel.local_scale.x, 1);
}

struct View {
  const char* name;
  std::function<void()> open;
  double seconds = 0.4;
};

const std::vector<View>& Views() {
  static const std::vector<View> views = {
      {"stage_list", [] { openers::Hud.Stage_UI_Panel_Init(); }},
      {"stage_info", [] { openers::Hud.Stage_Info_Popup_Init(account::BestMainStage()); }},
      {"resources", [] { openers::Hud.Resource_Popup_Init({}); }},
      {"item", [] { openers::Hud.ItemExplanation_Popup_Init(IT_Dia); }},
      {"trial", [] { openers::Hud.Free_Trial_Popup_Init({}); }},
      {"review", [] { openers::Hud.Review_Popup_Init(); }},
      {"tech_info", [] { UI_POPUPMANAGER_Script::Instance()->On_POPUP(POPUP_ENUM::PE_TECHINFO); }},
      {"crystal_info", [] { UI_POPUPMANAGER_Script::Instance()->On_POPUP(POPUP_ENUM::PE_VOVINFO); }},
      {"crystal_effects", [] { UI_POPUPMANAGER_Script::Instance()->On_POPUP(POPUP_ENUM::PE_VOVDETAIL); }},
      {"hot_time",
       [] {
         const DateTime now = account::ServerNow();
         Store().sHotTimeScheduleData = {std::make_shared<HotTimeScheduleData>(HotTimeScheduleData{
             eEffectType::ET_HotGoldDropIncrease, 0.3f, 0, now, now, 127, {}, TimeSpan::FromHours(24)})};
         openers::Hud.Hottime_Popup_Init({});
       }},
      {"reward", [] { openers::Rewards.ShowReward(ManyRewards(17)); }, 2.3},
      {"one_reward", [] { REWARD_POPUP_UI_Script::ShowOne(ManyRewards(0)); }, 1},
      {"offline", [] { openers::Rewards.ShowOfflineReward(ManyRewards(8), 7260, 55, true); }, 1.5},
      {"stage_clear",
       [] {
         Store().lastmode = true;
         openers::Hud.BOSS_Reward_Open_Popup_Init(ManyRewards(1));
         openers::Hud.CombatPower_Popup_Init(1234567, 1534567);
       },
       0.7},
      {"online_rewards", [] { openers::Hud.Online_Reward_Popup_Init({}); }},
      {"chapter", [] { openers::Hud.Chapter_Open_Popup_Init(2); }, 1.4},
      {"dungeon_open", [] { openers::Hud.Dungeon_Open_Popup_Init(KMT_VovMineDungeon); }},
      {"failed", [] { openers::Hud.MainStage_Fail_Panel_Init(); }, 3.4},
      {"dungeon_clear", [] { openers::Hud.Dungeon_Reward_Popup_Init(ManyRewards(2)); }},
      {"android", [] { openers::Hud.Android_Kill_Popup_Init(0, 120, 80); }},
      {"guild_boss", [] { openers::Hud.GuildDungeon_Popup_Init(123456789, 1234567); }},
      {"power_save",
       [] {
         openers::Hud.PowerSave_Popup_Init({});
         openers::Hud.BOSS_Reward_Open_Popup_Init(ManyRewards(4));
       }},
  };
  return views;
}

class MainPopups : public testing::TestWithParam<DeviceLanguage> {};

// With KALVORAN_SHOTS naming a folder, this also leaves a picture of each popup there.
TEST_P(MainPopups, OpenWithoutFaultsOrOverflowingTexts) {
  Playing game("mid", GetParam());
  game.Wait(3);  // for the chapter's banner to go
  const char* shots = std::getenv("KALVORAN_SHOTS");
  for (const View& view : Views()) {
    view.open();
    game.Wait(view.seconds);
    for (const Text* text : game.Get("Canvas_Camera_Type").GetAllBelow<Text>()) {
      EXPECT_FALSE(text->running() && text->Overflows()) << view.name << ": " << text->text();
    }
    if (shots) game.Shot(Format("{0}/{1}_{2}.png", shots, view.name, EnumName(GetParam())));
    // Each opens over the bare main stage, as the review prompt waits for it.
    for (int back = 0; back < 4 && (!Hub::NothingCoversMainScreen() || game.Find("Close") || game.Find("closeBox"));
         ++back) {
      game.Back();
      game.Wait(0.5);
    }
    game.Wait(4);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MainPopups, testing::Values(DeviceLanguage::English, DeviceLanguage::Korean),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
