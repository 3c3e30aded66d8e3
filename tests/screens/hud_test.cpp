#include <gtest/gtest.h>

#include "account/battle_events.h"
#include "account/hooks.h"
#include "account/server_clock.h"
#include "battle/hooks.h"
#include "battle/hub/gameplay.h"
#include "battle/step_order.h"
#include "battle/view/camera_move.h"
#include "drive/modes.h"
#include "drive/session.h"
#include "engine/animation/animator.h"
#include "engine/animation/figure.h"
#include "engine/animation/particles.h"
#include "engine/audio/audio.h"
#include "engine/input/pointer.h"
#include "engine/scene/clock.h"
#include "foundation/build_settings.h"
#include "foundation/localize.h"
#include "foundation/step_order.h"
#include "openers/guild.h"
#include "openers/hud.h"
#include "openers/quests.h"
#include "openers/social.h"
#include "platform/services.h"
#include "rules/buffs.h"
#include "rules/growth.h"
#include "rules/lookup.h"
#include "screens/companions/deck_editor.h"
#include "screens/growth/stat_list.h"
#include "screens/hud/badges.h"
#include "screens/hud/boss_bar.h"
#include "screens/hud/currency_bar.h"
#include "screens/hud/hooks.h"
#include "screens/hud/hud_widgets.h"
#include "screens/hud/main_screen_calls.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/popups/main_screen.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/hud/shorthand.h"
#include "server/administration.h"
#include "server/server.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

namespace {

using namespace hud;
using enum eKlvModeType;

// A game that has been entered, with nothing over the main screen.
class Played : public drive::Driver {
 public:
  explicit Played(std::string account, DeviceLanguage language = DeviceLanguage::English)
      : Driver({.account = std::move(account), .language = language}) {
    drive::Enter(*this);
    ClosePopups();
  }

  bool Shows(std::string_view path) const { return Find(path) != nullptr; }

  // Those of the popup manager, and those placed in the scene.
  void ClosePopups() {
    PopupUIManager::CloseForcePopup();
    if (UI_POPUPMANAGER_Script* scene = UI_POPUPMANAGER_Script::Instance()) scene->Close_All_Force();
    Step();
  }

  // Changes the server's account, and has the game load it.
  void Edit(const std::function<void(rules::Account&)>& edit) {
    server::EditAccount(server(), Store().AccId, edit);
    drive::Reenter(*this);
    ClosePopups();
  }

  void TapAndWait(std::string_view path) {
    Tap(path);
    drive::AwaitReplies(*this);
  }

  void ExpectServerAgrees() { EXPECT_EQ(drive::AccountDifferences(*this), std::vector<std::string>()); }
};

TEST(Hud, FollowsTheFirstStageThroughItsWavesAndBoss) {
  Played game("new");
  EXPECT_EQ(game.TextOf("Stage_Text"), "Stage 1-1");
  EXPECT_EQ(game.TextOf("Gold_Set/Amount_Text"), "100");
  for (const char* lock : {"shopLockImage", "skillLockImage", "BottomLock", "dungeonLockImage"}) {
    EXPECT_TRUE(game.Shows(lock)) << lock;
  }

  game.Until("Stage_Progress_CompleteDot");
  EXPECT_EQ(game.TextOf("Wave_Text"), "Wave 2/3");
  game.Until("Boss_Slider", 60);
  EXPECT_EQ(game.TextOf("Wave_Text"), "BOSS");
  EXPECT_FALSE(game.Shows("Stage_Progress_Root"));

  game.Until([&] { return game.TextOf("Stage_Text") == "Stage 1-2"; }, 60, "the second stage");
  EXPECT_FALSE(game.Shows("Boss_Slider"));
  EXPECT_FALSE(game.Shows("shopLockImage"));
  EXPECT_NE(game.TextOf("Gold_Set/Amount_Text"), "100");
}

// The boss's label is the game's own word in every language.
TEST(Hud, TheBossLabelSaysBossInKoreanToo) {
  Played game("new", DeviceLanguage::Korean);
  game.Until("Boss_Slider", 60);
  EXPECT_EQ(game.TextOf("Wave_Text"), "BOSS");
}

TEST(Hud, LockedEntriesSayWhatOpensThem) {
  Played game("new");
  const std::pair<const char*, const char*> cases[] = {{"Shop_Button", "Unlocks after clearing stage 1-1."},
                                                       {"Summon_Button", "Unlocks after clearing stage 1-13."},
                                                       {"Friend_Slot", "Unlocks at character level 7."}};
  for (const auto& [button, reason] : cases) {
    game.Tap(button);
    EXPECT_EQ(game.TextOf("descriptionText"), reason);
    game.ClosePopups();
  }
}

TEST(Hud, TheCommunityEntryOpensItsPageOrSaysThatItCouldNot) {
  Played game("mid", DeviceLanguage::Korean);
  platform::Device& device = game.game().services.device;
  std::string& address = ClientSettings::Instance().links.korean_community;
  game.Tap("Menu_Button");
  game.Tap("naverLoungeUI");
  ASSERT_FALSE(device.opened_urls().empty());
  EXPECT_EQ(device.opened_urls().back(), address);
  EXPECT_FALSE(game.Find("contentText"));

  address = "lounge.example";  // not a web address, which the device refuses to open
  game.Tap("naverLoungeUI");
  EXPECT_EQ(game.TextOf("contentText"), "페이지를 열 수 없습니다.");

  // The browser's opener starts, takes the address and only then fails.
  game.Until([&] { return !game.Find("contentText"); }, 5, "the toast to go");
  address = "https://lounge.example/";
  device.launches_browser = true;
  device.opener = "false";
  game.Tap("naverLoungeUI");
  device.AwaitOpeners();
  game.Step();
  EXPECT_EQ(game.TextOf("contentText"), "페이지를 열 수 없습니다.");
}

TEST(Hud, OnePressOfBackClosesTheMenuAndTheNextTheGrowthPanel) {
  Played game("mid");
  game.Tap("Open_button_OJ");
  game.Tap("Menu_Button");
  game.Back();
  EXPECT_FALSE(game.Shows("menuPanel"));
  EXPECT_TRUE(screens::Hud()->Upgrade_UI_Open_Check);
  game.Back();
  EXPECT_FALSE(screens::Hud()->Upgrade_UI_Open_Check);
}

// The open menu takes the place of the growth panel's button and of the vov gauge, and gives them back as it closes;
// a run that starts meanwhile does not bring the gauge back.
TEST(Hud, TheMenuHidesTheGrowthButtonAndTheVovGaugeWhileOpen) {
  Played game("mid");
  game.Edit([](rules::Account& account) { account.sVurAvuriData->Crystal = {{eCrystalType::PCT_VovCrystal, 1}}; });
  ASSERT_TRUE(game.Shows("Devil_OJ_Root"));
  game.Tap("Menu_Button");
  EXPECT_FALSE(game.Shows("Open_button_OJ"));
  EXPECT_FALSE(game.Shows("Devil_OJ_Root"));
  Events().MainStage_Wave_Delegate_UI(5);
  EXPECT_FALSE(game.Shows("Devil_OJ_Root"));
  EXPECT_TRUE(Events().Vuravuri_Available);
  screens::Hud()->MenuManager->CloseMenu();
  EXPECT_TRUE(game.Shows("Open_button_OJ"));
  EXPECT_TRUE(game.Shows("Devil_OJ_Root"));
}

// Each frame the growth panel covers the same share of what is left of its way, five of it a second.
TEST(Hud, TheGrowthPanelSlidesInAtItsOwnPace) {
  Played game("mid");
  game.Tap("Open_button_OJ");
  const Node& panel = *game.Find("Upgrade_UI_Panel");
  const auto left = [&] { return 1 + panel.local_position.x / panel.rect()->width(); };
  const float before = left();
  ASSERT_GT(before, 0.1f);
  game.Step();
  EXPECT_NEAR(left() / before, 1 - 5 * drive::Driver::kFrameSeconds, 1e-4);
}

// The eye beside the open growth panel hides its menu for a look at the battle, and brings it back; it goes with the
// panel.
TEST(Hud, TheGrowthPanelsEyeHidesItsMenuAndShowsItAgain) {
  Played game("mid");
  EXPECT_FALSE(game.Shows("Hide_Upgrade_Button"));
  game.Tap("Open_button_OJ");
  game.Wait(1);
  game.Tap("Hide_Upgrade_Button");
  game.Step();
  EXPECT_FALSE(game.Shows("Growth_Menu"));
  game.Tap("Hide_Upgrade_Button");
  game.Step();
  EXPECT_TRUE(game.Shows("Growth_Menu"));
  game.Tap("Hide_Upgrade_Button");
  game.Step();
  game.Tap("Upgrade_Close_Button_OJ");
  game.Step();
  EXPECT_FALSE(game.Shows("Hide_Upgrade_Button"));
  // The panel opened again shows its menu, though it was hidden when the panel closed.
  game.Tap("Open_button_OJ");
  game.Wait(1);
  EXPECT_TRUE(game.Shows("Growth_Menu"));
}

// The framing button starts the camera again from the stage's own view at the origin, and it glides back to the
// hero from there.
TEST(Hud, TheFramingButtonStartsTheCameraAgain) {
  Played game("mid");
  game.Wait(2);
  const Node& rig = *GAMEPLAY_Script::Instance()->Camera_Move_Script->node();
  const float followed = rig.local_position.z;
  ASSERT_GT(followed, 50);
  game.Tap("Camera_Shift_Button");
  EXPECT_LT(rig.local_position.z, followed / 2) << "it starts far behind, where it may not trail while following";
  game.Wait(3);
  EXPECT_GT(rig.local_position.z, followed);
}

TEST(Hud, SwitchesKeepClientAndServerTogether) {
  Played game("mid");
  const bool break_through = Store().MainStageData->IsBreakThrough;
  // Both taps come before the first reply, so both ask for the same.
  screens::Hud()->OnClick_Breakthrough_Repeat();
  screens::Hud()->OnClick_Breakthrough_Repeat();
  drive::AwaitReplies(game);
  EXPECT_EQ(game.Shows("Repeat_OJ"), break_through);

  game.TapAndWait("Skill_Deck_Button[2]");
  EXPECT_EQ(Store().MainStageData->SkillDeckIdx, 2);
  game.TapAndWait("Companion_Deck_Button");
  game.TapAndWait("Companion_Deck_Button");
  EXPECT_EQ(game.TextOf("Friend_Deck_Text"), "2") << "the second tap falls into the cooldown";
  game.ExpectServerAgrees();
}

// A deck switch shows at once; once its reply proves unreadable and the account is put back, the deck bar shows the
// account's decks again, and not the choice that the server never took.
TEST(Hud, TheDeckBarFollowsTheAccountBackWhenASwitchsReplyIsSpoiled) {
  Played game("mid");
  game.Edit([](rules::Account& account) {
    auto& presets = account.MainStageData->CompanionDeck;
    presets.resize(std::max<size_t>(presets.size(), 2));
    presets[0].Slot = {account.sCompanionData.at(0)->Type, eCompanionType::CT_None, eCompanionType::CT_None};
    presets[1].Slot = {eCompanionType::CT_None, eCompanionType::CT_None, eCompanionType::CT_None};
    account.MainStageData->CompanionDeckIdx = 0;
    account.MainStageData->SkillDeckIdx = 0;
  });
  ASSERT_TRUE(game.Shows("Friend_Slot[0]/Filled"));

  game.Run("fault garble SwitchCompanionDeck");
  decks::DeckController* editor = decks::DeckController::Open(KMT_MainMode, decks::DeckType::Companion);
  ASSERT_TRUE(editor);
  editor->OnClickChangeDeck(1);
  EXPECT_FALSE(game.Shows("Friend_Slot[0]/Filled")) << "the switch shows at once";
  drive::AwaitReplies(game);
  EXPECT_EQ(Store().MainStageData->CompanionDeckIdx, 0);
  EXPECT_TRUE(game.Shows("Friend_Slot[0]/Filled")) << "the bar still shows the spoiled preset";
  EXPECT_EQ(game.TextOf("Friend_Deck_Text"), "1");
  game.ClosePopups();

  game.Run("fault garble SwitchSkillDeck");
  game.TapAndWait("Skill_Deck_Button[2]");
  EXPECT_EQ(Store().MainStageData->SkillDeckIdx, 0);
  EXPECT_TRUE(game.Shows("Skill_Deck_Button[0]/Skill_Tap_Select_Img_OJ"));
  EXPECT_FALSE(game.Shows("Skill_Deck_Button[2]/Skill_Tap_Select_Img_OJ")) << "the tab of the spoiled choice is lit";
}

// The bar at the bottom shows the share of the level in hand, full while a level can be taken; the Level tab counts
// all the experience in store, in levels. Below one level they read the same.
// While a held level-up button takes levels, the main screen's bar reads its share in whole percents, and goes on so
// after the press until the experience moves again.
TEST(Hud, AHeldLevelUpWritesTheBarInWholePercents) {
  Played game("mid");
  game.Edit([](rules::Account& account) {
    const int level = account.sCharacterData->Level;
    account.sCharacterData->Exp = *rules::LevelPrice(DataTables::instance(), level, 40);
  });
  game.Tap("Open_button_OJ");
  game.Wait(1);
  game.Tap("Growth_Tab_1");
  game.Until("EXP_Percentage");
  std::string during;
  game.before_frame.Add(&game, [&] {
    if (during.empty() && hooks::growth::Pending_Levels() >= 3) during = game.TextOf("Current_Exp");
  });
  game.Hold("Level_Up_button", 0.4);
  game.before_frame.Remove(&game);
  EXPECT_EQ(during, "100%");
  game.Step();
  EXPECT_EQ(game.TextOf("Current_Exp"), "100%") << "after the press";
  game.Edit([](rules::Account& account) { account.sCharacterData->Exp = 0; });
  EXPECT_EQ(game.TextOf("Current_Exp"), "0.00%");
}

TEST(Hud, TheExperienceBarShowsTheLevelInHandAndTheLevelTabAllThatIsStored) {
  Played game("mid");
  const auto store = [&](int levels) {
    game.Edit([levels](rules::Account& account) {
      const int level = account.sCharacterData->Level;
      const DataTables& tables = DataTables::instance();
      account.sCharacterData->Exp = (levels > 0 ? *rules::LevelPrice(tables, level, levels) : 0) +
                                    *rules::LevelPrice(tables, level + levels, 1) / 4;
    });
  };
  const auto open_level_tab = [&] {
    game.Tap("Open_button_OJ");
    game.Wait(1);
    game.Tap("Growth_Tab_1");
    game.Until("EXP_Percentage");
  };
  store(11);
  EXPECT_EQ(game.TextOf("Current_Exp"), "100.00%");
  open_level_tab();
  EXPECT_EQ(game.TextOf("EXP_Percentage"), "1125.00%");

  game.Tap("Level_Up_button");
  game.Step();
  EXPECT_EQ(game.TextOf("EXP_Percentage"), "1025.00%");
  EXPECT_EQ(game.TextOf("Current_Exp"), "100%") << "levels are still to be taken, and the tap's whole percents stay";

  store(0);
  EXPECT_EQ(game.TextOf("Current_Exp"), "25.00%");
  if (!game.Find("EXP_Percentage")) open_level_tab();
  EXPECT_EQ(game.TextOf("EXP_Percentage"), "25.00%");

  SaveData_Script::Save_Data().Show_Dungeon_Intro = false;
  drive::StartMode(game, KMT_AndroidDungeon, 1);
  game.Wait(3);
  if (!game.Find("EXP_Percentage")) open_level_tab();
  EXPECT_EQ(game.TextOf("Current_Exp"), game.TextOf("EXP_Percentage")) << "in a dungeon";
}

// A main-stage run counts its boss among its waves; the dungeons have none. Joints stand only between two bars.
TEST(Hud, AWaveCountShowsABarForEachWaveBeforeTheBossAndAJointBetweenTwo) {
  Played game("new");
  const auto shown = [&](std::string_view name) {
    return std::ranges::count_if(game.Get("Progress_Slider_Root").Subtree(),
                                 [&](const Node* node) { return node->name() == name && node->active_in_hierarchy(); });
  };
  Events().MainStage_Maximum_Wave(5);
  EXPECT_EQ(shown("Stage_Progress_Root"), 4);
  EXPECT_EQ(shown("Stage_Progress_CompleteRoot"), 3);
  EXPECT_EQ(game.TextOf("Wave_Text"), "Wave 1/4");
  Events().Dungeon_Maximum_Wave(5);
  EXPECT_EQ(shown("Stage_Progress_Root"), 5);
  EXPECT_EQ(shown("Stage_Progress_CompleteRoot"), 4);
  EXPECT_EQ(shown("Stage_Progress_CompleteDot"), 0);
}

TEST(Hud, LaysItselfOutForEveryMode) {
  Played game("late");
  SaveData_Script::Save_Data().Show_Dungeon_Intro = false;
  const struct {
    eKlvModeType mode;
    const char* shown;
    const char* hidden;
  } cases[] = {
      {KMT_AndroidDungeon, "Android_Slider", "Auto_Button"}, {KMT_VovMineDungeon, "Golem_Text", "Progress_Slider_Root"},
      {KMT_MachineDungeon, "Auto_Button", "Boss_Slider"},    {KMT_PetDungeon, "Stage_Progress_Root", "Quest_Bar"},
      {KMT_UpgradeDungeon, "Boss_Slider", "Wave_Text"},      {KMT_GuildBossDungeon, "GuildDungeon_OJ", "Auto_Button"},
  };
  for (const auto& [mode, shown, hidden] : cases) {
    drive::StartMode(game, mode, 1);
    game.Step(2);
    EXPECT_TRUE(game.Shows(shown)) << shown;
    EXPECT_FALSE(game.Shows(hidden)) << hidden;
    game.Tap("Exit_Dungeon_Button");
    dynamic_cast<NoticePopup&>(*PopupUIManager::FindOpen("Notice_Popup_UI")).RightAction();
    game.Until("Break_Button");
    game.ClosePopups();
  }
}

TEST(Hud, TheGuildBossShowsADamagePerSecondOfNoneUntilItsFirstSecond) {
  Played game("late");
  SaveData_Script::Save_Data().Show_Dungeon_Intro = false;
  drive::StartMode(game, KMT_GuildBossDungeon, 1);
  game.Until("GuildDungeon_DPS_Text");
  EXPECT_EQ(game.TextOf("GuildDungeon_DPS_Text"), "DPS 0");
  game.Until([&] { return game.TextOf("GuildDungeon_DPS_Text") != "DPS 0"; }, 3, "the first figure");
  EXPECT_TRUE(game.TextOf("GuildDungeon_DPS_Text").starts_with("DPS ")) << game.TextOf("GuildDungeon_DPS_Text");
}

TEST(Hud, AnAndroidRunClimbsStepsThatTheServerAccepts) {
  Played game("late");
  SaveData_Script::Save_Data().Show_Dungeon_Intro = false;
  drive::StartMode(game, KMT_AndroidDungeon, 1);
  game.Until([&] { return game.TextOf("Wave_Text") == "Step 3"; }, 60, "the third step");
  game.Until([] { return Store().FindDungeon(KMT_AndroidDungeon)->MaxKillCount > 0; }, 900, "the run to end");
  drive::AwaitReplies(game);
  EXPECT_FALSE(PopupUIManager::Contains("Notice_Popup_UI"));
  game.ExpectServerAgrees();
}

TEST(Hud, TheMinesBarTakesEachGolemsColour) {
  Played game("late");
  SaveData_Script::Save_Data().Show_Dungeon_Intro = false;
  drive::StartMode(game, KMT_VovMineDungeon, 1);
  game.Until([&] { return game.TextOf("Golem_Text") == "×4"; }, 60, "the second golem");
  EXPECT_EQ(game.Get("Boss_Gauge_Img").Get<Image>()->color(), UI_Manager_Script::Image_Color_Parsing("#0dbd3c"));
}

// A change of language mid-wave shows in the run's labels at the next report, not at the next wave.
TEST(Hud, TheRunsLabelsTakeANewLanguageAtTheNextReport) {
  struct Case {
    const char* what;
    const char* account;
    eKlvModeType mode;
    std::function<void()> report;
    std::vector<std::pair<const char*, const char*>> labels;
  };
  const Case cases[] = {
      {"a wave of the main stage",
       "new",
       KMT_MainMode,
       [] { Events().Progress_Delegete_UI(0, 1, 1000); },
       {{"Wave_Text", "웨이브 1/3"}}},
      {"a golem of the mine",
       "late",
       KMT_VovMineDungeon,
       [] {
         const auto& pattern = Tables().MosterPattern_DataTable.VovMineDungeonPattern;
         Events().Golem_Progressbar_UI(pattern.First()->MonsterIDX, 999, 1000);
       },
       {{"Stage_Text", "스테이지 1"}, {"Golem_Text", "×5"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Played game(c.account);
    SaveData_Script::Save_Data().Show_Dungeon_Intro = false;
    if (c.mode != KMT_MainMode) drive::StartMode(game, c.mode, 1);
    game.Until([&] { return Mode() == c.mode && game.Shows(c.labels.front().first); }, 60, "the run");
    c.report();
    Localize::SetLanguage(DeviceLanguage::Korean);
    PopupUIManager::Language();
    c.report();
    for (const auto& [label, korean] : c.labels) EXPECT_EQ(game.TextOf(label), korean) << label;
    Localize::SetLanguage(DeviceLanguage::English);
    PopupUIManager::Language();
  }
}

// The arena's bars show the hit points alone; the main screen's leaves a trail of what was lost.
TEST(Hud, OnlyTheMainScreensHitPointBarLeavesATrail) {
  Played game("late");
  const auto trail_after_a_loss = [&](const char* card) {
    game.Get(card).Get<FighterCard>()->HP_Deduction(1);
    game.Get(card).Get<FighterCard>()->HP_Deduction(0.5f);
    return game.Find(std::string(card) + "/hp_Deduct_gauge");
  };
  EXPECT_NE(trail_after_a_loss("Support_UI/Player_Card"), nullptr);
  drive::StartMode(game, KMT_Arena, 101);
  game.Until("Opponent_Card");
  for (const char* card : {"Arena_UI/Player_Card", "Arena_UI/Opponent_Card"}) {
    EXPECT_EQ(trail_after_a_loss(card), nullptr) << card;
    EXPECT_EQ(game.Get(std::string(card) + "/hp_gauge").Get<Image>()->fill_amount(), 0.5f) << card;
  }
}

// Tenths above a second, hundredths from a second down, and nothing once the skill is ready.
TEST(Hud, ASkillsCooldownReadsInHundredthsFromOneSecondDown) {
  Played game("mid");
  const Node& slot = game.Get("Main_Decks/Skill_Slot");
  const Text& seconds = *slot.Find<Text>("Time_Text");
  const std::pair<float, const char*> frames[] = {{1.5f, "1.5"}, {1.0167f, "1.0"}, {1.0f, "1.00"}, {0.4f, "0.40"}};
  for (const auto& [left, shown] : frames) {
    Events().Skill_Active_UI_React(0, left, 5);
    EXPECT_EQ(seconds.text(), shown) << left;
  }
  Events().Skill_Active_UI_React(0, 0, 5);
  EXPECT_FALSE(seconds.node()->active());
}

TEST(Hud, TheArenasDoubleSpeedEndsWithTheArena) {
  Played game("late");
  drive::StartMode(game, KMT_Arena, 101);
  game.Until("Opponent_Card");
  EXPECT_FALSE(game.Shows("Top_UI_Script"));
  game.Tap("Speed_Button");
  EXPECT_EQ(Clock::Scale(), 2);
  Events().On_Change_Mode_MainStage();
  game.Until("Top_UI_Script");
  EXPECT_EQ(Clock::Scale(), 1);
}

TEST(Hud, AnAdvertBuffCountsDownAndTakesItsPowerWithIt) {
  Played game("mid");
  const auto& hero = New_Attribute_Script::instance();
  const BigInteger plain_damage = hero.PLS_FinalDamage;
  game.Edit([](rules::Account& account) {
    rules::UseBuffItem(Tables(), account, eItemType::IT_AdBuff04_ATKPower, UpdateInfo::ServerTime());
    account.sBuffData.back()->EndTime = UpdateInfo::ServerTime().AddSeconds(5);
  });
  EXPECT_TRUE(game.TextOf("BuffTime_Text").ends_with("s"));
  EXPECT_GT(hero.PLS_FinalDamage, plain_damage);
  game.Until([&] { return !game.Shows("Buff_OJ"); }, 6, "the buff to end");
  EXPECT_EQ(hero.PLS_FinalDamage, plain_damage);
}

// The advert buffs' panel counts the buffs afresh as it lays out its rows: a trial of advert removal that has run
// out stops topping the advert buffs when the panel opens.
TEST(Hud, TheAdvertBuffsPanelDropsATrialThatHasRunOut) {
  Played game("mid");
  const auto& hero = New_Attribute_Script::instance();
  const BigInteger plain_damage = hero.PLS_FinalDamage;
  game.Edit([](rules::Account& account) {
    account.sBuffData.push_back(std::make_shared<BuffData>(BuffData{
        .ItemType = eItemType::IT_ADRemovalBuff, .Level = 1, .EndTime = UpdateInfo::ServerTime().AddSeconds(3600)}));
  });
  ASSERT_GT(hero.PLS_FinalDamage, plain_damage);
  Store().GetBuffItem(eItemType::IT_ADRemovalBuff)->EndTime = UpdateInfo::ServerTime().AddSeconds(-1);
  game.Step();
  ASSERT_GT(hero.PLS_FinalDamage, plain_damage) << "nothing else has counted the buffs again";
  game.TapAndWait("Buff_Button");
  ASSERT_TRUE(game.Shows("AD_BUFF_UI_Script"));
  EXPECT_EQ(hero.PLS_FinalDamage, plain_damage);
}

// A day or more left reads in hours with their fraction; less than a day in whole units.
TEST(Hud, AnAdvertBuffOfADayOrMoreShowsItsHoursWithTheirFraction) {
  Played game("mid");
  const auto left = [&](int seconds) {
    game.Edit([&](rules::Account& account) {
      rules::UseBuffItem(Tables(), account, eItemType::IT_AdBuff01_EXP, UpdateInfo::ServerTime());
      account.sBuffData.back()->EndTime = UpdateInfo::ServerTime().AddSeconds(seconds);
    });
    game.Step();
    return game.TextOf("BuffTime_Text");
  };
  // 26 h 4 min 30 s is 26.075 h, less the few frames that have passed; the text keeps one decimal.
  EXPECT_EQ(left(26 * 3600 + 4 * 60 + 30), "26.1h");
  EXPECT_EQ(left(48 * 3600 + 30), "48h");
  EXPECT_EQ(left(23 * 3600 + 59 * 60), "23h");
  EXPECT_EQ(left(59 * 60 + 59), "59m");
}

// The free buff's hint, once raised, waits for the tap that opens the buffs, whatever the account already runs.
TEST(Hud, TheFreeBuffHintStaysUntilTheBuffButtonIsTapped) {
  Played game("mid");
  game.Edit([](rules::Account& account) {
    rules::UseBuffItem(Tables(), account, eItemType::IT_AdBuff01_EXP, UpdateInfo::ServerTime());
  });
  ASSERT_TRUE(game.Shows("Buff_OJ"));
  battle::hooks::hud::Show_Buff_Tutorial();
  game.Step();
  EXPECT_TRUE(game.Shows("Buff_Tutorial_OJ"));
  game.Wait(31);  // a ping's reply redraws the buffs
  EXPECT_TRUE(game.Shows("Buff_Tutorial_OJ"));
  game.ClosePopups();
  const int uploads = game.server().RequestCount(PacketId::SaveData);
  game.TapAndWait("Buff_Button");
  EXPECT_FALSE(game.Shows("Buff_Tutorial_OJ"));
  EXPECT_EQ(game.server().RequestCount(PacketId::SaveData), uploads + 2) << "the settings go up twice";
  EXPECT_TRUE(game.Shows("AD_BUFF_UI_Script"));
}

// The buffs that the hint leads to open without a sound; the buff button's later openings sound as any popup.
TEST(Hud, TheBuffsOpenSilentlyFromTheirHint) {
  Played game("mid");
  const auto opens = [] {
    return Audio::Get().effect_plays(SoundManager::AudioClip_Load(SOUND_LOAD_TYPE::SE, ui::kOpenSound));
  };
  battle::hooks::hud::Show_Buff_Tutorial();
  game.Step();
  game.ClosePopups();
  for (const int sounds : {0, 1}) {
    const int before = opens();
    game.TapAndWait("Buff_Button");
    ASSERT_TRUE(UI_POPUPMANAGER_Script::Instance()->Find(POPUP_ENUM::PE_AD)->running());
    EXPECT_EQ(opens() - before, sounds);
    game.Back();
    game.Wait(0.3);
  }
}

// The hot-time banner gives the longest time left of the boosts that run now, whatever their order; a check that
// finds none running leaves it as it was, and only the stats' word that no boost applies takes it away.
TEST(Hud, TheHotTimeBannerShowsTheLongestBoostLeft) {
  Played game("mid");
  auto& hero = New_Attribute_Script::instance();
  // Minutes left and days of the week of each boost. The stats look at them again unless told not to.
  const auto schedules = [&](std::vector<std::pair<double, int>> minutes_and_days, bool rebuild = true) {
    const DateTime now = UI_Manager_Script::instance().Online_Status_Timer;
    ASSERT_GT(now.TimeOfDay(), TimeSpan::FromMinutes(10));
    ASSERT_LT(now.TimeOfDay(), TimeSpan::FromHours(22));
    auto& list = Store().sHotTimeScheduleData;
    list.clear();
    for (const auto& [minutes, days] : minutes_and_days) {
      list.push_back(std::make_shared<HotTimeScheduleData>(HotTimeScheduleData{
          eEffectType::ET_HotGoldDropIncrease, 0.3f, 0, now.AddDays(-1), now.AddDays(1), days,
          now.TimeOfDay() - TimeSpan::FromMinutes(10), now.TimeOfDay() + TimeSpan::FromMinutes(minutes)}));
    }
    if (rebuild) hero.GetHotTimeBuffData();
    account::hooks::hud::HotTimeCheck();
  };
  constexpr int kEveryDay = 127;
  for (const auto& order : {std::vector<std::pair<double, int>>{{30, kEveryDay}, {90, kEveryDay}},
                            std::vector<std::pair<double, int>>{{90, kEveryDay}, {30, kEveryDay}}}) {
    schedules(order);
    EXPECT_TRUE(game.Shows("HotTimeRoot"));
    EXPECT_EQ(game.TextOf("HotTimeTimer"), Localize::Format("UI", 57, "90"));
  }
  // Running, but not on today's day of the week: the banner keeps its last time.
  const int today = ToInt(UI_Manager_Script::instance().Online_Status_Timer.DayOfWeek());
  schedules({{30, kEveryDay & ~(1 << today)}, {45, kEveryDay}});
  EXPECT_EQ(game.TextOf("HotTimeTimer"), Localize::Format("UI", 57, "45"));
  // None running: the banner stays until the stats find that no boost applies.
  schedules({{200, kEveryDay & ~(1 << today)}}, false);
  EXPECT_TRUE(game.Shows("HotTimeRoot"));
  EXPECT_EQ(game.TextOf("HotTimeTimer"), Localize::Format("UI", 57, "45"));
  schedules({{200, kEveryDay & ~(1 << today)}});
  EXPECT_FALSE(game.Shows("HotTimeRoot"));
}

// A fighter without a portrait or a frame, as an opponent from a snapshot without profile slots, shows the default
// ones.
TEST(Hud, AFighterWithoutProfileItemsShowsTheDefaultOnes) {
  Played game("mid");
  const FighterCard& card = *game.Get("Player_Card").Get<FighterCard>();
  card.SetPortrait(eItemType::IT_None, eItemType::IT_None);
  const auto sprite = [&](const char* image, eItemType item) {
    return std::pair(game.Get(std::string("Player_Card/") + image).Get<Image>()->sprite(),
                     Sprite::Find(rules::ItemRow(Tables(), item)->ItemImg));
  };
  const auto [portrait, default_portrait] = sprite("Portrait_Img", eItemType::IT_ProfileItemBase);
  EXPECT_EQ(portrait, default_portrait);
  const auto [frame, default_frame] = sprite("Frame_Img", eItemType::IT_ProfileFrame_Bronze);
  EXPECT_EQ(frame, default_frame);
}

// Spent gold rises at 30 units a second by three stops a third of the way apart, reaching each exactly before it
// aims at the next, and fades on the way: at 60 frames a second, 14, 34 and 34 frames.
TEST(Hud, SpentGoldRisesByItsThreeStopsAndFades) {
  Played game("mid");
  hud::MainScreen{}.Gold_Deduct(BigInteger(1500));
  Node& spent = game.Get("Gold_Deduct_Text");
  EXPECT_EQ(game.TextOf("Gold_Deduct_Text"), "1.5A");
  game.Step();
  EXPECT_FLOAT_EQ(spent.local_position.y, 10.5f);
  EXPECT_NEAR(spent.Get<Text>()->alpha(), 0.75f - 10.5f / 50, 1e-5);
  game.Step(13);
  EXPECT_NEAR(spent.local_position.y, 50.f / 3, 1e-4) << "the first stop, not a whole step past it";
  game.Step(34 + 33);
  EXPECT_TRUE(spent.active());
  EXPECT_EQ(spent.Get<Text>()->alpha(), 0);
  game.Step();
  EXPECT_FALSE(spent.active());
}

// Each screen's set of amounts, the store's amounts on the next frame, one stone of the companion screen at a time,
// and the floating spent-gold texts taken in turn.
TEST(Hud, TheCurrencyBarShowsEachScreensSetAndFollowsTheStore) {
  using enum eItemType;
  Played game("mid");
  TOP_UI_Script& bar = *game.Get("Top_UI_Script").Get<TOP_UI_Script>();
  const auto shown = [&] {
    std::string sets;
    for (const char* set :
         {"Gold_Set", "Dia_Set", "Growthstone_Set", "Conversionstone_Set", "Enchantstone_Set", "CompanionStone_Set"}) {
      if (bar.node()->Find(set)->active()) sets += std::string(sets.empty() ? "" : " ") + set;
    }
    return sets;
  };
  const std::pair<UI_TYPE, std::string> sets[] = {
      {UI_TYPE::UT_EQUIPMENT, "Gold_Set Dia_Set Conversionstone_Set Enchantstone_Set"},
      {UI_TYPE::UT_COMPANION, "Growthstone_Set Conversionstone_Set"},
      {UI_TYPE::UT_NONE, ""},
      {UI_TYPE::UT_NORMAL, "Gold_Set Dia_Set"},
  };
  for (const auto& [type, expected] : sets) {
    bar.Mode_Init(type);
    EXPECT_EQ(shown(), expected) << static_cast<int>(type);
  }

  Store().Add_Currency(IT_Gold, 1'234'567 - Store().Get_Currency(IT_Gold));
  Store().Add_Currency(IT_Dia, 1'234'567 - Store().Get_Currency(IT_Dia));
  game.Step();
  EXPECT_EQ(game.TextOf("Gold_Set/Amount_Text"), "1.2B");
  EXPECT_EQ(game.TextOf("Dia_Set/Amount_Text"), "1,234,567");
  std::vector<const Text*> floating;  // in the order of their first use
  for (const Node* node : bar.node()->Subtree()) {
    if (node->name() == "Gold_Deduct_Text") floating.push_back(node->Get<Text>());
  }
  for (const int64_t spent : {1'000, 2'000, 3'000, 4'000}) bar.Gold_Deduct(BigInteger(spent));
  std::vector<std::string> texts;
  for (const Text* text : floating) texts.push_back(text->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"4.0A", "2.0A", "3.0A"}));

  bar.Mode_Init(UI_TYPE::UT_COMPANION);
  const auto stone = [&] {
    const Node& counter = *bar.node()->Find("CompanionStone_Set");
    return counter.active() ? counter.Get<CurrencyCounter>()->item() : IT_None;
  };
  bar.Companion_Support(IT_TierGrowthStone02, true);
  bar.Companion_Support(IT_SkillGrowthstone03, false);
  bar.Companion_Stone_Support(1);
  EXPECT_EQ(stone(), IT_None) << "a promotion stone noted for skills";
  bar.Companion_Stone_Support(0);
  EXPECT_EQ(stone(), IT_None) << "a skill stone noted for promotions";
  bar.Companion_Support(IT_SkillGrowthstone03, true);
  bar.Companion_Support(IT_TierGrowthStone06, false);
  bar.Companion_Stone_Support(1);
  EXPECT_EQ(stone(), IT_SkillGrowthstone03);
  bar.Companion_Stone_Support(0);
  EXPECT_EQ(stone(), IT_TierGrowthStone06);
  bar.Companion_Stone_Support(2);
  EXPECT_EQ(stone(), IT_None);
  EXPECT_EQ(shown(), "Growthstone_Set Conversionstone_Set");
}

// A quest's go-to opens the growth panel on its tab, scrolled to the row of its stat.
TEST(QuestBar, AGoToLeadsToTheQuestsRow) {
  Played game("new");
  const cQuestBase* quest = Tables().Quest_DataTable.QuestBase.FindIf([](const cQuestBase& row) {
    return row.NaviPositionType == eNaviPositionType::QGT_GoldUpgradeMenu &&
           row.EffectType == eEffectType::ET_CriticalChance;
  });
  ASSERT_NE(quest, nullptr);
  const auto row = [&]() -> const Node* {
    for (const auto* each : screens::Hud()->node()->GetAllBelow<UPGRADE_GOLD_LIST_R_Script>()) {
      if (each->stat == eEffectType::ET_CriticalChance && each->node()->active_in_hierarchy()) return each->node();
    }
    return nullptr;
  };
  game.Tap("Open_button_OJ");
  game.Wait(1);
  ASSERT_NE(row(), nullptr);
  EXPECT_FALSE(drive::Driver::PointOn(*row())) << "the row should start out of view";
  screens::Hud()->Close_Upgrade();
  game.Wait(1);

  screens::Hud()->Quest_Bar->QuestIdx = quest->QuestIDX;
  screens::Hud()->Quest_Bar->OnClick_Navigation();
  game.Wait(1);
  EXPECT_TRUE(drive::Driver::PointOn(*row()));
}

// The claim button stands on the bar while the quest runs, greyed, and takes no tap; once the quest is complete the
// lit one covers the bar in place of the go-to.
TEST(QuestBar, TheClaimButtonIsGreyWhileTheQuestRuns) {
  Played game("new");
  const int first = Store().sQuestData->MainQuestIdx;
  const auto claim = [&] { return game.Get("Quest_Reward_Button").Get<Button>(); };
  ASSERT_TRUE(game.Shows("Quest_Bar/Quest_Navi_Button"));
  EXPECT_TRUE(claim()->LooksGrey());
  game.TapAndWait("Quest_Reward_Button");
  EXPECT_EQ(Store().sQuestData->MainQuestIdx, first);

  game.Edit([first](rules::Account& account) {
    account.FindQuest(first)->State = eQuestStatusType::QST_ActiveQuestAchieve;
    account.FindQuest(first)->Count = rules::QuestRow(Tables(), first)->RepeatCount;
  });
  EXPECT_FALSE(game.Shows("Quest_Bar/Quest_Navi_Button"));
  EXPECT_FALSE(claim()->LooksGrey());
  game.TapAndWait("Quest_Reward_Button");
  EXPECT_NE(Store().sQuestData->MainQuestIdx, first);
  game.ExpectServerAgrees();
}

TEST(QuestBar, ClaimsEachWaitingQuestOnceAndReturnsToTheMainQuest) {
  Played game("mid");
  screens::Hud()->Quest_Bar->Quest_Update();
  ASSERT_FALSE(Store().Questlist.empty());
  for (int claims = 0; !Store().Questlist.empty(); ++claims) {
    ASSERT_LT(claims, 60) << "quest " << Store().Questlist.front() << " stays claimable";
    game.TapAndWait("Quest_Reward_Button");
    game.ClosePopups();
  }
  EXPECT_EQ(screens::Hud()->Quest_Bar->QuestIdx, Store().sQuestData->MainQuestIdx);
  game.ExpectServerAgrees();
}

// A main quest that a shop goods row names brings its offer: a monthly package alone, any other in the list of new
// packages.
TEST(QuestBar, AMainQuestThatBringsAnOfferOpensItWhenClaimed) {
  for (const auto& [quest, popup] : {std::pair{250, "PackageGoods_Popup_UI"}, {1100, "BuffPackage_Popup_UI"}}) {
    Played game("mid");
    game.Edit([quest](rules::Account& account) {
      std::erase_if(account.sQuestData->QuestInfo, [](const auto& info) { return info->QuestIdx < 100'000; });
      account.sQuestData->MainQuestIdx = quest;
      rules::OpenQuest(account, quest);
      account.FindQuest(quest)->State = eQuestStatusType::QST_ActiveQuestAchieve;
    });
    screens::Hud()->Quest_Bar->Quest_Update();
    game.TapAndWait("Quest_Reward_Button");
    game.Wait(0.5);
    EXPECT_TRUE(PopupUIManager::FindOpen(popup)) << quest;
    if (quest == 1100) {
      EXPECT_EQ(game.TextOf("BuffPackage_Popup_UI/explainText"), Localize::Format("UI", 40199));
    }
    game.ExpectServerAgrees();
  }
}

// Once every main quest is done the bar stands empty, rather than on the last quest's words, until a repeat quest
// waits: that one shows, and its claim pays each whole round of its count and keeps the rest.
TEST(QuestBar, AfterTheLastMainQuestTheBarShowsOnlyAWaitingQuest) {
  using enum eQuestGroupType;
  Played game("mid");
  const auto row = [](const auto& info) { return rules::QuestRow(Tables(), info->QuestIdx); };
  int repeat = 0;
  game.Edit([&](rules::Account& account) {
    std::erase_if(account.sQuestData->QuestInfo,
                  [&](const auto& info) { return row(info) && row(info)->QuestGroupType == QGT_MainQuest; });
    account.sQuestData->MainQuestIdx = GameConst::MAINQUEST_FINAL_QUEST_IDX;
    for (const auto& info : account.sQuestData->QuestInfo) {
      info->Count = 0;
      info->State = eQuestStatusType::QST_ActiveQuest;
      if (!repeat && row(info) && row(info)->QuestGroupType == QGT_RepeatQuest && row(info)->RepeatCount >= 2)
        repeat = info->QuestIdx;
    }
  });
  ASSERT_NE(repeat, 0);
  QuestBar& bar = *screens::Hud()->Quest_Bar;
  bar.Quest_Update();
  EXPECT_EQ(bar.QuestIdx, 0);
  EXPECT_FALSE(game.Shows("Quest_Bar"));

  // Two whole rounds and one count over.
  const int round = rules::QuestRow(Tables(), repeat)->RepeatCount;
  game.Edit([&](rules::Account& account) { account.FindQuest(repeat)->Count = 2 * round + 1; });
  bar.Quest_Update();
  ASSERT_EQ(bar.QuestIdx, repeat);
  EXPECT_TRUE(game.Shows("Quest_Bar/Quest_Clear_Effect"));
  game.TapAndWait("Quest_Reward_Button");
  EXPECT_EQ(Store().FindQuest(repeat)->Count, 1);
  EXPECT_FALSE(game.Shows("Quest_Bar"));
  game.ExpectServerAgrees();
}

TEST(QuestBar, AClaimWhoseReplyWasLostDoesNotLockTheBar) {
  Played game("mid");
  game.Edit([](rules::Account& account) {
    account.FindQuest(account.sQuestData->MainQuestIdx)->State = eQuestStatusType::QST_ActiveQuestAchieve;
  });
  game.Run("fault drop GetQuestReward\ntap Quest_Reward_Button");
  game.Until([] { return !Hub().Entered; }, 60, "the connection to be given up");
  game.Until([] { return Hub().Entered; }, 60, "the game to be entered again");
  drive::AwaitReplies(game);
  game.ClosePopups();

  QuestBar& bar = *screens::Hud()->Quest_Bar;
  bar.Quest_Update();
  const int next = bar.QuestIdx;
  game.TapAndWait("Quest_Reward_Button");
  EXPECT_NE(bar.QuestIdx, next);
  game.ExpectServerAgrees();
}

// Speech cycles run out one after the other, and the lines that the battle is asked to show, by speaker.
struct Chatter {
  explicit Chatter(Played& game) {
    Events().SpeechBubble_Event.Bind(&game, [this](int slot, int, float, auto) { ++lines_by_speaker[slot]; });
  }
  // A hundred cycles, every other one of which also asks for `between`.
  void Run(elinesConditions between = elinesConditions::LC_None) {
    for (int i = 0; i < 100; ++i) {
      speech.Bubble_Active(i % 2 ? between : elinesConditions::LC_None);
      speech.ConditionBubble_Operation(10);
    }
  }

  SpeechDirector speech;
  std::map<int, int> lines_by_speaker;
};

TEST(Speech, CompanionsSpeakTwiceARunAndTheSettingSilencesAll) {
  Played game("mid");
  Chatter chatter(game);
  auto& lines_by_speaker = chatter.lines_by_speaker;

  SaveData_Script::Save_Data().speechBubble = false;
  chatter.Run(elinesConditions::LC_WaveClear);
  EXPECT_TRUE(lines_by_speaker.empty());

  SaveData_Script::Save_Data().speechBubble = true;
  chatter.Run(elinesConditions::LC_WaveClear);
  EXPECT_GT(lines_by_speaker[0], 2);
  EXPECT_EQ(lines_by_speaker[1], 2);
}

// With nobody in the deck an idle turn that is not the hero's still goes to a slot, whose line nobody carries, and
// counts among that slot's turns: a companion placed there before the next run says nothing idle.
TEST(Speech, AnEmptyDecksSlotsSpendTheirTurnsOnLinesThatNobodyCarries) {
  Played game("mid");
  Chatter chatter(game);
  auto& lines_by_speaker = chatter.lines_by_speaker;
  auto& main = *Store().MainStageData;
  auto& slots = main.CompanionDeck.at(main.CompanionDeckIdx).Slot;
  const std::vector<eCompanionType> placed = slots;
  ASSERT_NE(placed.front(), eCompanionType::CT_None);
  std::ranges::fill(slots, eCompanionType::CT_None);
  chatter.Run();
  EXPECT_GT(lines_by_speaker[0], 2);
  for (int slot = 1; slot <= std::ssize(slots); ++slot) EXPECT_EQ(lines_by_speaker[slot], 2) << slot;

  slots = placed;
  lines_by_speaker.clear();
  chatter.Run();
  EXPECT_GT(lines_by_speaker[0], 2);
  EXPECT_EQ(lines_by_speaker[1], 0);
  chatter.speech.Init_SpeechCount();
  chatter.Run();
  EXPECT_EQ(lines_by_speaker[1], 2) << "a new run gives the slot its turns back";
}

// A waiting line gives way to a condition of its own priority, and never to a lesser one.
TEST(Speech, AWaitingLineGivesWayToItsEqualsOnly) {
  using enum elinesConditions;
  Played game("mid");
  std::vector<int> shown;
  Events().SpeechBubble_Event.Bind(&game, [&](int, int key, float, auto) { shown.push_back(key); });
  const auto& lines = Tables().SpeechBubble_DataTable;
  const auto priority = [&](elinesConditions lc) {
    return lines.ConditionLinesData.FindOrDefault(&cConditionLinesData::linesConditions, lc).linesPriority;
  };
  ASSERT_LT(priority(LC_NewChapter), priority(LC_ACLack));
  ASSERT_EQ(priority(LC_NewChapter), priority(LC_StageFailed));
  const auto said_for = [&](elinesConditions lc) {
    const auto rows = lines.BasicsLinesData.FindAll(&cBasicsLinesData::linesConditions, lc);
    return !shown.empty() && std::ranges::count(rows, shown.back(), &cBasicsLinesData::LineStringKey) == 1;
  };

  SpeechDirector speech;
  speech.Bubble_Active(LC_NewChapter);
  speech.Bubble_Active(LC_ACLack);
  speech.ConditionBubble_Operation(10);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_TRUE(said_for(LC_NewChapter));

  speech.Bubble_Active(LC_NewChapter);
  speech.Bubble_Active(LC_StageFailed);
  speech.ConditionBubble_Operation(10);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_TRUE(said_for(LC_StageFailed));
}

// A companion that has had its two turns says nothing on entering a dungeon, rather than the last line again.
TEST(Speech, ACompanionPastItsTurnsStaysSilentOnEnteringADungeon) {
  Played game("mid");
  std::map<int, std::vector<int>> lines_by_speaker;
  Events().SpeechBubble_Event.Bind(&game,
                                   [&](int slot, int key, float, auto) { lines_by_speaker[slot].push_back(key); });
  Store().NowDungeonModeType = KMT_PetDungeon;
  const CompanionSet deck = Store().ReturnCurrentModeCompanionSet();
  const auto present = std::ranges::count_if(deck, [](const auto& c) { return c->Type != eCompanionType::CT_None; });
  ASSERT_GT(present, 0);
  SpeechDirector speech;
  for (int i = 0; i < 40; ++i) {
    speech.Bubble_Active(elinesConditions::LC_EnterDungeon);
    speech.ConditionBubble_Operation(10);
  }
  Store().NowDungeonModeType = KMT_MainMode;
  EXPECT_EQ(std::ssize(lines_by_speaker), present);
  for (const auto& [slot, keys] : lines_by_speaker) EXPECT_EQ(keys.size(), 2u) << slot;
}

TEST(Badges, TheMenuShowsWhatWaitsInsideIt) {
  Played game("new");
  // Without the screens of the menu's entries nothing waits there, whatever the rules say.
  VovDotManager::AttendanceVovDot(eAttendanceType::ADT_14Attendance, false);
  VovDotManager::AttendanceVovDot(eAttendanceType::ADT_NewUserAttendance, false);
  if (!openers::Guild.Guild.bound()) {
    VovDotManager::GuildVovDot(true);
    EXPECT_FALSE(game.Shows("menuVovDotImage"));
    VovDotManager::GuildVovDot(false);
  }

  // Once their families answer, the rules decide.
  struct : Tracked {
  } families;
  for (Opener<void()>* entry : {&openers::Quests.Mailbox, &openers::Social.Ranking, &openers::Guild.Guild}) {
    entry->Bind(&families, [] {});
  }
  VovDotManager::MailVovDot(true);
  EXPECT_TRUE(game.Shows("menuVovDotImage"));
  // The open menu covers its button, and keeps the badge in sight on the button that closes it.
  game.Tap("Menu_Button");
  game.Wait(1);
  const Node* seen = game.Find("Close_Menu_Button/menuVovDotImage");
  EXPECT_TRUE(seen && drive::Driver::PointOn(*seen));
  game.Tap("Close_Menu_Button");
  game.Wait(1);
  Store().MainStageData->IsReceivedDailyReward = true;
  VovDotManager::MailVovDot(false);
  VovDotManager::AttendanceVovDot(eAttendanceType::ADT_14Attendance, false);
  VovDotManager::AttendanceVovDot(eAttendanceType::ADT_NewUserAttendance, false);
  EXPECT_FALSE(game.Shows("menuVovDotImage"));
  VovDotManager::GuildVovDot(true);
  EXPECT_TRUE(game.Shows("menuVovDotImage"));
  VovDotManager::GuildLock(true);
  EXPECT_FALSE(game.Shows("menuVovDotImage"));
}

// A badge says that something waits behind its entry: each one that shows, on the main screen and in the menu, stands
// on an entry that opens a screen.
// Every part of the main screen that steps each frame has its kind in the scene's one order, so that none steps where
// only the moment it was switched on puts it; the engine's figures and particles, which only draw, may step anywhere.
TEST(StepOrder, EveryPartOfTheMainScreenThatStepsHasItsPlace) {
  Played game("mid");
  game.Wait(3);
  int stepping = 0;
  for (const Node* node : MAIN_R_UI_Script::Instance()->node()->Subtree()) {
    for (const auto& component : node->components()) {
      const Component* part = component.get();
      if (!part->stepped() || dynamic_cast<const Particles*>(part) || dynamic_cast<const Figure*>(part) ||
          dynamic_cast<const Animator*>(part)) {
        continue;
      }
      ++stepping;
      EXPECT_LT(part->StepOrder(), 0) << part->Describe();
      EXPECT_GT(part->StepOrder(), battle::StepOrder(battle::Step::kEffects)) << part->Describe();
    }
  }
  EXPECT_GE(stepping, 4) << "the main screen, its bars and its badges";
}

TEST(Badges, EveryBadgeThatShowsLeadsToAScreen) {
  Played game("late");
  game.Wait(3);
  const auto visible_badges = [&] {
    std::vector<Node*> badges;
    for (Node* node : MAIN_R_UI_Script::Instance()->node()->Subtree()) {
      const std::string& id = node->name();
      const bool badge = id.find("Dot") != std::string::npos && !id.starts_with("Disturb") && node->Get<Image>();
      if (badge && node->active_in_hierarchy() && drive::Driver::PointOn(*node)) badges.push_back(node);
    }
    return badges;
  };
  const auto opened = [&] {
    return !UI_Manager_Script::NothingCoversMainScreen() || screens::Hud()->Upgrade_UI_Open_Check ||
           screens::Hud()->MenuManager->Return_MenuStatus();
  };
  const auto check = [&](bool in_menu) {
    std::vector<std::string> checked;
    for (Node* badge : visible_badges()) {
      Node* entry = badge;
      while (entry && !entry->Get<Button>()) entry = entry->parent();
      if (!entry) {
        ADD_FAILURE() << badge->name() << " stands on no entry";
        continue;
      }
      const std::string name = entry->name();
      // In the menu, only its own entries: those of the main screen were tried before it opened.
      bool in_menu_panel = false;
      for (Node* up = entry; up; up = up->parent()) in_menu_panel = in_menu_panel || up->name() == "menuPanel";
      // The button that closes the menu carries the menu's own badge.
      if (in_menu && (name == "Menu_Button" || name == "Close_Menu_Button" || !in_menu_panel)) continue;
      // What an earlier entry opened and closed may have moved this one out of reach.
      const std::optional<Vec2> point = drive::Driver::PointOn(*entry);
      if (!point) continue;
      checked.push_back(name);
      game.PressAt(*point, 0);
      game.Step(3);
      EXPECT_TRUE(opened()) << name << " shows a badge and opens nothing";
      game.ClosePopups();
      if (screens::Hud()->Upgrade_UI_Open_Check) screens::Hud()->Close_Upgrade();
      if (in_menu) {
        if (!screens::Hud()->MenuManager->Return_MenuStatus()) game.Tap("Menu_Button");
      } else if (screens::Hud()->MenuManager->Return_MenuStatus()) {
        screens::Hud()->MenuManager->CloseMenu();
      }
      game.Wait(1);
    }
    return checked;
  };
  EXPECT_FALSE(check(false).empty());
  game.ClosePopups();  // an offer may have come up meanwhile
  game.Tap("Menu_Button");
  game.Wait(1);
  check(true);
}

// A first clear's drops flare up and are named and counted from the start, and while they stand apart none runs into
// another; a popup that opens meanwhile lies over them, dimming them as it dims the main screen.
TEST(StageClearReward, DropsKeepApartAndLieUnderPopups) {
  Played game("new");
  const auto* panel = UI_POPUPMANAGER_Script::Instance()->node()->GetBelow<BOSS_REWARD_UI_Panel_Script>();
  game.Until([&] { return panel->node()->active_in_hierarchy(); }, 60, "the first clear");
  EXPECT_TRUE(game.Find("Breakthrough_Effect"));
  // Labels that touch do not overlap, whatever the rounding of a picture drawn at a lower resolution.
  const auto overlap = [](const Rect& a, const Rect& b) {
    constexpr float kRounding = 0.01f;
    return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) + kRounding &&
           std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y) + kRounding;
  };
  const double start = Clock::Now();
  bool popup_open = false;
  int standing_frames = 0;
  int drops_under_popup = 0;
  while (panel->node()->active_in_hierarchy()) {
    const Group* group = panel->node()->Get<Group>();
    const bool drawn = !group || group->alpha() > 0;
    const double shown_for = Clock::Now() - start;
    std::vector<Rect> labels;
    for (const Node* node : panel->node()->Subtree()) {
      const bool word = node->name() == "Reward_Name" || node->name() == "Reward_Amount";
      if (!word || !node->GetAbove<REWARD_LIST_Script>()->node()->active_in_hierarchy()) continue;
      EXPECT_TRUE(node->active_in_hierarchy()) << node->name() << " at " << shown_for << " s";
      if (node->name() == "Reward_Name") labels.push_back(node->rect()->ScreenBounds());
    }
    // Spread out after half a second; gathered again once they fly at one second.
    if (drawn && shown_for > 0.55 && shown_for < 0.95) {
      standing_frames += labels.size() > 1;
      for (size_t a = 0; a < labels.size(); ++a) {
        for (size_t b = a + 1; b < labels.size(); ++b) {
          EXPECT_FALSE(overlap(labels[a], labels[b])) << a << " and " << b;
        }
      }
    }
    if (popup_open) {
      EXPECT_TRUE(drawn) << "the drops vanish under the stage list instead of lying beneath it";
      for (const Node* node : panel->node()->Subtree()) {
        if (node->name() != "Action_Button" || !node->active_in_hierarchy()) continue;
        const Rect bounds = node->rect()->ScreenBounds();
        const Node* top = engine::Pointer::ReceiverAt({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
        EXPECT_FALSE(top && top->GetAbove<BOSS_REWARD_UI_Panel_Script>()) << "a drop shows over the stage list";
        ++drops_under_popup;
      }
    }
    if (!popup_open && shown_for > 1.1) {
      openers::Hud.Stage_UI_Panel_Init();
      popup_open = true;
    }
    game.Step();
  }
  EXPECT_GT(standing_frames, 0);
  EXPECT_GT(drops_under_popup, 0);
}

// A first clear that comes while the menu is open keeps its drops hidden under it, and they let the menu's taps through
// even as they fly across its entries.
TEST(StageClearReward, DropsUnderTheMenuLetItsEntriesTakeTaps) {
  Played game("late");
  game.Tap("Menu_Button");
  game.Wait(0.4);
  const Rect entry = game.Get("Arena_Button").rect()->ScreenBounds();
  const Vec2 middle{entry.x + entry.width / 2, entry.y + entry.height / 2};
  RewardData drops;
  drops.FinanceRewards = {{eItemType::IT_Gold, 100}, {eItemType::IT_Dia, 10}, {eItemType::IT_EnchantStone, 5}};
  // The drops fly to the middle of the entry, as if the currency bar lay behind it.
  hud::hooks::panels::ShowStageReward(drops, middle, middle, true);
  const auto* panel = UI_POPUPMANAGER_Script::Instance()->node()->GetBelow<BOSS_REWARD_UI_Panel_Script>();
  game.Until(
      [&] {
        return std::ranges::any_of(panel->node()->Subtree(), [&](const Node* node) {
          return node->name() == "Action_Button" && node->active_in_hierarchy() &&
                 node->rect()->ContainsScreenPoint(middle);
        });
      },
      5, "a drop over the entry");
  EXPECT_EQ(engine::Pointer::ReceiverAt(middle), &game.Get("Arena_Button"));
  game.Tap("Arena_Button");
  drive::AwaitReplies(game);
  game.Wait(0.3);
  EXPECT_TRUE(game.Find("ARENA_POPUP_UI_Panel"));
}

}  // namespace

// The boss's bar fills up from what it last showed, over three tenths of a second: from part full after a lost fight.
TEST(Hud, TheBossBarFillsUpFromWhatItLastShowed) {
  Played game("mid");
  const auto subtree = game.Get("Stage_Text").parent()->Subtree();
  const auto named = [&](std::string_view name) {
    return *std::ranges::find_if(subtree, [&](const Node* node) { return node->name() == name; });
  };
  BossBar& bar = *named("Boss_Slider")->Get<BossBar>();
  const Image& gauge = *named("Boss_Gauge_Img")->Get<Image>();
  bar.Set(0.4f);
  bar.Announce();
  float last = 0.4f;
  for (int frame = 0; frame < 12; ++frame) {  // a fifth of a second
    game.Step();
    EXPECT_GE(gauge.fill_amount(), last);
    last = gauge.fill_amount();
  }
  EXPECT_LT(last, 1);
  game.Wait(0.1);
  EXPECT_EQ(gauge.fill_amount(), 1);
}
