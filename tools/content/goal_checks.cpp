/*
 * Finds quests and achievement steps that ask for more than their counter can reach. For each goal
 * it works out a ceiling from the same tables, as a highest value or a sum, and compares the
 * goal's target with it. A goal without a ceiling is left alone, whereas a ceiling of 0, which is
 * what missing rows lead to, refuses any positive target. The lookups only read the tables;
 * problems are added in one place, with the ceiling put into words.
 */
#include "content/goal_checks.h"

#include <algorithm>
#include <map>
#include <optional>

#include "base/format.h"

namespace {

using enum eUserActionType;
using enum eRecordDataType;
using enum eKlvModeType;

// The most that one counter can ever show, with the words that name it in a problem.
struct Ceiling {
  // Inclusive: a target equal to it can still be met.
  int64_t most;
  std::string what;
};

// Starts from 0, so an empty table gives 0 rather than an error.
template <class Row, class Value>
int64_t Highest(const Table<Row>& rows, Value Row::*value) {
  int64_t most = 0;
  for (const Row& row : rows) most = std::max<int64_t>(most, row.*value);
  return most;
}

// The same over only the rows whose key is the wanted one, and 0 when there are none.
template <class Row, class Key, class Value>
int64_t HighestOf(const Table<Row>& rows, Key Row::*key, Key wanted, Value Row::*value) {
  int64_t most = 0;
  for (const Row& row : rows) {
    if (row.*key == wanted) most = std::max<int64_t>(most, row.*value);
  }
  return most;
}

// The highest stage number of a mode's rows.
template <class Row>
int64_t HighestStage(const Table<Row>& rows) {
  return Highest(rows, &Row::StageNumber);
}

// A mode without a case here gives 0, so a stage quest set in such a mode is refused for any
// positive target. A new mode with stages needs its own case.
int64_t LastStage(const DataTables& tables, eKlvModeType mode) {
  const cKlvDungeon_DataTable& dungeons = tables.KlvDungeon_DataTable;
  switch (mode) {
    case KMT_MainMode:
      return HighestStage(tables.MainStage_DataTable.MainStage);
    case KMT_AndroidDungeon:
      return HighestStage(dungeons.AndroidDungeon);
    case KMT_VovMineDungeon:
      return HighestStage(dungeons.VovMineDungeon);
    case KMT_MachineDungeon:
      return HighestStage(dungeons.MachineDungeon);
    case KMT_PetDungeon:
      return HighestStage(dungeons.PetDungeon);
    case KMT_ResearchCenterDungeon:
      return HighestStage(dungeons.ResearchCenterDungeon);
    case KMT_UnjuHeavyIndustryDungeon:
      return HighestStage(dungeons.UnjuHeavyIndustryDungeon);
    case KMT_UpgradeDungeon:
      return HighestStage(dungeons.UpgradeDungeon);
    default:
      return 0;
  }
}

// Takes the last row and not the highest, so it counts on the levels rising through the table; the
// sequence check on CharacterLevel.PlayerLv reports a table where they do not. An empty table
// gives 0.
int64_t TopLevel(const DataTables& tables) {
  const cCharacterLevel* last = tables.CharacterLevel_DataTable.CharacterLevel.Last();
  return last ? last->PlayerLv : 0;
}

// A stat may have several rows, and the largest MaxLv among them counts.
int64_t TopGoldLevel(const DataTables& tables, eEffectType stat) {
  return HighestOf(tables.GrowthStatus_DataTable.GrowthLv, &cGrowthLv::EffectType, stat, &cGrowthLv::MaxLv);
}

// A grade-up from grade g costs the skill's row of level g, so the grade after its last row is the skill's top.
int64_t TopSkillGrade(const DataTables& tables, eSkillNumberIDX skill) {
  const auto& costs = tables.SkillLevelUp_DataTable.SkillsLevelUp;
  // Without this a skill that has no cost rows would come out with a top grade of 1, from the 0 of
  // an empty search plus one. With rows for levels 1 to 9 the answer is 10.
  if (!costs.Find(&cSkillsLevelUp::SkillNumberIDX, skill)) return 0;
  return HighestOf(costs, &cSkillsLevelUp::SkillNumberIDX, skill, &cSkillsLevelUp::SkillLevel) + 1;
}

// Every level that the pieces of one group can be raised by, from nothing to their highest.
int64_t EquipmentLevels(const DataTables& tables, bool weapons) {
  // Whatever is not IGT_Weapon falls on the armour side, so each row counts in exactly one of the
  // two totals. Two weapons with a MaxLevel of 100 and one of 50 make 250.
  int64_t total = 0;
  for (const cEquipmentBaseData& row : tables.Equipment_DataTable.EquipmentBaseData) {
    if ((row.ItemGroupType == eItemGroupType::IGT_Weapon) == weapons) total += row.MaxLevel;
  }
  return total;
}

int64_t ActiveSkillGrades(const DataTables& tables) {
  int64_t total = 0;
  for (const cActiveSkillDisplay& row : tables.Skill_DataTable.ActiveSkillDisplay) {
    // A skill without cost rows adds 0, so it is harmless in the sum.
    total += TopSkillGrade(tables, row.SkillNumberIDX);
  }
  return total;
}

int64_t PetGrades(const DataTables& tables) {
  std::map<eItemType, int64_t> tops;
  for (const cPetBase& row : tables.Pet_DataTable.PetBase) {
    // A pet may have several rows, so its highest grade is found first and only then summed.
    // Adding the rows directly would count the lower grades again: pets with grades 1 to 5 and 1
    // to 3 must give 8, not 21. A pet's entry starts at 0 when first touched.
    tops[row.ItemType] = std::max<int64_t>(tops[row.ItemType], row.PetGradeLevel);
  }
  int64_t total = 0;
  for (const auto& [pet, top] : tops) total += top;
  return total;
}

int64_t RelicLevels(const DataTables& tables) {
  int64_t total = 0;
  for (const cRelicDisplay& row : tables.Relic_DataTable.RelicDisplay) total += row.MaxLv;
  for (const cRelicDisplay& row : tables.Relic_DataTable.AntiquityRelicDisplay) total += row.MaxLv;
  return total;
}

// Also tells whether a record is about a best stage at all: an empty answer sends RecordCeiling on
// to its other cases.
std::optional<eKlvModeType> ModeOfBestStage(eRecordDataType record) {
  switch (record) {
    case RDT_MainStage_MaxClearStage:
      return KMT_MainMode;
    case RDT_AndroidDungeon_MaxClearStage:
      return KMT_AndroidDungeon;
    case RDT_MVovMineDungeon_MaxClearStage:
      return KMT_VovMineDungeon;
    case RDT_MachineDungeon_MaxClearStage:
      return KMT_MachineDungeon;
    case RDT_PetDungeon_MaxClearStage:
      return KMT_PetDungeon;
    case RDT_ResearchCenterDungeon_MaxClearStage:
      return KMT_ResearchCenterDungeon;
    case RDT_UnjuHeavyIndustryDungeon_MaxClearStage:
      return KMT_UnjuHeavyIndustryDungeon;
    case RDT_UpgradeDungeon_MaxClearStage:
      return KMT_UpgradeDungeon;
    default:
      return std::nullopt;
  }
}

// The most that a record can reach; none for the records that grow without end.
std::optional<Ceiling> RecordCeiling(const DataTables& tables, eRecordDataType record) {
  if (const auto mode = ModeOfBestStage(record)) {
    return Ceiling{LastStage(tables, *mode), Format("the last stage of {0}", *mode)};
  }
  switch (record) {
    case RDT_Character_MaxLevel:
      return Ceiling{TopLevel(tables), "the top level"};
    case RDT_GoldGrowth_AttackPower:
      return Ceiling{TopGoldLevel(tables, eEffectType::ET_AttackPower), "the top gold level of ET_AttackPower"};
    case RDT_GoldGrowth_HitPoint:
      return Ceiling{TopGoldLevel(tables, eEffectType::ET_HitPoint), "the top gold level of ET_HitPoint"};
    case RDT_GoldGrowth_Defense:
      return Ceiling{TopGoldLevel(tables, eEffectType::ET_Defense), "the top gold level of ET_Defense"};
    case RDT_GoldGrowth_CriticalChance:
      return Ceiling{TopGoldLevel(tables, eEffectType::ET_CriticalChance), "the top gold level of ET_CriticalChance"};
    case RDT_WeaponLevelCount_Total:
      return Ceiling{EquipmentLevels(tables, true), "every weapon level"};
    case RDT_ArmorLevelCount_Total:
      return Ceiling{EquipmentLevels(tables, false), "every armour level"};
    case RDT_ActiveSkillGradeCount_Total:
      return Ceiling{ActiveSkillGrades(tables), "every active skill grade"};
    case RDT_PetGradeUpCount_Total:
      return Ceiling{PetGrades(tables), "every pet grade"};
    case RDT_RelicLevelCount_Total:
      return Ceiling{RelicLevels(tables), "every relic level"};
    default:
      return std::nullopt;
  }
}

// Quests of one group that some other quest of the group, counting their claims, has to wait for.
int64_t ClaimableBeside(const DataTables& tables, eQuestGroupType group, eUserActionType counting) {
  // Leaves out all quests with the counting action, not just the one being checked, so two such
  // quests in a group do not count each other. Of ten quests with two of that kind, eight remain,
  // and a target of nine is refused.
  return std::ranges::count_if(tables.Quest_DataTable.QuestBase, [&](const cQuestBase& row) {
    return row.QuestGroupType == group && row.UserActionType != counting;
  });
}

// The most that a quest's condition can be met with; none where any target can be met in time.
std::optional<Ceiling> QuestCeiling(const DataTables& tables, const cQuestBase& quest) {
  switch (quest.UserActionType) {
    case UAT_StageClear:
      return Ceiling{LastStage(tables, quest.KlvModeType), Format("the last stage of {0}", quest.KlvModeType)};
    case UAT_CharacterLevelAchieve:
      return Ceiling{TopLevel(tables), "the top level"};
    case UAT_GoldGrowth:
      return Ceiling{TopGoldLevel(tables, quest.EffectType), Format("the top gold level of {0}", quest.EffectType)};
    case UAT_CharacterGrowth:
      return Ceiling{HighestOf(tables.CharacterEffect_DataTable.CharacterStatsEffect,
                               &cCharacterStatsEffect::EffectType, quest.EffectType, &cCharacterStatsEffect::MaxLevel),
                     Format("the top stat-point level of {0}", quest.EffectType)};
    case UAT_CompanionLevelAchieve:
      // The highest over all promotion rows, as the level allowed at the last promotion is what a
      // companion can reach in the end.
      return Ceiling{Highest(tables.Companion_DataTable.CompanionPromotion, &cCompanionPromotion::MaxLv),
                     "the top companion level"};
    case UAT_SkillGradeLevelAchieve:
      return Ceiling{TopSkillGrade(tables, quest.SkillNumberIDX), Format("the top grade of {0}", quest.SkillNumberIDX)};
    case UAT_VovCrystalLevelAchieve:
      return Ceiling{Highest(tables.VurAvuri_DataTable.VovCrystalData, &cVovCrystalData::Level),
                     "the top vov crystal level"};
    case UAT_AndroidDungeonKillCount: {
      // One run's streak, from the first step's count to the last step's.
      const auto& steps = tables.KlvDungeon_DataTable.AndroidDungeon;
      // Depends on the steps standing in order of play. If the first starts at 10 kills and the
      // last clears at 500, one run yields 490. The test for an empty table must come first,
      // because there is then no first or last row to read.
      return Ceiling{steps.empty() ? 0 : steps.Last()->ClearConditionKill - steps.First()->MonsterStartKill,
                     "the kills of one android run"};
    }
    case UAT_GuideQuestCompleteCount:
    case UAT_DailyQuestCompleteCount:
      return Ceiling{ClaimableBeside(tables, quest.QuestGroupType, quest.UserActionType),
                     Format("the other quests of {0}", quest.QuestGroupType)};
    default:
      return std::nullopt;
  }
}

// Called only for a target past its ceiling. The key is the goal's own number, which the message
// gives beside its origin.
void Refuse(Content& content, std::string_view sheet, size_t position, int key, int64_t target,
            const Ceiling& ceiling) {
  const auto& origins = content.origins[std::string(sheet)];
  // Falls back to the sheet's name when no origin is recorded for that row.
  const std::string origin = position < origins.size() ? origins[position] : std::string(sheet);
  content.problems.push_back(Format("{0}: column PurposeCount: {1} {2} asks for {3}, past {4} ({5})", origin, sheet,
                                    key, target, ceiling.what, ceiling.most));
}

}  // namespace

void CheckGoals(Content& content) {
  const DataTables& tables = content.tables;
  const auto& quests = tables.Quest_DataTable.QuestBase;
  for (size_t i = 0; i < quests.size(); ++i) {
    const cQuestBase& quest = quests[i];
    // A quest tied to a record is judged by that record alone. If the record has no ceiling the
    // quest passes, and its action is not consulted as a second opinion.
    std::optional<Ceiling> ceiling = quest.RecordDataUseType != RDT_None
                                         ? RecordCeiling(tables, quest.RecordDataUseType)
                                         : QuestCeiling(tables, quest);
    // Strictly greater: with a top level of 100, a target of 100 passes and 101 is refused.
    if (ceiling && quest.PurposeCount > ceiling->most) {
      Refuse(content, "QuestBase", i, quest.QuestIDX, quest.PurposeCount, *ceiling);
    }
  }
  const auto& achievements = tables.Quest_DataTable.AchievementBase;
  for (size_t i = 0; i < achievements.size(); ++i) {
    const cAchievementBase& step = achievements[i];
    // Achievement steps are judged only through their record, so one whose record has no ceiling,
    // RDT_None included, goes unchecked.
    const std::optional<Ceiling> ceiling = RecordCeiling(tables, step.RecordDataUseType);
    if (ceiling && step.PurposeCount > ceiling->most) {
      Refuse(content, "AchievementBase", i, step.AchievementIDX, step.PurposeCount, *ceiling);
    }
  }
}
