/*
 * Builds the localized texts that describe a companion's skill, the condition for joining and the
 * effects of a grade. Each function looks up its rows in the data tables and passes their figures
 * to a text whose placeholders take them by position. Nothing is kept between calls, so a new
 * language or level shows once the caller asks again.
 */
#include "screens/companions/skill_texts.h"

#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "screens/widgets/effect_text.h"

namespace companions {
namespace {

// The tables hold shares as fractions: a Dmg1 of 1.5 reads as 150.
constexpr float kPercent = 100;

}  // namespace

// Fills the texts in stages and returns what it has at the first missing row, so callers must
// expect empty fields.
SkillTexts SkillTextsOf(eCompanionType companion, int skill_level) {
  const DataTables& tables = DataTables::instance();
  SkillTexts texts;
  const auto* base = tables.Companion_DataTable.CompanionBaseStat.Find(&cCompanionBaseStat::CompanionType, companion);
  if (!base) return texts;
  const auto* skill = tables.Skill_DataTable.CompanionSkill.Find(&cCompanionSkill::SkillNumberIDX, base->SkillNumberIDX,
                                                                 &cCompanionSkill::SkillLevel, skill_level);
  const auto* display =
      tables.Skill_DataTable.ActiveSkillDisplay.Find(&cActiveSkillDisplay::SkillNumberIDX, base->SkillNumberIDX);
  if (!skill || !display) return texts;
  texts.skill_name = Localize::Format("SKILL", display->SkillNameKey);
  // A skill of one blow has no second figure.
  const bool two_figures = Localize::Format("SKILL", display->SkillExplain).find("{1}") != std::string::npos;
  // The cooldown has to stay the third argument, {2}, in both cases. A skill of one blow therefore
  // passes 0 in the unused second place.
  texts.skill = two_figures
                    ? Localize::Format("SKILL", display->SkillExplain, skill->Dmg1 * kPercent, skill->Dmg2 * kPercent,
                                       skill->CoolTime)
                    : Localize::Format("SKILL", display->SkillExplain, skill->Dmg1 * kPercent, 0, skill->CoolTime);
  // From here the skill's name and text are set; without a debuff row they come back with the
  // debuff fields empty.
  const cDebuff* debuff = tables.Debuff_DataTable.Debuff.Find(&cDebuff::DebuffIDX, skill->DebuffIDX);
  if (!debuff) return texts;
  texts.debuff_name = Localize::Format("SKILL", debuff->DebuffNameKey);
  texts.debuff_icon = debuff->DebuffIcon;
  texts.debuff = Localize::Format("SKILL", debuff->DebuffExplain, debuff->AccuracyRate * kPercent, debuff->Duration,
                                  debuff->CycleDmg * kPercent, debuff->HItCycle, debuff->Figures * kPercent,
                                  debuff->Figures2 * kPercent);
  // A detail says how many hits and how much more: the same two figures wherever it is shown.
  if (debuff->DebuffDetailExplain != 0) {
    texts.detail =
        Localize::Format("SKILL", debuff->DebuffDetailExplain, debuff->AddEffectsCondition, debuff->AddDmg * kPercent);
  }
  return texts;
}

// A CharacterLv above 1 makes it a level condition. At 1 or below the stage decides, and the text
// gets two figures instead of one.
std::string ConditionText(std::string_view sheet, int key, const cCompanionAcquisitionConditions& row) {
  if (row.CharacterLv > 1) return Localize::Format(sheet, key, row.CharacterLv);
  const cMainStage& stage =
      DataTables::instance().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber, row.StageNumber);
  return Localize::Format(sheet, key, stage.ChapterIDX, stage.ChapterStageIDX);
}

std::string GradeTextOf(eCompanionType companion, int grade) {
  const auto* row = DataTables::instance().Companion_DataTable.PromotionEffect.Find(
      &cPromotionEffect::CompanionType, companion, &cPromotionEffect::CompanionGrade, grade);
  if (!row) return {};
  // An effect value of 0.05 reads as 5 beside the effect's name.
  const auto line = [](int key, const EffectValue& effect) {
    return Localize::Format("EXPLAIN", key, screens::EffectName(effect.Type), effect.Value * kPercent);
  };
  return line(row->CompanionGradeExplain1, row->Effect[0]) + "\n" + line(row->CompanionGradeExplain2, row->Effect[1]);
}

}  // namespace companions
