/*
 * Judges a fighter's combat power against the power a table recommends for a stage, or against a
 * foe's power directly. The stage check first applies the mode's starting stage, then looks up the
 * recommendation, and leaves the comparison itself to IsOutmatched, so both uses share one
 * threshold.
 */
#include "stats/core/recommended_power.h"

#include <utility>

#include "foundation/tables/game_const.h"
#include "stats/core/fixed_point.h"

namespace stats {
namespace {

using enum eKlvModeType;

// Below these stages no clear is overwhelming.
constexpr std::pair<eKlvModeType, int> kFirstCheckedStages[] = {
    {KMT_MainMode, GameConst::MAINMODE_STAGE_VALID_CHECK},
    {KMT_AndroidDungeon, GameConst::ANDROIDDUNGEON_STAGE_VALID_CHECK},
    {KMT_VovMineDungeon, GameConst::VOVMINEDUNGEON_STAGE_VALID_CHECK},
    {KMT_MachineDungeon, GameConst::MACHINEDUNGEON_STAGE_VALID_CHECK},
    {KMT_PetDungeon, GameConst::PETDUNGEON_STAGE_VALID_CHECK},
    {KMT_ResearchCenterDungeon, GameConst::RESEARCHCENTERDUNGEON_STAGE_VALID_CHECK},
    {KMT_UpgradeDungeon, GameConst::UPGRADEDUNGEON_STAGE_VALID_CHECK},
    {KMT_UnjuHeavyIndustryDungeon, GameConst::UNJUHEAVYINDUSTRYDUNGEON_STAGE_VALID_CHECK},
};

}  // namespace

std::optional<BigInteger> RecommendedPower(const DataTables& tables, eKlvModeType mode, int stage) {
  // Generic because the three tables have different row types; a missing row becomes an empty
  // result instead of a zero power.
  const auto power = [](const auto* row) {
    return row ? std::optional(row->RecommendedPower_BigInteger()) : std::nullopt;
  };
  switch (mode) {
    case KMT_MainMode:
      return power(
          tables.MainStage_DataTable.MainStageRecommendedPower.Find(&cMainStageRecommendedPower::StageNumber, stage));
    // For this mode the stage argument is matched against the step number.
    case KMT_GuildBossDungeon:
      return power(
          tables.KlvDungeon_DataTable.GuildBossRecommendedPower.Find(&cGuildBossRecommendedPower::StepNumber, stage));
    default:
      return power(tables.KlvDungeon_DataTable.DungeonRecommendedPower.Find(
          &cDungeonRecommendedPower::KlvModeType, mode, &cDungeonRecommendedPower::StageNumber, stage));
  }
}

bool IsOverwhelming(const DataTables& tables, eKlvModeType mode, int stage, const BigInteger& combat_power) {
  for (const auto& [checked_mode, first_stage] : kFirstCheckedStages) {
    // The first checked stage itself is compared: with a start of 10, stage 9 gives false and
    // stage 10 goes on. A mode absent from the list, such as KMT_GuildBossDungeon, has no lower
    // limit.
    if (mode == checked_mode && stage < first_stage) return false;
  }
  const std::optional<BigInteger> recommended = RecommendedPower(tables, mode, stage);
  // Without a recommendation the answer is false.
  return recommended && IsOutmatched(*recommended, combat_power);
}

bool IsOutmatched(const BigInteger& foe_power, const BigInteger& combat_power) {
  // Equality counts: if the scaled foe power is 500, a combat power of 500 gives true and 501
  // gives false.
  return Multiply_Solution(foe_power, GameConst::RECOMMENDED_POWER_DIFFERENCE_PERCENT, false) >= combat_power;
}

}  // namespace stats
