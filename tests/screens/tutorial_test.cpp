#include <gtest/gtest.h>

#include "battle/hooks.h"
#include "drive/modes.h"
#include "drive/session.h"
#include "engine/audio/audio.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "openers/collection.h"
#include "openers/hud.h"
#include "rules/account.h"
#include "rules/quest_state.h"
#include "screens/hooks.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/popups/main_screen.h"
#include "screens/hud/shorthand.h"
#include "screens/tutorial/tutorial.h"
#include "server/administration.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

namespace {

// A player in the game scene, with nothing over the main screen.
class NewPlayer : public drive::Driver {
 public:
  explicit NewPlayer(std::string account = "new") : Driver({.account = std::move(account)}) {
    drive::Enter(*this);
    ClosePopups();
  }

  void ClosePopups() {
    PopupUIManager::CloseForcePopup();
    Step();
  }

  // The advice of the step on the screen, or nothing.
  std::string Advice() const { return Find("Tutorial/Bubble") ? TextOf("Tutorial/Bubble") : ""; }
  void TapAndWait(std::string_view path) {
    Tap(path);
    drive::AwaitReplies(*this);
    Step(2);
  }
};

TEST(Tutorial, TheFirstQuestLeadsFromTheGrowthButtonToItsClaimAndOnToTheNext) {
  NewPlayer game;
  EXPECT_EQ(game.Advice(), "Open Growth to make your hero stronger.");
  game.TapAndWait("Open_button_OJ");
  EXPECT_EQ(game.Advice(), "Tap to upgrade Attack, or hold to keep going!");
  // The pointer stands over the button, and taps still reach it.
  game.TapAndWait("Gold_Row_1/Active_Button");
  game.TapAndWait("Gold_Row_1/Active_Button");
  EXPECT_EQ(game.Advice(), "Quest complete! Tap to claim your reward.");

  game.TapAndWait("Quest_Bar");
  EXPECT_TRUE(SaveData_Script::Get_Tutorial(1));
  EXPECT_EQ(game.Advice(), "") << "a reward popup covers the main screen";
  game.Until([&] { return hud::NoPopupOpen(); }, 10, "the reward popup to close");
  game.Step(2);
  // The growth panel is still open on its first tab, so the next tutorial starts at its row.
  EXPECT_EQ(game.Advice(), "Now upgrade HP so your hero lasts longer.");
  game.TapAndWait("Upgrade_Close_Button_OJ");
  EXPECT_EQ(game.Advice(), "Open Growth to make your hero stronger.");
}

// The mark over the very first main quest stands beside the tutorial's step, and stays for as long as that quest is
// the one to do. The free buff's hint is the advert tutorial's own, and stays up beside the step until the buff button
// is tapped.
TEST(Tutorial, TheMainScreensHintsStandBesideItsStep) {
  NewPlayer game;
  EXPECT_EQ(game.Advice(), "Open Growth to make your hero stronger.");
  EXPECT_TRUE(game.Find("Main_Process"));
  battle::hooks::hud::Show_Buff_Tutorial();
  game.Step();
  EXPECT_TRUE(game.Find("Buff_Tutorial_OJ"));

  hud::Hub().Tutorial_Reconnect();
  game.Step();
  EXPECT_EQ(game.Advice(), "");
  game.Tap("Quest_Bar");
  game.Step();
  EXPECT_TRUE(game.Find("Main_Process")) << "the quest has been tapped, and is still the one to do";
}

// A change of language starts the first quest's mark beating again from rest.
TEST(Tutorial, TheFirstQuestsMarkBeatsAgainAfterAChangeOfLanguage) {
  NewPlayer game;
  const Node& mark = game.Get("Main_Process");
  game.Until([&] { return mark.local_scale.x > 1.03f; }, 5, "the mark to swell");
  Localize::SetLanguage(DeviceLanguage::Korean);
  PopupUIManager::Language();
  game.Step();
  EXPECT_TRUE(game.Find("Main_Process"));
  EXPECT_LT(mark.local_scale.x, 1.001f);
  Localize::SetLanguage(DeviceLanguage::English);
  PopupUIManager::Language();
}

// The growth menu's pointer after the first promotion is the growth panel's own: a step that shows leaves it up.
TEST(Tutorial, TheGrowthMenusPointerStandsBesideTheStep) {
  NewPlayer game;
  screens::Hud()->Upgrade_Finger_OJ->SetActive(true);
  game.TapAndWait("Open_button_OJ");
  EXPECT_EQ(game.Advice(), "Tap to upgrade Attack, or hold to keep going!");
  EXPECT_TRUE(game.Find("Upgrade_Finger_OJ"));
}

TEST(Tutorial, HidesUnderTheMenuAndOnAnotherTabAndNeverStartsAgainOnceDone) {
  NewPlayer game;
  game.TapAndWait("Menu_Button");
  EXPECT_EQ(game.Advice(), "");
  game.Back();
  game.Step(2);
  EXPECT_EQ(game.Advice(), "Open Growth to make your hero stronger.");

  game.TapAndWait("Open_button_OJ");
  game.Wait(1);  // for the panel to slide in
  game.TapAndWait("Growth_Tab_1");
  EXPECT_EQ(game.Advice(), "") << "the step points at a row of the first tab";
  game.TapAndWait("Growth_Tab_0");
  EXPECT_EQ(game.Advice(), "Tap to upgrade Attack, or hold to keep going!");

  SaveData_Script::End_Tutorial(1);
  drive::Reenter(game);
  PopupUIManager::CloseForcePopup();
  game.Step(2);
  EXPECT_FALSE(UI_Manager_Script::instance().Tutorial_Progress);
  EXPECT_EQ(game.Advice(), "");
}

TEST(Tutorial, TheCrystalQuestEndsAtTheFirstCrystalLevel) {
  NewPlayer game("mid");
  constexpr int kCrystalQuest = 2570;
  server::EditAccount(game.server(), hud::Store().AccId, [](rules::Account& account) {
    // The main chain is numbered below the other quests; the account now stands at the crystal's step of it.
    std::erase_if(account.sQuestData->QuestInfo, [](const auto& quest) { return quest->QuestIdx < 100'000; });
    account.sQuestData->MainQuestIdx = kCrystalQuest;
    rules::OpenQuest(account, kCrystalQuest);
    for (auto& [crystal, level] : account.sVurAvuriData->Crystal) level = 0;
  });
  drive::Reenter(game);
  game.ClosePopups();
  // Entering again ends a running tutorial for good; this one is to be played.
  SaveData_Script::Send_Data().Tutorial_Check.at(19) = false;
  UI_Manager_Script::instance().Tutorial_Init();

  EXPECT_EQ(game.Advice(), "Open Growth to make your hero stronger.");
  game.TapAndWait("Open_button_OJ");
  game.Wait(1);
  EXPECT_EQ(game.Advice(), "Open the Crystals tab.");
  game.TapAndWait("Growth_Tab_3");
  EXPECT_EQ(game.Advice(), "Pick a crystal to empower.");
  // The vov crystal is not the one to pick: its panel puts the tutorial aside, and closing it leads back.
  game.TapAndWait("Crystal_Tab/Overview/Crystal_1/Stone_Button");
  EXPECT_EQ(game.Advice(), "");
  game.TapAndWait("Crystal_Back_Button");
  EXPECT_EQ(game.Advice(), "Pick a crystal to empower.");
  game.TapAndWait("Crystal_Tab/Overview/Crystal_2/Stone_Button");
  EXPECT_EQ(game.Advice(), "Upgrade it to awaken its power!");
  game.TapAndWait("Detail_OJ/Upgrade_Button");
  EXPECT_TRUE(SaveData_Script::Get_Tutorial(20));
  EXPECT_FALSE(UI_Manager_Script::instance().Tutorial_Progress);
  EXPECT_EQ(game.Advice(), "");
}

// A new player whose main chain has come to a quest that brings in a feature, played by taps through its tutorial.
class Lessons : public NewPlayer {
 public:
  // Moves the account on to that main quest, with what the quests before it would have left.
  void StandAt(int quest, const std::function<void(rules::Account&)>& also = {}) {
    server::EditAccount(server(), hud::Store().AccId, [&](rules::Account& account) {
      std::erase_if(account.sQuestData->QuestInfo, [](const auto& info) { return info->QuestIdx < 100'000; });
      if (also) also(account);
      account.sQuestData->MainQuestIdx = quest;
      rules::OpenQuest(account, quest);
    });
    drive::Reenter(*this);
    ClosePopups();
    Until([] { return hud::NoPopupOpen(); }, 10, "the popups of entering to close");
    // Entering again ends a running tutorial for good; these are to be played.
    for (auto&& done : SaveData_Script::Send_Data().Tutorial_Check) done = false;
    UI_Manager_Script::instance().Tutorial_Init();
    Step(2);
  }

  // The pointer stands over the node, which a tap reaches; then it is tapped.
  void Follow(std::string_view path, std::string_view advice) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Advice(), advice);
    const Node& pointer = Get("Tutorial/Pointer");
    const Node& target = Get(path);
    EXPECT_TRUE(pointer.rect()->ScreenBounds().Contains(target.rect()->ScreenBounds().Center()));
    EXPECT_TRUE(PointOn(target)) << "covered";
    TapAndWait(path);
  }

  // The allies' tutorials lead from the main screen through the gallery to the first companion.
  void OpenFirstCompanion() {
    Follow("Companion_Button", "Open Allies to meet your companions.");
    Follow("Companion_Select_Script/Main_List/Button_React", "Pick your first companion.");
  }

  // The growth tutorials' first two steps: the Growth button, then the tab.
  void OpenGrowthTab(int tab, std::string_view advice) {
    Follow("Open_button_OJ", "Open Growth to make your hero stronger.");
    Wait(1);
    Follow("Growth_Tab_" + std::to_string(tab), advice);
  }

  void ExpectDone(int tutorial) {
    EXPECT_TRUE(SaveData_Script::Get_Tutorial(tutorial)) << tutorial;
    EXPECT_FALSE(UI_Manager_Script::instance().Tutorial_Progress);
    EXPECT_EQ(Advice(), "");
  }

  // The tutorial has ended and is recorded, and its quest is claimed.
  void Finish(int tutorial) {
    ExpectDone(tutorial);
    Claim();
  }

  // Leaves the screens and claims the quest, which the server agrees was done.
  void Claim() {
    for (int closed = 0; !hud::NoPopupOpen() && closed < 4; ++closed) {
      Back();
      Wait(0.5);
    }
    TapAndWait("Quest_Reward_Button");
    Until([] { return hud::NoPopupOpen(); }, 10, "the reward popup to close");
    drive::AwaitReplies(*this);
    EXPECT_EQ(drive::AccountDifferences(*this), std::vector<std::string>());
  }

  // Past the stage where the bar shows other finished quests first: claims them until the main quest comes back.
  void ClaimUntilATutorialStarts() {
    for (int claimed = 0; !UI_Manager_Script::instance().Tutorial_Progress && claimed < 30; ++claimed) Claim();
    EXPECT_TRUE(UI_Manager_Script::instance().Tutorial_Progress);
  }
};

// A lost run shows the Defeat panel, whose buttons bear the names of the menu bar's, while the gear's tutorial runs:
// the pointer stays on the menu bar, and its advice off the panel's words and buttons.
TEST(Tutorial, TheAdviceKeepsOffTheDefeatPanel) {
  Lessons game;
  game.StandAt(60);
  openers::Hud.MainStage_Fail_Panel_Init();
  game.Wait(4);
  ASSERT_EQ(game.Advice(), "Open Gear to see your weapons.");
  const Rect panel = game.Get("Stage_Fail_Script/Button_OJ").rect()->ScreenBounds();
  const Rect bubble = game.Get("Tutorial/Bubble").rect()->ScreenBounds();
  EXPECT_FALSE(bubble.x < panel.x + panel.width && panel.x < bubble.x + bubble.width &&
               bubble.y < panel.y + panel.height && panel.y < bubble.y + bubble.height);
  const Rect finger = game.Get("Tutorial/Pointer").rect()->ScreenBounds();
  EXPECT_TRUE(finger.Contains(game.Get("Menu_Bar/Equipment_Button").rect()->ScreenBounds().Center()));
}

TEST(Tutorial, TheGearsQuestsLeadToWearingEnchantingAndMergingAWeapon) {
  Lessons game;
  game.StandAt(60);
  ASSERT_EQ(hud::Store().Equipped(eEquipmentSlotType::EST_Weapon), eItemType::IT_None) << "a new hero starts bare";
  game.Follow("Equipment_Button", "Open Gear to see your weapons.");
  game.Follow("Equipment_Equip_Button", "Equip it to fight with it!");
  game.Finish(5);

  EXPECT_EQ(game.Advice(), "Open Gear to see your weapons.") << "the next quest brings the next tutorial";
  game.Follow("Equipment_Button", "Open Gear to see your weapons.");
  game.Follow("Equip_Level_Page/Upgrade_Button", "Enchant your weapon with enchant stones.");
  EXPECT_TRUE(hud::Hub().Tutorial_Progress) << "three enchants are asked for";
  openers::Hud.ItemExplanation_Popup_Init(eItemType::IT_EnchantStone);
  game.Step(2);
  EXPECT_EQ(game.Advice(), "") << "a popup covers the button";
  game.Back();
  game.Wait(0.5);
  EXPECT_EQ(game.Advice(), "Enchant your weapon with enchant stones.");
  game.Hold("Equip_Level_Page/Upgrade_Button", 1.5);
  drive::AwaitReplies(game);
  game.Step(2);
  game.Finish(11);

  game.StandAt(90);
  game.Follow("Equipment_Button", "Open Gear to see your weapons.");
  game.Follow("Merge_All_Button_Equip", "Merge all spare weapons into better ones!");
  game.Finish(14);
}

TEST(Tutorial, TheAlliesQuestsLeadToRecruitingTheFirstCompanionAndLevellingIt) {
  Lessons game;
  const auto grown = [](rules::Account& account) {
    account.sCharacterData->Level = 7;
    account.Finance_Client[eItemType::IT_Growthstone] = 200;
  };
  // The second companion joins by stage, and its stage is cleared.
  const eCompanionType second = hud::Tables().Companion_DataTable.CompanionDisplay[1].CompanionType;
  const int second_stage = hud::Tables()
                               .Companion_DataTable.CompanionAcquisitionConditions
                               .Find(&cCompanionAcquisitionConditions::CompanionType, second)
                               ->StageNumber;
  game.StandAt(130, [&](rules::Account& account) {
    grown(account);
    account.MainStageData->MaxClearId = std::max(account.MainStageData->MaxClearId, second_stage);
  });
  game.OpenFirstCompanion();
  // A companion that joins by stage, ready to recruit, puts the lesson aside until the first one is shown again.
  game.TapAndWait("Main_List[1]/Companion_Button");
  EXPECT_EQ(game.Advice(), "");
  game.TapAndWait("Main_List[0]/Companion_Button");
  game.Follow("Acquire_Button_OJ", "Recruit them to fight by your side!");
  game.Finish(8);

  game.StandAt(150);
  game.OpenFirstCompanion();
  game.Follow("Companion_Upgrade_button", "Tap to level up your companion.");
  game.Finish(9);

  game.StandAt(180);
  game.OpenFirstCompanion();
  EXPECT_EQ(game.Advice(), "Hold to level up again and again.");
  game.Hold("Companion_Upgrade_button", 3);
  drive::AwaitReplies(game);
  game.Step(2);
  game.Finish(10);
}

// The tap that the allies' tutorials ask for on the gallery's first card puts the gallery away at once, without its
// closing sound, and opens the first companion with the opening sound.
TEST(Tutorial, TheAlliesTutorialsTapOnTheFirstCardClosesTheGalleryWithoutItsSound) {
  Lessons game;
  game.StandAt(130, [](rules::Account& account) { account.sCharacterData->Level = 7; });
  game.Follow("Companion_Button", "Open Allies to meet your companions.");
  const auto plays = [](std::string_view name) {
    return Audio::Get().effect_plays(Audio::Get().Find("14_Sound_File/SE/" + std::string(name)));
  };
  const int closes = plays(ui::kCloseSound);
  const int opens = plays(ui::kOpenSound);
  game.Follow("Companion_Select_Script/Main_List/Button_React", "Pick your first companion.");
  EXPECT_EQ(plays(ui::kCloseSound), closes);
  EXPECT_EQ(plays(ui::kOpenSound) - opens, 1);
  EXPECT_FALSE(game.Find("Companion_Select_Script"));
  const auto* andy = hud::Tables().Companion_DataTable.CompanionDisplay.Find(&cCompanionDisplay::CompanionType,
                                                                             eCompanionType::CT_Andy);
  EXPECT_EQ(game.TextOf("Companion_Name_Text"), Localize::Format("NAME", andy->CompanionName));
  EXPECT_EQ(game.Advice(), "Recruit them to fight by your side!");
}

// The summons' quest leads to the first weapon summon, and the reveal's end closes the lesson.
TEST(Tutorial, TheSummonsQuestLeadsToTheFirstWeaponSummon) {
  Lessons game;
  game.StandAt(380, [](rules::Account& account) {
    account.MainStageData->MaxClearId =
        std::max(account.MainStageData->MaxClearId, GameConst::SUMMON_CONTENT_OPEN_STAGE);
    account.Finance_Client[eItemType::IT_Dia] = 100;
  });
  game.Follow("Summon_Button", "Open Summon to call new weapons.");
  game.Follow("sendButton", "Summon a weapon with diamonds!");
  EXPECT_EQ(game.Advice(), "") << "the summon box covers the popup";
  game.Wait(4);
  drive::AwaitReplies(game);
  game.Finish(12);
}

// The skills' quests: the first skill is learnt at its level, put in the deck and raised a grade, each from the
// first slot of the skill screen.
TEST(Tutorial, TheSkillsQuestsLeadToLearningEquippingAndRaisingTheFirstSkill) {
  Lessons game;
  ASSERT_TRUE(hud::Store().sSkillData.empty()) << "a new hero has no skill yet";
  game.StandAt(160, [](rules::Account& account) { account.sCharacterData->Level = 7; });
  game.Follow("Skill_Button", "Open Skills to learn your first skill.");
  game.Follow("acquireButton", "Learn it to use it in battle!");
  game.Finish(6);

  EXPECT_EQ(game.Advice(), "") << "the next main quest has no tutorial";
  game.StandAt(200);
  game.Follow("Skill_Button", "Open Skills to set up your skill deck.");
  game.Follow("equipButton", "Equip the skill that you learnt.");
  game.Follow("equipSlot", "Tap a slot to put it in your deck.");
  game.Finish(7);
  EXPECT_EQ(hud::Store().MainStageData->SkillDeck.front().Slot.front(), eSkillNumberIDX::SN_Luna_Slash);

  game.StandAt(230);
  game.Follow("Skill_Button", "Open Skills to make your skill stronger.");
  game.Follow("upgradeButton", "Raise its grade with skill cards and stones.");
  game.Finish(13);
}

// The stage goals before the relics' and the pets' quests bring the first relic's copies and the first pet.
TEST(Tutorial, TheRelicsQuestLeadsThroughTheGrowthPanelToTheFirstRelic) {
  Lessons game;
  game.StandAt(3210, [](rules::Account& account) { account.MainStageData->MaxClearId = GameConst::RELIC_OPEN_STAGE; });
  game.ClaimUntilATutorialStarts();
  game.OpenGrowthTab(4, "Open the Relics tab.");
  game.Follow("ancientRows/upgradeButton", "Upgrade a relic with its copies.");
  game.Finish(18);
}

// The pet tutorial points at the pet dungeon while the first pet is not owned, and at its equip once it is.
TEST(Tutorial, ThePetsQuestLeadsToEquippingTheFirstPet) {
  Lessons game;
  const auto opened = [](rules::Account& account) {
    account.MainStageData->MaxClearId = GameConst::PET_SYSTEM_OPEN_STAGE;
  };
  game.StandAt(3770, opened);
  game.Follow("Menu_Bar/Pet_Button", "Open Pets to meet your first pet.");
  EXPECT_EQ(game.Advice(), "Find pets in the Pet Dungeon.");
  game.Back();
  game.Wait(0.5);

  game.StandAt(3760, opened);
  game.ClaimUntilATutorialStarts();
  game.Follow("Menu_Bar/Pet_Button", "Open Pets to meet your first pet.");
  game.Follow("equipButton", "Equip your pet to fight by your side!");
  EXPECT_EQ(game.Advice(), "") << "the deck editor covers the screen";
  game.TapAndWait("equipSlot");
  game.Finish(19);
}

// The pet screen hides its detail as it opens, which puts the pet tutorial aside; only as the one popup up does the
// detail bring it back. Opened over another popup, the step that was on show goes.
TEST(Tutorial, ThePetScreenOpenedOverAnotherPopupPutsThePetTutorialAside) {
  Lessons game;
  game.StandAt(3760,
               [](rules::Account& account) { account.MainStageData->MaxClearId = GameConst::PET_SYSTEM_OPEN_STAGE; });
  game.ClaimUntilATutorialStarts();
  const auto& overlay = *game.Get("Tutorial").Get<Tutorial_Script>();
  openers::Collection.Skills(0);
  game.Step(2);
  // The tutorial stands at the pet screen's equip step, where an earlier visit left it.
  screens::hooks::tutorial::Move_Tutorial(3);
  game.Step();
  ASSERT_FALSE(overlay.Pause);

  openers::Collection.Pets();
  game.Step(2);
  ASSERT_EQ(PopupUIManager::GetPopupCount(), 2);
  EXPECT_EQ(game.Advice(), "") << "the equip step must not stay over the pet screen";
  EXPECT_FALSE(game.Find("Tutorial/Pointer"));
}

// The upgrade dungeon's deck: the promotion tab leads to the panel's deck button, whose editor ends the tutorial.
TEST(Tutorial, TheUpgradeDungeonsDeckTutorialEndsInItsDeckEditor) {
  Lessons game;
  game.StandAt(1000, [](rules::Account& account) { account.MainStageData->MaxClearId = 35; });
  const auto& overlay = *game.Get("Tutorial").Get<Tutorial_Script>();
  ASSERT_EQ(overlay.CurrentTutorial_num, 16);
  game.OpenGrowthTab(2, "Open the Promotion tab.");
  game.Follow("deckSettingButton", "Set up the team that fights in the Upgrade Dungeon.");
  game.ExpectDone(16);
}

// The upgrade dungeon's options: the promotion tab leads on to the item's options only while its panel shows an item
// that is owned, and otherwise hides the tutorial.
TEST(Tutorial, TheOptionsTutorialWaitsOnThePromotionTabForAnOwnedItem) {
  Lessons game;
  game.StandAt(1010, [](rules::Account& account) { account.MainStageData->MaxClearId = 35; });
  const auto& overlay = *game.Get("Tutorial").Get<Tutorial_Script>();
  ASSERT_EQ(overlay.CurrentTutorial_num, 17);
  game.OpenGrowthTab(2, "Open the Promotion tab.");
  EXPECT_TRUE(overlay.Pause) << "no owned item is on show";

  // Once the first rank is owned, the panel shows it and the tutorial leads on to its options.
  game.StandAt(1010, [](rules::Account& account) {
    account.MainStageData->MaxClearId = 35;
    account.Finance_Client[eItemType::IT_Conversionstone] = 1'000;
    const eItemType first =
        DataTables::instance().UpgradeDungeonItem_DataTable.UpgradeDungeonItem.At(0)->UpgradeDungeonItemType;
    account.sUpgradeDungeonItemData.push_back(std::make_shared<EquipItemData>(EquipItemData{{first, 1}}));
  });
  ASSERT_EQ(overlay.CurrentTutorial_num, 17);
  game.Follow("Open_button_OJ", "Open Growth to make your hero stronger.");
  game.Wait(1);
  game.TapAndWait("Growth_Tab_0");
  EXPECT_EQ(overlay.Current_num, 2);
  game.TapAndWait("Growth_Tab_2");
  EXPECT_EQ(overlay.Current_num, 3);
  EXPECT_FALSE(overlay.Pause);
  game.Follow("changeButton", "Change the options of the item that you won.");
  game.Follow("Change_Button", "Tap to re-roll its options!");
  game.ExpectDone(17);
  game.Back();  // the re-roll screen
  game.Wait(0.5);
  game.Claim();
}

}  // namespace
