#include <gtest/gtest.h>

#include "account/shorthand.h"
#include "drive/session.h"
#include "engine/widgets/group.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "rules/amounts.h"
#include "rules/pets.h"
#include "rules/record_search.h"
#include "screens/collection/pet_screen.h"
#include "screens/widgets/effect_text.h"
#include "server/administration.h"
#include "stats/hero.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

struct Pets : testing::Test {
  Pets() {
    drive::Enter(driver);
    driver.Tap("Pet_Button");
    driver.Wait(0.3);
  }
  void ExpectAgreement() { EXPECT_EQ(drive::AccountDifferences(driver), std::vector<std::string>{}); }

  // The pet screen, the pieces that its pet's grades take and how many of them the account holds.
  struct Page {
    PetUIManager* screen = nullptr;
    eItemType piece = eItemType::IT_None;
    int64_t pieces = 0;
  };
  static Page OpenOnItsPieces() {
    Page page{PopupUIManager::OpenUI<PetUIManager>(PopupEnum::PET_POPUP_UI_Panel)};
    if (!page.screen) return page;
    page.piece = rules::PetGradeRow(DataTables::instance(), page.screen->curPet, 0)->ConsumItemType;
    page.pieces = rules::ItemAmount(Store(), page.piece);
    return page;
  }

  // The members of the first collection set, as its effects name them.
  static std::vector<eItemType> FirstSetsMembers() {
    std::vector<eItemType> members;
    for (const auto& row : DataTables::instance().Pet_DataTable.PetSetGroup) {
      if (row.SetItemGroup == 1) members.push_back(row.ItemType);
    }
    return members;
  }

  drive::Driver driver{{.account = "mid"}};
};

TEST_F(Pets, AGradeUpWaitsForTheServerAndChargesThePieces) {
  auto* screen = PopupUIManager::OpenUI<PetUIManager>(PopupEnum::PET_POPUP_UI_Panel);
  ASSERT_TRUE(screen);
  const eItemType pet = screen->curPet;
  ASSERT_TRUE(rules::CanRaisePet(DataTables::instance(), Store(), pet));
  const int grade = Store().FindPet(pet)->Grade;
  const cPetBase& row = *rules::PetGradeRow(DataTables::instance(), pet, grade);
  const int64_t pieces = rules::ItemAmount(Store(), row.ConsumItemType);

  driver.Tap("upgradeButton");
  EXPECT_EQ(Store().FindPet(pet)->Grade, grade) << "nothing changes before the reply";
  drive::AwaitReplies(driver);
  EXPECT_EQ(Store().FindPet(pet)->Grade, grade + 1);
  EXPECT_EQ(rules::ItemAmount(Store(), row.ConsumItemType), pieces - row.GradeUpPetPieceCost);
  ExpectAgreement();
}

// While a grade-up's reply is on its way the grade-up button looks as it did, and the currency popup waits for it.
TEST_F(Pets, WhileAGradeUpIsAskedTheButtonsKeepTheirLookAndTheCurrenciesWait) {
  auto* screen = PopupUIManager::OpenUI<PetUIManager>(PopupEnum::PET_POPUP_UI_Panel);
  ASSERT_TRUE(screen);
  ASSERT_TRUE(rules::CanRaisePet(DataTables::instance(), Store(), screen->curPet));
  driver.Tap("Finance_Button");
  ASSERT_TRUE(driver.Find("Finances"));
  driver.Back();
  ASSERT_FALSE(driver.Find("Finances"));

  driver.Run("fault delay PetGradeUp 5");
  driver.Tap("upgradeButton");
  ASSERT_TRUE(screen->serverDelay);
  EXPECT_TRUE(driver.Get("upgradeButton").Get<Button>()->interactable());
  driver.Tap("Finance_Button");
  ASSERT_TRUE(screen->serverDelay);
  EXPECT_FALSE(driver.Find("Finances"));
  drive::AwaitReplies(driver);
  EXPECT_FALSE(screen->serverDelay);
  ExpectAgreement();
}

// Away from the main mode the pet dungeon cannot be entered from the screen.
TEST_F(Pets, ThePetDungeonButtonWorksInTheMainModeOnly) {
  auto* screen = PopupUIManager::OpenUI<PetUIManager>(PopupEnum::PET_POPUP_UI_Panel);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(driver.Get("petDungeonButton").Get<Button>()->interactable());
  Store().NowDungeonModeType = eKlvModeType::KMT_PetDungeon;
  screen->UpdateUI();
  EXPECT_FALSE(driver.Get("petDungeonButton").Get<Button>()->interactable());
  Store().NowDungeonModeType = eKlvModeType::KMT_MainMode;
  screen->UpdateUI();
  EXPECT_TRUE(driver.Get("petDungeonButton").Get<Button>()->interactable());
}

// A refusal that has no words of its own in the error notice keeps the dialog's own text.
TEST_F(Pets, ARefusalWithoutWordsOfItsOwnKeepsTheNoticesText) {
  auto* screen = PopupUIManager::OpenUI<PetUIManager>(PopupEnum::PET_POPUP_UI_Panel);
  ASSERT_TRUE(screen);
  ASSERT_TRUE(rules::CanRaisePet(DataTables::instance(), Store(), screen->curPet));
  driver.Run("fault refuse PetGradeUp Restriction");
  driver.Tap("upgradeButton");
  drive::AwaitReplies(driver);
  driver.Step();
  ASSERT_TRUE(PopupUIManager::Contains("Notice_Popup_UI"));
  EXPECT_EQ(driver.TextOf("Notice_Popup_UI/descriptionText"), Localize::Format("UI", 9100));
}

// A merge that the server refuses takes nothing: the pieces that the page left out while it waited count again.
TEST_F(Pets, ARefusedMergeGivesThePageItsPiecesBack) {
  const auto [screen, piece, pieces] = OpenOnItsPieces();
  ASSERT_TRUE(screen);
  ASSERT_GE(pieces, 8);
  server::EditAccount(driver.server(), Store().AccId,
                      [&](rules::Account& account) { rules::HeldRecord(account, piece)->Amount = 0; });
  driver.Tap("Merge_Tab");
  const std::string most = driver.TextOf("mergeConsumeText");
  driver.Tap("mergeButton");
  EXPECT_EQ(driver.TextOf("mergeConsumeText"), "0") << "the pieces asked for are left out while the reply comes";
  drive::AwaitReplies(driver);
  EXPECT_FALSE(screen->serverDelay);
  EXPECT_EQ(rules::ItemAmount(Store(), piece), pieces);
  EXPECT_EQ(driver.TextOf("mergeConsumeText"), most);
}

// At its top grade a pet's next values are its current ones, and its pieces are read against its last row's cost.
TEST_F(Pets, AtTheTopGradeTheLastRowIsReadAgain) {
  auto* screen = PopupUIManager::OpenUI<PetUIManager>(PopupEnum::PET_POPUP_UI_Panel);
  ASSERT_TRUE(screen);
  const eItemType pet = screen->curPet;
  const eItemType piece = rules::PetGradeRow(DataTables::instance(), pet, 0)->ConsumItemType;
  server::EditAccount(driver.server(), Store().AccId, [&](rules::Account& account) {
    account.FindPet(pet)->Grade = rules::TopPetGrade(DataTables::instance(), pet);
    rules::HeldRecord(account, piece)->Amount = 20;
  });
  drive::Reenter(driver);
  driver.Tap("Pet_Button");
  const int top = rules::TopPetGrade(DataTables::instance(), pet);
  const cPetBase& last = *rules::PetGradeRow(DataTables::instance(), pet, top);
  EXPECT_FALSE(driver.TextOf("effectList[0]/Current_Effect").empty());
  for (const char* row : {"effectList[0]", "effectList[1]", "effectList[2]"})
    EXPECT_TRUE(driver.Find(std::string(row) + "/Next_Effect")) << row;
  EXPECT_EQ(driver.TextOf("effectList[0]/Next_Effect"),
            screens::NextEffectValueText(last.MT_GradeAbility[0].Type, last.MT_GradeAbility[0].Value));
  const std::string held = 20 < last.GradeUpPetPieceCost ? "<color=vov>20</color>" : "20";
  EXPECT_EQ(driver.TextOf("materialCountText"), Localize::Format("UI", 234, held, last.GradeUpPetPieceCost));
  EXPECT_EQ(driver.Find("maxGradeUPObj") != nullptr, top == 6);

  // A pet below its top shows its rise again.
  const std::string top_name = driver.TextOf("infoUI/nameText");
  const bool shown_first = DataTables::instance().Pet_DataTable.PetBase.begin()->ItemType == pet;
  driver.Tap(shown_first ? "petGrid/PetSlot[1]" : "petGrid/PetSlot[0]");
  driver.Wait(0.3);
  ASSERT_NE(driver.TextOf("infoUI/nameText"), top_name);
  EXPECT_TRUE(driver.TextOf("effectList[0]/Next_Effect").starts_with("\u25B2")) << "the rise arrow";
}

// Coming back from the sets, the pet tab stands again on the first pet of the table.
TEST_F(Pets, ThePetTabOpensOnTheFirstPetEveryTime) {
  const std::string first = driver.TextOf("infoUI/nameText");
  driver.Tap("petGrid/PetSlot[1]");
  driver.Wait(0.3);
  ASSERT_NE(driver.TextOf("infoUI/nameText"), first);
  driver.Tap("Set_Tab");
  driver.Wait(0.3);
  driver.Tap("Pet_Tab");
  driver.Wait(0.3);
  EXPECT_EQ(driver.TextOf("infoUI/nameText"), first);
  EXPECT_EQ(UI_Manager_Script::instance().Selected_Pettype,
            DataTables::instance().Pet_DataTable.PetBase.begin()->ItemType);
}

// The tabs change the pages and their bottom buttons; the currencies and their popup stay on both.
TEST_F(Pets, TheCurrenciesStayOnTheSetsTab) {
  driver.Tap("Set_Tab");
  driver.Wait(0.3);
  EXPECT_FALSE(driver.Find("MergeAll_Button"));
  EXPECT_TRUE(driver.Find("PET_POPUP_UI_Panel/goldText"));
  EXPECT_TRUE(driver.Find("PET_POPUP_UI_Panel/diaText"));
  EXPECT_TRUE(driver.FindLit("PET_POPUP_UI_Panel/Finance_Button"));
}

// A pet not owned says where it is found, and may be taken to the deck editor too, which then says that it is not
// owned.
TEST_F(Pets, APetNotOwnedSaysWhereItIsFoundAndStillOpensTheDeckEditor) {
  int slot = 0;
  for (const cPetBase& row : DataTables::instance().Pet_DataTable.PetBase) {
    if (row.PetGradeLevel != 0) continue;
    const auto owned = Store().FindPet(row.ItemType);
    if (!owned || owned->Amount < 1) break;
    ++slot;
  }
  driver.Tap("petGrid/PetSlot[" + std::to_string(slot) + "]");
  driver.Wait(0.3);
  ASSERT_TRUE(driver.Get("infoUI/lockObj").active()) << "a pet not owned is shown";
  EXPECT_NE(driver.TextOf("infoUI/lockText"), "") << "where it is found";
  driver.Tap("petGrid/PetSlot[0]");
  driver.Wait(0.3);
  EXPECT_EQ(driver.TextOf("infoUI/lockText"), "") << "an owned pet says nothing of where it is found";
  driver.Tap("petGrid/PetSlot[" + std::to_string(slot) + "]");
  driver.Wait(0.3);

  driver.Tap("equipButton");
  driver.Wait(0.3);
  EXPECT_TRUE(PopupUIManager::Contains("DeckMain_PopupUI"));
}

// Each option slot names the grade that opens it until the pet reaches it, and a slot open but not rolled lights
// the options tab's badge whichever page is up.
TEST_F(Pets, TheOptionSlotsNameTheGradeThatOpensThem) {
  auto* screen = PopupUIManager::OpenUI<PetUIManager>(PopupEnum::PET_POPUP_UI_Panel);
  ASSERT_TRUE(screen);
  const eItemType pet = screen->curPet;
  server::EditAccount(driver.server(), Store().AccId, [&](rules::Account& account) {
    auto record = account.FindPet(pet);
    record->Grade = 3;
    record->OptionEffect.clear();
  });
  drive::Reenter(driver);
  driver.Tap("Pet_Button");
  EXPECT_TRUE(driver.Find("Option_Tab/buttonVovDots")) << "two slots are open and empty";
  driver.Tap("Option_Tab");
  EXPECT_EQ(driver.TextOf("optionSlots[0]/curText"), "Open");
  EXPECT_EQ(driver.TextOf("optionSlots[1]/curText"), "Open");
  EXPECT_EQ(driver.TextOf("optionSlots[2]/curText"), "★6");
  EXPECT_EQ(driver.TextOf("optionList[2]/Unable_Text"), "Opens at grade 6");
  EXPECT_TRUE(driver.Find("optionButton/optionVovDot"));
}

TEST_F(Pets, TheRecommendedPetsFillTheActivePresetAndTheEditorOpensOnThePets) {
  driver.Tap("AutoEquip");
  drive::AwaitReplies(driver);
  EXPECT_FALSE(driver.Find("autoDeckVovDot")) << "the preset is the recommended one";
  ExpectAgreement();
  // The button asks again even when the preset already is the recommended one.
  const int asked = driver.server().RequestCount(PacketId::SetPetDeck);
  driver.Tap("AutoEquip");
  drive::AwaitReplies(driver);
  EXPECT_EQ(driver.server().RequestCount(PacketId::SetPetDeck), asked + 1);
  ExpectAgreement();

  driver.Tap("equipButton");
  driver.Wait(0.3);
  EXPECT_TRUE(driver.Find("DeckMain_PopupUI"));
}

// The recommended preset is shown at once; a refusal says so, and closing its notice brings back the server's preset,
// so that the pets in play are never ones that the server has not taken.
TEST_F(Pets, ARefusedRecommendationOpensTheNoticeWhoseClosingPutsThePresetBack) {
  const auto active = [] { return Store().Return_Petdeck().Slot; };
  const std::vector<eItemType> before = active();
  driver.Run("fault refuse SetPetDeck");
  driver.Tap("AutoEquip");
  ASSERT_NE(active(), before) << "the recommendation is applied at once";
  drive::AwaitReplies(driver);
  EXPECT_EQ(driver.TextOf("descriptionText"), "The request could not be completed.");
  driver.Run("tap confirmButton\nwait 2");
  drive::AwaitReplies(driver);
  EXPECT_EQ(active(), before);
  ExpectAgreement();
}

TEST_F(Pets, PiecesMergeIntoDrawnPiecesOnceTheServerAgrees) {
  const auto [screen, piece, pieces] = OpenOnItsPieces();
  ASSERT_TRUE(screen);
  ASSERT_GE(pieces, 8);
  driver.Tap("Merge_Tab");
  const int merges = static_cast<int>(pieces / 4);
  for (int i = 1; i < merges; ++i) driver.Tap("MergeCount");  // down to one merge
  driver.Tap("mergeButton");
  // While the reply comes the page stands on the most that the rest allow, ready for the next.
  ASSERT_TRUE(screen->serverDelay);
  EXPECT_EQ(driver.TextOf("mergeConsumeText"), std::to_string((pieces - 4) / 4));
  EXPECT_TRUE(driver.Get("mergeButton").Get<Button>()->interactable());
  drive::AwaitReplies(driver);
  EXPECT_GE(rules::ItemAmount(Store(), piece), pieces - 4) << "four pieces went, and one may have come back";
  EXPECT_LE(rules::ItemAmount(Store(), piece), pieces - 3);
  ExpectAgreement();
}

// The merge's flare plays when the server agrees, and not again each time the merge page is shown.
TEST_F(Pets, TheMergeFlarePlaysOnceForEachMerge) {
  const auto [screen, piece, pieces] = OpenOnItsPieces();
  ASSERT_TRUE(screen);
  ASSERT_GE(pieces, 8);
  driver.Tap("Merge_Tab");
  driver.Tap("mergeButton");
  drive::AwaitReplies(driver);
  const auto flare = [&] {
    const Node* effect = driver.Find("infoUI/mergeEffect");
    const Group* group = effect ? effect->Get<Group>() : nullptr;
    return group ? group->alpha() : 0.f;
  };
  EXPECT_GT(flare(), 0.5f) << "the merge has just been agreed";
  driver.Wait(1);
  EXPECT_EQ(flare(), 0.f);
  driver.Tap("Reward_Popup_UI(Clone)");  // what the merge drew
  driver.Wait(0.5);
  driver.Tap("Upgrade_Tab");
  driver.Tap("Merge_Tab");
  driver.Step();
  EXPECT_EQ(flare(), 0.f) << "showing the page again plays nothing";
}

TEST_F(Pets, MergeAllDrainsTheChosenRaritiesOnly) {
  const DataTables& tables = DataTables::instance();
  const int normal = rules::MergesOfRarity(tables, Store(), eEquipmentRarity::ER_Normal);
  const int magic = rules::MergesOfRarity(tables, Store(), eEquipmentRarity::ER_Magic);
  ASSERT_GT(normal, 0);
  ASSERT_GT(magic, 0);
  driver.Tap("MergeAll_Button");
  driver.Tap("button[0]");  // Normal, chosen
  driver.Tap("button[1]");  // Magic, chosen
  driver.Tap("button[1]");  // and left again
  driver.Tap("mergeButton");
  drive::AwaitReplies(driver);
  EXPECT_LT(rules::MergesOfRarity(tables, Store(), eEquipmentRarity::ER_Normal), normal);
  EXPECT_GE(rules::MergesOfRarity(tables, Store(), eEquipmentRarity::ER_Magic), magic) << "left alone, or fed";
  ExpectAgreement();
}

// A refused merge-all takes nothing and says nothing: the choice stands, and the button waits for it to change.
TEST_F(Pets, ARefusedMergeAllKeepsTheChoiceWithoutANotice) {
  const DataTables& tables = DataTables::instance();
  const int normal = rules::MergesOfRarity(tables, Store(), eEquipmentRarity::ER_Normal);
  ASSERT_GT(normal, 0);
  driver.Tap("MergeAll_Button");
  driver.Tap("button[0]");
  driver.Run("fault refuse PetPieceMergeAll");
  driver.Tap("mergeButton");
  drive::AwaitReplies(driver);
  EXPECT_EQ(rules::MergesOfRarity(tables, Store(), eEquipmentRarity::ER_Normal), normal);
  EXPECT_FALSE(driver.Find("Notice_Popup_UI"));
  EXPECT_TRUE(driver.Find("toggleList[0]/checkObj")) << "the choice stands";
  ASSERT_TRUE(driver.Find("MERGE_PET_POPUP_UI_Panel/mergeButton"));
  EXPECT_FALSE(driver.Find("MERGE_PET_POPUP_UI_Panel/mergeButton")->Get<Button>()->interactable());
  driver.Tap("button[0]");
  driver.Tap("button[0]");
  EXPECT_TRUE(driver.Find("MERGE_PET_POPUP_UI_Panel/mergeButton")->Get<Button>()->interactable());
  ExpectAgreement();
}

// A choice made while a merge-all is asked readies the button, whose tap waits for the reply. Closed with a choice
// standing, the popup opens again with nothing chosen and the button as that choice left it, and a tap sends nothing.
TEST_F(Pets, TheMergeAllButtonFollowsTheChoiceWhileAskedAndOpensAsTheLastChoiceLeftIt) {
  const DataTables& tables = DataTables::instance();
  ASSERT_GT(rules::MergesOfRarity(tables, Store(), eEquipmentRarity::ER_Normal), 0);
  const int magic = rules::MergesOfRarity(tables, Store(), eEquipmentRarity::ER_Magic);
  ASSERT_GT(magic, 0);
  driver.Tap("MergeAll_Button");
  const auto ready = [&] { return driver.Get("MERGE_PET_POPUP_UI_Panel/mergeButton").Get<Button>()->interactable(); };
  EXPECT_FALSE(ready());
  driver.Tap("button[0]");
  driver.Run("fault delay PetPieceMergeAll 1");
  driver.Tap("mergeButton");
  EXPECT_FALSE(ready());
  driver.Tap("button[1]");  // chosen while the merge is asked
  EXPECT_TRUE(ready());
  const int asked = driver.server().RequestCount(PacketId::PetPieceMergeAll);
  driver.Tap("mergeButton");
  drive::AwaitReplies(driver);
  EXPECT_EQ(driver.server().RequestCount(PacketId::PetPieceMergeAll), asked) << "the tap waited for the reply";
  EXPECT_FALSE(ready());
  EXPECT_GE(rules::MergesOfRarity(tables, Store(), eEquipmentRarity::ER_Magic), magic) << "only the rarity sent goes";
  driver.Tap("Reward_Popup_UI(Clone)");  // what the merge drew, shown whole
  driver.Tap("Reward_Popup_UI(Clone)");  // and gone
  driver.Wait(0.5);
  ASSERT_FALSE(driver.Find("Reward_Popup_UI(Clone)"));

  driver.Tap("button[1]");
  driver.Back();
  driver.Wait(0.3);
  ASSERT_FALSE(driver.Find("MERGE_PET_POPUP_UI_Panel"));
  driver.Tap("MergeAll_Button");
  EXPECT_TRUE(ready());
  EXPECT_FALSE(driver.Find("toggleList[1]/checkObj"));
  driver.Tap("mergeButton");
  drive::AwaitReplies(driver);
  EXPECT_EQ(driver.server().RequestCount(PacketId::PetPieceMergeAll), asked);
  driver.Tap("button[1]");
  driver.Tap("button[1]");
  EXPECT_FALSE(ready());
  ExpectAgreement();
}

// The merge-all popup totals the merges that every rarity's pieces allow.
TEST_F(Pets, MergeAllTotalsTheMergesOfEveryRarity) {
  int total = 0;
  for (int rarity = 1; rarity <= 7; ++rarity) {
    total += rules::MergesOfRarity(DataTables::instance(), Store(), static_cast<eEquipmentRarity>(rarity));
  }
  driver.Tap("MergeAll_Button");
  EXPECT_EQ(driver.TextOf("totalText"), Localize::Format("UI", 319, total));
}

TEST_F(Pets, ASetWholeInTheDeckAtGradeThreeGivesItsEffects) {
  const std::vector<eItemType> members = FirstSetsMembers();
  ASSERT_FALSE(members.empty());
  ASSERT_LE(members.size(), kDeckSlotCount);
  server::EditAccount(driver.server(), Store().AccId, [&](rules::Account& account) {
    auto& preset = account.sPlayerData->PetDeck.at(static_cast<size_t>(account.sPlayerData->PetDeckIdx));
    std::ranges::fill(preset.Slot, eItemType::IT_None);
    for (size_t i = 0; i < members.size(); ++i) {
      preset.Slot[i] = members[i];
      if (auto pet = account.FindPet(members[i])) pet->Grade = 3 + static_cast<int>(i % 2);
    }
  });
  drive::Reenter(driver);
  driver.Tap("Pet_Button");
  driver.Tap("Set_Tab");
  EXPECT_FALSE(driver.Find("voidObj"));
  EXPECT_TRUE(driver.Find("effectUI/content/EffectRow"));
}

// An active preset index past the end of the list is an empty preset to the set panel as to the hero's stats: the
// first preset's whole set counts for neither until the index names it.
TEST_F(Pets, AnActivePresetPastTheListCountsNoSetForThePanelNorTheHero) {
  const std::vector<eItemType> members = FirstSetsMembers();
  ASSERT_FALSE(members.empty());
  const auto point_at = [&](bool past_the_list) {
    server::EditAccount(driver.server(), Store().AccId, [&](rules::Account& account) {
      auto& presets = account.sPlayerData->PetDeck;
      ASSERT_FALSE(presets.empty());
      std::ranges::fill(presets[0].Slot, eItemType::IT_None);
      for (size_t i = 0; i < members.size(); ++i) {
        presets[0].Slot[i] = members[i];
        if (auto pet = account.FindPet(members[i])) pet->Grade = 3;
      }
      account.sPlayerData->PetDeckIdx = past_the_list ? static_cast<int>(presets.size()) : 0;
    });
    drive::Reenter(driver);
    driver.Tap("Pet_Button");
    driver.Tap("Set_Tab");
    return New_Attribute_Script::instance().PLS_CombatPower;
  };
  const BigInteger past = point_at(true);
  ASSERT_EQ(Store().sPlayerData->PetDeckIdx, std::ssize(Store().sPlayerData->PetDeck));
  EXPECT_TRUE(driver.Find("voidObj"));
  EXPECT_FALSE(driver.Find("effectUI/content/EffectRow"));
  const BigInteger first = point_at(false);
  EXPECT_FALSE(driver.Find("voidObj"));
  EXPECT_TRUE(driver.Find("effectUI/content/EffectRow"));
  EXPECT_GT(first, past) << "the hero counts the first preset's pets only when the index names it";
}

// A set's row draws every member of its set, the same pets whose set effect it shows and which a deck can hold.
TEST_F(Pets, ASetsRowDrawsTheMembersOfTheSetWhoseEffectItShows) {
  const std::vector<eItemType> members = FirstSetsMembers();
  ASSERT_FALSE(members.empty());
  EXPECT_LE(members.size(), kDeckSlotCount);
  driver.Tap("Set_Tab");
  const std::string row = "setList/PetSetSlot[0]/petSlot";
  EXPECT_TRUE(driver.Find(row + "[" + std::to_string(members.size() - 1) + "]"));
  EXPECT_FALSE(driver.Find(row + "[" + std::to_string(members.size()) + "]"));
}

// A member not held is locked in its set's row; the reward popup shows the members as the row drew them, unlocked.
// The set not whole shows the effect of its first grade, its percent cut down to the whole number: 1.96% reads 1.
TEST_F(Pets, OnlyTheSetsRowLocksAMemberNotHeld) {
  const auto& effect = *DataTables::instance().Pet_DataTable.PetSetAbility.begin();
  ASSERT_EQ(effect.SetItemGroup, 1);
  ASSERT_FLOAT_EQ(effect.MT_SetAbility[0].Value, 0.0196f);
  const eItemType member = FirstSetsMembers().front();
  server::EditAccount(driver.server(), Store().AccId, [&](rules::Account& account) {
    std::erase_if(account.sPetData, [&](const auto& pet) { return pet->ItemType == member; });
  });
  drive::Reenter(driver);
  driver.Tap("Pet_Button");
  driver.Tap("Set_Tab");
  EXPECT_TRUE(driver.Find("setList/petSlot/lockImage"));
  EXPECT_EQ(driver.TextOf("setList/percentText"), "+1%");
  driver.Tap("Rewards_Button");
  ASSERT_TRUE(driver.Find("PetSetReward_Popup_UI"));
  EXPECT_TRUE(driver.Find("PetSetReward_Popup_UI/petSlot"));
  EXPECT_FALSE(driver.Find("PetSetReward_Popup_UI/petSlot/lockImage"));
}

TEST_F(Pets, ASetsRewardIsClaimedOnceAndPaidEvenWhenItsPopupHasClosed) {
  driver.Tap("Set_Tab");
  driver.Tap("Rewards_Button");
  ASSERT_TRUE(driver.Find("PetSetReward_Popup_UI"));
  const size_t claimed = Store().sPetRewardData.size();
  const int64_t diamonds = Store().Get_Currency(eItemType::IT_Dia);
  driver.Tap("allButton");
  driver.Back();  // the popup goes before the reply comes
  drive::AwaitReplies(driver);
  EXPECT_GT(Store().sPetRewardData.size(), claimed);
  EXPECT_GT(Store().Get_Currency(eItemType::IT_Dia), diamonds);
  ExpectAgreement();
}

// While a claim is asked the claim-all button keeps its look; a second press sends nothing.
TEST_F(Pets, WhileASetsClaimIsAskedTheClaimAllButtonKeepsItsLook) {
  driver.Tap("Set_Tab");
  driver.Tap("Rewards_Button");
  ASSERT_TRUE(driver.Find("PetSetReward_Popup_UI"));
  const size_t claimed = Store().sPetRewardData.size();
  driver.Run("fault delay GetPetReward 5");
  driver.Tap("allButton");
  EXPECT_TRUE(driver.Get("allButton").Get<Button>()->interactable());
  driver.Tap("allButton");
  drive::AwaitReplies(driver);
  EXPECT_GT(Store().sPetRewardData.size(), claimed);
  EXPECT_FALSE(driver.Get("allButton").Get<Button>()->interactable());
  ExpectAgreement();
}

}  // namespace

namespace {

// The merge-all button's badge adds up the pieces of each merge group: three of a group are not enough, four
// spread over two pets of the group are, and pieces of two groups never add up together.
TEST_F(Pets, TheMergeBadgeAddsUpThePiecesOfEachMergeGroup) {
  using enum eItemType;
  const auto hold = [&](std::initializer_list<std::pair<eItemType, int64_t>> pieces) {
    server::EditAccount(driver.server(), Store().AccId, [&](rules::Account& account) {
      for (const auto& row : DataTables::instance().Pet_DataTable.PetMergeGetRate) {
        if (auto record = rules::HeldRecord(account, row.ItemType)) record->Amount = 0;
      }
      for (const auto& [piece, amount] : pieces) rules::FindOrAddItem(account.CommonItemData, piece)->Amount = amount;
    });
    drive::Reenter(driver);
    driver.Run("tap Pet_Button\nwait 0.3");
    return driver.Find("MergeAll_Button/mergeVovDot") != nullptr;
  };
  ASSERT_EQ(GameConst::PET_PIECE_MERGE_COST, 4);
  EXPECT_FALSE(hold({{IT_PetPiece_Normal_1, 2}, {IT_PetPiece_Normal_2, 1}, {IT_PetPiece_Magic_1, 1}}));
  EXPECT_TRUE(hold({{IT_PetPiece_Normal_1, 2}, {IT_PetPiece_Normal_2, 2}}));
  EXPECT_TRUE(hold({{IT_PetPiece_Magic_3, 4}}));
}

}  // namespace
