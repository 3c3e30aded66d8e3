/*
 * Checks the editing of skill, companion and pet decks, first as a plain function on a list of
 * slots and then through a driven game. The fixture enters the game with the "mid" account, and
 * the tests change decks by taps or by calls on the editor. A change shows in the client's store
 * at once, so a test reads it before AwaitReplies to see the immediate effect and after it to see
 * what the server's answer left. Refusals are armed with a "fault refuse" command before the
 * request is sent. Edits made directly to the server's account are followed by Reenter before the
 * client is examined.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "account/dungeon_model.h"
#include "account/shorthand.h"
#include "drive/session.h"
#include "foundation/save_data.h"
#include "screens/companions/deck_all.h"
#include "screens/companions/deck_editor.h"
#include "screens/companions/deck_model.h"
#include "screens/hooks.h"
#include "server/administration.h"
#include "ui/popups/popup_manager.h"

namespace {

using namespace decks;
using enum eSkillNumberIDX;
using Slots = std::vector<eSkillNumberIDX>;

// EditSlots changes the list in place and returns whether it did. A target of -1 leaves the choice
// of slot to the function, and only then does the open-slot test decide: with slots 0 to 2 open,
// the cases that name slot 3 or 4 still succeed.
TEST(DeckEdit, PlacesMovesSwapsAndRemoves) {
  const auto first_three = [](int slot) { return slot < 3; };
  struct Case {
    const char* what;
    Slots before;
    eSkillNumberIDX item;
    int target;
    bool equip;
    Slots after;  // empty: nothing changes
  };
  const eSkillNumberIDX a = SN_Luna_Slash, b = SN_Swift_Slash, c = SN_Chain_Blast, d = SN_Impact_Smash;
  // Traced: c with target -1 into {a, none, b, none, none} lands in slot 1. Moving b from slot 1
  // to slot 3, where d lies, sends d back to slot 1. A removal goes by the item and not by the
  // target: b leaves slot 1 although the target says 0.
  const Case cases[] = {
      {"the first open empty slot", {a, SN_None, b, SN_None, SN_None}, c, -1, true, {a, c, b, SN_None, SN_None}},
      {"no open slot is left", {a, b, c, SN_None, SN_None}, d, -1, true, {}},
      {"already in the chosen slot", {a, b, c, SN_None, SN_None}, b, 1, true, {}},
      {"a move onto an occupied slot swaps", {a, b, c, d, SN_None}, b, 3, true, {a, d, c, b, SN_None}},
      {"a move onto an empty slot leaves its own",
       {a, b, c, SN_None, SN_None},
       b,
       4,
       true,
       {a, SN_None, c, SN_None, b}},
      {"a newcomer replaces the occupant", {a, b, c, SN_None, SN_None}, d, 0, true, {d, b, c, SN_None, SN_None}},
      {"removed", {a, b, c, SN_None, SN_None}, b, 0, false, {a, SN_None, c, SN_None, SN_None}},
      {"removing what is not there", {a, b, c, SN_None, SN_None}, d, 0, false, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Slots slots = test.before;
    const bool changed = EditSlots(slots, test.item, test.target, test.equip, first_three);
    // An empty expected list can stand for "refused" because every real result has five entries.
    // Such a case must return false and also leave the slots as they were.
    EXPECT_EQ(changed, !test.after.empty());
    EXPECT_EQ(slots, test.after.empty() ? test.before : test.after);
  }
}

// The driver member is built before the constructor's body runs, so it is ready for Enter.
// googletest makes a new fixture, and with it a new driver, for each test.
struct Decks : testing::Test {
  Decks() { drive::Enter(driver); }

  // Returns a copy, so a list taken before a change keeps the old values. It follows SkillDeckIdx:
  // after a switch of preset the same call reads another deck.
  static Slots MainSkills() {
    const auto& main = *Store().MainStageData;
    return main.SkillDeck.at(static_cast<size_t>(main.SkillDeckIdx)).Slot;
  }
  // Meant to follow AwaitReplies, since a change still on its way is already in the client but not
  // yet answered. Comparing with an empty list makes a failure print the differences themselves.
  void ExpectAgreement() { EXPECT_EQ(drive::AccountDifferences(driver), std::vector<std::string>{}); }

  drive::Driver driver{{.account = "mid"}};
};

TEST_F(Decks, AnEmptySkillSlotOpensTheEditorWhoseTapsChangeTheMainDeck) {
  const Slots before = MainSkills();
  // The tap on equipSlot[0] below is to take a skill out, so there must be one.
  ASSERT_NE(before[0], SN_None);
  driver.Tap("Skill_Slot[4]");
  driver.Wait(0.5);
  ASSERT_TRUE(driver.Find("DeckMain_PopupUI"));

  driver.Tap("equipSlot[0]");
  drive::AwaitReplies(driver);
  EXPECT_EQ(MainSkills()[0], SN_None);

  auto* editor = PopupUIManager::OpenUI<DeckController>(PopupEnum::DeckMain_PopupUI);
  ASSERT_TRUE(editor);
  // The skill has left the deck by now, so it replaces the occupant of slot 2 instead of swapping
  // with it. From {x, y, z} the tap gives {none, y, z} and this call {none, y, x}; had x still
  // been in slot 0, z would have moved there.
  editor->SendSkillDeck(before[0], 2, eKlvModeType::KMT_MainMode, true);
  drive::AwaitReplies(driver);
  EXPECT_EQ(MainSkills()[2], before[0]);
  EXPECT_EQ(MainSkills()[0], SN_None) << "the third slot's skill is gone, having been replaced";
  ExpectAgreement();

  // Entering again shows that the new deck outlasts the session that made it.
  drive::Reenter(driver);
  EXPECT_EQ(MainSkills()[2], before[0]);
}

TEST_F(Decks, ARefusalPutsBackWhatTheServerHoldsAndALaterAcceptedListStands) {
  const Slots before = MainSkills();
  auto* editor = DeckController::Open(eKlvModeType::KMT_MainMode, DeckType::Skill);
  ASSERT_TRUE(editor);

  // The command refuses only one request: in the second half below, the first of two changes is
  // refused and the next one accepted.
  driver.Run("fault refuse SetSkillDeck");
  editor->SendSkillDeck(before[1], 0, eKlvModeType::KMT_MainMode, false);
  EXPECT_EQ(MainSkills()[1], SN_None) << "applied at once";
  drive::AwaitReplies(driver);
  EXPECT_EQ(MainSkills(), before);
  EXPECT_FALSE(driver.Find("Notice_Popup_UI")) << "a refused change is put back without a notice";
  ExpectAgreement();

  // Two changes on their way, of which the first is refused: the second carries both, and stands.
  driver.Run("fault refuse SetSkillDeck");
  editor = DeckController::Open(eKlvModeType::KMT_MainMode, DeckType::Skill);
  editor->SendSkillDeck(before[1], 0, eKlvModeType::KMT_MainMode, false);
  editor->SendSkillDeck(before[2], 0, eKlvModeType::KMT_MainMode, false);
  // Both must be under way together. From {a, b, c} the requests carry {a, none, c} and {a, none,
  // none}; had the first refusal been awaited in between, b would be back and the second list
  // would contain it.
  EXPECT_EQ(PendingDeckRequests(DeckType::Skill, eKlvModeType::KMT_MainMode), 2);
  drive::AwaitReplies(driver);
  EXPECT_EQ(MainSkills()[1], SN_None);
  EXPECT_EQ(MainSkills()[2], SN_None);
  ExpectAgreement();
}

TEST_F(Decks, ThePresetTabsSwitchEachKindAndTheBattleTakesTheNewSkills) {
  auto* editor = DeckController::Open(eKlvModeType::KMT_MainMode, DeckType::Companion);
  ASSERT_TRUE(editor);
  // The companion and pet indices are read before any reply, the skill index after it. The pet
  // index lives in sPlayerData, the other two in MainStageData.
  editor->OnClickChangeDeck(2);
  EXPECT_EQ(Store().MainStageData->CompanionDeckIdx, 2);
  editor->OpenDeck(eKlvModeType::KMT_MainMode, DeckType::Pet);
  editor->OnClickChangeDeck(1);
  EXPECT_EQ(Store().sPlayerData->PetDeckIdx, 1);
  editor->OpenDeck(eKlvModeType::KMT_MainMode, DeckType::Skill);
  editor->OnClickChangeDeck(1);
  drive::AwaitReplies(driver);
  EXPECT_EQ(Store().MainStageData->SkillDeckIdx, 1);
  EXPECT_EQ(editor->CurDeckIdx(), 1);
  ExpectAgreement();

  // An empty preset: the battle's skill bar follows what is put into it, once the server agrees.
  const auto owned = Store().sSkillData.front()->SkillIdx;
  editor->SendSkillDeck(owned, 0, eKlvModeType::KMT_MainMode, true);
  drive::AwaitReplies(driver);
  EXPECT_EQ(MainSkills()[0], owned);
  EXPECT_TRUE(driver.Find("Skill_Slot/Filled")) << "the HUD's deck bar shows the skill";
  ExpectAgreement();
}

// A switch is shown at once; a refusal says so, and closing its notice brings back the preset that the server holds.
TEST_F(Decks, ARefusedPresetSwitchOpensTheNoticeWhoseClosingPutsItBack) {
  // The function gives a reference to the live index in the store, so each call reads the present
  // value, whichever of the two records holds it.
  struct Case {
    DeckType type;
    const char* fault;
    int& (*preset)();
  };
  const Case cases[] = {
      {DeckType::Companion, "fault refuse SwitchCompanionDeck",
       []() -> int& { return Store().MainStageData->CompanionDeckIdx; }},
      {DeckType::Skill, "fault refuse SwitchSkillDeck", []() -> int& { return Store().MainStageData->SkillDeckIdx; }},
      {DeckType::Pet, "fault refuse SwitchPetDeck", []() -> int& { return Store().sPlayerData->PetDeckIdx; }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fault);
    const int before = test.preset();
    auto* editor = DeckController::Open(eKlvModeType::KMT_MainMode, test.type);
    ASSERT_TRUE(editor);
    driver.Run(test.fault);
    // The next of three presets, wrapping round so that it is in range and differs from the
    // present one: 0 gives 1, and 2 gives 0.
    editor->OnClickChangeDeck((before + 1) % 3);
    EXPECT_EQ(test.preset(), (before + 1) % 3);
    drive::AwaitReplies(driver);
    EXPECT_EQ(driver.TextOf("descriptionText"), "The request could not be completed.");
    // The refusal by itself only brings up the notice; the old index is expected after the confirm
    // button has closed it and the replies are in.
    driver.Run("tap confirmButton\nwait 2");
    drive::AwaitReplies(driver);
    EXPECT_EQ(test.preset(), before);
    ExpectAgreement();
  }
}

TEST_F(Decks, TheMiniEditorEditsADungeonsCompanionsAndCopiesTheMainPreset) {
  const eKlvModeType mode = eKlvModeType::KMT_AndroidDungeon;
  auto* editor = DeckController::Open(mode, DeckType::Companion);
  ASSERT_TRUE(editor);
  ASSERT_TRUE(driver.Find("DeckMini_Popup_UI"));
  const auto& owned = Store().sCompanionData;
  ASSERT_FALSE(owned.empty());
  const eCompanionType ally = owned.front()->Type;
  // The companion may already be in the deck, even in slot 4, where placing it would change
  // nothing. Taking it out first makes the second call a real placement.
  editor->SendCompanionDeck(ally, -1, mode, false);
  editor->SendCompanionDeck(ally, 4, mode, true);
  drive::AwaitReplies(driver);
  EXPECT_EQ(CompanionPresets(mode).front().Slot[4], ally);

  editor->OnClickDeck(0);
  EXPECT_EQ(editor->CurType(), DeckType::Skill);
  // The preset -1 stands for the one in use, which is why the result is compared with
  // MainSkills().
  editor->CopyDeck(eKlvModeType::KMT_MainMode, -1);
  drive::AwaitReplies(driver);
  EXPECT_EQ(SkillPresets(mode).front().Slot, MainSkills());
  ExpectAgreement();
}

TEST_F(Decks, ThePetDeckTakesAnOwnedPet) {
  auto* editor = DeckController::Open(eKlvModeType::KMT_MainMode, DeckType::Pet);
  ASSERT_TRUE(editor);
  // Pets the account lists with an amount of zero are skipped, so the one sent is really owned.
  const auto pet = std::ranges::find_if(Store().sPetData, [](const auto& owned) { return owned->Amount > 0; });
  ASSERT_NE(pet, Store().sPetData.end());
  const eItemType type = (*pet)->ItemType;
  // As with the companion, the pet is taken out first, but here the removal is answered before the
  // placement is sent.
  editor->SendPetDeck(type, -1, false);
  drive::AwaitReplies(driver);
  editor->SendPetDeck(type, 4, true);
  drive::AwaitReplies(driver);
  const auto& presets = PetPresets();
  EXPECT_EQ(presets.at(static_cast<size_t>(Store().sPlayerData->PetDeckIdx)).Slot[4], type);
  ExpectAgreement();
}

// A deck slot holding a pet whose last piece is gone draws no lock over it.
TEST_F(Decks, ADeckSlotDrawsNoLockOverItsPet) {
  server::EditAccount(driver.server(), Store().AccId, [](rules::Account& account) {
    const auto pet = std::ranges::find_if(account.sPetData, [](const auto& owned) { return owned->Amount > 0; });
    ASSERT_NE(pet, account.sPetData.end());
    (*pet)->Amount = 0;
    auto& presets = account.sPlayerData->PetDeck;
    // An account may have no pet preset yet. One is enough only while PetDeckIdx is 0; for a
    // higher index at() below throws.
    if (presets.empty()) presets.resize(1);
    presets.at(static_cast<size_t>(account.sPlayerData->PetDeckIdx)).Slot.at(0) = (*pet)->ItemType;
  });
  drive::Reenter(driver);
  ASSERT_TRUE(DeckController::Open(eKlvModeType::KMT_MainMode, DeckType::Pet));
  driver.Step();
  // The icon is checked first, because an empty slot without a lock would prove nothing about a
  // pet's slot.
  ASSERT_TRUE(driver.Find("equipSlot[0]/iconImage"));
  EXPECT_FALSE(driver.Find("equipSlot[0]/lockImage"));
}

// The dungeons' list holds its six buttons in view: each takes a press where it lies, and a drag moves none.
TEST_F(Decks, TheAllDecksPopupShowsSixDungeonsWithoutScrolling) {
  ASSERT_TRUE(DeckManager::Open(eKlvModeType::KMT_AndroidDungeon));
  driver.Step();
  const Node* content = driver.Get("DeckDungeonSlot").parent();
  ASSERT_EQ(content->child_count(), 6);
  for (const Node* button : content->children()) EXPECT_TRUE(drive::Driver::PointOn(*button)) << button->name();
  const std::optional<Vec2> before = drive::Driver::PointOn(*content->child(0));
  driver.DragFrom(*before, {0, -300});
  driver.Wait(0.5);
  // The press point of the first button stands for the scroll position: had the drag of 300 moved
  // the list, the point would differ.
  EXPECT_EQ(drive::Driver::PointOn(*content->child(0)), before);
}

// The skill tutorial's deck step stays frozen while the decks are up; closing them frees it again.
TEST_F(Decks, ClosingTheAllDecksPopupFreesTheSkillTutorial) {
  struct Spy : Tracked {
    std::vector<bool> freezing;
    int running = 7;
  } spy;
  namespace tutorial = screens::hooks::tutorial;
  tutorial::Running.Bind(&spy, [&] { return spy.running; });
  tutorial::SetFreezing.Bind(&spy, [&](bool frozen) { spy.freezing.push_back(frozen); });
  // With 7 running, closing must call SetFreezing(false) exactly once; with 3 it must not call it
  // at all. The record is cleared each round so that the first call does not count in the second.
  for (const int running : {7, 3}) {
    SCOPED_TRACE(running);
    spy.running = running;
    spy.freezing.clear();
    ASSERT_TRUE(DeckManager::Open(eKlvModeType::KMT_AndroidDungeon));
    driver.Step();
    driver.Tap("Close");
    driver.Step();
    EXPECT_FALSE(driver.Find("DeckAll_Popup_UI"));
    EXPECT_EQ(spy.freezing, running == 7 ? std::vector<bool>{false} : std::vector<bool>{});
  }
}

}  // namespace

namespace {

TEST_F(Decks, TheAllDecksPopupOpensOnADungeonAndCopiesAMainPresetIntoIt) {
  const eKlvModeType mode = eKlvModeType::KMT_PetDungeon;
  DeckManager* all = DeckManager::Open(mode);
  ASSERT_TRUE(all);
  driver.Step();
  ASSERT_TRUE(driver.Find("DeckAll_Popup_UI"));
  EXPECT_EQ(all->curMode, mode);
  EXPECT_EQ(driver.TextOf("deckName"), DungeonDataModel::DungeonName(mode));

  driver.Tap("Copy_Button");
  EXPECT_TRUE(driver.Find("copyPanel"));
  driver.Tap("Copy_Button");
  EXPECT_FALSE(driver.Find("copyPanel")) << "a second press closes it";

  // The panel is opened again so that the tab has something to close; the press after the tab then
  // opens it for skills.
  driver.Tap("Copy_Button");
  driver.Tap("Skill_Tab");
  EXPECT_FALSE(driver.Find("copyPanel")) << "another kind's tab closes the panel of the kind before";
  driver.Tap("Copy_Button");
  EXPECT_EQ(driver.TextOf("copyText"), Localize::Format("UI", 791));
  // The index picks the main stage's first preset, so the result is compared with
  // SkillDeck.front() and not with the preset in use.
  driver.Tap("copyButotn[0]");
  drive::AwaitReplies(driver);
  EXPECT_EQ(SkillPresets(mode).front().Slot, Store().MainStageData->SkillDeck.front().Slot);
  ExpectAgreement();
}

}  // namespace

namespace {

// A preset that was never saved holds no slots at all: the editor shows it empty, not the deck shown before it.
TEST_F(Decks, APresetWithoutSlotsShowsEmptySlots) {
  server::EditAccount(driver.server(), Store().AccId,
                      [](rules::Account& account) { account.MainStageData->SkillDeck.at(2).Slot.clear(); });
  drive::Reenter(driver);
  auto* editor = DeckController::Open(eKlvModeType::KMT_MainMode, DeckType::Skill);
  ASSERT_TRUE(editor);
  driver.Step();
  // The deck shown first must have a skill in slot 0; otherwise the missing icon at the end could
  // not tell an emptied view from one that never changed.
  ASSERT_NE(MainSkills()[0], SN_None);
  EXPECT_TRUE(driver.Find("equipSlot[0]/iconImage"));
  editor->OnClickChangeDeck(2);
  drive::AwaitReplies(driver);
  driver.Step();
  EXPECT_FALSE(driver.Find("equipSlot[0]/iconImage"));
}

}  // namespace

namespace {

// A refused change that is put back while an item waits for its slot leaves the arrows over every open slot, the
// emptied ones included.
TEST_F(Decks, ARedrawWhileAnItemWaitsKeepsTheArrowsOverTheOpenSlots) {
  const Slots before = MainSkills();
  ASSERT_NE(before[1], SN_None);
  ASSERT_NE(before[2], SN_None);
  auto* editor = DeckController::Open(eKlvModeType::KMT_MainMode, DeckType::Skill);
  ASSERT_TRUE(editor);
  editor->SendSkillDeck(before[1], 0, eKlvModeType::KMT_MainMode, false);
  drive::AwaitReplies(driver);
  // Armed only after the first removal has been answered, so slot 1 stays empty for good and only
  // the removal from slot 2 is refused.
  driver.Run("fault refuse SetSkillDeck");
  editor->SendSkillDeck(before[2], 0, eKlvModeType::KMT_MainMode, false);
  // The item is set waiting before the refusal arrives, and only a single step follows, so that
  // the putting back happens under the arrows. The deck goes from {a, none, none} back to {a,
  // none, c}, and slots 0 to 2 must all keep their arrow.
  editor->OpenDeck(eKlvModeType::KMT_MainMode, DeckType::Skill, before[2]);
  driver.Step();
  ASSERT_TRUE(driver.Find("equipSlot[1]/arrowObj"));
  drive::AwaitReplies(driver);
  driver.Step();
  EXPECT_EQ(MainSkills()[2], before[2]) << "put back";
  EXPECT_TRUE(driver.Find("selectPanel"));
  for (const char* arrow : {"equipSlot[0]/arrowObj", "equipSlot[1]/arrowObj", "equipSlot[2]/arrowObj"}) {
    EXPECT_TRUE(driver.Find(arrow)) << arrow;
  }
}

}  // namespace

namespace {

// The first skill put into an empty main-stage deck turns automatic skills on, once; a dungeon's empty deck does not.
TEST_F(Decks, TheFirstSkillOfAnEmptyMainDeckTurnsAutomaticSkillsOn) {
  const eKlvModeType dungeon = eKlvModeType::KMT_AndroidDungeon;
  server::EditAccount(driver.server(), Store().AccId, [&](rules::Account& account) {
    for (auto& preset : account.MainStageData->SkillDeck) preset = {};
    for (auto& preset : account.FindDungeon(dungeon)->SkillDeck) preset = {};
  });
  drive::Reenter(driver);
  // The button toggles, so it is pressed only when automatic skills are on. Both the saved flag
  // and the button's picture must start off for the later change to mean anything.
  if (driver.Find("Skill_Auto_Select_Img_OJ")) driver.Tap("Skill_Auto_Button");
  ASSERT_FALSE(SaveData_Script::Save_Data().Auto_Check);
  ASSERT_FALSE(driver.Find("Skill_Auto_Select_Img_OJ"));
  const eSkillNumberIDX skill = Store().sSkillData.front()->SkillIdx;

  // The dungeon comes first: once the main deck has turned the flag on, an unwanted effect of the
  // dungeon's deck could no longer be seen.
  auto* editor = DeckController::Open(dungeon, DeckType::Skill);
  ASSERT_TRUE(editor);
  editor->SendSkillDeck(skill, -1, dungeon, true);
  drive::AwaitReplies(driver);
  ASSERT_EQ(SkillPresets(dungeon).front().Slot[0], skill);
  EXPECT_FALSE(SaveData_Script::Save_Data().Auto_Check);
  EXPECT_FALSE(driver.Find("Skill_Auto_Select_Img_OJ"));

  editor = DeckController::Open(eKlvModeType::KMT_MainMode, DeckType::Skill);
  ASSERT_TRUE(editor);
  // With every preset emptied, the target -1 finds slot 0, as the check after the replies
  // confirms.
  editor->SendSkillDeck(skill, -1, eKlvModeType::KMT_MainMode, true);
  drive::AwaitReplies(driver);
  ASSERT_EQ(MainSkills()[0], skill);
  EXPECT_TRUE(SaveData_Script::Save_Data().Auto_Check);
  EXPECT_TRUE(driver.Find("Skill_Auto_Select_Img_OJ"));
  ExpectAgreement();
}

}  // namespace
