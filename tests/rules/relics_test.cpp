#include "rules/relics.h"

#include "rules/amounts.h"
#include "rules/quest_counting.h"
#include "small_world.h"

namespace rules {
namespace {

using enum eEffectType;

// A relic of two levels whose attempts take two copies of its own item, and an antiquity relic that the account's
// map has never held.
class RelicAttempts : public testing::Test {
 protected:
  RelicAttempts() {
    for (auto* display : {&tables.Relic_DataTable.RelicDisplay, &tables.Relic_DataTable.AntiquityRelicDisplay}) {
      AddRow(*display, {.ItemType = eItemType::IT_Relic_Normal_1, .EffectType = ET_GoldDropIncrease, .MaxLv = 2});
    }
    for (auto* levels : {&tables.Relic_DataTable.RelicLevelup, &tables.Relic_DataTable.AntiquityRelicLevelup}) {
      for (int level = 0; level <= 2; ++level) {
        AddRow(*levels, {.EffectType = ET_GoldDropIncrease,
                         .RelicLv = level,
                         .ConsumableItem = eItemType::IT_Relic_Normal_1,
                         .ConsumableItemCount = 2,
                         .LevelUpProb = 5'000'000});
      }
    }
    account.sRelicData[ET_GoldDropIncrease] = 0;
    copies = Add(account.CommonItemData, {.ItemType = eItemType::IT_Relic_Normal_1, .Amount = 5});
  }

  ErrorCode Attempt(bool promoted, bool antiquity = false) {
    if (antiquity) {
      return Apply(asking, account, ReqAntiquityRelicLvUp{ET_GoldDropIncrease},
                   RspAntiquityRelicLvUp{.IsPromoted = promoted}, paid);
    }
    return Apply(asking, account, ReqRelicLvUp{ET_GoldDropIncrease}, RspRelicLvUp{.IsPromoted = promoted}, paid);
  }

  DataTables tables = SmallTables();
  Asking asking{.tables = tables, .in_guild = true};
  Account account;
  Paid paid;
  std::shared_ptr<CommonItemData> copies;
};

// A failed attempt still takes its copies and gives the guild its medals; only a success raises the level.
TEST_F(RelicAttempts, EveryAnsweredAttemptPaysAndOnlyASuccessRaisesTheLevel) {
  ASSERT_EQ(Attempt(false), ErrorCode::Success);
  EXPECT_EQ(RelicLevel(account, Relics(), ET_GoldDropIncrease), 0);
  EXPECT_EQ(copies->Amount, 3);
  EXPECT_EQ(paid.guild_medals, 30);
  EXPECT_EQ(RecordCount(account, eRecordDataType::RDT_RelicLevelCount_Total), 0);

  ASSERT_EQ(Attempt(true), ErrorCode::Success);
  EXPECT_EQ(RelicLevel(account, Relics(), ET_GoldDropIncrease), 1);
  EXPECT_EQ(copies->Amount, 1);
  EXPECT_EQ(RecordCount(account, eRecordDataType::RDT_RelicLevelCount_Total), 1);
  EXPECT_EQ(Attempt(true), ErrorCode::NotEnoughResource);
  EXPECT_EQ(copies->Amount, 1);
}

TEST_F(RelicAttempts, NoAttemptPastTheTopLevelAndNoMedalsOutsideAGuild) {
  account.sRelicData[ET_GoldDropIncrease] = 2;
  EXPECT_EQ(Attempt(true), ErrorCode::InvalidRequest);
  EXPECT_EQ(Check(asking, account, ReqRelicLvUp{ET_CriticalChance}), ErrorCode::InvalidRequest);
  account.sRelicData[ET_GoldDropIncrease] = 0;
  asking.in_guild = false;
  ASSERT_EQ(Attempt(true), ErrorCode::Success);
  EXPECT_EQ(paid.guild_medals, 0);
}

// An antiquity relic missing from the account's map is at level 0, so a new account can raise it; the relic map
// is left alone.
TEST_F(RelicAttempts, AnAbsentAntiquityRelicStartsAtLevelZero) {
  EXPECT_EQ(RelicLevel(account, AntiquityRelics(), ET_GoldDropIncrease), 0);
  ASSERT_EQ(Attempt(true, true), ErrorCode::Success);
  EXPECT_EQ(RelicLevel(account, AntiquityRelics(), ET_GoldDropIncrease), 1);
  EXPECT_EQ(RelicLevel(account, Relics(), ET_GoldDropIncrease), 0);
}

}  // namespace
}  // namespace rules
