/*
 * Credits rewards to an account, spends from it, and checks where each amount ends up, along with
 * buff use, crystal upgrades and pet set claims. Every test starts from a fresh fixture whose
 * tables hold one item of each kind and whose account is new; the suite names are aliases of that
 * one fixture. A shared reward constant, made to touch every kind of item, goes through the plain
 * credit, the dungeon credit and the account copy, so its numbers recur in the expected values.
 * Tests that need more rows or records add them before calling the rules, since the rules read
 * tables and account at the time of the call.
 */
#include "rules/rewards.h"

#include "base/json.h"
#include "foundation/tables/game_const.h"
#include "protocol/messages/account.h"
#include "rules/amounts.h"
#include "rules/buffs.h"
#include "rules/collection.h"
#include "rules/growth.h"
#include "small_world.h"

namespace rules {
namespace {

using enum eItemType;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Rewards = RulesTest;
using Buffs = RulesTest;
using Collection = RulesTest;

// Experience comes in three ways here: the field of its own, a currency pair and an item pair (1,
// 20 and 300). The gold exceeds 32 bits. IT_Weapon_Normal_7 and IT_KlvEventItem have no row in the
// small item table, and IT_None must leave no trace, so changing an amount here changes the totals
// expected in several tests.
const RewardData kOneOfEach{.ExpReward = 1,
                            .FinanceRewards = {{IT_Gold, 5'000'000'000}, {IT_Exp, 20}, {IT_None, 9}},
                            .ItemRewards = {{IT_Dia, 7},
                                            {IT_Exp, 300},
                                            {IT_1c15sRepeatBox, 2},
                                            {IT_VovMineSweepTicket, 3},
                                            {IT_Weapon_Normal_8, 4},
                                            {IT_VovRing_Normal_4, 5},
                                            {IT_Pet_Normal_6, 3},
                                            {IT_Costume_BearPajamas, 1},
                                            {IT_AdBuff01_EXP, 1},
                                            {IT_UpgradeDungeonItem01_Beginner, 1},
                                            {IT_Weapon_Normal_7, 1},
                                            {IT_KlvEventItem, 6}}};

TEST_F(Rewards, EveryKindOfItemReachesItsPlace) {
  // Two events hold the same item, which shows which of them a credit goes to. The first starts at
  // 1, so that the sum over both (7) differs from the 6 credited.
  const auto first_event = Add(account.eventData, {.ItemData = {IT_KlvEventItem, 1}});
  const auto second_event = Add(account.eventData, {.ItemData = {IT_KlvEventItem, 0}});
  const Credited credited = CreditReward(tables, account, kOneOfEach);

  const std::pair<eItemType, int64_t> held[] = {{IT_Gold, 5'000'000'000}, {IT_Dia, 7},
                                                {IT_1c15sRepeatBox, 2},   {IT_VovMineSweepTicket, 3},
                                                {IT_Weapon_Normal_8, 4},  {IT_VovRing_Normal_4, 5},
                                                {IT_KlvEventItem, 7},     {IT_AdBuff01_EXP, 0},
                                                {IT_Weapon_Normal_7, 0}};
  for (const auto& [item, amount] : held) EXPECT_EQ(ItemAmount(account, item), amount) << EnumName(item);
  // All three sources count: 1 + 20 + 300.
  EXPECT_EQ(account.sCharacterData->Exp, 321);
  // Only gold and diamonds become currency entries. The diamonds get there although they were
  // listed among the items, while the IT_None and IT_Exp pairs add no entry.
  EXPECT_EQ(account.Finance_Client.size(), 2u);
  // The plain credit gives all six to the event added last; the first keeps its 1.
  EXPECT_EQ(second_event->ItemData.Amount, 6);
  // A pet's first credit leaves an amount of 1 even though three were given.
  EXPECT_EQ(account.sPetData.at(0)->Amount, 1);
  EXPECT_EQ(account.sUpgradeDungeonItemData.at(0)->Amount, 0);
  EXPECT_THAT(credited.new_costumes, ElementsAre(IT_Costume_BearPajamas));
  EXPECT_EQ(credited.consumables.size(), 1u);

  // The costume is owned by now, so a second credit reports nothing new but still raises its
  // amount to 2. The pet is no longer new either and gets all three: 1 + 3 = 4.
  EXPECT_THAT(CreditReward(tables, account, kOneOfEach).new_costumes, IsEmpty());
  EXPECT_EQ(account.sPetData.at(0)->Amount, 4);
  EXPECT_EQ(account.sCostumeData.at(0)->Amount, 2);
}

// A fixed bundle runs up to the pair before its first without an amount, fifty pairs at the most, its currencies and
// its other items each in their own list and in their order.
TEST_F(Rewards, AFixedBundleEndsBeforeItsFirstPairWithoutAnAmount) {
  // Amounts run from 1 to 50, so each one tells its pair's position. Even positions are gold and
  // odd ones weapons, 25 of each, until position 1 turns into diamonds and makes it 26 currencies
  // and 24 items. With no zero amount anywhere, only the end of the array stops the reading.
  cFixReward full{.RewardIDX = 3};
  for (int n = 0; n < 50; ++n) full.RewardItem[n] = {n % 2 == 0 ? IT_Gold : IT_Weapon_Normal_8, n + 1};
  full.RewardItem[1].Item = IT_Dia;
  AddRow(tables.Reward_DataTable.FixReward, full);
  // The very first pair has no amount, so the five diamonds behind it are never reached.
  AddRow(tables.Reward_DataTable.FixReward, {.RewardIDX = 4, .RewardItem = {{{IT_Gold, 0}, {IT_Dia, 5}}}});

  const RewardData bundle = FixReward(tables, 3);
  ASSERT_EQ(bundle.FinanceRewards.size(), 26u);
  ASSERT_EQ(bundle.ItemRewards.size(), 24u);
  EXPECT_THAT(bundle.FinanceRewards[0], FieldsAre(IT_Gold, 1));
  EXPECT_THAT(bundle.FinanceRewards[1], FieldsAre(IT_Dia, 2));
  // The last gold lies at position 48 and so has amount 49; the first weapon left is at position
  // 3, with amount 4.
  EXPECT_THAT(bundle.FinanceRewards[25], FieldsAre(IT_Gold, 49));
  EXPECT_THAT(bundle.ItemRewards[0], FieldsAre(IT_Weapon_Normal_8, 4));
  EXPECT_THAT(bundle.ItemRewards[23], FieldsAre(IT_Weapon_Normal_8, 50));

  // The qualifier is needed because the using-declaration for the matcher IsEmpty hides the rules
  // function of the same name here.
  EXPECT_TRUE(rules::IsEmpty(FixReward(tables, 4)));
  RewardData both;
  // Appending the empty bundle 4 first must neither add a pair nor keep bundle 1 from being
  // appended.
  for (const int idx : {4, 1}) AppendFixReward(tables, both, idx);
  EXPECT_THAT(both.FinanceRewards, ElementsAre(FieldsAre(IT_Gold, 10)));
  EXPECT_THAT(both.ItemRewards, ElementsAre(FieldsAre(IT_VovMineSweepTicket, 1)));
}

// Unlike a plain credit, a dungeon credit keeps the 20 experience of the currency list as a
// currency, so the character gains only 1 + 300. It also gives event items to the first event
// instead of the last, and adds no costume.
TEST_F(Rewards, AClearedRunIsCreditedByItsOwnRules) {
  const auto first_event = Add(account.eventData, {.ItemData = {IT_KlvEventItem, 0}});
  const auto second_event = Add(account.eventData, {.ItemData = {IT_KlvEventItem, 0}});
  CreditDungeonReward(tables, account, kOneOfEach);

  EXPECT_EQ(account.sCharacterData->Exp, 301);
  EXPECT_EQ(Currency(account, IT_Exp), 20);
  EXPECT_EQ(first_event->ItemData.Amount, 6);
  EXPECT_EQ(second_event->ItemData.Amount, 0);
  EXPECT_EQ(ItemAmount(account, IT_Weapon_Normal_8), 4);
  EXPECT_THAT(account.sCostumeData, IsEmpty());
}

// Looking a pet up with FindOrAddItem already creates its entry. The credit must still treat that
// pet as new, reusing the entry and setting its amount to 1 rather than 3.
TEST_F(Rewards, APetThatWasOnlyLookedAtIsCreditedAsNew) {
  FindOrAddItem(account.sPetData, IT_Pet_Normal_6);
  CreditReward(tables, account, {.ItemRewards = {{IT_Pet_Normal_6, 3}}});
  ASSERT_EQ(account.sPetData.size(), 1u);
  EXPECT_EQ(account.sPetData[0]->Amount, 1);
}

TEST_F(Rewards, LargeAmountsStopAtTheLimitInsteadOfWrapping) {
  // Bundle 1 holds ten gold and one ticket, so each append asks for ten times this number in gold
  // and this number in tickets.
  constexpr int kMost = std::numeric_limits<int>::max();
  RewardData reward;
  AppendFixReward(tables, reward, 1, kMost);
  AppendFixReward(tables, reward, 1, kMost);
  CreditReward(tables, account, reward);
  // Gold is counted in 64 bits and keeps the full 42,949,672,940; the LL suffix keeps the expected
  // product from overflowing an int.
  EXPECT_EQ(ItemAmount(account, IT_Gold), 20LL * kMost);
  // The two ticket pairs add up to twice the int limit, so the credit stops at the limit, and so
  // does merging them into one pair.
  EXPECT_EQ(ItemAmount(account, IT_VovMineSweepTicket), kMost);
  EXPECT_EQ(Merged(reward).ItemRewards.at(0).Amount, kMost);
}

TEST_F(Rewards, SpendingTakesAllOrNothing) {
  CreditReward(tables, account, FixReward(tables, 1));
  // One more than the ten held is refused as a whole. The later spend of exactly ten succeeds only
  // because the refused ones took nothing.
  EXPECT_FALSE(Spend(account, IT_Gold, 11));
  EXPECT_FALSE(Spend(account, IT_Gold, -1));
  EXPECT_FALSE(Spend(account, IT_Weapon_Normal_8, 0));
  EXPECT_TRUE(Spend(account, IT_Gold, 10));
  EXPECT_TRUE(Spend(account, IT_VovMineSweepTicket, 1));
  EXPECT_EQ(ItemAmount(account, IT_Gold) + ItemAmount(account, IT_VovMineSweepTicket), 0);
}

TEST_F(Rewards, AnAccountSurvivesItsSnapshotAndACloneSharesNothing) {
  CreditReward(tables, account, kOneOfEach);
  // Records are held through shared pointers, so a clone that copied only the pointers would pass
  // the comparison below. The second credit, made to the clone alone, tells the two apart: the
  // original must stay at 4 weapons and 321 experience.
  Account clone = account.Clone();
  EXPECT_THAT(Differences(clone.Snapshot(), account.Snapshot()), IsEmpty());
  CreditReward(tables, clone, kOneOfEach);
  EXPECT_EQ(ItemAmount(clone, IT_Gold), 10'000'000'000);
  EXPECT_EQ(ItemAmount(account, IT_Weapon_Normal_8), 4);
  EXPECT_EQ(account.sCharacterData->Exp, 321);
}

TEST_F(Buffs, UsesAddUpInTimeAndRaiseTheLevelToItsTop) {
  const auto effect = eEffectType::ET_ExpDropIncrease;
  AddRow(tables.Buff_DataTable.Buff,
         {.ItemType = IT_AdBuff01_EXP, .EffectType = effect, .DurationTime = 60, .Sortation = true});
  // Level 1 names 3 experience, and the level turns to 2 on the third use. Level 2 is the last
  // row, so the fourth use leaves the level there while still adding its time.
  tables.Buff_DataTable.BuffInfo.Assign(
      {{.EffectType = effect, .Level = 1, .Exp = 3}, {.EffectType = effect, .Level = 2, .Exp = 4}});

  std::vector<int> levels;
  for (int use = 0; use < 4; ++use) {
    UseBuffItem(tables, account, IT_AdBuff01_EXP, now);
    levels.push_back(account.sBuffData.at(0)->Level);
  }
  EXPECT_THAT(levels, ElementsAre(1, 1, 2, 2));
  // Four uses of 60 seconds each are laid end to end.
  EXPECT_EQ(account.sBuffData[0]->EndTime, now.AddSeconds(240));

  // The buff has run out by then, so its time counts from this use and not from the old end.
  UseBuffItem(tables, account, IT_AdBuff01_EXP, now.AddDays(1));
  EXPECT_EQ(account.sBuffData[0]->EndTime, now.AddDays(1).AddSeconds(60));
}

// Two levels of the vov crystal and of one blue crystal, and the material for one step of each.
void GiveTwoCrystalLevels(DataTables& tables, Account& account) {
  using enum eCrystalType;
  // The levels are 0 and 1, so 1 is the last one. Its rows carry a cost too, which means a price
  // alone does not show that a further step exists.
  for (int level = 0; level < 2; ++level) {
    AddRow(tables.VurAvuri_DataTable.VovCrystalData, {.Level = level, .Enchant_Cost = 5});
    AddRow(tables.VurAvuri_DataTable.CrystalData,
           {.CrystalType = PCT_BlueCrystal_1, .Level = level, .Enchant_Cost = 2});
  }
  // This replaces all the account's currencies, leaving exactly the price of one step for each
  // crystal.
  account.Finance_Client = {{IT_VovCrystalMaterial, 5}, {IT_BlueMaterial, 2}};
}

TEST_F(Collection, CrystalsTakeTurnsWithTheVovCrystal) {
  using enum eCrystalType;
  GiveTwoCrystalLevels(tables, account);
  // A reference into the account, so the changes below are what the rules see.
  auto& levels = account.sVurAvuriData->Crystal;

  levels = {{PCT_VovCrystal, 0}, {PCT_BlueCrystal_1, 0}};
  // At equal levels the vov crystal has to wait, and the blue one may go ahead by one level.
  EXPECT_FALSE(CanUpgradeCrystal(tables, account, PCT_VovCrystal));
  EXPECT_TRUE(CanUpgradeCrystal(tables, account, PCT_BlueCrystal_1));
  // The blue crystal stands at its last level, and the vov crystal may follow it there.
  levels[PCT_BlueCrystal_1] = 1;
  EXPECT_TRUE(CanUpgradeCrystal(tables, account, PCT_VovCrystal));
  EXPECT_FALSE(CanUpgradeCrystal(tables, account, PCT_BlueCrystal_1));
}

// With the vov crystal at its last level, a crystal of its level has no level left: the request is refused and
// changes nothing, though its table row still names a price.
TEST_F(Collection, NoCrystalRisesPastTheVovCrystalsLastLevel) {
  using enum eCrystalType;
  GiveTwoCrystalLevels(tables, account);
  // The account holds the 2 material that the level 1 row asks for, so the refusal cannot come
  // from a lack of it.
  account.sVurAvuriData->Crystal = {{PCT_VovCrystal, 1}, {PCT_BlueCrystal_1, 1}};
  const Asking asking{.tables = tables};
  EXPECT_EQ(Apply(asking, account, ReqVurAvuriCrystalLvUp{PCT_BlueCrystal_1}, RspVurAvuriCrystalLvUp{}),
            ErrorCode::InvalidRequest);
  EXPECT_EQ(account.sVurAvuriData->Crystal.ValueOr(PCT_BlueCrystal_1), 1);
  EXPECT_EQ(ItemAmount(account, IT_BlueMaterial), 2);
}

// The server's outcome decides every crystal's step: a coloured crystal's failure takes nothing, the vov crystal's
// takes its material and raises the next chance.
TEST_F(Collection, ACrystalUpgradeFollowsTheOutcomeTheServerSent) {
  using enum eCrystalType;
  GiveTwoCrystalLevels(tables, account);
  const Asking asking{.tables = tables};
  const auto upgrade = [&](eCrystalType crystal, bool promoted) {
    return Apply(asking, account, ReqVurAvuriCrystalLvUp{crystal}, RspVurAvuriCrystalLvUp{{}, promoted});
  };
  auto& levels = account.sVurAvuriData->Crystal;
  levels = {{PCT_VovCrystal, 0}, {PCT_BlueCrystal_1, 0}};
  // The failure has to leave the 2 material in place, or the successful try after it could not be
  // paid for.
  ASSERT_EQ(upgrade(PCT_BlueCrystal_1, false), ErrorCode::Success);
  EXPECT_EQ(levels.ValueOr(PCT_BlueCrystal_1), 0);
  EXPECT_EQ(ItemAmount(account, IT_BlueMaterial), 2);
  ASSERT_EQ(upgrade(PCT_BlueCrystal_1, true), ErrorCode::Success);
  EXPECT_EQ(levels.ValueOr(PCT_BlueCrystal_1), 1);
  EXPECT_EQ(ItemAmount(account, IT_BlueMaterial), 0);
  // This try is open only because the blue crystal has just reached level 1; made earlier, it
  // would be refused.
  ASSERT_EQ(upgrade(PCT_VovCrystal, false), ErrorCode::Success);
  EXPECT_EQ(levels.ValueOr(PCT_VovCrystal), 0);
  EXPECT_EQ(ItemAmount(account, IT_VovCrystalMaterial), 0);
  EXPECT_EQ(account.sVurAvuriData->VovCorrection, GameConst::VOVCRYSTAL_UPGRADE_ADD_PROBABILITY);
}

TEST_F(Collection, APetSetPaysByItsLowestGradeOnce) {
  // The set consists of a single pet, and rewards 10, 11 and 12 ask for grades 0, 1 and 2.
  AddRow(tables.Pet_DataTable.PetSetRewardGroup, {.PetISetRewardGroupIDX = 1, .ItemType = IT_Pet_Normal_6});
  for (int grade = 0; grade < 3; ++grade) {
    AddRow(tables.Pet_DataTable.PetSetReward,
           {.PetRewardIDX = 10 + grade, .PetISetRewardGroupIDX = 1, .PurposePetGradeLevel = grade});
  }
  const auto pet = FindOrAddItem(account.sPetData, IT_Pet_Normal_6);
  // An entry that was merely added does not earn even the grade 0 reward.
  EXPECT_THAT(ClaimablePetRewards(tables, account, 1), IsEmpty());
  pet->Grade = 1;
  // Grade 1 covers rewards 10 and 11. With 10 already claimed only 11 is left, and 12 still asks
  // for a higher grade.
  account.sPetRewardData = {10};
  EXPECT_THAT(ClaimablePetRewards(tables, account, 1), ElementsAre(11));
}

}  // namespace
}  // namespace rules
