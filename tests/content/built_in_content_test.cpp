// What the game's own tables must hold beyond what the packer checks of any content.

#include <gmock/gmock.h>

#include "foundation/tables/data_tables.h"

namespace {

using testing::ElementsAreArray;

const DataTables& Tables() { return DataTables::BuiltIn(); }

// The numbers 1 to last in ascending order, so Count(3) gives 1, 2, 3. ElementsAreArray compares
// position by position, so a list checked against this must be sorted first.
std::vector<int> Count(int last) {
  std::vector<int> numbers(last);
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

TEST(BuiltInContent, MainStagesRunPastEightHundredInChaptersOfFifty) {
  const auto& stages = Tables().MainStage_DataTable.MainStage;
  ASSERT_GE(stages.size(), 800u);
  // Stages must be stored in order and without gaps, since the chapter is worked out from the
  // position. Position 49 is stage 50, the 50th of chapter 1; position 50 is stage 51, the first
  // of chapter 2. A wrong number ends the test at once, because the two later checks name the
  // stage by it.
  for (size_t position = 0; position < stages.size(); ++position) {
    const cMainStage& stage = stages[position];
    ASSERT_EQ(stage.StageNumber, static_cast<int>(position) + 1);
    EXPECT_EQ(stage.ChapterIDX, static_cast<int>(position / 50) + 1) << stage.StageNumber;
    EXPECT_EQ(stage.ChapterStageIDX, static_cast<int>(position % 50) + 1) << stage.StageNumber;
  }
  // The last stage must fall back to an earlier one; falling back to itself fails too.
  EXPECT_LT(stages.Last()->FailBackStage, stages.Last()->StageNumber);
}

TEST(BuiltInContent, HoldsTheRowsThatTheCodeNames) {
  for (const int quest : {1, 2570, 22270}) {
    EXPECT_TRUE(Tables().Quest_DataTable.QuestBase.Find(&cQuestBase::QuestIDX, quest)) << quest;
  }
  for (const int item : {450, 451, 452, 453, 462, 4001, 4501, 5001}) {
    EXPECT_TRUE(Tables().Item_DataTable.Item.Find(&cItem::ItemType, static_cast<eItemType>(item))) << item;
  }
  for (const int goods : {2, 27, 137}) {
    EXPECT_TRUE(Tables().Shop_DataTable.ShopGoods.Find(&cShopGoods::GoodsIDX, goods)) << goods;
  }
}

// Only these numbers of a group can be worn, so every one of them is there and no other.
TEST(BuiltInContent, EachGearGroupHoldsExactlyTheWearableNumbers) {
  // A piece's number is the last two digits of its item type, so a type of 112 would count as 12.
  // Repeats are kept: two rows of one group that end in the same digits make the list too long and
  // fail the comparison.
  const auto numbers_of = [](const auto& rows, eItemGroupType group) {
    std::vector<int> numbers;
    for (const auto& row : rows) {
      if (row.ItemGroupType == group) numbers.push_back(ToInt(row.ItemType) % 100);
    }
    // Rows may stand in any order in the table.
    std::ranges::sort(numbers);
    return numbers;
  };
  using enum eItemGroupType;
  for (const eItemGroupType group : {IGT_Weapon, IGT_Glove, IGT_Goggles, IGT_Vest}) {
    EXPECT_THAT(numbers_of(Tables().Equipment_DataTable.EquipmentBaseData, group), ElementsAreArray(Count(40)))
        << EnumName(group);
  }
  for (const eItemGroupType group : {IGT_VovRing, IGT_GreenRing, IGT_BlueRing, IGT_PurpleRing, IGT_BrownRing}) {
    EXPECT_THAT(numbers_of(Tables().Ring_DataTable.RingBase, group), ElementsAreArray(Count(32))) << EnumName(group);
  }
}

// These multiply a stat, so a bonus of 10 % on a base of 0 would cut the stat to a tenth.
TEST(BuiltInContent, TheBaseFactorsStartAtOne) {
  const cBaseStateType& base = *Tables().BaseStatType_DataTable.BaseStateType.First();
  const std::pair<const char*, float> factors[] = {
      {"critical damage", base.BST_CriticalDamageIncrease},
      {"super critical damage", base.BST_SuperCriticalDamageIncrease},
      {"skill attack", base.BST_SkillAttackPowerIncrease},
      {"final skill damage", base.BST_FinalSkillDamageIncrease},
      {"companion attack", static_cast<float>(base.BST_CompanionAttackPowerIncrease)},
      {"companion skill attack", base.BST_CompanionSkillAttackPowerIncrease},
      {"companion final skill damage", base.BST_CompanionFinalSkillDamageIncrease},
      {"leader attack", base.BST_LeaderCompanionAttackPowerIncrease},
  };
  // A factor above one passes as well. With a base of 1, a bonus of 10 % gives 1.1.
  for (const auto& [name, factor] : factors) EXPECT_GE(factor, 1.f) << name;
  // Checking the smallest of the three covers them all. The loop must go by reference, because the
  // failure message finds the tier's index by subtracting addresses within the array.
  for (const AmplifyTier& tier : base.BST_Amplify) {
    EXPECT_GE(std::min({tier.AttackPower, tier.HitPoint, tier.Defense}), 1.f) << &tier - base.BST_Amplify.data();
  }
  for (const CompanionStartStats& companion : base.BST_Companion) {
    EXPECT_GE(std::min(companion.CriticalDamageIncrease, companion.SuperCriticalDamageIncrease), 1.f)
        << &companion - base.BST_Companion.data();
  }
}

}  // namespace
