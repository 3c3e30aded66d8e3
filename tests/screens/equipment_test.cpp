#include <gtest/gtest.h>

#include <array>

#include "account/guild/guild_model.h"
#include "account/hooks.h"
#include "drive/node_search.h"
#include "drive/session.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_rect.h"
#include "foundation/localize.h"
#include "openers/hud.h"
#include "rules/amounts.h"
#include "rules/equipment.h"
#include "rules/record_search.h"
#include "screens/equipment/equipment_growth.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/hud/shorthand.h"
#include "screens/widgets/effect_rows.h"
#include "server/administration.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/hold_button.h"

namespace {

using namespace hud;
using enum eEquipmentSlotType;
using rules::GearKind;

constexpr eItemType kFirstWeapon = eItemType::IT_Weapon_Normal_8;

struct Gear : drive::Driver {
  explicit Gear(std::string account = "mid") : Driver({.account = std::move(account)}) {
    drive::Enter(*this);
    Open();
  }

  void Open() {
    PopupUIManager::CloseForcePopup();
    Wait(0.3);
    TapAndWait("Equipment_Button");
  }

  void TapAndWait(std::string_view path) {
    Tap(path);
    drive::AwaitReplies(*this);
    Wait(0.3);
  }

  // The cell of a weapon: the group's items are drawn in the order of their numbers.
  static std::string WeaponCell(eItemType weapon) {
    return "Main_List[" + std::to_string(static_cast<int>(weapon) - static_cast<int>(kFirstWeapon)) + "]";
  }
  static int LevelOf(eItemType item) { return rules::FindGear(Store(), GearKind::Equipment, item)->Level; }

  // Gives the ring that many copies, enters again and shows the rings.
  void OpenRingsWith(eItemType ring, int64_t copies) {
    server::EditAccount(server(), Store().AccId, [ring, copies](rules::Account& account) {
      rules::FindOrAddItem(account.sRingData, ring)->Amount = copies;
    });
    drive::Reenter(*this);
    Open();
    TapAndWait("Ring_Tap_OJ");
  }

  void ExpectServerAgrees() { EXPECT_EQ(drive::AccountDifferences(*this), std::vector<std::string>()); }

  // Presses the button for that many frames of 1/32 s and lets it go: the frames on which a level was taken.
  std::vector<int> FramesOfAPress(HoldButton& button, int frames) {
    std::vector<int> stepped_on;
    button.OnPress({});
    for (int frame = 1; frame <= frames; ++frame) {
      const int64_t before = Store().Get_Currency(eItemType::IT_EnchantStone);
      game().Step(1.0 / 32);
      if (Store().Get_Currency(eItemType::IT_EnchantStone) != before) stepped_on.push_back(frame);
    }
    button.OnRelease();
    return stepped_on;
  }

  // The stats that the screen rebuilt after its change are those of a full rebuild.
  static void ExpectStatsOfAFullRebuild() {
    New_Attribute_Script& hero = New_Attribute_Script::instance();
    const StatusData_Class stats = hero.PLS_StatusData;
    const BigInteger power = hero.PLS_CombatPower;
    hero.All_Status_Set();
    EXPECT_TRUE(stats == hero.PLS_StatusData);
    EXPECT_EQ(power, hero.PLS_CombatPower);
  }
};

// The weakest owned weapon that is not worn.
eItemType SpareWeapon() {
  for (const auto& item : Store().sEquipmentData) {
    const auto* row = rules::EquipmentRow(Tables(), item->ItemType);
    if (row && row->ItemGroupType == eItemGroupType::IGT_Weapon && item->ItemType != Store().Equipped(EST_Weapon)) {
      return item->ItemType;
    }
  }
  return eItemType::IT_None;
}

TEST(Gear, MountsByHandAndByCombatPowerAndLevelsByTapAndByHold) {
  Gear game;
  const eItemType spare = SpareWeapon();
  ASSERT_NE(spare, eItemType::IT_None);

  game.TapAndWait(Gear::WeaponCell(spare));
  EXPECT_EQ(game.TextOf("Equipment_Name_Text"), Localize::Format("ITEM", rules::ItemRow(Tables(), spare)->ItemName));
  EXPECT_EQ(game.TextOf("Material_Name"),
            Localize::Format("ITEM", rules::ItemRow(Tables(), eItemType::IT_EnchantStone)->ItemName))
      << "the level's cost names what it spends";
  game.TapAndWait("Equipment_Equip_Button");
  EXPECT_EQ(Store().Equipped(EST_Weapon), spare);
  EXPECT_TRUE(game.Find("Equipment_Block_Button")) << "the worn piece cannot be put on again";

  const eItemType best = New_Attribute_Script::instance().Auto_Equip(eItemGroupType::IGT_Weapon);
  ASSERT_NE(best, eItemType::IT_None);
  game.TapAndWait("AutoEquip_Button");
  EXPECT_EQ(Store().Equipped(EST_Weapon), best);
  EXPECT_EQ(game.TextOf("Equipment_Name_Text"), Localize::Format("ITEM", rules::ItemRow(Tables(), best)->ItemName));

  const int level = Gear::LevelOf(best);
  game.TapAndWait("Equip_Level_Page/Upgrade_Button");
  EXPECT_EQ(Gear::LevelOf(best), level + 1);
  game.Hold("Equip_Level_Page/Upgrade_Button", 3);
  drive::AwaitReplies(game);
  // Half a second before the repeat starts, then a level every twentieth of a second, one frame apart at most.
  EXPECT_GE(Gear::LevelOf(best), level + 1 + 40);
  EXPECT_EQ(game.TextOf("Equipment_Level"), "Lv." + std::to_string(Gear::LevelOf(best)));
  game.ExpectServerAgrees();

  drive::Reenter(game);
  game.Open();
  EXPECT_EQ(Store().Equipped(EST_Weapon), best);
  game.ExpectServerAgrees();
}

// A refused automatic equip leaves the slot as it was, and the piece that it proposed stays selected.
TEST(Gear, ARefusedAutomaticEquipSelectsThePieceItProposed) {
  Gear game;
  const eItemType spare = SpareWeapon();
  ASSERT_NE(spare, eItemType::IT_None);
  game.TapAndWait(Gear::WeaponCell(spare));
  game.TapAndWait("Equipment_Equip_Button");
  const eItemType worn = Store().Equipped(EST_Weapon);
  const eItemType best = New_Attribute_Script::instance().Auto_Equip(eItemGroupType::IGT_Weapon);
  ASSERT_NE(best, eItemType::IT_None);
  game.Run("fault refuse EquipmentMount\ntap AutoEquip_Button\nwait 0.5");
  EXPECT_EQ(Store().Equipped(EST_Weapon), worn);
  EXPECT_EQ(game.TextOf("Equipment_Name_Text"), Localize::Format("ITEM", rules::ItemRow(Tables(), best)->ItemName));
  EXPECT_TRUE(game.Find(Gear::WeaponCell(best) + "/Click_Img_OJ")) << "the grid marks it";
  EXPECT_FALSE(game.Find(Gear::WeaponCell(spare) + "/Click_Img_OJ"));
}

// Leaving the screen lights the skills' badge again, which a level or a stage reached meanwhile may have left out of
// date, whether the screen was opened by its button or by a quest's way there.
TEST(Gear, LeavingTheScreenBringsTheSkillsBadgeUpToDate) {
  Gear game;
  Node& badge = game.Get("skillVovDotImage");
  ASSERT_TRUE(badge.active()) << "the account has a skill to raise";
  for (const bool by_navigation : {false, true}) {
    if (by_navigation) openers::Hud.Navigation_Move(eNaviPositionType::QGT_ArmorMenu);
    game.Wait(0.3);
    ASSERT_EQ(UI_POPUPMANAGER_Script::Instance()->Return_PopupCount(), 1);
    badge.SetActive(false);
    game.Back();
    EXPECT_EQ(UI_POPUPMANAGER_Script::Instance()->Return_PopupCount(), 0);
    EXPECT_TRUE(badge.active()) << "by navigation " << by_navigation;
  }
}

// A piece not owned has no level or amount to show, and its equip button lies under the cover that says why.
// A change of language redraws the selected item's panel, on the screen or kept for its next opening.
TEST(Gear, TheSelectedItemsPanelFollowsTheLanguage) {
  Gear game;
  Localize::SetSupportLangugaList({DeviceLanguage::English, DeviceLanguage::Korean});
  const std::string english = game.TextOf("Equipment_Name_Text");
  Localize::SetLanguage(DeviceLanguage::Korean);
  PopupUIManager::Language();
  game.Wait(0.3);
  const std::string korean = game.TextOf("Equipment_Name_Text");
  EXPECT_NE(korean, english);
  Localize::SetLanguage(DeviceLanguage::English);
  PopupUIManager::Language();
  game.Wait(0.3);
  EXPECT_EQ(game.TextOf("Equipment_Name_Text"), english);
}

TEST(Gear, APieceNotOwnedCoversItsEquipButton) {
  Gear game;
  eItemType missing = eItemType::IT_None;
  for (const auto& row : Tables().Equipment_DataTable.EquipmentBaseData) {
    if (row.ItemGroupType == eItemGroupType::IGT_Weapon &&
        !rules::FindGear(Store(), GearKind::Equipment, row.ItemType)) {
      missing = row.ItemType;
      break;
    }
  }
  ASSERT_NE(missing, eItemType::IT_None);
  game.TapAndWait(Gear::WeaponCell(missing));
  EXPECT_TRUE(game.Find("Equipment_Block_Button/Equipment_Unowned_OJ"));
  EXPECT_FALSE(game.Find("Equipment_Worn_OJ"));
  EXPECT_EQ(game.TextOf("Equipment_Level"), "");
  EXPECT_EQ(game.TextOf("Equipment_Info/Weapon_Amount"), "");
  EXPECT_FALSE(game.Get("Equipment_Equip_Button").Get<Button>()->interactable());
}

// Opening a group scrolls its grid so that the worn item can be tapped where it lies, near the top of the grid or
// at its end, on equipment and on rings.
// Whole rows: no cell lies half under the window's edge.
void ExpectNoCellCut(const drive::Driver& game, const std::string& where) {
  const Rect window = game.Get("Main_Scroll").rect()->ScreenBounds();
  for (int i = 0; i < 44; ++i) {
    const Node* cell = game.Find("Main_List[" + std::to_string(i) + "]");
    if (!cell) continue;
    const Rect box = cell->rect()->ScreenBounds();
    const bool inside = box.y >= window.y - 0.5f && box.y + box.height <= window.y + window.height + 0.5f;
    const bool outside = box.y + box.height <= window.y + 0.5f || box.y >= window.y + window.height - 0.5f;
    EXPECT_TRUE(inside || outside) << where << ": cell " << i;
  }
}

TEST(Gear, TheWornItemIsInSightWhenItsGroupOpensOnWholeRows) {
  for (const std::string account : {"mid", "late"}) {
    Gear game(account);
    const bool rings = game.Find("Ring_Tap_OJ") != nullptr;
    for (const std::string_view group :
         {"Weapon_Group", "Vest_Group", "Glove_Group", "Goggles_Group", "Ring_Tap_OJ", "VovRing_Group"}) {
      if (!rings && (group == "Ring_Tap_OJ" || group == "VovRing_Group")) continue;
      if (group != "Weapon_Group") game.TapAndWait(group);  // the screen opens on the weapons
      const Node* worn = nullptr;
      for (int i = 0; i < 44 && !worn; ++i) {
        const std::string cell = "Main_List[" + std::to_string(i) + "]";
        if (game.Find(cell + "/Equiped_Img_OJ")) worn = &game.Get(cell);
      }
      if (group == "Ring_Tap_OJ") continue;  // the tab opens on a group of its own
      ASSERT_TRUE(worn) << account << " " << group;
      EXPECT_TRUE(drive::Driver::PointOn(*worn)) << account << " " << group;
      ExpectNoCellCut(game, account + " " + std::string(group));
    }
  }
}

// The burst of the last level goes out as soon as the button is pressed again, and a tap brings it back.
TEST(Gear, PressingTheLevelButtonPutsOutTheLastBurst) {
  Gear game;
  game.TapAndWait("Equip_Level_Page/Upgrade_Button");
  ASSERT_TRUE(game.Find("upgrade_Effect"));
  bool out_while_held = false;
  game.before_frame.Add(&game, [&] { out_while_held = out_while_held || !game.Find("upgrade_Effect"); });
  game.Hold("Equip_Level_Page/Upgrade_Button", 0.3);
  game.before_frame.Remove(&game);
  EXPECT_TRUE(out_while_held);
  EXPECT_TRUE(game.Find("upgrade_Effect")) << "the tap's level";
}

// The time that a held press gathered towards its next level is not lost when it ends: the next press's first
// repeated level comes that much sooner.
TEST(Gear, AHoldGoesOnFromTheTimeTheLastHoldLeft) {
  Gear game;
  HoldButton& button = *game.Get("Equip_Level_Page/Upgrade_Button").Get<HoldButton>();
  const eItemType worn = Store().Equipped(EST_Weapon);
  const auto press = [&](int frames) {
    const std::vector<int> stepped_on = game.FramesOfAPress(button, frames);
    game.game().Step(1.0 / 32);
    return stepped_on;
  };
  // Past half a second on the 17th frame, and a level once more than a twentieth of a second has gathered.
  EXPECT_EQ(press(19), std::vector{18}) << "leaves one frame's time gathered";
  EXPECT_EQ(press(20), (std::vector{17, 19}));
  drive::AwaitReplies(game);
  EXPECT_GT(Gear::LevelOf(worn), 0);
  game.ExpectServerAgrees();
}

// The equipment and the ring buttons share that time: a hold on a ring goes on from where a hold on a piece left.
TEST(Gear, ARingsHoldGoesOnFromTheTimeAPiecesHoldLeft) {
  Gear game("late");
  const auto press = [&](std::string_view path, int frames) {
    const std::vector<int> stepped_on = game.FramesOfAPress(*game.Get(path).Get<HoldButton>(), frames);
    drive::AwaitReplies(game);
    game.Wait(0.3);
    return stepped_on;
  };
  ASSERT_EQ(press("Equip_Level_Page/Upgrade_Button", 19), std::vector{18}) << "leaves one frame's time gathered";
  game.TapAndWait("Ring_Tap_OJ");
  EXPECT_EQ(press("Ring_Level_Page/Upgrade_Button", 18), std::vector{17});
  game.ExpectServerAgrees();
}

// While a press steps, the cost of the next level is written plainly even when the stones left fall short of it; the
// shortage shows once the press has ended and the page is drawn again.
TEST(Gear, AHeldStepWritesTheNextCostPlainlyAndThePageMarksTheShortageAfterThePress) {
  Gear game;
  const eItemType worn = Store().Equipped(EST_Weapon);
  const int level = Gear::LevelOf(worn);
  const int64_t first = rules::EnchantCost(Tables(), GearKind::Equipment, worn, level);
  const int64_t second = rules::EnchantCost(Tables(), GearKind::Equipment, worn, level + 1);
  server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
    account.Finance_Client[eItemType::IT_EnchantStone] = first + second - 1;
  });
  drive::Reenter(game);
  game.Open();
  HoldButton& button = *game.Get("Equip_Level_Page/Upgrade_Button").Get<HoldButton>();
  const auto text = [&] { return game.TextOf("Equip_Level_Page/Material_Text"); };
  const auto cost = [](int key, int64_t owned, int64_t needed) {
    return Localize::Format("UI", key, BigInteger_Script::BigInteger_Text_1(owned),
                            BigInteger_Script::BigInteger_Text_1(needed));
  };
  button.OnPress({});
  for (int frame = 0; frame < 40 && Gear::LevelOf(worn) == level; ++frame) game.game().Step(1.0 / 32);
  ASSERT_EQ(Gear::LevelOf(worn), level + 1);
  EXPECT_EQ(text(), cost(234, second - 1, second));
  for (int frame = 0; frame < 8; ++frame) game.game().Step(1.0 / 32);
  button.OnRelease();
  drive::AwaitReplies(game);
  EXPECT_EQ(Gear::LevelOf(worn), level + 1);
  EXPECT_EQ(text(), cost(460, second - 1, second));
  game.ExpectServerAgrees();
}

TEST(Gear, AHeldLevelUpIsSentBeforeTheGroupChanges) {
  Gear game;
  const eItemType worn = Store().Equipped(EST_Weapon);
  const int level = Gear::LevelOf(worn);
  bool moved = false;
  game.before_frame.Add(&game, [&] {
    if (!moved && Gear::LevelOf(worn) >= level + 3) {
      moved = true;
      game.Tap("Vest_Group");
    }
  });
  game.Hold("Equip_Level_Page/Upgrade_Button", 1.5);
  game.before_frame.Remove(&game);
  drive::AwaitReplies(game);
  ASSERT_TRUE(moved);
  EXPECT_EQ(Hub().Selected_ItemGroup, eItemGroupType::IGT_Vest);
  game.ExpectServerAgrees();
}

TEST(Gear, ARefusedLevelUpShowsItsNoticeAndClosingItRestoresTheServersAccount) {
  Gear game;
  const eItemType worn = Store().Equipped(EST_Weapon);
  const int level = Gear::LevelOf(worn);
  game.Run("fault refuse EquipmentLvUp\ntap Equip_Level_Page/Upgrade_Button\nwait 0.5");
  EXPECT_EQ(game.TextOf("descriptionText"), "The request could not be completed.");
  game.Tap("confirmButton");
  drive::AwaitReplies(game);
  game.Wait(1);
  EXPECT_EQ(Gear::LevelOf(worn), level);
  game.ExpectServerAgrees();
}

TEST(Gear, PutsOnACostumeAndShowsItsLookInBattle) {
  Gear game;
  server::EditAccount(game.server(), Store().AccId, [](rules::Account& account) {
    rules::FindOrAddItem(account.sCostumeData, eItemType::IT_Costume_BearPajamas)->Amount = 1;
  });
  drive::Reenter(game);
  game.Open();
  game.TapAndWait("Costume_Tab");
  EXPECT_EQ(game.TextOf("Costume_List[1]/Weapon_Amount"), "") << "the drawn grid shows no amount of a look";
  game.TapAndWait("Costume_List[1]");
  game.TapAndWait("Costume_Equip_Button");
  EXPECT_EQ(Store().Equipped(EST_Costume), eItemType::IT_Costume_BearPajamas);
  // Putting it on refreshes the grid in place, which writes each owned look's amount.
  EXPECT_EQ(game.TextOf("Costume_List[1]/Weapon_Amount"), Localize::Format("UI", 239, 1));
  // The look worn carries the same worn mark as a worn piece.
  EXPECT_TRUE(game.Find("Costume_List[1]/Equiped_Img_OJ"));
  EXPECT_FALSE(game.Find("Costume_List[1]/Costume_Equiped_Img_OJ"));
  EXPECT_EQ(account::hooks::stats::CostumeType(), eItemType::IT_Costume_BearPajamas)
      << "the battle shows the look worn";
  // The look worn keeps its equip button in sight, greyed.
  EXPECT_TRUE(game.PointOn(game.Get("Costume_Equip_Button")));
  EXPECT_FALSE(game.FindLit("Costume_Equip_Button"));
  game.ExpectServerAgrees();
}

TEST(Gear, RaisesARingsGradeWithItsCopiesOnceItsLevelsAreFull) {
  Gear game("late");
  game.TapAndWait("Ring_Tap_OJ");
  const eItemType ring = Store().Equipped(EST_VovRing);
  const auto record = rules::FindGear(Store(), GearKind::Ring, ring);
  const int grade = record->Grade;
  const int64_t copies = record->Amount;
  game.Hold("Ring_Level_Page/Upgrade_Button", 3);
  drive::AwaitReplies(game);
  ASSERT_TRUE(game.Find("Ring_Level_Page/Material_Button")) << "a ring at its grade's cap offers the grade-up";
  EXPECT_FALSE(game.Find("Ring_Level_Page/Upgrade_Button"));
  game.TapAndWait("Ring_Level_Page/Material_Button");
  EXPECT_EQ(record->Grade, grade + 1);
  EXPECT_LT(record->Amount, copies);
  EXPECT_TRUE(rules::FindGear(Store(), GearKind::Ring, ring)) << "a ring whose copies are spent stays owned";
  EXPECT_TRUE(game.Find("Ring_Level_Page/Upgrade_Button")) << "the higher grade lets the level rise again";
  game.ExpectServerAgrees();
}

// The texts that a level page shows beside its effect rows and the ring's set.
std::vector<std::string> PageWords(const Node& node) {
  std::vector<std::string> words;
  if (!node.active_in_hierarchy() || node.Get<EFFECT_LIST_Script>() || node.Get<RingSetPanel>()) return words;
  if (const Text* text = node.Get<Text>(); text && !text->text().empty()) words.push_back(text->text());
  for (const Node* child : node.children()) {
    for (std::string& word : PageWords(*child)) words.push_back(std::move(word));
  }
  return words;
}

// At its cap a ring shows its grade-up with what the next grade brings, the second line left blank where the
// number of option slots stays; at its last grade, as a piece at its top level, the tab shows no page at all.
TEST(Gear, TheLevelTabAtACapShowsTheGradeUpOrNothing) {
  Gear game("late");
  game.TapAndWait("Ring_Tap_OJ");
  const eItemType ring = Store().Equipped(EST_VovRing);
  const eEquipmentRarity rarity = rules::RingRow(Tables(), ring)->EquipmentRarity;
  struct Case {
    int grade;
    bool more_slots;
  };
  for (const Case& at : {Case{0, true}, Case{1, false}}) {
    const cRingGradeLevel* grade = rules::RingGradeRow(Tables(), rarity, at.grade);
    const cRingGradeLevel* next = rules::RingGradeRow(Tables(), rarity, at.grade + 1);
    ASSERT_TRUE(grade && next);
    ASSERT_EQ(next->OptionSlotCount > grade->OptionSlotCount, at.more_slots) << "the tables have changed";
    server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
      const auto record = rules::FindOrAddItem(account.sRingData, ring);
      record->Grade = at.grade;
      record->Level = grade->MaxLevel;
    });
    drive::Reenter(game);
    game.Open();
    game.TapAndWait("Ring_Tap_OJ");
    ASSERT_TRUE(game.Find("Ring_Level_Page/Material_Page")) << at.grade;
    ASSERT_TRUE(game.Find("Grade_Benefit_OJ/Benefit_Rows[1]")) << at.grade;
    EXPECT_EQ(game.TextOf("Grade_Benefit_OJ/Benefit_Rows[1]/Effect_Name").empty(), !at.more_slots) << at.grade;
    EXPECT_EQ(game.TextOf("Grade_Benefit_OJ/Benefit_Rows[1]/Next_Effect").empty(), !at.more_slots) << at.grade;
  }

  int top = 0;
  while (rules::RingGradeRow(Tables(), rarity, top + 1)) ++top;
  const eItemType piece = Store().Equipped(EST_Weapon);
  const int top_level = rules::EquipmentRow(Tables(), piece)->MaxLevel;
  server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
    const auto record = rules::FindOrAddItem(account.sRingData, ring);
    record->Grade = top;
    record->Level = rules::RingGradeRow(Tables(), rarity, top)->MaxLevel;
    rules::FindOrAddItem(account.sEquipmentData, piece)->Level = top_level;
  });
  drive::Reenter(game);
  game.Open();
  game.TapAndWait("Equip_Tab");
  game.TapAndWait(Gear::WeaponCell(piece));
  EXPECT_EQ(PageWords(game.Get("Equip_Level_Page")), std::vector<std::string>()) << "a piece at its top level";
  EXPECT_FALSE(game.Find("Equip_Level_Page/LevelUp_Page"));
  game.TapAndWait("Ring_Tap_OJ");
  EXPECT_EQ(PageWords(game.Get("Ring_Level_Page")), std::vector<std::string>()) << "a ring at its last grade";
  EXPECT_FALSE(game.Find("Ring_Level_Page/Material_Page"));
}

// The ring-set panel's arrows step through the grades that sets have effects at, and stop at both ends.
TEST(Gear, TheRingSetArrowsKeepToTheSetGrades) {
  Gear game("late");
  const eItemType ring = Store().Equipped(EST_VovRing);
  server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
    const auto record = rules::FindOrAddItem(account.sRingData, ring);
    record->Grade = 4;
    record->Level = 1;
  });
  drive::Reenter(game);
  game.Open();
  game.TapAndWait("Ring_Tap_OJ");
  const auto stars = [&] {
    int shown = 0;
    while (game.Find("Set_OJ/GradeStars[" + std::to_string(shown) + "]")) ++shown;
    return shown;
  };
  ASSERT_TRUE(game.Find("Set_OJ/Grade_Up"));
  EXPECT_EQ(stars(), 4) << "the panel opens at the ring's own grade";
  for (const int expected : {3, 3}) {
    game.TapAndWait("Set_OJ/Grade_Down");
    EXPECT_EQ(stars(), expected);
  }
  for (const int expected : {4, 5, 6, 6}) {
    game.TapAndWait("Set_OJ/Grade_Up");
    EXPECT_EQ(stars(), expected);
  }
}

// A cell writes the amount that is owned as it stands, never shortened.
TEST(Gear, ACellShowsTheWholeAmountOwned) {
  Gear game;
  const eItemType spare = SpareWeapon();
  server::EditAccount(game.server(), Store().AccId, [spare](rules::Account& account) {
    rules::FindOrAddItem(account.sEquipmentData, spare)->Amount = 12345;
  });
  drive::Reenter(game);
  game.Open();
  EXPECT_EQ(game.TextOf(Gear::WeaponCell(spare) + "/Weapon_Amount"), "12345");
  game.TapAndWait(Gear::WeaponCell(spare));
  game.TapAndWait("Equip_Level_Page/Upgrade_Button");
  EXPECT_EQ(game.TextOf(Gear::WeaponCell(spare) + "/Weapon_Amount"), "12345") << "after a level";
}

constexpr eItemType kAncient = eItemType::IT_Weapon_Ancient_4;

// One copy of an Ancient weapon at the level where its first option slot waits to be opened, none of it rolled.
void GiveAncientAtItsFirstSlot(Gear& game) {
  server::EditAccount(game.server(), Store().AccId, [](rules::Account& account) {
    const auto piece = rules::FindOrAddItem(account.sEquipmentData, kAncient);
    piece->Amount = 1;
    piece->Level = 40;
    piece->OptionEffect.clear();
  });
  drive::Reenter(game);
  game.Open();
}

TEST(Gear, OpensAnAncientPiecesOptionSlotAndRaisesItsLevelAndTheStatsFollowBoth) {
  Gear game("late");
  GiveAncientAtItsFirstSlot(game);
  game.TapAndWait(Gear::WeaponCell(kAncient));
  ASSERT_TRUE(game.Find("Equip_Level_Page/Material_Button")) << "the slot waits to be opened";
  const auto materials = rules::SlotMaterials(Tables(), *rules::FindGear(Store(), GearKind::Equipment, kAncient));
  std::vector<int64_t> held;
  for (const ItemCount& material : materials) held.push_back(rules::ItemAmount(Store(), material.Item));
  // What is held is shortened and what is needed written whole.
  ASSERT_GE(materials.at(0).Count, 1000);
  EXPECT_EQ(game.TextOf("Equip_Level_Page/Material_Rows[0]/Amount"),
            BigInteger_Script::BigInteger_Text_1(held.at(0)) + "/" + std::to_string(materials.at(0).Count));
  game.TapAndWait("Equip_Level_Page/Material_Button");
  EXPECT_EQ(rules::FindGear(Store(), GearKind::Equipment, kAncient)->SlotLevel, 1);
  for (size_t index = 0; index < materials.size(); ++index) {
    EXPECT_EQ(rules::ItemAmount(Store(), materials[index].Item), held[index] - materials[index].Count);
  }
  Gear::ExpectStatsOfAFullRebuild();
  ASSERT_TRUE(game.Find("Equip_Level_Page/Upgrade_Button")) << "the level rises again";
  // The levels of a piece past legendary rarity count beyond the piece, which is not worn here.
  game.TapAndWait("Equip_Level_Page/Upgrade_Button");
  EXPECT_EQ(Gear::LevelOf(kAncient), 41);
  Gear::ExpectStatsOfAFullRebuild();
  game.ExpectServerAgrees();
}

// A hold that stops at a grade's cap or at a slot waiting to be opened, with the stones also short of the next
// level, leaves the cost it wrote plainly for no longer than the press: the page that follows replaces the level page.
TEST(Gear, AHoldThatStopsAtACapOrASlotLeavesNoPlainCostBehind) {
  Gear game("late");
  const eItemType ring = Store().Equipped(EST_VovRing);
  const int ring_cap = rules::RingGradeRow(Tables(), rules::RingRow(Tables(), ring)->EquipmentRarity, 0)->MaxLevel;
  const struct {
    std::string page;
    GearKind kind;
    eItemType item;
    int stop;
    std::string tab;
    std::string cell;
  } holds[] = {
      {"Ring_Level_Page", GearKind::Ring, ring, ring_cap, "Ring_Tap_OJ", ""},
      {"Equip_Level_Page", GearKind::Equipment, kAncient, 40, "Equip_Tab", Gear::WeaponCell(kAncient)},
  };
  for (const auto& each : holds) {
    const int from = each.stop - 2;
    const int64_t stones = rules::EnchantCost(Tables(), each.kind, each.item, from) +
                           rules::EnchantCost(Tables(), each.kind, each.item, from + 1);
    ASSERT_GT(rules::EnchantCost(Tables(), each.kind, each.item, each.stop), 0) << each.page;
    server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
      const auto record = each.kind == GearKind::Ring ? rules::FindOrAddItem(account.sRingData, each.item)
                                                      : rules::FindOrAddItem(account.sEquipmentData, each.item);
      record->Amount = std::max(record->Amount, 1);
      record->Level = from;
      record->Grade = 0;
      if (each.kind == GearKind::Equipment) record->OptionEffect.clear();
      account.Finance_Client[eItemType::IT_EnchantStone] = stones;
    });
    drive::Reenter(game);
    game.Open();
    game.TapAndWait(each.tab);
    if (!each.cell.empty()) game.TapAndWait(each.cell);
    std::string during;
    game.before_frame.Add(&game, [&] {
      if (during.empty() && rules::FindGear(Store(), each.kind, each.item)->Level == each.stop)
        during = game.TextOf(each.page + "/Material_Text");
    });
    game.Hold(each.page + "/Upgrade_Button", 1.5);
    game.before_frame.Remove(&game);
    drive::AwaitReplies(game);
    EXPECT_EQ(rules::FindGear(Store(), each.kind, each.item)->Level, each.stop) << each.page;
    EXPECT_EQ(during, Localize::Format("UI", 234, BigInteger_Script::BigInteger_Text_1(0),
                                       BigInteger_Script::BigInteger_Text_1(
                                           rules::EnchantCost(Tables(), each.kind, each.item, each.stop))))
        << each.page;
    EXPECT_FALSE(game.Find(each.page + "/LevelUp_Page")) << each.page;
    EXPECT_TRUE(game.Find(each.page + "/Material_Page")) << each.page;
  }
  game.ExpectServerAgrees();
}

// Opening a slot changes none of the hero's stats, so whether the piece is worn or not only its own blocks are built
// again. Gold growth that no rebuild has taken in yet tells that apart from building the whole hero again.
TEST(Gear, OpeningAnOptionSlotRebuildsOnlyThePiecesOwnStats) {
  for (const bool worn : {false, true}) {
    SCOPED_TRACE(worn ? "worn" : "not worn");
    Gear game("late");
    GiveAncientAtItsFirstSlot(game);
    game.TapAndWait(Gear::WeaponCell(kAncient));
    if (worn) game.TapAndWait("Equipment_Equip_Button");
    ASSERT_EQ(Store().Equipped(EST_Weapon) == kAncient, worn);
    for (const eEffectType stat : Store().sStatGrowthData.Keys()) Store().sStatGrowthData[stat] = 0;
    const BigInteger power = New_Attribute_Script::instance().PLS_CombatPower;

    game.TapAndWait("Equip_Level_Page/Material_Button");
    ASSERT_EQ(rules::FindGear(Store(), GearKind::Equipment, kAncient)->SlotLevel, 1);
    EXPECT_EQ(New_Attribute_Script::instance().PLS_CombatPower, power);
  }
}

// A slot just opened has nothing rolled in it yet, and the piece's cell says so even when it is the piece worn.
TEST(Gear, APieceWithAnOpenedSlotNotYetRolledIsMarkedInItsGrid) {
  Gear game("late");
  GiveAncientAtItsFirstSlot(game);
  const std::string badge = Gear::WeaponCell(kAncient) + "/Dot_OJ";
  game.TapAndWait(Gear::WeaponCell(kAncient));
  game.TapAndWait("Equipment_Equip_Button");
  ASSERT_EQ(Store().Equipped(EST_Weapon), kAncient);
  EXPECT_FALSE(game.Find(badge)) << "no slot is open yet";
  game.TapAndWait("Equip_Level_Page/Material_Button");
  ASSERT_EQ(rules::FindGear(Store(), GearKind::Equipment, kAncient)->SlotLevel, 1);
  EXPECT_TRUE(game.Find(badge));
  drive::Reenter(game);
  game.Open();
  EXPECT_TRUE(game.Find(badge)) << "the server's account has the slot open and unrolled as well";
}

// A closed slot names the level at which it is opened, on the options page and in the re-roll, even once the piece
// stands at that level; once opened the slot is open in both.
TEST(Gear, AClosedOptionSlotSaysWhatOpensIt) {
  Gear game("late");
  const auto set_level = [&](int level) {
    server::EditAccount(game.server(), Store().AccId, [level](rules::Account& account) {
      const auto piece = rules::FindOrAddItem(account.sEquipmentData, kAncient);
      piece->Amount = 1;
      piece->Level = level;
      piece->SlotLevel = 3;
      piece->OptionEffect.clear();
    });
    drive::Reenter(game);
    game.Open();
    game.TapAndWait(Gear::WeaponCell(kAncient));
  };
  const std::string last_slot = "Option_Page/Option_Rows[3]/Unable_Text";
  // A piece that no growth gives option slots offers no re-roll, and its page shows nothing.
  game.TapAndWait(Gear::WeaponCell(kFirstWeapon));
  game.TapAndWait("Option_Tab");
  EXPECT_FALSE(game.Find("Option_Page/Conversion_Button"));
  EXPECT_EQ(drive::FirstText(game.Get("Option_Page")), nullptr);
  set_level(159);
  game.TapAndWait("Option_Tab");
  EXPECT_EQ(game.TextOf(last_slot), "Opens at Lv.160");
  set_level(160);
  game.TapAndWait("Option_Tab");
  EXPECT_EQ(game.TextOf(last_slot), "Opens at Lv.160");
  game.TapAndWait("Option_Page/Conversion_Button");
  EXPECT_EQ(game.TextOf("Enchant_List[3]/Unable_Text"), "Opens at Lv.160");
  game.TapAndWait("Reroll_Close");
  game.TapAndWait("Level_Tab");
  game.TapAndWait("Equip_Level_Page/Material_Button");
  ASSERT_EQ(rules::FindGear(Store(), GearKind::Equipment, kAncient)->SlotLevel, 4);
  game.TapAndWait("Option_Tab");
  EXPECT_FALSE(game.Find(last_slot)) << "the opened slot waits for its first roll";
}

TEST(Gear, MergesCopiesIntoTheNextPieceAndTheWholeGroupAtOnce) {
  Gear game;
  constexpr eItemType kSecond = static_cast<eItemType>(static_cast<int>(kFirstWeapon) + 1);
  const int cost = rules::EquipmentRow(Tables(), kFirstWeapon)->CostNum;
  server::EditAccount(game.server(), Store().AccId, [cost](rules::Account& account) {
    rules::FindOrAddItem(account.sEquipmentData, kFirstWeapon)->Amount = 2 * cost + 1;
    rules::FindOrAddItem(account.sEquipmentData, kSecond)->Amount = cost - 2;
  });
  drive::Reenter(game);
  game.Open();
  game.TapAndWait(Gear::WeaponCell(kFirstWeapon));
  game.TapAndWait("Merge_Tab");
  EXPECT_EQ(game.TextOf("Merge_Count_Text"), "2") << "the count starts at the most the copies allow";
  game.TapAndWait("Merge_More");
  EXPECT_EQ(game.TextOf("Merge_Count_Text"), "2") << "never above what the copies allow";
  game.TapAndWait("Merge_Less");
  game.TapAndWait("Merge_Button");
  const auto copies = [](eItemType item) { return rules::FindGear(Store(), GearKind::Equipment, item)->Amount; };
  EXPECT_EQ(copies(kFirstWeapon), cost + 1);
  EXPECT_EQ(copies(kSecond), cost - 1);
  game.ExpectServerAgrees();

  // The first piece's merge brings the second to its cost, which then merges as well.
  game.TapAndWait("Merge_All_Button_Equip");
  EXPECT_NE(game.Find("MergeAll_effect"), nullptr) << "the merge-all shows its effect";
  game.Wait(GameConst::MERGE_ALL_INTRODUCE_HOLDING_TIME);
  EXPECT_EQ(game.Find("MergeAll_effect"), nullptr) << "and hides it after its hold";
  EXPECT_EQ(copies(kFirstWeapon), 1);
  EXPECT_EQ(copies(kSecond), 0) << "a piece whose copies are spent stays owned";
  EXPECT_GE(copies(static_cast<eItemType>(static_cast<int>(kSecond) + 1)), 1);
  game.ExpectServerAgrees();
}

// Every merge of a ring's copies makes one ring of the next rarity, of a colour that the server draws.
TEST(Gear, MergesCopiesOfARingIntoRingsOfTheNextRarity) {
  Gear game("late");
  constexpr eItemType kRing = eItemType::IT_VovRing_Normal_4;
  constexpr int kMerges = 5;
  game.OpenRingsWith(kRing, kMerges * GameConst::RING_MERGE_COST + 1);
  game.TapAndWait("Main_List[" + std::to_string(static_cast<int>(kRing) - 1501) + "]");
  const auto before = rules::RingsByRarity(Tables(), Store());
  game.TapAndWait("Merge_Tab");
  EXPECT_EQ(game.TextOf("Merge_Count_Text"), std::to_string(kMerges));
  game.TapAndWait("Merge_Button");
  const auto after = rules::RingsByRarity(Tables(), Store());
  EXPECT_EQ(rules::FindGear(Store(), GearKind::Ring, kRing)->Amount, 1);
  EXPECT_EQ(after.at(eEquipmentRarity::ER_Normal),
            before.at(eEquipmentRarity::ER_Normal) - kMerges * GameConst::RING_MERGE_COST);
  EXPECT_EQ(after.at(eEquipmentRarity::ER_Magic), before.at(eEquipmentRarity::ER_Magic) + kMerges);
  PopupUIManager::CloseForcePopup();
  game.Wait(0.3);
  game.ExpectServerAgrees();
}

// A ring's merge marks its button but not its tab; a refused one leaves the count as the player set it.
TEST(Gear, ARingsMergeMarksOnlyItsButtonAndARefusalKeepsTheChosenCount) {
  Gear game("late");
  const eItemType ring = Store().Equipped(EST_VovRing);
  game.OpenRingsWith(ring, 2 * GameConst::RING_MERGE_COST + 1);
  game.TapAndWait("Merge_Tab");
  EXPECT_NE(game.Find("Merge_Dot"), nullptr);
  EXPECT_EQ(game.Find("Merge_Tab/Tab_List_Dot_Accessory"), nullptr);
  game.TapAndWait("Merge_Less");
  game.Run("fault refuse RingMerge\ntap Merge_Button\nwait 0.5");
  EXPECT_EQ(game.TextOf("descriptionText"), "The request could not be completed.");
  EXPECT_EQ(game.TextOf("Merge_Count_Text"), "1");
  EXPECT_EQ(rules::FindGear(Store(), GearKind::Ring, ring)->Amount, 2 * GameConst::RING_MERGE_COST + 1);
}

// Closing the ring merge-all counts the selected ring's copies again, Ancient rings too, and the chosen count
// never stays above what they now allow.
TEST(Gear, ARingsMergeTabCountsAgainAfterTheMergeAll) {
  Gear game("late");
  constexpr eItemType kRing = eItemType::IT_VovRing_Ancient_8;
  game.OpenRingsWith(kRing, 3 * GameConst::RING_MERGE_COST);
  game.TapAndWait("Main_List[" + std::to_string(static_cast<int>(kRing) - 1501) + "]");
  game.TapAndWait("Merge_Tab");
  ASSERT_EQ(game.TextOf("Merge_Count_Text"), "3");
  game.TapAndWait("Merge_All_Button_Ring");
  game.TapAndWait("Selection_List[5]/Button_Self");  // Ancient
  game.TapAndWait("ApplyButton");
  game.Back();  // the rings drawn
  game.Wait(0.3);
  game.Back();  // and the merge-all
  game.Wait(0.3);
  ASSERT_FALSE(game.Find("ApplyButton"));
  const int64_t owned = rules::FindGear(Store(), GearKind::Ring, kRing)->Amount;
  ASSERT_LT(owned, 3 * GameConst::RING_MERGE_COST);
  const int64_t merges = owned / GameConst::RING_MERGE_COST;
  EXPECT_EQ(game.TextOf("Merge_Count_Text"), std::to_string(merges));
  EXPECT_EQ(game.TextOf("Merge_Now_Text"),
            std::to_string(owned) + " owned · uses " + std::to_string(merges * GameConst::RING_MERGE_COST));
}

// The popup names each rarity in its layout's colour and adds no sound of its own to the reward's.
TEST(Gear, MergesTheRingsOfThePickedRaritiesOverAllColours) {
  Gear game("late");
  game.TapAndWait("Ring_Tap_OJ");
  const auto owned = [] { return rules::RingsByRarity(Tables(), Store()); };
  const auto before = owned();
  const Sound* merge_sound = Audio::Get().Find("14_Sound_File/SE/Sound_Equipment_Merge");
  const int merge_plays = Audio::Get().effect_plays(merge_sound);
  game.TapAndWait("Merge_All_Button_Ring");
  const auto colour = [&](int row) {
    const Color c = game.Get("Selection_List[" + std::to_string(row) + "]/Rarity_Text").Get<Text>()->color();
    return std::array{c.r, c.g, c.b, c.a};
  };
  for (const int row : {1, 5}) EXPECT_EQ(colour(row), colour(0)) << row;
  const auto can_apply = [&] { return game.Get("ApplyButton").Get<Button>()->interactable(); };
  game.TapAndWait("Selection_List[0]/Button_Self");
  game.TapAndWait("Selection_List[0]/Button_Self");
  EXPECT_FALSE(can_apply()) << "a rarity picked twice is not picked";
  EXPECT_FALSE(game.Find("Selection_List[0]/On_Image"));
  game.TapAndWait("Selection_List[1]/Button_Self");  // Magic
  game.TapAndWait("Selection_List[0]/Button_Self");  // Normal
  game.TapAndWait("Selection_List[0]/Button_Self");  // and not Normal after all
  game.TapAndWait("ApplyButton");
  const auto after = owned();
  const auto total = [](const auto& rings) {
    int64_t sum = 0;
    for (const auto& [rarity, count] : rings) sum += count;
    return sum;
  };
  const int64_t merges = before.at(eEquipmentRarity::ER_Magic) / GameConst::RING_MERGE_COST;
  ASSERT_GT(merges, 0);
  EXPECT_EQ(after.at(eEquipmentRarity::ER_Normal), before.at(eEquipmentRarity::ER_Normal)) << "not picked";
  EXPECT_EQ(total(after), total(before) - merges * (GameConst::RING_MERGE_COST - 1)) << "each merge makes one ring";
  EXPECT_EQ(Audio::Get().effect_plays(merge_sound), merge_plays);
  game.Wait(0.5);
  EXPECT_FALSE(can_apply()) << "a merge forgets its picks";
  EXPECT_FALSE(game.Find("Selection_List[1]/On_Image"));
  PopupUIManager::CloseForcePopup();
  game.Wait(0.3);
  game.ExpectServerAgrees();
}

// The row of the first listed stat that counts for the leader and the companions alike.
int FirstSharedStatRow() {
  using enum eEffectApplyTarget;
  int row = 0;
  for (const cEffectType& effect : Tables().BaseStatType_DataTable.EffectType) {
    const auto target = effect.EffectApplyTarget;
    if (!effect.DisplayStatus || (target != EAT_Leader && target != EAT_LeaderCompanion && target != EAT_Player)) {
      continue;
    }
    if (target == EAT_LeaderCompanion) return row;
    ++row;
  }
  return -1;
}

TEST(PlayerInfo, SumsUpTheHeroAndKeepsItsTabBetweenOpenings) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  game.Wait(0.3);
  PopupUIManager::CloseForcePopup();
  game.Wait(0.3);
  game.Tap("Profile_Card_Button");
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("NickName_Text"), Store().NickName);
  EXPECT_EQ(game.TextOf("BattlePower_text"),
            Localize::Format("UI", 25,
                             BigInteger_Script::BigInteger_Text_1(New_Attribute_Script::instance().PLS_CombatPower)));
  EXPECT_TRUE(game.Find("Right_Detail_List")) << "the stats come first";
  // The leader's own stats have no bubble; those that the companions share too tell so in one.
  EXPECT_FALSE(game.Find("Right_Detail_List[0]/Button_OJ"));
  const std::string shared = "Right_Detail_List[" + std::to_string(FirstSharedStatRow()) + "]/Button_OJ";
  game.Tap(shared);
  game.Wait(0.1);
  ASSERT_TRUE(game.Find("bubble"));
  const std::string row = "Right_Detail_List[" + std::to_string(FirstSharedStatRow()) + "]";
  const Vec2 bubble = UiRect::Of(*game.Find("bubble")).ScreenPoint();
  const Vec2 at = UiRect::Of(*game.Find(row)).ScreenPoint();
  EXPECT_NEAR(bubble.x, at.x, 0.5) << "the bubble stands at its row";
  EXPECT_NEAR(bubble.y, at.y, 0.5);
  game.Tap("Info_Tab_0");
  EXPECT_FALSE(game.Find("bubble")) << "a touch puts the bubble away";
  game.Tap(shared);
  game.Wait(0.1);
  ASSERT_TRUE(game.Find("bubble"));
  Input::Post({.kind = InputEvent::Kind::Key, .key = InputKey::Other});
  game.Wait(0.1);
  EXPECT_FALSE(game.Find("bubble")) << "so does a key";
  game.Tap("Info_Tab_1");
  game.Wait(0.3);
  EXPECT_TRUE(game.Find("Ring_List")) << "rings are open on this account";
  game.Tap("Close");
  game.Wait(0.5);
  game.Tap("Profile_Card_Button");
  game.Wait(0.5);
  EXPECT_TRUE(game.Find("Equipment_List"));
  EXPECT_FALSE(game.Find("Right_Detail_List"));
}

// The guild's mark goes with its name when the player leaves, rather than staying beside no name.
TEST(PlayerInfo, TheGuildsMarkLeavesWithItsName) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  game.Run("guild");
  const auto open = [&] {
    PopupUIManager::CloseForcePopup();
    game.Wait(0.3);
    game.Tap("Profile_Card_Button");
    game.Wait(0.5);
  };
  open();
  ASSERT_TRUE(game.Find("GuildName_Text"));
  ASSERT_TRUE(game.Find("Guild_Emblem"));
  EXPECT_TRUE(game.Get("Guild_Emblem").Get<Image>()->sprite());
  game.Tap("Close");
  game.Wait(0.5);
  GuildDataModel::instance().SendLeaveGuild({});
  drive::AwaitReplies(game);
  ASSERT_FALSE(Store().isGuild);
  open();
  EXPECT_FALSE(game.Find("GuildName_Text"));
  EXPECT_FALSE(game.Find("Guild_Emblem"));
}

// A skill taken out of the deck since the last opening leaves its cell empty, not showing the skill it held.
TEST(PlayerInfo, ASkillTakenOutOfTheDeckLeavesItsCellEmpty) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  const auto open = [&] {
    PopupUIManager::CloseForcePopup();
    game.Wait(0.3);
    game.Tap("Profile_Card_Button");
    game.Wait(0.5);
    game.Tap("Info_Tab_2");
    game.Wait(0.3);
  };
  const auto icons = [&] {
    int shown = 0;
    for (int i = 0; game.Find("Skill_List[" + std::to_string(i) + "]"); ++i) {
      const Node* icon = game.Find("Skill_List[" + std::to_string(i) + "]/Equip_Icon");
      if (icon && icon->Get<Image>()->sprite()) ++shown;
    }
    return shown;
  };
  open();
  const int before = icons();
  ASSERT_GT(before, 0);
  server::EditAccount(game.server(), Store().AccId, [](rules::Account& account) {
    auto& deck = account.MainStageData->SkillDeck.at(account.MainStageData->SkillDeckIdx);
    const auto last = std::ranges::find_if(deck.Slot.rbegin(), deck.Slot.rend(),
                                           [](eSkillNumberIDX skill) { return skill != eSkillNumberIDX{}; });
    *last = eSkillNumberIDX{};
  });
  drive::Reenter(game);
  open();
  EXPECT_EQ(icons(), before - 1);
}

// A mount that the server refuses changes nothing.
TEST(Gear, TheRulesRefuseWhatIsNotOwned) {
  rules::Account account;
  const rules::Asking asking{.tables = DataTables::BuiltIn()};
  EXPECT_EQ(rules::Apply(asking, account, ReqEquipmentMount{kFirstWeapon}), ErrorCode::InvalidRequest);
  rules::FindOrAddItem(account.sEquipmentData, kFirstWeapon);
  EXPECT_EQ(rules::Apply(asking, account, ReqRingMount{kFirstWeapon}), ErrorCode::InvalidRequest);
  EXPECT_EQ(rules::Apply(asking, account, ReqEquipmentMount{kFirstWeapon}), ErrorCode::Success);
  EXPECT_EQ(account.Equipped(EST_Weapon), kFirstWeapon);
}

}  // namespace

// A refresh of the open screen, as a stage cleared behind it brings, does not end a hold on either level button: it
// goes on stepping until the finger lets go.
TEST(Gear, AHoldGoesOnThroughARefreshOfTheScreen) {
  Gear game("late");
  const auto levels_of_hold = [&](std::string_view button, eItemType item, GearKind kind) {
    const int before = rules::FindGear(Store(), kind, item)->Level;
    bool refreshed = false;
    game.before_frame.Add(&game, [&] {
      if (refreshed || !rules::FindGear(Store(), kind, item) ||
          rules::FindGear(Store(), kind, item)->Level < before + 2) {
        return;
      }
      refreshed = true;
      UI_POPUPMANAGER_Script::Instance()->Update_by_Stage();
    });
    game.Hold(button, 1);
    game.before_frame.Remove(&game);
    drive::AwaitReplies(game);
    game.Wait(0.3);
    EXPECT_TRUE(refreshed);
    return rules::FindGear(Store(), kind, item)->Level - before;
  };
  // At sixty frames a second: thirty frames before the repeat, then a level on every third frame of the other thirty.
  EXPECT_EQ(levels_of_hold("Equip_Level_Page/Upgrade_Button", Store().Equipped(EST_Weapon), GearKind::Equipment), 10);
  game.TapAndWait("Ring_Tap_OJ");
  EXPECT_EQ(levels_of_hold("Ring_Level_Page/Upgrade_Button", Store().Equipped(EST_VovRing), GearKind::Ring), 10);
  game.ExpectServerAgrees();
}
