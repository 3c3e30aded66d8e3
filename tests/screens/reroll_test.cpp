/*
 * Plays the option re-roll screen by simulated taps against a game server and checks what is
 * shown, what is paid and that client and server hold the same account. Tests on the ancient
 * weapon build the Reroll struct below; tests on other owners use a plain Driver. Both follow one
 * order: enter, edit the account on the server, enter again so that the client has the edit, then
 * open the screen. Replies come later than the taps, so a test awaits them before it reads
 * results, or delays them to look at requests still out. The client's side is read through globals
 * such as Store(), Tables() and the hero's stats.
 */
#include <gtest/gtest.h>

#include "account/random_options.h"
#include "drive/session.h"
#include "engine/widgets/text.h"
#include "foundation/number_text.h"
#include "openers/equipment.h"
#include "rules/amounts.h"
#include "rules/claims.h"
#include "rules/companions.h"
#include "rules/random_options.h"
#include "rules/record_search.h"
#include "screens/equipment/reroll_screen.h"
#include "screens/hooks.h"
#include "screens/hud/shorthand.h"
#include "server/administration.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"

namespace {

using namespace hud;
using rules::OptionOwner;
using rules::OptionOwnerKind;

constexpr eItemType kAncient = eItemType::IT_Weapon_Ancient_4;
constexpr eItemType kStone = eItemType::IT_Conversionstone;
// The weapon's cell in Main_List is its distance in the enum from IT_Weapon_Normal_8. This holds
// only while the list shows the weapons in enum order with that one in cell 0.
constexpr int kWeaponCell = static_cast<int>(kAncient) - static_cast<int>(eItemType::IT_Weapon_Normal_8);

// A test makes this as a local object, not as a gtest fixture, so it can pass constructor
// arguments. The constructor leaves the re-roll screen open on the weapon; with worn set the
// weapon is also mounted, which a test needs when it looks at the hero's stats.
struct Reroll : drive::Driver {
  explicit Reroll(DeviceLanguage language = DeviceLanguage::English, bool worn = false)
      : Driver({.account = "late", .language = language}) {
    // Entering comes before the edit because the edit names its account by Store().AccId.
    drive::Enter(*this);
    // An ancient weapon with every option slot open, and stones for a long run.
    server::EditAccount(server(), Store().AccId, [worn](rules::Account& account) {
      const auto piece = rules::FindOrAddItem(account.sEquipmentData, kAncient);
      piece->Amount = 1;
      piece->Level = 40;
      piece->SlotLevel = 10;
      // The stones are added to whatever the account holds, so tests compare with a balance they
      // read beforehand and not with 1,000,000.
      rules::AddCurrency(account, kStone, 1'000'000);
      if (worn) rules::Mount(account, eEquipmentSlotType::EST_Weapon, kAncient);
    });
    // The edit above changed the server's account; entering again is what brings it to the
    // client's Store().
    Reopen();
  }

  // Enters the game again and opens the screen for the weapon.
  void Reopen() {
    drive::Reenter(*this);
    // A popup forced open on entering would lie in the way of the taps below, so it is closed
    // first.
    PopupUIManager::CloseForcePopup();
    Wait(0.3);
    TapAndWait("Equipment_Button");
    TapAndWait("Main_List[" + std::to_string(kWeaponCell) + "]");
    TapAndWait("Option_Tab");
    TapAndWait("Option_Page/Conversion_Button");
  }

  // The replies are awaited before the short wait, so what the screen does with a reply has time
  // to show before the next lookup. A test that wants a request still out uses Tap or Run instead.
  void TapAndWait(std::string_view path) {
    Tap(path);
    drive::AwaitReplies(*this);
    Wait(0.3);
  }

  // A tap, confirmed when the screen warns of a high grade.
  void RerollOnce() {
    TapAndWait("Change_Button");
    // Grades are rolled at random, so the warning may or may not show. Either way one re-roll is
    // paid for, which the balance checks after this call count on.
    if (Find("rightButton")) TapAndWait("rightButton");
  }

  // The id of the pool the weapon's options are drawn from; it is matched against RandomOption_ID
  // in the option table. The weapon must have a cost entry, as the result is dereferenced
  // unchecked.
  static int32_t cost_pool() {
    return rules::CostOf(Tables(), OptionOwner{.kind = OptionOwnerKind::Equipment, .item = kAncient})->pool;
  }

  // Refers to the client's own record, so the weapon must be in Store(). A value to be compared
  // across a re-roll has to be copied first, as kept is in the first test.
  static const std::vector<OptionEffect>& Options() {
    return *rules::OptionsOf(Store(), OptionOwner{.kind = OptionOwnerKind::Equipment, .item = kAncient});
  }
  // Comparing with an empty list, instead of asking whether the list is empty, makes gtest print
  // the differences when there are some.
  void ExpectServerAgrees() { EXPECT_EQ(drive::AccountDifferences(*this), std::vector<std::string>()); }
};

TEST(Reroll, ReRollsByTapLocksAndPaysForTheLocks) {
  Reroll game;
  ASSERT_TRUE(game.Find("Change_Button")) << "the re-roll screen is open";
  const int64_t before = Store().Get_Currency(kStone);
  game.RerollOnce();
  ASSERT_FALSE(Reroll::Options().empty());
  EXPECT_NE(Reroll::Options()[0].EffectType, eEffectType::ET_None);
  const auto cost = *rules::CostOf(Tables(), OptionOwner{.kind = OptionOwnerKind::Equipment, .item = kAncient});
  EXPECT_EQ(Store().Get_Currency(kStone), before - cost.change);

  game.TapAndWait("Enchant_List[0]/ButtonEvents");
  ASSERT_TRUE(Reroll::Options()[0].IsLocked);
  // A copy, since the next re-roll may write to the record that Options() refers to.
  const OptionEffect kept = Reroll::Options()[0];
  const int64_t locked_before = Store().Get_Currency(kStone);
  game.RerollOnce();
  EXPECT_EQ(Reroll::Options()[0].Rarity, kept.Rarity);
  EXPECT_EQ(Reroll::Options()[0].EffectType, kept.EffectType);
  // One locked option adds one increase to the base price. If change were 10 and increase 5, this
  // second re-roll would take 15 stones where the first took 10.
  EXPECT_EQ(Store().Get_Currency(kStone), locked_before - cost.change - cost.increase);
  game.ExpectServerAgrees();
  // Entering again loads the account anew, so the lock seen below is the one the server kept.
  drive::Reenter(game);
  EXPECT_TRUE(Reroll::Options()[0].IsLocked) << "re-entering changes nothing";
}

// The texts shown on and below a node.
std::vector<std::string> ShownTexts(const Node& node) {
  std::vector<std::string> texts;
  // An inactive node hides everything under it, so the walk stops here and its children are not
  // visited.
  if (!node.active_in_hierarchy()) return texts;
  if (const Text* text = node.Get<Text>(); text && !text->text().empty()) texts.push_back(text->text());
  for (const Node* child : node.children()) {
    // A node's own text comes before those of its children, and children follow in tree order, so
    // callers can compare the whole list.
    for (std::string& text : ShownTexts(*child)) texts.push_back(std::move(text));
  }
  return texts;
}

// The price is the currency's icon beside what is held and what a re-roll takes.
TEST(Reroll, ThePriceIsTheIconWithTheAmountHeldAndTheCost) {
  Reroll game;
  const auto cost = *rules::CostOf(Tables(), OptionOwner{.kind = OptionOwnerKind::Equipment, .item = kAncient});
  const std::string price = BigInteger_Script::BigInteger_Text_1(Store().Get_Currency(kStone)) + "/" +
                            BigInteger_Script::BigInteger_Text_1(cost.change);
  // Comparing the full list with a single entry also proves that no other text, such as the
  // currency's name, is shown beside the icon.
  EXPECT_EQ(ShownTexts(*game.Get("Require_Text").parent()), std::vector<std::string>{price});
  // The settings of the automatic run show the same icon beside the amount held and the cost as a whole number.
  game.Tap("Auto_Button");
  game.Wait(0.3);
  const std::string plain =
      BigInteger_Script::BigInteger_Text_1(Store().Get_Currency(kStone)) + "/" + std::to_string(cost.change);
  EXPECT_EQ(ShownTexts(*game.Get("AutoScript/Cost").parent()), std::vector<std::string>{plain});
}

// With every option locked nothing can be re-rolled: the control looks as ever, and a tap sends nothing.
TEST(Reroll, ATapWithEveryOptionLockedSendsNothing) {
  Reroll game;
  game.RerollOnce();
  const size_t options = Reroll::Options().size();
  ASSERT_GT(options, 0u);
  // The first re-roll filled the slots, so there is one row to lock for each option. Each lock is
  // awaited before the next tap.
  for (size_t row = 0; row < options; ++row) game.TapAndWait("Enchant_List[" + std::to_string(row) + "]/ButtonEvents");
  // The count runs on from earlier requests, so it is read here and compared afterwards. Reading
  // it after the locks leaves the tap on Change_Button as the only thing that could raise it.
  const int sent = account::AskedCount(PacketId::EquipmentOptionChange);
  const int64_t stones = Store().Get_Currency(kStone);
  EXPECT_TRUE(game.Get("Change_Button").Get<Button>()->interactable());
  game.TapAndWait("Change_Button");
  EXPECT_EQ(account::AskedCount(PacketId::EquipmentOptionChange), sent);
  EXPECT_EQ(Store().Get_Currency(kStone), stones);
  EXPECT_FALSE(game.Find("rightButton")) << "and no warning opens";
}

// Two quick taps: once the first reply has come the screen closes, and the second reply still reaches the piece.
TEST(Reroll, ClosesOnceAReplyHasComeWhileALaterTapIsStillOut) {
  Reroll game;
  const auto cost = *rules::CostOf(Tables(), OptionOwner{.kind = OptionOwnerKind::Equipment, .item = kAncient});
  const int64_t before = Store().Get_Currency(kStone);
  // The two delays are used up in order, one for each request. After the wait of 1 the reply
  // delayed by 0.5 is in and the one delayed by 5 is not, so exactly one price has been paid.
  game.Run(
      "fault delay EquipmentOptionChange 0.5\nfault delay EquipmentOptionChange 5\n"
      "tap Change_Button\ntap Change_Button\nwait 1");
  ASSERT_EQ(Store().Get_Currency(kStone), before - cost.change) << "the first reply has come, the second not";
  game.Tap("Reroll_Close");
  game.Wait(0.3);
  EXPECT_FALSE(game.Find("Change_Button"));
  // With the 1 and 0.3 already waited this passes the second reply's delay of 5, so it arrives
  // while the screen is closed.
  game.Wait(5);
  drive::AwaitReplies(game);
  EXPECT_EQ(Store().Get_Currency(kStone), before - 2 * cost.change);
  game.ExpectServerAgrees();
}

// Quick taps ask for no more re-rolls than the stones pay for, counting those whose replies are still out.
TEST(Reroll, QuickTapsAskForNoMoreThanTheStonesPayFor) {
  Reroll game;
  const auto cost = *rules::CostOf(Tables(), OptionOwner{.kind = OptionOwnerKind::Equipment, .item = kAncient});
  server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
    // Adds the difference to the wanted balance, which is negative here because the account holds
    // far more. The result is one and a half prices: with a price of 7 the account is left with 7
    // + 3 = 10, and one re-roll leaves 3, which is again 7 / 2.
    rules::AddCurrency(account, kStone, cost.change + cost.change / 2 - rules::ItemAmount(account, kStone));
  });
  // The screen was opened with the old balance, so it is entered and opened again after the edit.
  game.Reopen();
  const int sent = account::AskedCount(PacketId::EquipmentOptionChange);
  // The delay keeps the first re-roll unanswered at the second tap. The client must then set the
  // first price aside by itself, since the balance in Store() has not dropped yet.
  game.Run("fault delay EquipmentOptionChange 0.5\ntap Change_Button\ntap Change_Button\nwait 1");
  drive::AwaitReplies(game);
  EXPECT_EQ(account::AskedCount(PacketId::EquipmentOptionChange), sent + 1);
  EXPECT_EQ(Store().Get_Currency(kStone), cost.change / 2);
  EXPECT_FALSE(game.Find("confirmButton")) << "no refusal to tell of";
  game.ExpectServerAgrees();
}

TEST(Reroll, AHoldRepeatsOnlyOnceItHasBegun) {
  Reroll game;
  const int64_t before = Store().Get_Currency(kStone);
  game.Hold("Change_Button", 0.4);
  drive::AwaitReplies(game);
  // The press may have opened the warning of a high grade. It is declined, so that it costs
  // nothing and does not cover the button for the long hold.
  if (game.Find("rightButton")) game.Tap("leftButton");
  const int64_t after_short = Store().Get_Currency(kStone);
  EXPECT_GE(before - after_short, 0);
  const auto cost = *rules::CostOf(Tables(), OptionOwner{.kind = OptionOwnerKind::Equipment, .item = kAncient});
  EXPECT_LE(before - after_short, cost.change) << "a short press is one tap at most";
  game.Hold("Change_Button", 1.5);
  drive::AwaitReplies(game);
  game.Wait(0.3);
  // More than one price means at least two re-rolls. The exact number is left open, since it
  // depends on the repeat rate and on what is rolled.
  EXPECT_GT(after_short - Store().Get_Currency(kStone), cost.change) << "a long hold re-rolls again and again";
  game.ExpectServerAgrees();
}

TEST(Reroll, AutoReRollsUntilTheAimedGradeAppears) {
  Reroll game;
  game.RerollOnce();
  // The first option is locked before the run, so the run has to find its aim among the others.
  game.TapAndWait("Enchant_List[0]/ButtonEvents");
  game.Tap("Auto_Button");
  game.Wait(0.3);
  game.TapAndWait("Grade_Buttons[0]");
  game.TapAndWait("Selection_List[0]");
  ASSERT_EQ(game.TextOf("OptionSet_text"), "Chosen options: 1/4");
  game.Tap("Apply_Button");
  // The run takes a random number of steps, so the end is read from the buttons, with 120 as the
  // limit, and not from a fixed wait.
  game.Until([&] { return game.Find("Change_Button") != nullptr && !game.Find("Stop_Button"); }, 120, "the run stops");
  drive::AwaitReplies(game);
  const auto& options = Reroll::Options();
  const bool met =
      std::ranges::any_of(options, [](const OptionEffect& option) { return !option.IsLocked && option.Rarity >= 5; });
  EXPECT_TRUE(met) << "the run stopped on an unlocked option of grade 5 or more";
  game.ExpectServerAgrees();
}

// The settings of the automatic run open while a re-roll by hand is still awaited.
TEST(Reroll, TheSettingsOpenWhileATapIsAwaited) {
  Reroll game;
  const OptionOwner owner{.kind = OptionOwnerKind::Equipment, .item = kAncient};
  // The handlers are called on the panel itself because taps would let frames pass between the two
  // presses.
  ENCHANT_POPUP_UI_Panel& screen = *game.Get("Change_Button").GetAbove<ENCHANT_POPUP_UI_Panel>();
  // Both presses fall in one frame, before any reply can come.
  screen.OnClick_Conversion_Button();
  ASSERT_EQ(account::RerollsAwaited(owner), 1);
  screen.OnClick_AutoPopup();
  game.Step();
  EXPECT_NE(game.Find("Apply_Button"), nullptr);
  drive::AwaitReplies(game);
  game.ExpectServerAgrees();
}

// An automatic run started while a tap's re-roll holds the last stones cannot send its step; it ends there, and the
// screen closes once the tap's reply has come.
TEST(Reroll, AnAutoRunWithoutStonesForItsStepLeavesTheScreenClosable) {
  Reroll game;
  const OptionOwner owner{.kind = OptionOwnerKind::Equipment, .item = kAncient};
  const auto cost = *rules::CostOf(Tables(), owner);
  server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
    // One and a half prices again: the re-roll by hand takes one, and the half that remains cannot
    // pay for the run's first step.
    rules::AddCurrency(account, kStone, cost.change + cost.change / 2 - rules::ItemAmount(account, kStone));
  });
  game.Reopen();
  ENCHANT_POPUP_UI_Panel& screen = *game.Get("Change_Button").GetAbove<ENCHANT_POPUP_UI_Panel>();
  // Keeps the reply to the press below out long enough for the settings to be opened and applied
  // while its price is still held.
  game.Run("fault delay EquipmentOptionChange 0.5");
  screen.OnClick_Conversion_Button();
  ASSERT_EQ(account::RerollsAwaited(owner), 1);
  game.Tap("Auto_Button");
  game.Wait(0.1);
  game.Tap("Apply_Button");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_EQ(account::RerollsAwaited(owner), 0);
  EXPECT_TRUE(game.Find("Change_Button")) << "the run has ended";
  game.Tap("Reroll_Close");
  game.Wait(0.3);
  EXPECT_FALSE(game.Find("Change_Button")) << "the close button closes the screen";
  game.ExpectServerAgrees();
}

// A re-roll answered after the screen was closed and opened on another owner still brings the hero's stats up to date.
TEST(Reroll, AReplyForAnOwnerNoLongerShownStillReachesTheStats) {
  // The weapon is worn so that its options count towards the hero's stats; otherwise the
  // comparison at the end could not show a missed update.
  Reroll game(DeviceLanguage::English, true);
  const OptionOwner owner{.kind = OptionOwnerKind::Equipment, .item = kAncient};
  ENCHANT_POPUP_UI_Panel& screen = *game.Get("Change_Button").GetAbove<ENCHANT_POPUP_UI_Panel>();
  screen.OnClick_Conversion_Button();
  ASSERT_EQ(account::RerollsAwaited(owner), 1);
  openers::Equipment.Conversion_Close();
  const auto other =
      std::ranges::find_if(Store().sEquipmentData, [](const auto& item) { return item->ItemType != kAncient; });
  ASSERT_NE(other, Store().sEquipmentData.end());
  // The opener is given no owner, so the selected item is set first and the screen then opens on
  // it.
  UI_Manager_Script::instance().Selected_Itemtype = (*other)->ItemType;
  openers::Equipment.Conversion_Popup_Init({});
  ASSERT_NE(screen.Shown_Owner(), owner);
  drive::AwaitReplies(game);
  game.Wait(0.2);
  New_Attribute_Script& hero = New_Attribute_Script::instance();
  // Taken after the reply has been handled, then compared with a full rebuild. If the reply had
  // not updated the stats because another owner is shown, the rebuild would change them and the
  // two would differ.
  const StatusData_Class stats = hero.PLS_StatusData;
  hero.All_Status_Set();
  EXPECT_TRUE(stats == hero.PLS_StatusData) << "the rolled options count at once";
  game.ExpectServerAgrees();
}

// The stop button ends the run, but a step already out is still judged against the aim when its reply comes.
TEST(Reroll, AStepOutWhenTheRunIsStoppedStillStopsOnItsAim) {
  Reroll game;
  const OptionOwner owner{.kind = OptionOwnerKind::Equipment, .item = kAncient};
  game.Tap("Auto_Button");
  game.Wait(0.3);
  game.Back();
  game.Wait(0.1);
  EXPECT_FALSE(game.Find("Apply_Button")) << "the back key closes the settings";
  ASSERT_TRUE(game.Find("Change_Button")) << "and leaves the screen open";
  bool met = false;
  // One step rarely has to meet the aim, so the round is repeated until one does, with 200 as the
  // limit. Rounds that miss count as well: they show that no notice opens without a hit.
  for (int attempt = 0; attempt < 200 && !met; ++attempt) {
    game.Tap("Auto_Button");
    game.Wait(0.1);
    game.Tap("Grade_Buttons[0]");
    game.Tap("Apply_Button");
    // Stop is tapped only when a request is known to be out; tapped sooner, it would end the run
    // with no step left to judge.
    game.Until([&] { return account::RerollsAwaited(owner) > 0; }, 5, "a step goes out");
    game.Tap("Stop_Button");
    drive::AwaitReplies(game);
    game.Wait(0.1);
    met = std::ranges::any_of(Reroll::Options(),
                              [](const OptionEffect& option) { return !option.IsLocked && option.Rarity >= 5; });
    // Checks both directions: the notice is there if an unlocked option reached grade 5, and
    // absent if not. The loop ends at the first hit, so a notice from an earlier round cannot be
    // mistaken for a new one.
    ASSERT_EQ(game.Find("Notice_Popup_UI") != nullptr, met) << "attempt " << attempt;
    if (!met) continue;
    EXPECT_EQ(game.TextOf("Notice_Popup_UI/descriptionText"), Localize::Format("UI", 644));
  }
  EXPECT_TRUE(met) << "some step met the aim";
  game.ExpectServerAgrees();
}

// The information tab gives each grade's chance and each effect's value at every grade, shares in percent.
TEST(Reroll, TheInformationTabWritesChancesAndSharesWithTwoDecimals) {
  Reroll game;
  game.TapAndWait("Tab_Imgs[1]");
  EXPECT_EQ(game.TextOf("Option_Info_Probability_OJs[0]/Probability_Text"), "40.00%");
  // The list counts from 0 and grades from 1, so entry 5 is grade 6.
  EXPECT_EQ(game.TextOf("Option_Info_Probability_OJs[5]/Probability_Text"), "0.80%");
  // The equipment pool's first effect is a share of attack, its fifth a flat accuracy; the values follow the name.
  EXPECT_EQ(game.TextOf("Option_Info_Text_List[0]/Effect_Name"),
            "Attack Boost VI  1.00% / 2.00% / 3.50% / 5.00% / 7.50% / 10.00%");
  EXPECT_EQ(game.TextOf("Option_Info_Text_List[4]/Effect_Name"), "Accuracy  4 / 8 / 14 / 20 / 30 / 40");
  EXPECT_EQ(game.TextOf("Option_Info_Text_List[0]/Current_Effect"), "");
}

// An effect column left empty in the pool is skipped, and the effects after it keep their own columns' values.
TEST(Reroll, TheInformationTabReadsEachEffectFromItsOwnColumn) {
  Reroll game;
  // The edit is made on a copy, which takes effect only when SetInstance puts it in place of the
  // current tables.
  auto tables = std::make_shared<DataTables>(Tables());
  std::vector<cRandomOptionData> rows(tables->RandomOption_DataTable.RandomOptionData.begin(),
                                      tables->RandomOption_DataTable.RandomOptionData.end());
  float value = 0;
  for (cRandomOptionData& row : rows) {
    if (row.RandomOption_ID != Reroll::cost_pool()) continue;
    // Column 1 is emptied and column 2 becomes accuracy, so the list's entry 1 must show column 2.
    // Reading the values by the entry's own index would take the zeros of column 1 instead.
    row.RandomAbility[1] = {eEffectType::ET_None, 0};
    // The value goes up by one with each row of the pool, so its six rows give 1 to 6 in the order
    // the text is expected to list them.
    row.RandomAbility[2] = {eEffectType::ET_Accuracy, ++value};
  }
  tables->RandomOption_DataTable.RandomOptionData.Assign(rows);
  DataTables::SetInstance(tables);
  game.Reopen();
  game.TapAndWait("Tab_Imgs[1]");
  EXPECT_EQ(game.TextOf("Option_Info_Text_List[1]/Effect_Name"), "Accuracy  1 / 2 / 3 / 4 / 5 / 6");
}

// The companion screen's option tab opens the same screen for its companion.
TEST(Reroll, ReRollsACompanionFromItsScreen) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  const eCompanionType companion = Tables().Companion_DataTable.CompanionDisplay[0].CompanionType;
  const int grade = rules::OptionSlotGrades(Tables()).back();
  server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
    const auto record = account.FindCompanion(companion);
    ASSERT_NE(record, nullptr) << "the late account owns its first companion";
    // The last of the slot grades opens the last slot. Taking the larger value keeps a companion
    // that is already above it from being lowered.
    record->Grade = std::max(record->Grade, grade);
    rules::AddCurrency(account, kStone, 1'000'000);
  });
  drive::Reenter(game);
  PopupUIManager::CloseForcePopup();
  game.Run(
      "wait 0.3\ntap Companion_Button\nwait 0.5\ntap Main_List[0]/Button_React\nwait 0.5\ntap Right_Tab_2\nwait "
      "0.3\ntap Conversion_Button\nwait 0.3\ntap Change_Button\nwait 0.3");
  if (game.Find("rightButton")) game.Tap("rightButton");
  drive::AwaitReplies(game);
  const OptionOwner owner{.kind = OptionOwnerKind::Companion, .companion = companion};
  ASSERT_NE(rules::OptionsOf(Store(), owner), nullptr);
  EXPECT_FALSE(rules::OptionsOf(Store(), owner)->empty());
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  game.Tap("Reroll_Close");
  game.Wait(0.3);
  EXPECT_FALSE(game.Find("Change_Button")) << "closing runs the companion screen's refresh and hides the re-roll";
}

// The owners whose screens open the re-roll by taps, and those whose screens come later, through the opener.
struct OwnerCase {
  OptionOwnerKind kind;
  const char* name;
  std::function<void(rules::Account&)> grow;
  std::string taps;
  std::function<void()> open;
};

// The highest grade the table lists for this pet, or 0 when it has no row there.
int TopPetGrade(eItemType pet) {
  int top = 0;
  for (const cPetBase& row : Tables().Pet_DataTable.PetBase) {
    if (row.ItemType == pet) top = std::max(top, row.PetGradeLevel);
  }
  return top;
}

// The array is set up before any test runs, when no game has been entered. Calls to Tables(),
// Store() and Hub() therefore stay inside the lambdas, which run only after a test has entered.
const OwnerCase kOwners[] = {
    {OptionOwnerKind::Ring,
     "ring",
     [](rules::Account& account) {
       // Grade 4 keeps the third slot closed, and the test reads the text of that slot.
       for (const auto& ring : account.sRingData) ring->Grade = 4;
     },
     "tap Equipment_Button\nwait 0.3\ntap Ring_Tap_OJ\nwait 0.3\ntap Option_Tab\nwait 0.3\ntap "
     "Option_Page/Conversion_Button",
     {}},
    {OptionOwnerKind::Costume,
     "costume",
     [](rules::Account& account) {
       rules::FindOrAddItem(account.sCostumeData, eItemType::IT_Costume_BearPajamas)->Amount = 1;
     },
     "tap Equipment_Button\nwait 0.3\ntap Costume_Tab\nwait 0.3\ntap Costume_List[1]\nwait 0.3\ntap "
     "Costume_Enchant_Button",
     {}},
    {OptionOwnerKind::Pet,
     "pet",
     [](rules::Account& account) {
       for (const auto& pet : account.sPetData) pet->Grade = TopPetGrade(pet->ItemType);
     },
     "tap Pet_Button\nwait 0.3\ntap Option_Tab\nwait 0.3\ntap optionButton",
     {}},
    {OptionOwnerKind::UpgradeDungeonItem,
     "upgrade-dungeon item",
     {},
     {},
     [] {
       // Conversion_Popup_Init is not told the owner, so the kind of change and the selected item
       // must be in the hub before the call.
       Hub().OptionChange_Type = OPTION_CHANGE_TYPE::PROMOTION;
       Hub().Selected_Promotiontype = Store().sUpgradeDungeonItemData.front()->ItemType;
       openers::Equipment.Conversion_Popup_Init({});
     }},
    {OptionOwnerKind::Research,
     "guild research",
     [](rules::Account& account) {
       account.CommonItemData.push_back(
           std::make_shared<CommonItemData>(CommonItemData{.ItemType = eItemType::IT_ResearchBook, .Amount = 1'000}));
       // A record is added only when there is none, so research the account already has keeps its
       // level.
       if (account.sResearchData.empty()) {
         account.sResearchData.push_back(std::make_shared<ResearchData>(
             ResearchData{.ResearchType = eResearchSystemType::RST_GuildResearch, .Level = 30}));
       }
     },
     {},
     [] {
       Hub().OptionChange_Type = OPTION_CHANGE_TYPE::RESEARCH;
       Hub().Selected_Research = eResearchSystemType::RST_GuildResearch;
       Hub().Selected_ResearchIDX = 0;
       openers::Equipment.Conversion_Popup_Init({});
     }},
};

// Each owner is re-rolled and locked from where it opens; the hero's stats follow as a full rebuild would have them,
// the back key closes the screen, and both sides agree before and after re-entering.
// A companion's closed slot names the same stars on the re-roll screen as on the companion's own option tab.
TEST(Reroll, ACompanionsClosedSlotNamesTheStarsOfItsOptionTab) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  const eCompanionType companion = Tables().Companion_DataTable.CompanionDisplay[0].CompanionType;
  const std::vector<int> grades = rules::OptionSlotGrades(Tables());
  ASSERT_GE(grades.size(), 2u);
  server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
    const auto record = account.FindCompanion(companion);
    ASSERT_NE(record, nullptr);
    // The first slot grade opens the first slot and leaves the second closed, so row 1 shows its
    // closed text on both screens.
    record->Grade = grades[0];
    record->OptionEffect.clear();
  });
  drive::Reenter(game);
  PopupUIManager::CloseForcePopup();
  game.Run(
      "wait 0.3\ntap Companion_Button\nwait 0.5\ntap Main_List[0]/Button_React\nwait 0.5\ntap Right_Tab_2\nwait 0.3");
  const std::string on_tab = game.TextOf("Enchant_Effect_List[1]/Unable_Text");
  // If the second slot opened at grade 4, both screens would name 3 stars.
  EXPECT_EQ(on_tab, Localize::Format("UI", 235, grades[1] - 1)) << "a companion of grade g shows g - 1 stars";
  game.Run("tap Conversion_Button\nwait 0.3");
  EXPECT_EQ(game.TextOf("Enchant_List[1]/Unable_Text"), on_tab);
}

TEST(Reroll, ReRollsEveryOwnerWhereItOpensAndRebuildsItsStats) {
  // Each owner gets its own driver and a fresh entry. A failed ASSERT ends the whole test, so the
  // owners after it are not tried; the trace tells which one failed.
  for (const OwnerCase& each : kOwners) {
    SCOPED_TRACE(each.name);
    drive::Driver game({.account = "late"});
    drive::Enter(game);
    server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
      if (each.grow) each.grow(account);
      rules::AddCurrency(account, kStone, 1'000'000);
    });
    drive::Reenter(game);
    PopupUIManager::CloseForcePopup();
    game.Wait(0.3);
    if (each.open) each.open();
    if (!each.taps.empty()) game.Run(each.taps);
    game.Wait(0.3);
    Node* change = game.Find("Change_Button");
    ASSERT_TRUE(change) << "the re-roll screen is open";
    // The owner is read from the panel, since which item the taps or the opener select is decided
    // by the account and not by the entry.
    const OptionOwner owner = change->GetAbove<ENCHANT_POPUP_UI_Panel>()->Shown_Owner();
    ASSERT_EQ(owner.kind, each.kind);
    const int open = rules::OpenOptionSlots(Tables(), Store(), owner);
    ASSERT_GT(open, 0);
    if (owner.kind == OptionOwnerKind::Ring) {
      EXPECT_EQ(game.TextOf("Enchant_List[2]/Unable_Text"), "Opens at grade 6") << "a slot not open says when it opens";
    }

    // Does the work of RerollOnce for a plain Driver. The grades are random, so the confirming tap
    // is made only if the warning shows.
    const auto reroll = [&] {
      game.Tap("Change_Button");
      drive::AwaitReplies(game);
      game.Wait(0.3);
      if (game.Find("rightButton")) {
        game.Tap("rightButton");
        drive::AwaitReplies(game);
        game.Wait(0.3);
      }
    };
    if (owner.kind == OptionOwnerKind::UpgradeDungeonItem) {
      ASSERT_TRUE(rules::OptionsOf(Store(), owner)->empty());
      for (int slot = 0; slot < open; ++slot) {
        EXPECT_TRUE(game.Find("Enchant_List[" + std::to_string(slot) + "]/NeedChange_OJ")) << "an open slot waits";
      }
      // Asked a second time after the rows have been shown: drawing the waiting slots must not
      // write placeholder options into the account.
      EXPECT_TRUE(rules::OptionsOf(Store(), owner)->empty()) << "the rows alone hold its empty options";
    }
    if (owner.kind == OptionOwnerKind::Costume) {
      ASSERT_TRUE(rules::OptionsOf(Store(), owner)->empty());
      ASSERT_TRUE(game.Find("Own_Effect_Main_OJ"));
      EXPECT_TRUE(game.Find("OwnEffect_Block_Img_OJ")) << "an owner without options has not earned its own effect";
    }
    reroll();
    ASSERT_EQ(std::ssize(*rules::OptionsOf(Store(), owner)), open) << "one option a slot";
    game.Tap("Enchant_List[0]/ButtonEvents");
    drive::AwaitReplies(game);
    const OptionEffect kept = rules::OptionsOf(Store(), owner)->front();
    ASSERT_TRUE(kept.IsLocked);
    // With a single slot the only option is locked by now, and there would be nothing left to
    // re-roll.
    if (open > 1) reroll();
    const OptionEffect after = rules::OptionsOf(Store(), owner)->front();
    EXPECT_TRUE(after.IsLocked && after.EffectType == kept.EffectType && after.Value == kept.Value);
    const std::string grade = game.TextOf("Enchant_List[0]/Rank_Texts");
    game.Tap("Tab_Imgs[1]");
    // Rarity counts from 1 and the list from 0, so an option of rarity 3 is looked up in entry 2.
    EXPECT_EQ(game.TextOf("Option_Info_Probability_OJs[" + std::to_string(after.Rarity - 1) + "]/Grade_Text"), grade)
        << "a grade goes by one name on both tabs";
    game.Tap("Tab_Imgs[0]");

    New_Attribute_Script& hero = New_Attribute_Script::instance();
    // Copied before the full rebuild. If the two are equal, the re-rolls and the lock had already
    // left the power up to date.
    const BigInteger power = hero.PLS_CombatPower;
    hero.All_Status_Set();
    EXPECT_EQ(power, hero.PLS_CombatPower) << "the result step rebuilt what the options change";

    game.Back();
    game.Wait(0.3);
    EXPECT_FALSE(game.Find("Change_Button")) << "the back key closes the screen";
    if (!each.taps.empty()) {
      // Rings and costumes are both opened from the equipment screen, so its Costume_Tab stands
      // for either; the pet screen is known by its Option_Tab.
      EXPECT_TRUE(game.Find(owner.kind == OptionOwnerKind::Pet ? "Option_Tab" : "Costume_Tab"))
          << "and leaves the screen that opened it";
    }
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
    // A copy, because entering again loads the account anew.
    const std::vector<OptionEffect> options = *rules::OptionsOf(Store(), owner);
    drive::Reenter(game);
    ASSERT_NE(rules::OptionsOf(Store(), owner), nullptr);
    EXPECT_EQ(rules::OptionsOf(Store(), owner)->size(), options.size()) << "re-entering changes nothing";
    EXPECT_TRUE(rules::OptionsOf(Store(), owner)->front().IsLocked);
  }
}

// The guided tutorial of re-rolling: the Options tab moves it to its second step, another tab pauses it, and closing
// frees it and moves it on by the growth panel's tab.
TEST(Reroll, MovesItsTutorialFromItsTabsAndItsClose) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  PopupUIManager::CloseForcePopup();
  game.Run(
      "wait 0.3\ntap Companion_Button\nwait 0.5\ntap Main_List[0]/Button_React\nwait 0.5\ntap Right_Tab_2\nwait 0.3");
  // Stands in for the tutorial and writes down each call in order. It is bound after the companion
  // screen is open, so the calls made on the way there are not recorded.
  struct Spy : Tracked {
    std::vector<std::string> calls;
  } spy;
  namespace tutorial = screens::hooks::tutorial;
  tutorial::Running.Bind(&spy, [] { return 17; });
  tutorial::Move_Tutorial.Bind(&spy, [&](int step) { spy.calls.push_back("move " + std::to_string(step)); });
  tutorial::Pause_Tutorial.Bind(&spy, [&] { spy.calls.push_back("pause"); });
  tutorial::SetFreezing.Bind(&spy, [&](bool frozen) { spy.calls.push_back(frozen ? "freeze" : "free"); });
  game.Run("tap Conversion_Button\nwait 0.3");
  EXPECT_EQ(spy.calls, std::vector<std::string>{"move 2"});
  spy.calls.clear();
  game.Run("tap Tab_Imgs[1]\nwait 0.2");
  EXPECT_EQ(spy.calls, std::vector<std::string>{"pause"});
  spy.calls.clear();
  game.Run("tap Reroll_Close\nwait 0.3");
  // Closing may lead to more calls than these; only the first two and their order are fixed.
  ASSERT_GE(spy.calls.size(), 2u);
  EXPECT_EQ(spy.calls[0], "free");
  EXPECT_EQ(spy.calls[1], "move 2") << "the growth panel is not on its promotion tab";
}

// The own effect is earned once every option of the piece is Legend or better; until then its cover shows.
TEST(Reroll, TheOwnEffectIsCoveredUntilEveryOptionIsOfHighGrade) {
  for (const int lowest : {6, 4}) {
    SCOPED_TRACE(lowest);
    drive::Driver game({.account = "late"});
    drive::Enter(game);
    server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
      const auto piece = rules::FindOrAddItem(account.sEquipmentData, kAncient);
      piece->Amount = 1;
      piece->Level = 40;
      piece->SlotLevel = 10;
      // The options are written directly instead of rolled, so their grades are known. All four
      // start at grade 6 and the last is then set to the value under test.
      piece->OptionEffect.assign(4, {.Rarity = 6, .EffectType = eEffectType::ET_AttackPowerAmplifyx6, .Value = 0.1f});
      piece->OptionEffect.back().Rarity = lowest;
    });
    drive::Reenter(game);
    PopupUIManager::CloseForcePopup();
    game.Run("wait 0.3\ntap Equipment_Button\nwait 0.3\ntap Main_List[" + std::to_string(kWeaponCell) +
             "]\nwait 0.3\ntap Option_Tab\nwait 0.3\ntap Option_Page/Conversion_Button\nwait 0.3");
    ASSERT_TRUE(game.Find("Own_Effect_Main_OJ"));
    // One option below grade 5 is enough for the cover: with 6, 6, 6, 6 it is gone, with 6, 6, 6,
    // 4 it shows.
    EXPECT_EQ(game.Find("OwnEffect_Block_Img_OJ") != nullptr, lowest < 5);
  }
}

}  // namespace
