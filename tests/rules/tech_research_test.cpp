#include "rules/growth.h"

#include "protocol/messages/growth.h"
#include "rules/amounts.h"
#include "small_world.h"

namespace rules {
namespace {

// Research 1 opens the tree; research 2 waits for research 1 at its top level, and research 3 for nothing at all.
class TechResearch : public RulesTest {
 protected:
  TechResearch() {
    for (int research = 1; research <= 3; ++research) {
      AddRow(tables.TechResearch_DataTable.TechResearchAbilityData,
             {.ResearchIDX = research, .MaxLv = 3, .ResearchCost = 100, .IncreaseCost = 20});
    }
    AddRow(tables.TechResearch_DataTable.TechResearchTierConnectionData, {.ResearchIDX = 1});
    AddRow(tables.TechResearch_DataTable.TechResearchTierConnectionData,
           {.ResearchIDX = 2, .ConditionResearchIDX = {0, 1, 0}});
    AddRow(tables.TechResearch_DataTable.TechResearchTierConnectionData, {.ResearchIDX = 3});
    account.MainStageData->MaxClearId = GameConst::RESEARCH_OPEN_STAGE;
    AddCurrency(account, eItemType::IT_ResearchMaterial, 1000);
  }

  ErrorCode Research(int research) { return Apply(asking, account, ReqTechResearchLvUp{research}); }

  Asking asking{tables, now};
};

// Each level costs the first level's price and one increase for every level already held.
TEST_F(TechResearch, APrerequisiteOpensOnlyAtItsTopLevelAndEachLevelCostsMore) {
  EXPECT_FALSE(IsTechLocked(tables, account, 3)) << "a prerequisite of 0 locks nothing";
  EXPECT_EQ(Research(2), ErrorCode::InvalidRequest);
  for (const int64_t left : {900, 780, 640}) {
    ASSERT_EQ(Research(1), ErrorCode::Success);
    EXPECT_EQ(Currency(account, eItemType::IT_ResearchMaterial), left);
    EXPECT_EQ(IsTechLocked(tables, account, 2), left != 640) << "research 1 below its top level keeps 2 locked";
  }
  EXPECT_EQ(Research(1), ErrorCode::InvalidRequest) << "nothing lies past the top level";
  EXPECT_EQ(Research(2), ErrorCode::Success);
}

}  // namespace
}  // namespace rules
