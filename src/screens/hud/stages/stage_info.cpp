/*
 * Weighs the hero's stats against a stage's recommendations and turns them into an estimate and a
 * grade. One template serves the rows of main stages and dungeons, whose columns have the same
 * names. The popup sets each recommended value beside the hero's and shows the estimate as a
 * percentage, all from the stats as they are when UI_Init runs.
 */
#include "screens/hud/stages/stage_info.h"

#include <algorithm>
#include <limits>

#include "account/model_support.h"
#include "foundation/number_text.h"
#include "foundation/tables/game_const.h"
#include "stats/hero.h"

REGISTER_COMPONENT(StatComparison);
REGISTER_COMPONENT(StageInfo_Popup_UI_Script);

namespace {

// A stage that asks for nothing of a stat is met by any hero.
double Ratio(double own, const BigInteger& recommended) {
  // Infinity passes the minimums in Estimate, and Term then cuts it down to its limit.
  return recommended.Sign() > 0 ? own / recommended.ToDouble() : std::numeric_limits<double>::infinity();
}

double Term(double ratio, double weight, double limit) { return std::min(ratio * weight, limit); }

template <class Row>
double Estimate(const Row& stage) {
  const New_Attribute_Script& hero = New_Attribute_Script::instance();
  const double attack = Ratio(hero.PLS_FinalDamage.ToDouble(), stage.RecommendedFinalDamage_BigInteger());
  const double life = Ratio(hero.PLS_FinalHitPoint.ToDouble(), stage.RecommendedFinalHitPoint_BigInteger());
  const double defence = Ratio(hero.PLS_FinalDefense.ToDouble(), stage.RecommendedFinalDefense_BigInteger());
  const double accuracy = Ratio(hero.PLS_StatusData[eEffectType::ET_Accuracy], stage.RecommendedAccuracy_BigInteger());
  const double piercing =
      Ratio(hero.PLS_StatusData[eEffectType::ET_ArmorPiercing], stage.RecommendedArmorPiercing_BigInteger());
  // Attack, accuracy and piercing each have to exceed a minimum, and a ratio exactly on it still
  // gives 0. Life and defence have no such bar and only lower the mean.
  if (attack <= GameConst::ATK_STANDARD_VALUE || accuracy <= GameConst::ACU_STANDARD_VALUE ||
      piercing <= GameConst::PIC_STANDARD_VALUE) {
    return 0;
  }
  // The mean of five terms, each capped by itself. It may exceed 1, so whoever shows it as a
  // chance has to cut it.
  return (Term(attack, GameConst::ATK_CLEAR_VALUE, GameConst::ATK_CLEAR_PROBABILITY_LIMIT) +
          Term(life, GameConst::HP_CLEAR_VALUE, GameConst::HP_CLEAR_PROBABILITY_LIMIT) +
          Term(defence, GameConst::DF_CLEAR_VALUE, GameConst::DF_CLEAR_PROBABILITY_LIMIT) +
          Term(accuracy, GameConst::ACU_CLEAR_VALUE, GameConst::AC_CLEAR_PROBABILITY_LIMIT) +
          Term(piercing, GameConst::PIC_CLEAR_VALUE, GameConst::AP_CLEAR_PROBABILITY_LIMIT)) /
         5;
}

}  // namespace

// With a row of zeros each ratio is infinite, so a stage without recommendations gets the highest
// estimate.
const cMainStageRecommendedPower& screens::RecommendedFor(int stage) {
  return account::Tables().MainStage_DataTable.MainStageRecommendedPower.FindOrDefault(
      &cMainStageRecommendedPower::StageNumber, stage);
}

double screens::ClearEstimate(const cMainStageRecommendedPower& stage) { return Estimate(stage); }

double screens::ClearEstimate(const cDungeonRecommendedPower& stage) { return Estimate(stage); }

int screens::ClearGrade(double chance) {
  // A chance equal to a criterion takes the easier grade: with criteria of 0.4 and 0.7, 0.4 gives
  // 1 and 0.7 gives 0.
  if (chance < GameConst::DIFFICULTY_CRITERIA_BAD) return 2;
  return chance < GameConst::DIFFICULTY_CRITERIA_EASY ? 1 : 0;
}

void StatComparison::Show(const BigInteger& recommended, const BigInteger& own) {
  // The exact values are compared, not their shortened texts, which may look alike. Equal values
  // get the arrow down.
  Show(BigInteger_Script::BigInteger_Text_1(recommended), BigInteger_Script::BigInteger_Text_1(own), recommended < own);
}

void StatComparison::Show(const std::string& recommended, const std::string& own, bool met) {
  Recommended->SetText(recommended);
  Own->SetText(own);
  Arrow->SetSprite(met ? "arrow_up" : "arrow_down");
}

void StageInfo_Popup_UI_Script::UI_Init(int stage) {
  const cMainStageRecommendedPower& row = screens::RecommendedFor(stage);
  const New_Attribute_Script& hero = New_Attribute_Script::instance();
  Power_Text->Show(row.RecommendedPower_BigInteger(), hero.PLS_CombatPower);
  FinalAttack_Text->Show(row.RecommendedFinalDamage_BigInteger(), hero.PLS_FinalDamage);
  FinalHit_Text->Show(row.RecommendedFinalHitPoint_BigInteger(), hero.PLS_FinalHitPoint);
  FinalDef_Text->Show(row.RecommendedFinalDefense_BigInteger(), hero.PLS_FinalDefense);
  Pen_Text->Show(row.RecommendedArmorPiercing_BigInteger(),
                 BigInteger(hero.Return_PLS_Attribute(eEffectType::ET_ArmorPiercing)));
  Acu_Text->Show(row.RecommendedAccuracy_BigInteger(), BigInteger(hero.Return_PLS_Attribute(eEffectType::ET_Accuracy)));

  // An estimate of 0.64 becomes 64 percent, and one of 1.2 is cut to 100.
  const double chance = std::min(screens::ClearEstimate(row), 1.0);
  Clear_Probability->SetText(
      Localize::Format("UI", 355, String_Script::Format(STRING_FORMAT::INTEGER_1, chance * 100)));
}
