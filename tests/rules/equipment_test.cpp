/*
 * Checks what levelling weapons and rings costs, where it must stop, and how spare rings merge.
 * The fixture makes one weapon and one ring with their table rows, and gives the account so many
 * stones that price matters just in the test that spends them first. `Levels` puts an item at a
 * level and sends the request that fits its kind. The merge test passes the reply in along with
 * the request, because the rules check the rings it names before they change the account.
 */
#include "rules/equipment.h"

#include <limits>

#include "rules/amounts.h"
#include "small_world.h"

namespace rules {
namespace {

using enum eItemType;

class Gear : public testing::Test {
 protected:
  Gear() {
    AddRow(tables.Equipment_DataTable.EquipmentBaseData,
           {.ItemType = IT_Weapon_Ancient_4, .ItemGroupType = eItemGroupType::IGT_Weapon, .MaxLevel = 50});
    AddRow(tables.Equipment_DataTable.EquipmentEnchantData, {.ItemType = IT_Weapon_Ancient_4,
                                                             .Enchant_StartCost = 10,
                                                             .Enchant_BaseIncreaseCost = 2,
                                                             .Enchant_AddIncreaseCost = 1.5f});
    // From level 40 on the weapon needs its first slot opened: reaching 40 is allowed, going past
    // it takes a `SlotLevel` of 1.
    AddRow(tables.Equipment_DataTable.AncientEnchantConditionData,
           {.ItemType = IT_Weapon_Ancient_4, .SlotGetLv = 40, .SlotLv = 1});
    AddRow(tables.Ring_DataTable.RingBase, {.ItemType = IT_VovRing_Normal_4,
                                            .ItemGroupType = eItemGroupType::IGT_VovRing,
                                            .EquipmentRarity = eEquipmentRarity::ER_Normal});
    // With no base or growth cost, each ring level costs a flat 5, which keeps the sums below
    // easy.
    AddRow(tables.Ring_DataTable.RingEnchant, {.ItemType = IT_VovRing_Normal_4, .StartCost = 5});
    // A ring's cap comes from its rarity, while the weapon's 50 is in its own row.
    AddRow(tables.Ring_DataTable.RingGradeLevel, {.EquipmentRarity = eEquipmentRarity::ER_Normal, .MaxLevel = 20});
    weapon = FindOrAddItem(account.sEquipmentData, IT_Weapon_Ancient_4);
    ring = FindOrAddItem(account.sRingData, IT_VovRing_Normal_4);
    AddCurrency(account, IT_EnchantStone, std::numeric_limits<int64_t>::max());
  }

  // Sets the level before asking, so cases do not depend on what earlier ones left behind. The
  // item must already be owned, as the result of `FindGear` is used unchecked.
  ErrorCode Levels(eItemType item, int level, int count) {
    FindGear(account, item == IT_VovRing_Normal_4 ? GearKind::Ring : GearKind::Equipment, item)->Level = level;
    if (item == IT_VovRing_Normal_4) return Apply(asking, account, ReqRingLvUp{item, count});
    return Apply(asking, account, ReqEquipmentLvUp{item, count});
  }

  DataTables tables;
  Asking asking{.tables = tables};
  Account account;
  std::shared_ptr<EquipItemData> weapon;
  std::shared_ptr<EquipItemData> ring;
};

// A level costs base x level x growth^level + start, in single precision, truncated.
TEST_F(Gear, ALevelCostsItsFormulaInSinglePrecision) {
  const auto& row = *tables.Equipment_DataTable.EquipmentEnchantData.begin();
  // At level 0 the product is zero and just the starting cost remains.
  EXPECT_EQ(EnchantCost(row, 0), 10);
  EXPECT_EQ(EnchantCost(row, 3), 30);  // 2 x 3 x 3.375 + 10 = 30.25
  // The float result is far beyond `int64_t`, where a plain conversion would be undefined, so the
  // cost is held at the largest value.
  EXPECT_EQ(EnchantCost(row, 200), std::numeric_limits<int64_t>::max()) << "past int64 it can never be paid";
}

TEST_F(Gear, LevelsStopAtTheCapsAndTheSlotsStillToOpen) {
  struct Case {
    const char* what;
    eItemType item;
    int level;
    int count;
    int slot_level;
    ErrorCode verdict;
  };
  // The caps are tried from both sides: 30 + 10 lands on 40 and passes, 35 + 10 crosses it with
  // the slot shut, and 45 + 6 ends one past 50. The ring's 15 + 5 meets its cap of 20 exactly.
  const Case cases[] = {
      {"below the slot's level", IT_Weapon_Ancient_4, 30, 10, 0, ErrorCode::Success},
      {"through a slot still shut", IT_Weapon_Ancient_4, 35, 10, 0, ErrorCode::InvalidRequest},
      {"past a slot once it is open", IT_Weapon_Ancient_4, 40, 5, 1, ErrorCode::Success},
      {"past the highest level", IT_Weapon_Ancient_4, 45, 6, 1, ErrorCode::InvalidRequest},
      {"no levels", IT_Weapon_Ancient_4, 1, 0, 0, ErrorCode::InvalidRequest},
      {"fewer than none", IT_Weapon_Ancient_4, 1, -3, 0, ErrorCode::InvalidRequest},
      {"a ring up to its grade's cap", IT_VovRing_Normal_4, 15, 5, 0, ErrorCode::Success},
      {"a ring past it", IT_VovRing_Normal_4, 15, 6, 0, ErrorCode::InvalidRequest},
  };
  for (const Case& test : cases) {
    // Set for the ring cases too, where the weapon's slot plays no part.
    weapon->SlotLevel = test.slot_level;
    EXPECT_EQ(Levels(test.item, test.level, test.count), test.verdict) << test.what;
  }
}

TEST_F(Gear, LevelsThatCannotBePaidChangeNothing) {
  // Leaves 99 stones. Twenty levels at 5 cost 100 and are refused as a whole, not granted as far
  // as the stones go; nineteen cost 95 and leave 4.
  Consume(account, IT_EnchantStone, Currency(account, IT_EnchantStone) - 99);
  EXPECT_EQ(Levels(IT_VovRing_Normal_4, 0, 20), ErrorCode::NotEnoughResource);
  EXPECT_EQ(ring->Level, 0);
  EXPECT_EQ(Currency(account, IT_EnchantStone), 99);
  EXPECT_EQ(Levels(IT_VovRing_Normal_4, 0, 19), ErrorCode::Success);
  EXPECT_EQ(ring->Level, 19);
  EXPECT_EQ(Currency(account, IT_EnchantStone), 4);
}

// Rings of a rarity are counted over every colour, and their copies are taken from the lowest ring types first.
TEST_F(Gear, RingMergeAllTakesTheLowestRingsFirstAndGivesTheRingsOfTheReply) {
  AddRow(tables.Ring_DataTable.RingBase, {.ItemType = IT_GreenRing_Normal_4,
                                          .ItemGroupType = eItemGroupType::IGT_GreenRing,
                                          .EquipmentRarity = eEquipmentRarity::ER_Normal});
  AddRow(tables.Ring_DataTable.RingMergeGroupRate, {.RingRarity = eEquipmentRarity::ER_Normal,
                                                    .ItemMergeGroupType = eItemMergeGroupType::IMGT_Normal,
                                                    .MergeGroupRate = 1});
  AddRow(tables.Item_DataTable.Item,
         {.ItemType = IT_GreenRing_Normal_4, .ItemGroupType = eItemGroupType::IGT_GreenRing});
  // The colours together hold 9 copies, and a merge takes 4, so two merges use 8. All 3 of the
  // lower type go first, then 5 of these 6, which leaves 1.
  FindOrAddItem(account.sRingData, IT_GreenRing_Normal_4)->Amount = 6;
  ring->Amount = 3;  // the lower type
  const ReqRingMergeAll request{{eEquipmentRarity::ER_Normal}};
  RspRingMergeAll outcome;
  // The reply must name as many rings as there are merges. One is too few, and the refusal has to
  // leave the copies in place for the second attempt.
  outcome.Rewards.ItemRewards = {{IT_GreenRing_Normal_4, 1}};
  Paid paid;
  EXPECT_EQ(Apply(asking, account, request, outcome, paid), ErrorCode::InvalidRequest) << "two merges give two rings";
  outcome.Rewards.ItemRewards = {{IT_GreenRing_Normal_4, 2}};
  ASSERT_EQ(Apply(asking, account, request, outcome, paid), ErrorCode::Success);
  EXPECT_EQ(ring->Amount, 0) << "a ring whose copies are spent stays owned";
  // One copy left over plus the two that the reply gives.
  EXPECT_EQ(FindGear(account, GearKind::Ring, IT_GreenRing_Normal_4)->Amount, 1 + 2);
  EXPECT_EQ(Check(asking, account, ReqRingMergeAll{{eEquipmentRarity::ER_Normal, eEquipmentRarity::ER_Normal}}),
            ErrorCode::InvalidRequest)
      << "a rarity asked twice";
}

}  // namespace
}  // namespace rules
