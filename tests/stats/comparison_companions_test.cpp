#include "stats/comparison.h"
#include "stats/worked_tables.h"

namespace {

using ComparisonCompanionsTest = WorkedTables;

// Every owned companion adds its possession effect to a rating; only one in the deck adds its promotion and options.
// Hit points count half and defence a quarter.
TEST_F(ComparisonCompanionsTest, OwnedCompanionsAddPossessionAndDeckCompanionsTheirPromotionAndOptions) {
  constexpr auto kMaria = eCompanionType::CT_Maria;
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  tables->Companion_DataTable.CompanionBaseStat.Assign(
      {{.CompanionType = kAndy, .SkillNumberIDX = kShot},
       {.CompanionType = kMaria, .PossessionEffect = {{{ET_HitPoint, 1000}, {ET_None, 0}, {ET_None, 0}}}}});
  tables->Companion_DataTable.PromotionEffect.Assign(
      {{.CompanionType = kAndy, .CompanionGrade = 1},
       {.CompanionType = kMaria, .CompanionGrade = 0, .Effect = {{{ET_HitPoint, 2000}, {ET_None, 0}}}}});
  // From level 1 the level row names the possession effect; the base row adds its value.
  tables->CompanionStatus_DataTable.Maria.Assign({{1, {}, {{{ET_Defense, 40}, {ET_None, 0}, {ET_None, 0}}}}});
  DataTables::SetInstance(tables);
  GiveTheWorkedAccount();
  const auto rating = [&] {
    return Compare_Script(hero_.situation(), hero_.baseline(), hero_).Compare_Phase(kSword, eItemGroupType::IGT_Weapon);
  };
  const BigInteger alone = rating();

  const auto maria = std::make_shared<CompanionData>(
      CompanionData{.Type = kMaria, .OptionEffect = {{.Rarity = 1, .EffectType = ET_HitPoint, .Value = 4000}}});
  store_.sCompanionData.push_back(maria);
  EXPECT_EQ(rating() - alone, 500);
  maria->Level = 1;
  EXPECT_EQ(rating() - alone, 260);  // (1000 + 40) defence
  maria->Level = 0;
  store_.MainStageData->CompanionDeck[0].Slot[1] = kMaria;
  EXPECT_EQ(rating() - alone, 500 + 1000 + 2000);
}

}  // namespace
