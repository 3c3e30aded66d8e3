#include <gtest/gtest.h>

#include "account/data_model_manager.h"
#include "boot/connection/network_manager.h"
#include "drive/session.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "foundation/content_archive.h"
#include "foundation/localize.h"
#include "openers/companions.h"
#include "openers/hud.h"
#include "protocol/game_network.h"
#include "rules/companions.h"
#include "rules/decks.h"
#include "screens/companions/deck_editor.h"
#include "screens/companions/gallery.h"
#include "screens/hud/currency_bar.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/hud/screen_links.h"
#include "screens/hud/shorthand.h"
#include "screens/widgets/cost_text.h"
#include "server/administration.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

namespace {

using namespace hud;
using enum eCompanionType;
using enum eItemType;

const cCompanionDisplay& DisplayAt(size_t place) { return Tables().Companion_DataTable.CompanionDisplay[place]; }
const CompanionData* Owned(eCompanionType type) { return Store().FindCompanion(type).get(); }
bool SceneShows(POPUP_ENUM kind) {
  const ScenePopup* popup = UI_POPUPMANAGER_Script::Instance()->Find(kind);
  return popup && popup->node()->active();
}
bool Showing(drive::Driver& game, std::string_view path) {
  const Node* node = game.Find(path);
  return node && node->active_in_hierarchy();
}

// The place in the list of the first owned companion outside the main deck; the list's length when there is none.
size_t OwnedOutsideTheDeck() {
  const auto& displays = Tables().Companion_DataTable.CompanionDisplay;
  size_t place = 0;
  while (place < displays.size() &&
         (!Owned(DisplayAt(place).CompanionType) || rules::InMainDeck(Store(), DisplayAt(place).CompanionType))) {
    ++place;
  }
  return place;
}

struct Allies : drive::Driver {
  explicit Allies(std::string account = "mid") : Driver({.account = std::move(account)}) { drive::Enter(*this); }

  // Edits the server's account and enters again with it.
  void Edit(const std::function<void(rules::Account&)>& edit) {
    server::EditAccount(server(), Store().AccId, edit);
    drive::Reenter(*this);
  }
  // Through the gallery, on the companion shown at `place`.
  void Open(int place) {
    Run("tap Companion_Button\nwait 0.5");
    Tap("Main_List[" + std::to_string(place) + "]/Button_React");
    Wait(0.5);
  }
  void Press(std::string_view button) {
    Tap(button);
    drive::AwaitReplies(*this);
    Wait(0.2);
  }
  // Recruits the seventh companion, with every stage open and the growth stones given, and shows it.
  eCompanionType RecruitTheSeventh(int64_t stones = int64_t{1} << 40) {
    Edit([&](rules::Account& account) {
      account.MainStageData->MaxClearId = 1'000;
      account.Finance_Client[eItemType::IT_Growthstone] = stones;
    });
    Open(6);
    Press("Acquire_Button_OJ");
    return DisplayAt(6).CompanionType;
  }
};

// The first companion rolls its grade and skill; the seventh joins and levels up.
TEST(Allies, RecruitLevelRollAndClaimAsTheServerDoes) {
  Allies game;
  const eCompanionType rolled = DisplayAt(0).CompanionType;
  const eCompanionType joining = DisplayAt(6).CompanionType;
  const int joins_at = Tables()
                           .Companion_DataTable.CompanionAcquisitionConditions
                           .Find(&cCompanionAcquisitionConditions::CompanionType, joining)
                           ->StageNumber;
  game.Edit([&](rules::Account& account) {
    account.MainStageData->MaxClearId = std::max(account.MainStageData->MaxClearId, joins_at);
    account.Finance_Client[IT_Growthstone] = int64_t{1} << 40;
    for (int stone = 0; stone < 6; ++stone) {
      for (const eItemType first : {IT_TierGrowthStone01, IT_SkillGrowthstone01}) {
        account.Finance_Client[static_cast<eItemType>(static_cast<int>(first) + stone)] = 1'000'000;
      }
    }
    CompanionData& companion = *account.FindCompanion(rolled);
    companion.Grade = 12;
    // At the top cap, so that every grade can roll at once.
    companion.Level = Tables().Companion_DataTable.CompanionPromotion.Last()->MaxLv;
    companion.SkillLv = 7;
    companion.IsGetReward = false;
  });
  ASSERT_FALSE(Owned(joining));
  game.Open(6);
  // The recruit glow gives way while a dungeon's opening is announced.
  EXPECT_TRUE(Showing(game, "Acquire_Effect"));
  UI_Manager_Script::instance().DungeonOpen_progress = true;
  game.Step();
  EXPECT_FALSE(Showing(game, "Acquire_Effect"));
  UI_Manager_Script::instance().DungeonOpen_progress = false;
  game.Step();
  EXPECT_TRUE(Showing(game, "Acquire_Effect"));
  game.Press("Acquire_Button_OJ");
  ASSERT_TRUE(Owned(joining));
  EXPECT_EQ(std::tie(Owned(joining)->Level, Owned(joining)->Grade, Owned(joining)->SkillLv), std::tuple(0, 1, 0));

  game.Press("Companion_Upgrade_button");
  EXPECT_EQ(Owned(joining)->Level, 1) << "a tap is one level";
  game.Hold("Companion_Upgrade_button", 3);
  drive::AwaitReplies(game);
  const int cap = rules::PromotionRow(Tables(), 1)->MaxLv;
  EXPECT_EQ(Owned(joining)->Level, cap);
  EXPECT_TRUE(Showing(game, "Companion_Grade_Script")) << "the cap leads to the grade-up";
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  game.Tap("Companion_Grade_Script/Close");

  // The seeded server's draws: keep rolling until one fails and its bonus shows, then until one succeeds.
  game.Tap("Main_List[0]/Companion_Button");
  for (const auto& [opener, popup, correction] :
       {std::tuple{"GradeUp_Button", "Companion_Grade_Script", &CompanionData::GradeCorrection},
        std::tuple{"SkillUp_Button", "Companion_Skill_Script", &CompanionData::SkillLvCorrection}}) {
    if (std::string_view(opener) == "SkillUp_Button") game.Tap("Right_Tab_1");
    game.Tap(opener);
    const std::string button = std::string(popup) + "/GradeUp_Button";
    const int start = Owned(rolled)->Grade + Owned(rolled)->SkillLv;
    for (int roll = 0; roll < 60 && Owned(rolled)->*correction == 0; ++roll) game.Press(button);
    ASSERT_GT(Owned(rolled)->*correction, 0) << popup;
    EXPECT_NE(game.TextOf(std::string(popup) + "/Success_Rate").find("(+5%)"), std::string::npos);
    // A failure shows what it added beside its own mark.
    EXPECT_TRUE(Showing(game, std::string(popup) + "/Fail_Effect"));
    EXPECT_TRUE(Showing(game, std::string(popup) + "/Fail_Effect_ADD"));
    EXPECT_EQ(game.TextOf(std::string(popup) + "/Fail_Bonus_Text"), "Next chance +5%");
    const int failed_at = Owned(rolled)->Grade + Owned(rolled)->SkillLv;
    for (int roll = 0; roll < 60 && Owned(rolled)->*correction > 0; ++roll) game.Press(button);
    EXPECT_EQ(Owned(rolled)->*correction, 0) << popup;
    EXPECT_EQ(Owned(rolled)->Grade + Owned(rolled)->SkillLv, failed_at + 1);
    EXPECT_GE(failed_at, start);
    EXPECT_EQ(game.TextOf(std::string(popup) + "/Success_Rate").find("(+"), std::string::npos);
    EXPECT_TRUE(Showing(game, std::string(popup) + "/Success_Effect"));
    EXPECT_FALSE(Showing(game, std::string(popup) + "/Fail_Effect_ADD"));
    game.Tap(std::string(popup) + "/Close");
  }

  // The profile's reward is paid and shown as the claim goes out, before the server has answered.
  game.Tap("Profile_Button");
  const int64_t diamonds = Store().Get_Currency(IT_Dia);
  game.Tap("Reward_Button");
  ASSERT_TRUE(NEW_GAME_NETWORK_Script::Instance().Send_Queue_Count_Return() > 0 ||
              DataModelManager::Instance().isSendGame)
      << "the claim's reply is still to come";
  EXPECT_TRUE(Owned(rolled)->IsGetReward);
  EXPECT_EQ(Store().Get_Currency(IT_Dia), diamonds + 300);
  EXPECT_TRUE(Showing(game, "Complete_OJ"));
  EXPECT_FALSE(game.Get("Reward_Button").Get<Button>()->interactable()) << "one claim at a time";
  drive::AwaitReplies(game);
  EXPECT_EQ(Store().Get_Currency(IT_Dia), diamonds + 300) << "claimed once";
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// The grade-up that follows a level-up clears away the change of combat power that the level-up announced; the
// skill-up leaves it.
TEST(Allies, TheGradeUpTakesTheCombatPowerChangeAway) {
  Allies game;
  const eCompanionType first = DisplayAt(0).CompanionType;
  game.Edit([first](rules::Account& account) {
    CompanionData& companion = *account.FindCompanion(first);
    companion.Level = rules::PromotionRow(Tables(), companion.Grade)->MaxLv;
  });
  game.Open(0);
  for (const auto& [tab, opener, popup, toast_stays] :
       {std::tuple{"Right_Tab_0", "GradeUp_Button", "Companion_Grade_Script", false},
        std::tuple{"Right_Tab_1", "SkillUp_Button", "Companion_Skill_Script", true}}) {
    game.Tap(tab);
    openers::Hud.CombatPower_Popup_Init(BigInteger(100), BigInteger(200));
    ASSERT_TRUE(Showing(game, "POWER_CHANGE_UI_Panel"));
    game.Tap(opener);
    ASSERT_TRUE(Showing(game, popup));
    EXPECT_EQ(Showing(game, "POWER_CHANGE_UI_Panel"), toast_stays) << popup;
    game.Tap(std::string(popup) + "/Close");
  }
}

// A profile's reward is the table's, so it shows and is marked received at the tap, before the server has answered.
TEST(Allies, AProfilesRewardIsPaidAtTheTap) {
  Allies game;
  const eCompanionType shown = DisplayAt(0).CompanionType;
  game.Edit([&](rules::Account& account) { account.FindCompanion(shown)->IsGetReward = false; });
  game.Open(0);
  game.Tap("Profile_Button");
  const int64_t diamonds = Store().Get_Currency(IT_Dia);
  game.Run("fault delay GetCompanionProfileReward 3\ntap Reward_Button\nwait 0.5");
  EXPECT_TRUE(Owned(shown)->IsGetReward);
  EXPECT_EQ(Store().Get_Currency(IT_Dia), diamonds + 300);
  EXPECT_TRUE(PopupUIManager::FindOpen("Reward_Popup_UI"));
  EXPECT_TRUE(Showing(game, "Complete_OJ"));
  EXPECT_FALSE(game.Get("Reward_Button").Get<Button>()->interactable());
  drive::AwaitReplies(game);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// They show what they show, and change nothing.
TEST(Allies, TheInformationPopupsFollowTheChosenCompanion) {
  Allies game;
  game.Open(0);
  const CompanionData& shown = *Owned(DisplayAt(0).CompanionType);
  game.Run("tap Grade_Info_Button\nwait 0.5");
  EXPECT_EQ(game.TextOf("Companion_Grade_Info_Script/Maxlevel_Text"),
            "Max Lv." + std::to_string(rules::PromotionRow(Tables(), shown.Grade)->MaxLv));
  game.Run("tap Companion_Grade_Info_Script/Close\ntap Total_Effect_Button\nwait 0.5");
  EXPECT_TRUE(Showing(game, "Total_Effect_list"));
  game.Run("tap Companion_Total_Script/Close\ntap Right_Tab_1\ntap Skill_Detail_Button\nwait 0.5");
  const int top = rules::HighestCompanionSkillLevel(Tables());
  for (int tap = 0; tap <= top + 1; ++tap) game.Tap("Companion_Skill_Info_Script/Skill_Up_Button");
  EXPECT_EQ(game.TextOf("SkillLevel_Text"), "Lv." + std::to_string(top));
  for (int tap = 0; tap <= top + 1; ++tap) game.Tap("Companion_Skill_Info_Script/Skill_Down_Button");
  EXPECT_EQ(game.TextOf("SkillLevel_Text"), "Lv.0");
  game.Tap("Companion_Skill_Info_Script/Close");
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// Levels taken during a hold reach the server when the screen closes under the finger, and are dropped unsent when
// the game is entered again, so that the server's account holds either way.
TEST(Allies, AHoldEndsWithTheScreenOrTheSession) {
  for (const bool reenter : {false, true}) {
    Allies game;
    const eCompanionType joining = game.RecruitTheSeventh();
    bool done = false;
    game.before_frame.Add(&game, [&] {
      if (done || Owned(joining)->Level < 3) return;
      done = true;
      if (reenter) {
        NetworkManager::Instance().ChangeState(tfs::Connect::State::EnterGame);
      } else {
        UI_POPUPMANAGER_Script::Instance()->Off_Popup(true);
      }
    });
    game.Hold("Companion_Upgrade_button", 1.5);
    game.before_frame.Remove(&game);
    ASSERT_TRUE(done) << "the hold took no levels";
    drive::AwaitReplies(game);
    game.Wait(2);
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>()) << (reenter ? "entered again" : "closed");
  }
}

// The step of a hold that reaches the grade's cap shows that level's numbers at once, as the tab does once the hold is
// over.
TEST(Allies, TheHoldsLastStepShowsTheCapsNumbers) {
  Allies game;
  const eCompanionType joining = game.RecruitTheSeventh();
  const int cap = rules::PromotionRow(Tables(), 1)->MaxLv;
  const std::array<std::string, 3> rows{"Companion_Effect_Text_List[0]/Current_Effect",
                                        "Companion_Own_Text_List[0]/Current_Effect",
                                        "Companion_Own_Text_List[0]/Next_Effect"};
  std::optional<std::array<std::string, 3>> held;
  game.before_frame.Add(&game, [&] {
    if (held || Owned(joining)->Level < cap) return;
    held.emplace();
    for (size_t row = 0; row < rows.size(); ++row) (*held)[row] = game.TextOf(rows[row]);
  });
  game.Hold("Companion_Upgrade_button", 3);
  game.before_frame.Remove(&game);
  drive::AwaitReplies(game);
  ASSERT_TRUE(held) << "the hold did not reach the cap";
  game.Tap("Companion_Grade_Script/Close");
  for (size_t row = 0; row < rows.size(); ++row) EXPECT_EQ((*held)[row], game.TextOf(rows[row])) << rows[row];
}

// A hold that reaches the cap ends first, with its levels and their sound and effect, and then the grade-up opens
// over the screen with the effects put away.
TEST(Allies, AHoldEndsBeforeTheCapsGradeUpOpens) {
  Allies game;
  const eCompanionType joining = game.RecruitTheSeventh();
  const Sound* level_up = Audio::Get().Find("14_Sound_File/SE/Sound_Companion_LevelUp");
  std::optional<std::pair<bool, bool>> at_the_opening;  // the effect showing, the level-up the last sound
  game.before_frame.Add(&game, [&] {
    if (at_the_opening || !SceneShows(POPUP_ENUM::PE_COMPANION_GRADE)) return;
    at_the_opening.emplace(Showing(game, "LevelUp_Effect"), Audio::Get().last_effect() == level_up);
  });
  game.Hold("Companion_Upgrade_button", 3);
  game.before_frame.Remove(&game);
  drive::AwaitReplies(game);
  ASSERT_TRUE(at_the_opening) << "the hold did not reach the cap";
  EXPECT_EQ(Owned(joining)->Level, rules::PromotionRow(Tables(), 1)->MaxLv);
  EXPECT_FALSE(at_the_opening->first) << "the level-up effect";
  EXPECT_FALSE(at_the_opening->second) << "the grade-up opened before the hold ended";
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// Every promotion stone's name is read at its full size beside the grade-up button, and so is
// the growth stone's beside the level-up.
TEST(Allies, TheStonesNamesFitBesideTheirButtons) {
  Allies game;
  game.Open(0);
  const auto fits = [&](std::string_view label) {
    const Text& text = *game.Get(label).Get<Text>();
    return text.preferred_height() <= text.node()->rect()->height();
  };
  EXPECT_TRUE(fits("GrowthStone_Name")) << game.TextOf("GrowthStone_Name");
  game.Hold("Companion_Upgrade_button", 1);
  drive::AwaitReplies(game);
  game.Tap("Companion_Grade_Script/Close");
  Text& name = *game.Get("GradeStone_Name").Get<Text>();
  for (int stone = static_cast<int>(IT_TierGrowthStone01); stone <= static_cast<int>(IT_TierGrowthStone06); ++stone) {
    name.SetText(screens::SpentName(static_cast<eItemType>(stone)));
    EXPECT_TRUE(fits("GradeStone_Name")) << name.text();
  }
}

// The popups about one companion show its picture alone, without its level or the row's grade marks.
TEST(Allies, ThePopupsOfOneCompanionShowThePictureAlone) {
  Allies game;
  const eCompanionType type = DisplayAt(0).CompanionType;
  game.Edit([&](rules::Account& account) {
    CompanionData& companion = *account.FindCompanion(type);
    companion.Grade = 3;
    companion.Level = rules::PromotionRow(Tables(), 3)->MaxLv;
  });
  game.Open(0);
  for (const auto& [tab, opener, popup] :
       {std::tuple{"Right_Tab_0", "GradeUp_Button", "Companion_Grade_Script"},
        std::tuple{"Right_Tab_1", "SkillUp_Button", "Companion_Skill_Script"},
        std::tuple{"Right_Tab_0", "Grade_Info_Button", "Companion_Grade_Info_Script"}}) {
    game.Tap(tab);
    game.Tap(opener);
    const std::string portrait = std::string(popup) + "/Companion_detail";
    EXPECT_EQ(game.Get(portrait + "/Companion_Icon").Get<Image>()->sprite().name(), DisplayAt(0).CompanionImage);
    EXPECT_FALSE(Showing(game, portrait + "/Block_Img_OJ")) << popup;
    EXPECT_EQ(game.TextOf(portrait + "/Companion_Level"), "") << popup;
    EXPECT_FALSE(Showing(game, portrait + "/Star[0]")) << popup;
    game.Tap(std::string(popup) + "/Close");
  }
}

// The time that a hold gathered after its last step counts towards the first repeated step of the next hold.
TEST(Allies, AHoldsLeftoverTimeCountsTowardsTheNextHold) {
  Allies game;
  const eCompanionType joining = game.RecruitTheSeventh();
  // Each hold repeats for two frames: 0.033 s, short of a step's 0.05 s, until the first hold's time adds in.
  constexpr double kHold = 31 * drive::Driver::kFrameSeconds;
  game.Hold("Companion_Upgrade_button", kHold);
  EXPECT_EQ(Owned(joining)->Level, 0);
  game.Hold("Companion_Upgrade_button", kHold);
  EXPECT_EQ(Owned(joining)->Level, 1);
  drive::AwaitReplies(game);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A finger that slides off the level-up button goes on levelling until it lets go; a tap that slides off still counts.
TEST(Allies, AHoldGoesOnWhenTheFingerSlidesOffTheButton) {
  Allies game;
  const eCompanionType joining = game.RecruitTheSeventh();
  const auto slide_off = [&](int frames) {
    const Vec2 on = game.Aim("Companion_Upgrade_button");
    const Vec2 off = on + Vec2{0, -300};
    Input::Post({.kind = InputEvent::Kind::PointerDown, .position = on});
    game.Step();
    Input::Post({.kind = InputEvent::Kind::PointerMove, .position = off});
    game.Step(frames);
    Input::Post({.kind = InputEvent::Kind::PointerUp, .position = off});
    game.Step();
  };
  slide_off(5);
  EXPECT_EQ(Owned(joining)->Level, 1) << "a tap";
  slide_off(60);
  EXPECT_GE(Owned(joining)->Level, 5) << "a hold";
  drive::AwaitReplies(game);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// The hold's effect comes on as the repeat begins, before its first step; a tap shows none.
TEST(Allies, TheHoldEffectComesOnAsTheRepeatBegins) {
  Allies game;
  const eCompanionType joining = game.RecruitTheSeventh();
  int frames_before_a_step = 0;
  bool shown_at_a_tap = false;
  game.before_frame.Add(&game, [&] {
    const bool shown = Showing(game, "LevelUp_Progress_Effect");
    if (shown && Owned(joining)->Level == 0) ++frames_before_a_step;
    if (shown && Owned(joining)->Level == 1) shown_at_a_tap = true;
  });
  game.Hold("Companion_Upgrade_button", 31 * drive::Driver::kFrameSeconds);
  EXPECT_GT(frames_before_a_step, 0);
  ASSERT_EQ(Owned(joining)->Level, 0) << "no step yet";
  EXPECT_FALSE(Showing(game, "LevelUp_Progress_Effect")) << "gone with the release";
  game.Tap("Companion_Upgrade_button");
  game.Wait(0.2);
  game.before_frame.Remove(&game);
  EXPECT_EQ(Owned(joining)->Level, 1);
  EXPECT_FALSE(shown_at_a_tap);
}

// Stones for exactly three levels: the hold takes three and sends them as one; until it ends the button stays as it
// was and the cost follows the steps, and then the tab shows the shortage.
TEST(Allies, AHoldThatRunsOutOfStonesSendsWhatItTook) {
  Allies game;
  const int64_t stones = *rules::CompanionLevelCost(Tables(), 0) + *rules::CompanionLevelCost(Tables(), 1) +
                         *rules::CompanionLevelCost(Tables(), 2);
  const eCompanionType joining = game.RecruitTheSeventh(stones);
  const int before = game.server().RequestCount(ReqCompanionLvUp::kId);
  std::optional<bool> usable_after_the_last_step;
  std::string cost_after_the_last_step;
  game.before_frame.Add(&game, [&] {
    if (usable_after_the_last_step || Owned(joining)->Level < 3) return;
    usable_after_the_last_step = game.Get("Companion_Upgrade_button").Get<Button>()->interactable();
    cost_after_the_last_step = game.TextOf("Companion_Upgrade_Amount_Text");
  });
  game.Hold("Companion_Upgrade_button", 1.5);
  game.before_frame.Remove(&game);
  drive::AwaitReplies(game);
  const std::string held = BigInteger_Script::BigInteger_Text_1(BigInteger(0));
  const std::string next = BigInteger_Script::BigInteger_Text_1(BigInteger(*rules::CompanionLevelCost(Tables(), 3)));
  EXPECT_EQ(Owned(joining)->Level, 3);
  EXPECT_EQ(game.server().RequestCount(ReqCompanionLvUp::kId) - before, 1);
  EXPECT_EQ(usable_after_the_last_step, true);
  EXPECT_EQ(cost_after_the_last_step, Localize::Format("UI", 234, held, next));
  EXPECT_FALSE(game.Get("Companion_Upgrade_button").Get<Button>()->interactable());
  EXPECT_TRUE(Showing(game, "Companion_Upgrade_Lack_button_OJ"));
  EXPECT_EQ(game.TextOf("Companion_Upgrade_Amount_Text"), Localize::Format("UI", 460, held, next));
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A press on the level-up button puts away the effects under way, the recruit's among them.
TEST(Allies, APressOnTheLevelUpPutsTheRecruitsEffectAway) {
  Allies game;
  game.RecruitTheSeventh();
  ASSERT_TRUE(Showing(game, "RightPanel_Effect"));
  game.Tap("Companion_Upgrade_button");
  EXPECT_FALSE(Showing(game, "RightPanel_Effect"));
  EXPECT_TRUE(Showing(game, "LevelUp_Effect")) << "the level's own effect plays";
}

// The list follows the display order of the table, not the order of its rows.
TEST(Allies, TheListFollowsTheDisplayOrder) {
  Allies game;
  auto tables = std::make_shared<DataTables>(Tables());
  auto& displays = const_cast<Table<cCompanionDisplay>&>(tables->Companion_DataTable.CompanionDisplay);
  std::vector<cCompanionDisplay> rows(displays.begin(), displays.end());
  ASSERT_GE(rows.size(), 2u);
  std::swap(rows[0].OderId, rows[1].OderId);
  displays.Assign(rows);
  DataTables::SetInstance(tables);
  game.Open(0);
  EXPECT_EQ(game.Get("Main_List[0]").Get<Companion_List_Script>()->CompanionType, rows[1].CompanionType);
  EXPECT_EQ(game.Get("Main_List[1]").Get<Companion_List_Script>()->CompanionType, rows[0].CompanionType);
  EXPECT_EQ(game.Get("Main_List[2]").Get<Companion_List_Script>()->CompanionType, rows[2].CompanionType);
  DataTables::SetInstance(ContentArchive::BuiltIn().tables);
}

// An owned effect whose value is 0 at every level of the companion's table never counts: the level tab shows it locked
// and names no level, while the first owned effect still shows its value.
TEST(Allies, AnOwnedEffectThatNoLevelGivesStaysLocked) {
  Allies game;
  const eCompanionType type = DisplayAt(0).CompanionType;
  ASSERT_TRUE(Owned(type));
  auto tables = std::make_shared<DataTables>(Tables());
  auto& levels = const_cast<Table<CompanionLevelRow>&>(tables->CompanionStatus_DataTable.Of(type));
  std::vector<CompanionLevelRow> rows(levels.begin(), levels.end());
  for (CompanionLevelRow& row : rows) row.OwnedEffect[1].Value = 0;
  levels.Assign(rows);
  DataTables::SetInstance(tables);

  game.Open(0);
  const auto image = [&](std::string_view path) { return game.Get(path).Get<Image>()->sprite().name(); };
  EXPECT_EQ(image("Companion_Own_Text_List[1]/Effect_Img"), "icon_lock_line");
  EXPECT_EQ(game.TextOf("Companion_Own_Text_List[1]/Current_Effect"), "");
  EXPECT_EQ(game.TextOf("Companion_Own_Text_List[1]/Next_Effect"), "");
  EXPECT_NE(image("Companion_Own_Text_List[0]/Effect_Img"), "icon_lock_line");
  EXPECT_NE(game.TextOf("Companion_Own_Text_List[0]/Current_Effect"), "");
  DataTables::SetInstance(ContentArchive::BuiltIn().tables);
}

// At the highest skill level the skill tab keeps its skill-up button beside the highest-level text, and the button
// opens the popup on its last-level view.
TEST(Allies, AtTheHighestSkillLevelTheSkillUpLeadsToTheLastLevelView) {
  Allies game;
  const eCompanionType first = DisplayAt(0).CompanionType;
  const int top = rules::HighestCompanionSkillLevel(Tables());
  game.Edit([first, top](rules::Account& account) { account.FindCompanion(first)->SkillLv = top; });
  game.Open(0);
  game.Tap("Right_Tab_1");
  EXPECT_TRUE(Showing(game, "SkillUp_Button"));
  EXPECT_TRUE(Showing(game, "SkillUp_Max_Text"));
  EXPECT_FALSE(Showing(game, "SkillUp_Dot"));
  EXPECT_EQ(game.TextOf("SkillUp_Amount_Text"), "") << "no cost is left from another step";
  game.Tap("SkillUp_Button");
  ASSERT_TRUE(Showing(game, "Companion_Skill_Script"));
  EXPECT_TRUE(Showing(game, "Companion_Skill_Script/Confirm_Button"));
  EXPECT_FALSE(Showing(game, "Companion_Skill_Script/GradeUp_Button"));
  EXPECT_EQ(game.TextOf("Companion_Skill_Script/Maxlevel_Text"), "Max Lv." + std::to_string(top));
}

// The deck button is covered while its companion is neither owned nor ready to join, and while it is joining.
TEST(Allies, TheDeckButtonIsCoveredUntilTheCompanionCanJoin) {
  Allies game;
  const eCompanionType joining = DisplayAt(6).CompanionType;
  const int joins_at = Tables()
                           .Companion_DataTable.CompanionAcquisitionConditions
                           .Find(&cCompanionAcquisitionConditions::CompanionType, joining)
                           ->StageNumber;
  ASSERT_GT(joins_at, 1);
  game.Edit([&](rules::Account& account) { account.MainStageData->MaxClearId = joins_at - 1; });
  ASSERT_FALSE(Owned(joining));
  game.Open(6);
  EXPECT_TRUE(Showing(game, "Equip_Block_Img_OJ")) << "not yet open";
  game.Tap("Close");
  game.Wait(0.5);
  game.Edit([&](rules::Account& account) { account.MainStageData->MaxClearId = joins_at; });
  game.Open(6);
  EXPECT_FALSE(Showing(game, "Equip_Block_Img_OJ")) << "ready to join";
  game.Tap("Acquire_Button_OJ");
  EXPECT_TRUE(Showing(game, "Equip_Block_Img_OJ")) << "joining";
  drive::AwaitReplies(game);
  game.Wait(0.2);
  ASSERT_TRUE(Owned(joining));
  EXPECT_FALSE(Showing(game, "Equip_Block_Img_OJ")) << "owned";
}

// A refresh of the open screen, as rewards and the server's pings bring, keeps the skill level that the player is
// browsing; a new selection goes back to the companion's own.
TEST(Allies, ARefreshKeepsTheBrowsedSkillLevel) {
  Allies game;
  const eCompanionType shown = DisplayAt(0).CompanionType;
  game.Edit([&](rules::Account& account) { account.FindCompanion(shown)->SkillLv = 0; });
  game.Open(0);
  game.Tap("Right_Tab_1");
  game.Tap("Skill_Up_Button");
  game.Tap("Skill_Up_Button");
  ASSERT_EQ(game.TextOf("CompanionSkillUp_Num_Text"), "Lv.2");
  UI_POPUPMANAGER_Script::Instance()->Update_by_Stage();
  game.Step();
  EXPECT_EQ(game.TextOf("CompanionSkillUp_Num_Text"), "Lv.2");
  game.Tap("Main_List[1]/Companion_Button");
  game.Tap("Main_List[0]/Companion_Button");
  game.Tap("Right_Tab_1");
  EXPECT_EQ(game.TextOf("CompanionSkillUp_Num_Text"), "Lv.0");
}

// A grade won in the grade-up popup rebuilds the screen beneath it, so that its currency bar counts the stone that
// the next grade asks for.
TEST(Allies, AWonGradeShowsTheNextGradesStoneInTheBar) {
  Allies game;
  const eCompanionType shown = DisplayAt(0).CompanionType;
  const auto& grades = Tables().Companion_DataTable.CompanionPromotion;
  const auto changes = [&](const cCompanionPromotion& row) {
    const cCompanionPromotion* next = rules::PromotionRow(Tables(), row.CompanionGrade + 1);
    return next && rules::PromotionRow(Tables(), row.CompanionGrade + 2) && next->PromotionStone != row.PromotionStone;
  };
  const cCompanionPromotion* from = grades.FindIf(changes);
  ASSERT_TRUE(from) << "every grade asks for the same stone";
  const eItemType next_stone = rules::PromotionRow(Tables(), from->CompanionGrade + 1)->PromotionStone;
  game.Edit([&](rules::Account& account) {
    CompanionData& companion = *account.FindCompanion(shown);
    companion.Grade = from->CompanionGrade;
    companion.Level = from->MaxLv;
    for (int stone = 0; stone < 6; ++stone) {
      account.Finance_Client[static_cast<eItemType>(static_cast<int>(IT_TierGrowthStone01) + stone)] = 1'000'000;
    }
  });
  game.Open(0);
  const auto bar_stone = [&] {
    const Node& counter = game.Get("Top_UI_Script/CompanionStone_Set");
    return counter.active() ? counter.Get<CurrencyCounter>()->item() : IT_None;
  };
  ASSERT_EQ(bar_stone(), from->PromotionStone);
  game.Tap("GradeUp_Button");
  for (int roll = 0; roll < 60 && Owned(shown)->Grade == from->CompanionGrade; ++roll) {
    game.Press("Companion_Grade_Script/GradeUp_Button");
  }
  ASSERT_GT(Owned(shown)->Grade, from->CompanionGrade);
  EXPECT_EQ(bar_stone(), next_stone) << "after the result";
  game.Tap("Companion_Grade_Script/Close");
  EXPECT_EQ(bar_stone(), next_stone) << "once the popup is closed";
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

TEST(Allies, ARefusedRecruitShowsItsNoticeAndLeavesTheCompanionOut) {
  Allies game;
  const eCompanionType joining = DisplayAt(6).CompanionType;
  game.Edit([&](rules::Account& account) { account.MainStageData->MaxClearId = 1'000; });
  game.Open(6);
  game.Run("fault refuse GetCompanion\ntap Acquire_Button_OJ\nwait 0.5");
  EXPECT_EQ(game.TextOf("descriptionText"), "The request could not be completed.");
  EXPECT_FALSE(Owned(joining));
}

// The profile has paid at once; closing the refusal's notice enters the game again, which takes the payment back.
TEST(Allies, ARefusedProfileClaimIsTakenBackWhenItsNoticeCloses) {
  Allies game;
  const eCompanionType shown = DisplayAt(0).CompanionType;
  game.Edit([&](rules::Account& account) { account.FindCompanion(shown)->IsGetReward = false; });
  const int64_t diamonds = Store().Get_Currency(IT_Dia);
  game.Open(0);
  game.Run("tap Profile_Button\nwait 0.5\nfault refuse GetCompanionProfileReward\ntap Reward_Button\nwait 1");
  EXPECT_EQ(game.TextOf("descriptionText"), "The request could not be completed.");
  game.Run("tap confirmButton\nwait 2");
  drive::AwaitReplies(game);
  EXPECT_FALSE(Owned(shown)->IsGetReward);
  EXPECT_EQ(Store().Get_Currency(IT_Dia), diamonds);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

TEST(Allies, ANewPlayerHearsOfTheFirstAllyOnceOnReachingItsLevel) {
  Allies game("new");
  const auto& first = *Tables().Companion_DataTable.CompanionAcquisitionConditions.Find(
      &cCompanionAcquisitionConditions::CompanionType, CT_Andy);
  ASSERT_GT(first.CharacterLv, 1);
  game.Edit([&](rules::Account& account) {
    account.sCharacterData->Level = first.CharacterLv - 1;
    account.sCharacterData->Exp = int64_t{1} << 40;
  });
  game.Run("tap Open_button_OJ\nwait 0.6\ntap Growth_Tab_1\nwait 0.3");
  game.Tap("Level_Up_button");
  EXPECT_TRUE(Showing(game, "Companion_Img_1")) << "the banner of the first ally";
  game.Wait(6);
  EXPECT_FALSE(Showing(game, "Companion_Img_1")) << "gone after its time";
  game.Tap("Level_Up_button");
  EXPECT_FALSE(Showing(game, "Companion_Img_1")) << "once only";
  drive::AwaitReplies(game);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

}  // namespace

namespace {

TEST(AllyGallery, AGlowShowsOnlyWhileItsCardIsWhollyInViewOrCutByAQuarterAtMostOnTheLeft) {
  struct Case {
    float left, right;
    bool shows;
  };
  // A strip from 100 to 500.
  for (const Case& test : {Case{100, 200, true}, Case{75, 175, true}, Case{74, 174, false}, Case{400, 500, true},
                           Case{401, 501, false}, Case{-300, -200, false}, Case{600, 700, false}}) {
    EXPECT_EQ(COMPANION_SELECT_POPUP_UI_Panel_Script::InStrip(test.left, test.right, 100, 500), test.shows)
        << test.left << " to " << test.right;
  }
}

// On a new account at a high level and stage every ally can join, so every card has the available look.
TEST(AllyGallery, TheGlowsFollowTheScroll) {
  Allies game("new");
  game.Edit([](rules::Account& account) {
    account.MainStageData->MaxClearId = 1'000;
    account.sCharacterData->Level = 500;
  });
  game.Run("tap Companion_Button\nwait 0.5");
  const auto glows = [&] {
    std::vector<bool> shown;
    for (size_t place = 0; place < Tables().Companion_DataTable.CompanionDisplay.size(); ++place) {
      shown.push_back(Showing(game, "Main_List[" + std::to_string(place) + "]/Available_Effect"));
    }
    return shown;
  };
  const std::vector<bool> at_start = glows();
  ASSERT_TRUE(Showing(game, "Main_List[0]/Available_Text"));
  EXPECT_TRUE(at_start.front());
  EXPECT_FALSE(at_start.back()) << "off the right edge";
  game.Find("Companion_Select_Script/Scroll")->Get<ScrollView>()->SetOffset({-1e6F, 0});
  game.Wait(0.2);
  const std::vector<bool> at_end = glows();
  EXPECT_FALSE(at_end.front()) << "scrolled off on the left";
  EXPECT_TRUE(at_end.back());

  // No glow while a dungeon's unlock is announced, and they come back with the next frame after it.
  UI_Manager_Script::instance().DungeonOpen_progress = true;
  game.Step();
  EXPECT_FALSE(glows().back());
  UI_Manager_Script::instance().DungeonOpen_progress = false;
  game.Step();
  EXPECT_EQ(glows(), at_end);
}

// A card of a companion that cannot join yet reads its condition's caption first and the stage that opens it below.
TEST(AllyGallery, ALockedCardNamesItsConditionAboveTheStage) {
  Allies game;
  game.Run("tap Companion_Button\nwait 0.5");
  const std::string card =
      "Main_List[" + std::to_string(Tables().Companion_DataTable.CompanionDisplay.size() - 1) + "]/";
  ASSERT_TRUE(Showing(game, card + "Limitation_OJ"));
  const cCompanionDisplay& last = DisplayAt(Tables().Companion_DataTable.CompanionDisplay.size() - 1);
  EXPECT_EQ(game.TextOf(card + "Limitation_Text"), hud::UiText(last.ConditionExplainString));
  const Rect caption = game.Find(card + "Limitation_Text")->rect()->ScreenBounds();
  const Rect stage = game.Find(card + "Limitation_Data_Text")->rect()->ScreenBounds();
  EXPECT_LT(caption.y + caption.height, stage.y + 1);
}

// The decks button opens every dungeon's decks once the first dungeon is open, and brings the gallery back.
// The gallery closes with its own sound before the companion screen opens with its own.
TEST(AllyGallery, ChoosingACompanionClosesTheGalleryWithItsSound) {
  Allies game;
  game.Run("tap Companion_Button\nwait 0.5");
  const auto plays = [](std::string_view name) {
    return Audio::Get().effect_plays(Audio::Get().Find("14_Sound_File/SE/" + std::string(name)));
  };
  const int closes = plays(ui::kCloseSound);
  const int opens = plays(ui::kOpenSound);
  game.Tap("Main_List[0]/Button_React");
  game.Wait(0.3);
  EXPECT_FALSE(SceneShows(POPUP_ENUM::PE_COMPANION_SELECT));
  EXPECT_TRUE(SceneShows(POPUP_ENUM::PE_COMPANION));
  EXPECT_EQ(plays(ui::kCloseSound) - closes, 1);
  EXPECT_EQ(plays(ui::kOpenSound) - opens, 1);
}

// The exchange opens first; the gallery then closes with its close sound, and comes back when the exchange closes.
TEST(AllyGallery, TheExchangeButtonClosesTheGalleryWithItsSoundAndBringsItBack) {
  Allies game;
  game.Edit([](rules::Account& account) { account.MainStageData->MaxClearId = GameConst::SHOP_OPEN_STAGE; });
  game.Run("tap Companion_Button\nwait 0.5");
  const Sound* close = Audio::Get().Find("14_Sound_File/SE/" + std::string(ui::kCloseSound));
  const int closes = Audio::Get().effect_plays(close);
  game.Run("tap Companion_Select_Script/Exchange_Button\nwait 0.5");
  ASSERT_TRUE(PopupUIManager::Contains("Exchange_Popup_UI"));
  EXPECT_FALSE(SceneShows(POPUP_ENUM::PE_COMPANION_SELECT));
  EXPECT_EQ(Audio::Get().effect_plays(close) - closes, 1);
  game.Run("tap Close\nwait 0.5");
  EXPECT_FALSE(PopupUIManager::Contains("Exchange_Popup_UI"));
  EXPECT_TRUE(SceneShows(POPUP_ENUM::PE_COMPANION_SELECT));
}

TEST(AllyGallery, TheDecksButtonLeadsToEveryDungeonsDecksAndBack) {
  Allies game;
  const int gate = Tables().Dungeon_DataTable.Dungeon.First()->StageOpenNumber;
  game.Edit([&](rules::Account& account) { account.MainStageData->MaxClearId = gate - 1; });
  game.Run("tap Companion_Button\nwait 0.5\ntap Companion_Select_Script/Deck_Button\nwait 0.3");
  EXPECT_FALSE(PopupUIManager::Contains("DeckAll_Popup_UI")) << "below its stage";
  EXPECT_EQ(game.TextOf("descriptionText"), hud::StageLockText(gate));
  EXPECT_TRUE(SceneShows(POPUP_ENUM::PE_COMPANION_SELECT));

  PopupUIManager::CloseForcePopup();
  UI_POPUPMANAGER_Script::Instance()->All_Close();
  game.Edit([&](rules::Account& account) { account.MainStageData->MaxClearId = gate; });
  game.Run("tap Companion_Button\nwait 0.5\ntap Companion_Select_Script/Deck_Button\nwait 0.5");
  ASSERT_TRUE(PopupUIManager::Contains("DeckAll_Popup_UI"));
  EXPECT_FALSE(SceneShows(POPUP_ENUM::PE_COMPANION_SELECT));
  game.Run("tap Close\nwait 0.5");
  EXPECT_FALSE(PopupUIManager::Contains("DeckAll_Popup_UI"));
  EXPECT_TRUE(SceneShows(POPUP_ENUM::PE_COMPANION_SELECT));
  game.Run("tap Companion_Select_Script/Close\nwait 0.5\ntap Companion_Button\nwait 0.5\ntap Close\nwait 0.5");
  EXPECT_EQ(UI_POPUPMANAGER_Script::Instance()->Return_PopupCount(), 0) << "the way back is taken once";
}

}  // namespace

namespace {

// The companion screen's decks and exchange buttons bring it back on the same companion.
// The deck button brings the companion shown to the editor, waiting for a slot, and the list marks it once placed.
TEST(Allies, TheDeckButtonPlacesTheCompanionShownAndTheListMarksIt) {
  Allies game;
  const size_t place = OwnedOutsideTheDeck();
  ASSERT_LT(place, Tables().Companion_DataTable.CompanionDisplay.size())
      << "an owned companion stands outside the deck";
  const eCompanionType companion = DisplayAt(place).CompanionType;
  const std::string mark = "Main_List[" + std::to_string(place) + "]/Equip_Icon_OJ";
  game.Open(static_cast<int>(place));
  EXPECT_FALSE(Showing(game, mark));
  game.Press("Companion_Script/Equip_Button");
  ASSERT_TRUE(PopupUIManager::Contains("DeckMain_PopupUI"));
  game.Press("equipSlot[0]");
  ASSERT_TRUE(rules::InMainDeck(Store(), companion));
  game.Back();
  game.Wait(0.5);
  ASSERT_FALSE(PopupUIManager::Contains("DeckMain_PopupUI"));
  EXPECT_TRUE(Showing(game, mark));
}

// A change of the deck sounds once, when it is made; the server's acceptance brings no second sound.
TEST(Allies, ADeckChangeSoundsOnceWhenItIsMade) {
  Allies game;
  const size_t place = OwnedOutsideTheDeck();
  ASSERT_LT(place, Tables().Companion_DataTable.CompanionDisplay.size())
      << "an owned companion stands outside the deck";
  game.Open(static_cast<int>(place));
  game.Press("Companion_Script/Equip_Button");
  auto* editor = dynamic_cast<decks::DeckController*>(PopupUIManager::FindOpen("DeckMain_PopupUI"));
  ASSERT_TRUE(editor);
  const Sound* equip = SoundManager::AudioClip_Load(SOUND_LOAD_TYPE::SE, "Sound_Equip");
  const Sound* other = SoundManager::AudioClip_Load(SOUND_LOAD_TYPE::SE, "Sound_Button_Touch_Opne");
  editor->SendCompanionDeck(DisplayAt(place).CompanionType, 0, eKlvModeType::KMT_MainMode, true);
  EXPECT_EQ(Audio::Get().last_effect(), equip);
  Audio::Get().PlayEffect(other);
  drive::AwaitReplies(game);
  game.Wait(0.2);
  EXPECT_EQ(Audio::Get().last_effect(), other);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// Before the stones' own summons open, the popups' summon button opens the weapons' summons over them. When those
// close, the popup on top closes as the exit button closes it, the screen opens again and the popup opens over it,
// each with its sound.
TEST(Allies, ThePopupsComeBackFromTheWeaponSummonsClosedAndOpenedAgain) {
  Allies game;
  game.Edit([](rules::Account& account) {
    account.MainStageData->MaxClearId = GameConst::SUMMON_CONTENT_OPEN_STAGE;
    CompanionData& first = *account.FindCompanion(DisplayAt(0).CompanionType);
    first.Level = rules::PromotionRow(Tables(), first.Grade)->MaxLv;
  });
  const auto plays = [](std::string_view name) {
    return Audio::Get().effect_plays(Audio::Get().Find("14_Sound_File/SE/" + std::string(name)));
  };
  for (const auto& [tab, opener, kind, popup] :
       {std::tuple{"Right_Tab_0", "GradeUp_Button", POPUP_ENUM::PE_COMPANION_GRADE, "Companion_Grade_Script"},
        std::tuple{"Right_Tab_1", "SkillUp_Button", POPUP_ENUM::PE_COMPANION_SKILL, "Companion_Skill_Script"}}) {
    SCOPED_TRACE(popup);
    PopupUIManager::CloseForcePopup();
    UI_POPUPMANAGER_Script::Instance()->All_Close();
    game.Wait(0.3);
    game.Open(0);
    game.Tap(tab);
    game.Run(std::string("tap ") + opener + "\nwait 0.3\ntap " + popup + "/Summon_Button\nwait 0.5");
    ASSERT_TRUE(PopupUIManager::Contains("SummonWeapon_Popup_UI"));
    ASSERT_TRUE(SceneShows(kind)) << "the weapons' summons open over the popup";
    const int closes = plays(ui::kCloseSound);
    const int opens = plays(ui::kOpenSound);
    game.Run("tap SummonWeapon_Popup_UI/Close\nwait 0.5");
    ASSERT_FALSE(PopupUIManager::Contains("SummonWeapon_Popup_UI"));
    EXPECT_TRUE(SceneShows(POPUP_ENUM::PE_COMPANION));
    EXPECT_TRUE(SceneShows(kind));
    EXPECT_EQ(UI_POPUPMANAGER_Script::Instance()->Return_PopupCount(), 2);
    EXPECT_EQ(plays(ui::kCloseSound) - closes, 2) << "the summons close with their sound, and the popup with its own";
    EXPECT_EQ(plays(ui::kOpenSound) - opens, 2) << "the screen and the popup open again with theirs";
  }
}

TEST(Allies, TheDecksAndTheExchangeComeBackToTheCompanionShown) {
  Allies game;
  for (const auto& [button, popup] :
       {std::pair{"Deck_Button", "DeckAll_Popup_UI"}, std::pair{"Exchange_Button", "Exchange_Popup_UI"}}) {
    SCOPED_TRACE(button);
    PopupUIManager::CloseForcePopup();
    UI_POPUPMANAGER_Script::Instance()->All_Close();
    game.Wait(0.3);
    game.Open(1);
    game.Run(std::string("tap Companion_Script/") + button + "\nwait 0.5");
    ASSERT_TRUE(PopupUIManager::Contains(popup));
    EXPECT_FALSE(SceneShows(POPUP_ENUM::PE_COMPANION));
    game.Run("tap Close\nwait 0.5");
    EXPECT_FALSE(PopupUIManager::Contains(popup));
    ASSERT_TRUE(SceneShows(POPUP_ENUM::PE_COMPANION));
    EXPECT_EQ(game.TextOf("Companion_Name_Text"), Localize::Format("NAME", DisplayAt(1).CompanionName));
  }
}

}  // namespace

namespace {

// The banner of a companion that can join leaves after five seconds, or a second after a touch.
TEST(Allies, TheUnlockBannerLeavesAfterFiveSecondsOrASecondAfterATouch) {
  Allies game;
  game.Wait(3);  // for the chapter's banner to go
  openers::Companions.Companion_Open_Popup_Init(CT_Maria);
  game.Wait(4.8);
  EXPECT_TRUE(Showing(game, "Companion_Img_1"));
  game.Wait(0.4);
  EXPECT_FALSE(Showing(game, "Companion_Img_1"));

  openers::Companions.Companion_Open_Popup_Init(CT_Maria);
  game.Wait(1);
  game.PressAt({10, 10}, 0.1);  // anywhere: the banner lets presses through
  game.Wait(0.7);
  EXPECT_TRUE(Showing(game, "Companion_Img_1"));
  game.Wait(0.4);
  EXPECT_FALSE(Showing(game, "Companion_Img_1"));
}

// A key, any key, cuts the banner short as a touch does.
TEST(Allies, AKeyCutsTheUnlockBannerShort) {
  Allies game;
  game.Wait(3);  // for the chapter's banner to go
  openers::Companions.Companion_Open_Popup_Init(CT_Maria);
  game.Wait(1);
  Input::Post({.kind = InputEvent::Kind::Key, .key = InputKey::Other});
  game.Wait(0.8);
  EXPECT_TRUE(Showing(game, "Companion_Img_1"));
  game.Wait(0.4);
  EXPECT_FALSE(Showing(game, "Companion_Img_1"));
}

}  // namespace
