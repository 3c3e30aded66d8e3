/*
 * Sets the relics, crystals, research, dungeon ranks, companions, skills and pets of a built hero
 * in proportion to the best cleared stage. `Progress` turns that stage into a share of a maximum,
 * and the helpers write the share into the account's records. MaxClearId has to be set first, and
 * so do the companions, skills and pets, because RaiseParty changes those already owned and adds
 * none.
 */
#include "server/accounts/grown_collections.h"

#include <algorithm>

#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "rules/record_search.h"
#include "rules/rewards.h"
#include "server/accounts/new_player.h"

namespace server {
namespace {

// How far the hero has come between the stage that opens a system and the last stage.
class Progress {
 public:
  // Both numbers are counted from the opening stage. With 1000 stages, an opening stage of 100 and
  // a best stage of 400, 300 of 900 are done, so `Of(30)` gives 10. The floor of 0 leaves a hero
  // short of the opening stage with nothing, and the floor of 1 keeps the division valid.
  Progress(const DataTables& tables, const rules::Account& player, int opening_stage = 0)
      : done_(std::max(player.MainStageData->MaxClearId - opening_stage, 0)),
        whole_(std::max(static_cast<int>(tables.MainStage_DataTable.MainStage.size()) - opening_stage, 1)) {}

  // That share of `most`.
  int Of(int64_t most) const { return static_cast<int>(most * std::min(done_, whole_) / whole_); }

 private:
  // May be larger than `whole_`; `Of` caps it there.
  int done_;
  int whole_;
};

void RaiseRelics(const Table<cRelicDisplay>& relics, OrderedMap<eEffectType, int>& levels, Progress progress) {
  for (const cRelicDisplay& relic : relics) levels[relic.EffectType] = progress.Of(relic.MaxLv);
}

void RaiseCrystals(const DataTables& tables, rules::Account& player) {
  const int level = Progress(tables, player).Of(std::ssize(tables.VurAvuri_DataTable.VovCrystalData) - 1);
  for (auto& [crystal, held] : player.sVurAvuriData->Crystal) held = level;
}

// A node stands after all that it needs, so any first part of the table can be completed.
void Research(const DataTables& tables, rules::Account& player) {
  const auto& nodes = tables.TechResearch_DataTable.TechResearchAbilityData;
  const int count = Progress(tables, player, GameConst::RESEARCH_OPEN_STAGE).Of(std::ssize(nodes));
  // The share is rounded down: half of the way through 41 nodes completes the first 20.
  for (int i = 0; i < count; ++i) {
    rules::FindOrAdd(player.sTechResearchData, &TechResearchData::Idx, nodes[i].ResearchIDX)->Level = nodes[i].MaxLv;
  }
}

void EarnRanks(const DataTables& tables, rules::Account& player) {
  const auto progress = player.FindDungeon(eKlvModeType::KMT_UpgradeDungeon);
  for (const cUpgradeDungeonItem& rank : tables.UpgradeDungeonItem_DataTable.UpgradeDungeonItem) {
    const cUpgradeDungeon* step = tables.KlvDungeon_DataTable.UpgradeDungeon.At(rank.OrderNumber - 1);
    // The last rank within reach is left to be won.
    const cUpgradeDungeon* next = tables.KlvDungeon_DataTable.UpgradeDungeon.At(rank.OrderNumber);
    // Granting a rank needs the step after it to be open too. With steps that open at stages 10,
    // 50 and 100 and a best stage of 60, the first rank is granted and the second ends the walk,
    // since its next step waits for stage 100.
    if (!progress || !step || !next || next->StageEntryConditions > player.MainStageData->MaxClearId) return;
    RewardData prize;
    prize.ItemRewards.push_back({rank.UpgradeDungeonItemType, 1});
    rules::CreditReward(tables, player, prize);
    Mount(tables, player, rank.UpgradeDungeonItemType);
    progress->MaxClearId = step->StageNumber;
  }
}

void RaiseParty(const DataTables& tables, rules::Account& player) {
  const Progress progress(tables, player);
  const cCompanion_DataTable& companions = tables.Companion_DataTable;
  // A share of the last index, so the last stage gives the last row.
  const cCompanionPromotion* grade =
      companions.CompanionPromotion.At(progress.Of(std::ssize(companions.CompanionPromotion) - 1));
  for (const auto& companion : player.sCompanionData) {
    if (!grade) break;
    companion->Grade = grade->CompanionGrade;
    companion->Level = grade->MaxLv - 1;
    companion->SkillLv = progress.Of(std::ssize(companions.CompanionSkillLvUp) - 1);
  }
  for (const auto& skill : player.sSkillData) {
    const auto& prices = tables.SkillLevelUp_DataTable.SkillsLevelUp;
    // Each price row pays for one grade, so the row count is the highest grade.
    skill->Grade = progress.Of(std::ssize(prices.FindAll(&cSkillsLevelUp::SkillNumberIDX, skill->SkillIdx)));
  }
  for (const auto& pet : player.sPetData) {
    // Grades start at 0, so a pet with six rows ends at grade 5.
    pet->Grade = progress.Of(std::ssize(tables.Pet_DataTable.PetBase.FindAll(&cPetBase::ItemType, pet->ItemType)) - 1);
  }
}

}  // namespace

void GrowCollections(const DataTables& tables, rules::Account& player) {
  RaiseRelics(tables.Relic_DataTable.RelicDisplay, player.sRelicData, {tables, player, GameConst::RELIC_OPEN_STAGE});
  RaiseRelics(tables.Relic_DataTable.AntiquityRelicDisplay, player.sAntiquityRelicData,
              {tables, player, GameConst::ANTIQUITY_RELIC_OPEN_STAGE});
  RaiseCrystals(tables, player);
  Research(tables, player);
  EarnRanks(tables, player);
  RaiseParty(tables, player);
}

}  // namespace server
