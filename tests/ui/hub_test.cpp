/*
 * Checks the UI hub, its sound, sprite and loading helpers, and a button that repeats while held.
 * The tests move time forward themselves through the driver, so the order of setting state,
 * stepping and checking is part of what each one proves. The Holding fixture opens a scene and
 * binds the button's two callbacks to a purse of gold, which lets its tests compare the steps
 * reported with the gold spent.
 */
#include "account/battle_events.h"
#include "account/store.h"
#include "engine/audio/audio.h"
#include "foundation/hooks.h"
#include "ui/hub/ui_manager.h"
#include "ui/loading/panel_loader.h"
#include "ui/sound_manager.h"
#include "ui/ui_loader.h"
#include "ui/ui_test.h"
#include "ui/widgets/hold_button.h"

namespace {

using Hub = UiTest;

TEST_F(Hub, WritesBigNumbersWithTwoDecimalsCutOff) {
  // Each letter stands for three more digits, and 999'999 shows the cut: rounding would carry it
  // past 999.99A.
  const std::pair<int64_t, const char*> cases[] = {
      {999, "999"}, {1000, "1.00A"}, {999'999, "999.99A"}, {1'234'567, "1.23B"}, {1'000'000'000'000'000, "1.00E"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(UI_Manager_Script::BigInteger_Text_4(value), text);
}

TEST_F(Hub, TellsPlainEffectsFromRatios) {
  // Neighbours such as 0 and 1, 71 and 72, or 100 and 101 fall on different sides, which pins the
  // places where the answer changes.
  for (const int plain : {0, 3, 72, 100, 107, 1400, 1501, 3029, 3035}) {
    EXPECT_TRUE(UI_Manager_Script::Effect_EnumChecker(static_cast<eEffectType>(plain))) << plain;
  }
  for (const int ratio : {1, 9, 71, 101, 1406, 2005, 3031}) {
    EXPECT_FALSE(UI_Manager_Script::Effect_EnumChecker(static_cast<eEffectType>(ratio))) << ratio;
  }
}

TEST_F(Hub, AModeChangeWaitsForTheOutstandingStageResult) {
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  store.NowDungeonModeType = eKlvModeType::KMT_MainMode;
  store.NowDungeonID = 12;
  std::vector<int> started;
  DelegateManager_Script::instance().Mode_Pet_GamePlay.Bind(
      &driver, [&](const SkillSet&, const CompanionSet&, const PetDeck&, int stage) { started.push_back(stage); });

  UI_Manager_Script& hub = UI_Manager_Script::instance();
  hub.Delay_Stage = true;
  // Asked for while a result is outstanding, this entry has to be kept: stage 3 starts later
  // without a second request.
  hub.EnterDungeon(eKlvModeType::KMT_PetDungeon, 3);
  driver.Wait(1);
  EXPECT_TRUE(started.empty());
  hub.Delay_Stage = false;
  driver.Wait(1);
  // No wait follows, so with the flag down the start has to happen within the call.
  hub.EnterDungeon(eKlvModeType::KMT_PetDungeon, 4);
  EXPECT_EQ(started, (std::vector{3, 4}));
  // Still the main-mode stage after two entries; neither 3 nor 4 has replaced it.
  EXPECT_EQ(store.MainStageData->LastPlayId, 12);
}

TEST_F(Hub, CountsPlayMinutesInRealTimeAndAfreshAfterAReentry) {
  const auto play_minutes = [this](int minutes) {
    for (int i = 0; i < minutes * 60 * 4; ++i) driver.game().Step(0.25);
  };
  // With game time stopped, only real time can bring the minutes forward.
  Clock::SetScale(0);
  play_minutes(7);
  UI_Manager_Script::instance().Reconnect();
  play_minutes(6);
  std::vector<std::string> names;
  for (const auto& event : driver.game().services.analytics.events()) names.push_back(event.name);
  // Seven minutes pass the five-minute mark once, and six more pass it again only if the count
  // restarted at the reentry.
  EXPECT_EQ(names, (std::vector<std::string>{"Login_005Min", "Login_005Min"}));
}

TEST_F(Hub, TheSavedVolumesReachTheMusicThatPlays) {
  SoundManager::i().Sound_BG_Play(SOUND_BGM_INDEX::INDEX_2, "Sound_Boss_BGM");
  SoundManager::i().Sound_BG_Play(SOUND_BGM_INDEX::INDEX_2, "");
  // Set after the music has started and with two different values, so a volume that misses the
  // playing loop or lands on the wrong side is noticed.
  foundation::hooks::sound::SetVolumes(0.25f, 0.5f);
  EXPECT_TRUE(Audio::Get().loop(1));
  EXPECT_EQ(Audio::Get().effect_volume(), 0.25f);
  EXPECT_EQ(Audio::Get().loop_volume(), 0.5f);
}

TEST_F(Hub, EveryRarityAndMedalHasItsSprite) {
  for (const eEquipmentRarity rarity : EnumValues<eEquipmentRarity>()) {
    EXPECT_TRUE(Sprite::Find(UILoader::RarityString(rarity))) << EnumName(rarity);
  }
  for (int rank = 0; rank <= 4; ++rank) {
    // Ranks 1 to 3 need both images; for 0 and 4 it is enough that one of the two is missing.
    EXPECT_EQ(UILoader::LoadRankImage(rank) && UILoader::LoadArenaRankImage(rank), rank >= 1 && rank <= 3);
  }
  EXPECT_EQ(UILoader::LoadRarityImage(eEquipmentRarity::ER_Antiquity), Sprite::Find("item_back_Normal"));
  EXPECT_EQ(UILoader::LoadImage("no such sprite"), Sprite::Load("UI_Icon_Skill_001"));
  EXPECT_EQ(UILoader::LoadRarityColor(99), UILoader::LoadRarityColor(0));
}

TEST_F(Hub, TheSmoothedProgressReachesOneAndSwitchesTheScene) {
  Panel_Script::Scene_Loading_Panel("Development_Scene");
  // Catches a bar that jumps straight to its end instead of moving there.
  driver.Step(3);
  EXPECT_NE(driver.TextOf("Loading_Num_Text"), "100%");
  driver.Until([this] { return driver.game().engine.scene_name() == "Development_Scene"; }, 1.5, "the new scene");
}

class Holding : public UiTest {
 protected:
  Holding() {
    driver.Open("TestHold");
    button = driver.Get("Upgrade").Get<HoldButton>();
    button->step.Bind(&driver, [this] {
      // Returning false tells the button that nothing was spent, which ends the run.
      if (gold == 0) return false;
      // Hides the button from inside its own callback, yet still returns true, so this last step
      // has to be counted.
      if (--gold == 0 && hides_when_spent) button->SetActive(false);
      return true;
    });
    button->finished.Bind(&driver, [this](int steps) { reports.push_back(steps); });
  }

  Ref<HoldButton> button;
  int gold = 100;
  bool hides_when_spent = false;
  std::vector<int> reports;
};

TEST_F(Holding, ATapStepsOnceAHoldRepeatsAndADragDoesNothing) {
  driver.Tap("Upgrade");
  driver.Hold("Upgrade", 1.5);
  driver.Drag("Upgrade", {0, -200});
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], 1);
  EXPECT_GE(reports[1], 14);
  // With just two reports, this also shows that the drag spent nothing.
  EXPECT_EQ(reports[0] + reports[1], 100 - gold);
}

// Held past half a second, the first repeated step waits for a whole interval of its own.
TEST_F(Holding, TheFirstRepeatedStepComesOneIntervalAfterTheRepeatBegins) {
  // A 32nd is exact in binary, so the half second ends on frame 16 precisely. An interval takes
  // two such frames, hence the first step on 18.
  constexpr double kFrame = 1.0 / 32;
  button->OnPress({});
  std::vector<int> stepped_on;
  for (int frame = 1; frame <= 24; ++frame) {
    const int before = gold;
    driver.game().Step(kFrame);
    if (gold != before) stepped_on.push_back(frame);
  }
  EXPECT_EQ(stepped_on, (std::vector{18, 20, 22, 24}));
  button->OnRelease();
}

TEST_F(Holding, RunningOutReportsOnceEvenIfThatHidesTheButton) {
  // The hiding round comes second because it leaves the button inactive.
  for (const bool hides : {false, true}) {
    gold = 3;
    hides_when_spent = hides;
    driver.Hold("Upgrade", 2);
  }
  EXPECT_EQ(reports, (std::vector{3, 3}));
}

TEST_F(Holding, ClosingMidHoldReportsAndAReentryDoesNot) {
  button->OnPress({});
  driver.Wait(1);
  UI_Manager_Script::instance().Reconnect();
  // Taken right after the reentry: if the old press went on spending, the difference checked at
  // the end would exceed the new press's report.
  const int gold_at_reentry = gold;
  driver.Wait(1);
  EXPECT_TRUE(reports.empty());

  button->OnPress({});
  driver.Wait(1);
  button->SetActive(false);
  // The hiding has already reported, so this release must not add a second entry.
  button->OnRelease();
  EXPECT_EQ(reports, std::vector{gold_at_reentry - gold});
}

}  // namespace
