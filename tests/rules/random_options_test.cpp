/*
 * Tests how rolled options on equipment and research are locked, priced, re-rolled and checked.
 * The fixture fills small tables with one shared option pool and gives the account a weapon and a
 * research that draw on it. A re-roll passes through Apply with the request and a list standing
 * for the server's answer, so the tests decide what was rolled. Apply compares that list with the
 * pool, the locks and the open slots, takes the price and stores the options, or changes nothing.
 */
#include "rules/random_options.h"

#include "rules/amounts.h"
#include "small_world.h"

namespace rules {
namespace {

using enum eItemType;
using enum eEffectType;

// Joins the equipment and research rows to the same option rows, so both kinds of owner roll from
// one pool.
constexpr int32_t kPool = 7;

// A weapon with three option slots, of which its slot level opens two, re-rolled for 100 stones and 50 a lock, and
// a research whose level opens one slot, paid in research books.
class RandomOptions : public testing::Test {
 protected:
  RandomOptions() {
    // The slots open at slot levels 1, 3 and 5. A weapon at level 3 therefore has two of them, and
    // at level 5 all three.
    for (const int slot_level : {1, 3, 5}) {
      AddRow(tables.Equipment_DataTable.AncientEnchantConditionData,
             {.ItemType = IT_Weapon_Normal_8, .SlotGetLv = 10 * slot_level, .SlotLv = slot_level});
    }
    AddRow(tables.Equipment_DataTable.AncientEquipmentRandomOptionDat,
           {.ItemType = IT_Weapon_Normal_8, .ChangeCost = 100, .IncreaseCost = 50, .RandomOption_ID = kPool});
    AddRow(tables.ResearchSystemTable.ResearchOptionChange,
           {.ResearchSystemType = eResearchSystemType::RST_GuildResearch, .ChangeCost = 3, .RandomOption_ID = kPool});
    AddRow(tables.ResearchSystemTable.ResearchLevel,
           {.ResearchSystemType = eResearchSystemType::RST_GuildResearch, .ResearchLevel = 2, .OptionSlotCount = 1});
    // Each rarity has the same two effects, whose values grow in proportion to it: at rarity 4
    // they are 0.04 and 0.08.
    for (int rarity = 1; rarity <= 6; ++rarity) {
      cRandomOptionData row{.RandomOption_ID = kPool, .RandomAbilityUseNum = 2, .RandomOptionRarity = rarity};
      row.ConversionProb = 1'000'000;
      row.RandomAbility[0] = {ET_SkillAttackPowerIncrease, 0.01f * rarity};
      row.RandomAbility[1] = {ET_GoldDropIncrease, 0.02f * rarity};
      AddRow(tables.RandomOption_DataTable.RandomOptionData, row);
    }
    weapon = Add(account.sEquipmentData, {});
    weapon->ItemType = IT_Weapon_Normal_8;
    weapon->SlotLevel = 3;
    weapon->OptionEffect = {Rolled(2, ET_SkillAttackPowerIncrease), Rolled(6, ET_GoldDropIncrease)};
    research = Add(account.sResearchData, {.ResearchType = eResearchSystemType::RST_GuildResearch, .Level = 2});
  }

  // Builds an option exactly as the pool would give it, with the same float arithmetic as the rows
  // above, since a value that differs is refused. Any effect other than the skill attack takes the
  // step of 0.02.
  static OptionEffect Rolled(int rarity, eEffectType effect) {
    const float step = effect == ET_SkillAttackPowerIncrease ? 0.01f : 0.02f;
    return {.Rarity = rarity, .EffectType = effect, .Value = step * rarity};
  }

  ErrorCode Reroll(std::vector<OptionEffect> rolled) {
    return Apply(asking, account, ReqEquipmentOptionChange{IT_Weapon_Normal_8},
                 RspEquipmentOptionChange{.OptionEffect = std::move(rolled)});
  }

  // Has to be declared before asking, because members are initialised in the order of their
  // declaration and asking is made from the tables.
  DataTables tables = SmallTables();
  Asking asking{.tables = tables};
  Account account;
  std::shared_ptr<EquipItemData> weapon;
  std::shared_ptr<ResearchData> research;
  const OptionOwner owner{.kind = OptionOwnerKind::Equipment, .item = IT_Weapon_Normal_8};
};

TEST_F(RandomOptions, TheServerCountsTheSlotsThatTheOwnerHasOpen) {
  EXPECT_EQ(OpenOptionSlots(tables, account, owner), 2);
  weapon->SlotLevel = 5;
  EXPECT_EQ(OpenOptionSlots(tables, account, owner), 3);
  EXPECT_EQ(OpenOptionSlots(tables, account, {.kind = OptionOwnerKind::Ring, .item = IT_VovRing_Normal_4}), 0);
}

// One lock makes the price 150: 149 stones are refused and change nothing, 150 pay for the re-roll, which keeps the
// locked option as it was.
TEST_F(RandomOptions, ALockRaisesThePriceAndIsKeptThroughTheReroll) {
  ASSERT_EQ(Apply(asking, account, ReqEquipmentOptionLock{IT_Weapon_Normal_8, 1}), ErrorCode::Success);
  EXPECT_EQ(RerollPrice(*CostOf(tables, owner), weapon->OptionEffect), 150);
  AddCurrency(account, IT_Conversionstone, 149);
  // Copied after the lock was set, so IsLocked is true in the copy. The server's list has to
  // return the locked option unchanged, lock included.
  OptionEffect kept = weapon->OptionEffect[1];
  const std::vector rolled{Rolled(4, ET_GoldDropIncrease), kept};
  EXPECT_EQ(Reroll(rolled), ErrorCode::NotEnoughResource);
  EXPECT_EQ(weapon->OptionEffect[0].Rarity, 2);

  // The missing stone brings the balance to exactly 150, so the same list now passes and nothing
  // is left over.
  AddCurrency(account, IT_Conversionstone, 1);
  ASSERT_EQ(Reroll(rolled), ErrorCode::Success);
  EXPECT_EQ(Currency(account, IT_Conversionstone), 0);
  EXPECT_EQ(weapon->OptionEffect[0].Rarity, 4);
  EXPECT_TRUE(weapon->OptionEffect[1].IsLocked);
}

// The server's list is taken whole or not at all.
TEST_F(RandomOptions, ARolledListThatCannotBeTheServersIsRefused) {
  // More than the price of 150, so no refusal below can be put down to a lack of stones.
  AddCurrency(account, IT_Conversionstone, 1'000);
  ASSERT_EQ(Apply(asking, account, ReqEquipmentOptionLock{IT_Weapon_Normal_8, 1}), ErrorCode::Success);
  const OptionEffect locked = weapon->OptionEffect[1];
  // At rarity 3 the pool gives 0.03 for this effect, so just the value is wrong.
  OptionEffect wrong_value = Rolled(3, ET_SkillAttackPowerIncrease);
  wrong_value.Value = 9;
  OptionEffect sneaked_lock = Rolled(3, ET_SkillAttackPowerIncrease);
  sneaked_lock.IsLocked = true;
  // Apart from the point that a row tests, its entries would be acceptable, so each check has to
  // catch its own row.
  const std::vector<std::vector<OptionEffect>> refused = {
      {Rolled(3, ET_SkillAttackPowerIncrease)},                                          // a slot short
      {Rolled(3, ET_SkillAttackPowerIncrease), locked, Rolled(1, ET_GoldDropIncrease)},  // a slot too many
      {Rolled(3, ET_SkillAttackPowerIncrease), Rolled(6, ET_SkillAttackPowerIncrease)},  // the locked one changed
      {wrong_value, locked},
      {Rolled(3, ET_CriticalChance), locked},  // an effect that the pool lacks
      {sneaked_lock, locked},
  };
  for (const auto& rolled : refused) {
    EXPECT_EQ(Reroll(rolled), ErrorCode::InvalidRequest);
    EXPECT_EQ(Currency(account, IT_Conversionstone), 1'000);
    EXPECT_EQ(weapon->OptionEffect[0].Rarity, 2);
  }
}

TEST_F(RandomOptions, NothingToRerollOrAStrangeSlotIsRefused) {
  AddCurrency(account, IT_Conversionstone, 1'000);
  // With both rolled options locked, a re-roll would have nothing to change, so it is refused
  // although the stones would cover it.
  for (const int slot : {0, 1}) ASSERT_EQ(ApplyLock(asking, account, owner, slot), ErrorCode::Success);
  EXPECT_EQ(CheckReroll(asking, account, owner), ErrorCode::InvalidRequest);
  // A slot opened since the last roll has never been rolled, so it is free to roll.
  weapon->SlotLevel = 5;
  EXPECT_EQ(CheckReroll(asking, account, owner), ErrorCode::Success);
  // Slot 2 is open by now but holds no option yet, so there is nothing in it to lock.
  for (const int slot : {-1, 2}) EXPECT_EQ(ApplyLock(asking, account, owner, slot), ErrorCode::InvalidRequest);
  EXPECT_EQ(CheckReroll(asking, account, {.kind = OptionOwnerKind::Pet, .item = IT_Pet_Normal_6}),
            ErrorCode::InvalidRequest);
}

// The research pays in research books, and each of its decks is an owner of its own.
TEST_F(RandomOptions, TheResearchRerollsItsDeckForResearchBooks) {
  const ReqResearchOptionChange request{eResearchSystemType::RST_GuildResearch, 3};
  // Stones don't pay for research, so the check below still reports a lack of resources.
  AddCurrency(account, IT_Conversionstone, 1'000);
  EXPECT_EQ(Check(asking, account, request), ErrorCode::NotEnoughResource);
  Add(account.CommonItemData, {.ItemType = IT_ResearchBook, .Amount = 3});
  ASSERT_EQ(
      Apply(asking, account, request, RspResearchOptionChange{.OptionEffect = {{Rolled(5, ET_GoldDropIncrease)}}}),
      ErrorCode::Success);
  // The roll went to the deck named in the request, number 3, and left deck 0 empty.
  EXPECT_EQ(research->OptionDeck[3].size(), 1u);
  EXPECT_TRUE(research->OptionDeck[0].empty());
  EXPECT_EQ(ItemAmount(account, IT_ResearchBook), 0);
  // The books are spent by now, yet the answer is InvalidRequest and not NotEnoughResource: the
  // deck number is judged before the price.
  EXPECT_EQ(Check(asking, account, ReqResearchOptionChange{eResearchSystemType::RST_GuildResearch, 5}),
            ErrorCode::InvalidRequest);
}

}  // namespace
}  // namespace rules
