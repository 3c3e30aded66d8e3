#include <gtest/gtest.h>

#include "account/battle_events.h"
#include "account/server_clock.h"
#include "drive/modes.h"
#include "drive/session.h"
#include "engine/scene/clock.h"
#include "rules/buffs.h"
#include "rules/lookup.h"
#include "screens/hud/badges.h"
#include "screens/hud/hud_widgets.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/shorthand.h"
#include "server/administration.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"

namespace {

using namespace hud;
using enum eKlvModeType;

// A game that has been entered, with nothing over the main screen.
class Played : public drive::Driver {
 public:
  explicit Played(std::string account) : Driver({.account = std::move(account)}) {
    drive::Enter(*this);
    ClosePopups();
  }

  static MAIN_R_UI_Script& screen() { return *MAIN_R_UI_Script::Instance(); }
  bool Shows(std::string_view path) const { return Find(path) != nullptr; }

  void ClosePopups() {
    PopupUIManager::CloseForcePopup();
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

TEST(Hud, OnePressOfBackClosesTheMenuAndTheNextTheGrowthPanel) {
  Played game("mid");
  game.Tap("Open_button_OJ");
  game.Tap("Menu_Button");
  game.Back();
  EXPECT_FALSE(game.Shows("menuPanel"));
  EXPECT_TRUE(Played::screen().Upgrade_UI_Open_Check);
  game.Back();
  EXPECT_FALSE(Played::screen().Upgrade_UI_Open_Check);
}

TEST(Hud, SwitchesKeepClientAndServerTogether) {
  Played game("mid");
  const bool break_through = Store().MainStageData->IsBreakThrough;
  // Both taps come before the first reply, so both ask for the same.
  Played::screen().OnClick_Breakthrough_Repeat();
  Played::screen().OnClick_Breakthrough_Repeat();
  drive::AwaitReplies(game);
  EXPECT_EQ(game.Shows("Repeat_OJ"), break_through);

  game.TapAndWait("Skill_Deck_Button[2]");
  EXPECT_EQ(Store().MainStageData->SkillDeckIdx, 2);
  game.TapAndWait("Companion_Deck_Button");
  game.TapAndWait("Companion_Deck_Button");
  EXPECT_EQ(game.TextOf("Friend_Deck_Text"), "2") << "the second tap falls into the cooldown";
  game.ExpectServerAgrees();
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
  game.Until([&] { return game.TextOf("Golem_Text") == "Golems left: 4"; }, 60, "the second golem");
  EXPECT_EQ(game.Get("Boss_Gauge_Img").Get<Image>()->color(), UI_Manager_Script::Image_Color_Parsing("#0dbd3c"));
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

TEST(QuestBar, ClaimsEachWaitingQuestOnceAndReturnsToTheMainQuest) {
  Played game("mid");
  Played::screen().Quest_Bar->Quest_Update();
  ASSERT_FALSE(Store().Questlist.empty());
  for (int claims = 0; !Store().Questlist.empty(); ++claims) {
    ASSERT_LT(claims, 60) << "quest " << Store().Questlist.front() << " stays claimable";
    game.TapAndWait("Quest_Reward_Button");
    game.ClosePopups();
  }
  EXPECT_EQ(Played::screen().Quest_Bar->QuestIdx, Store().sQuestData->MainQuestIdx);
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

  QuestBar& bar = *Played::screen().Quest_Bar;
  bar.Quest_Update();
  const int next = bar.QuestIdx;
  game.TapAndWait("Quest_Reward_Button");
  EXPECT_NE(bar.QuestIdx, next);
  game.ExpectServerAgrees();
}

TEST(Speech, CompanionsSpeakTwiceARunAndTheSettingSilencesAll) {
  Played game("mid");
  std::map<int, int> lines_by_speaker;
  Events().SpeechBubble_Event.Bind(&game, [&](int slot, int, float, auto) { ++lines_by_speaker[slot]; });
  SpeechDirector speech;
  const auto chatter = [&] {
    for (int i = 0; i < 100; ++i) {
      speech.Bubble_Active(i % 2 ? elinesConditions::LC_WaveClear : elinesConditions::LC_None);
      speech.ConditionBubble_Operation(10);
    }
  };

  SaveData_Script::Save_Data().speechBubble = false;
  chatter();
  EXPECT_TRUE(lines_by_speaker.empty());

  SaveData_Script::Save_Data().speechBubble = true;
  chatter();
  EXPECT_GT(lines_by_speaker[0], 2);
  EXPECT_EQ(lines_by_speaker[1], 2);
}

TEST(Badges, TheMenuShowsWhatWaitsInsideIt) {
  Played game("new");
  EXPECT_TRUE(game.Shows("menuVovDotImage"));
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

}  // namespace
