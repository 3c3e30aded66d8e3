// How a companion's grade, skill and the debuff that it brings read.
#pragma once

#include <string>

#include <string_view>

#include "foundation/tables/enums.h"

inline namespace nDataTables {
struct cCompanionAcquisitionConditions;
}

namespace companions {

struct SkillTexts {
  std::string skill_name;
  std::string skill;  // damage and cooldown
  std::string debuff_name;
  std::string debuff;  // chance, duration and what it does
  std::string detail;  // empty for a debuff without more to say
  std::string debuff_icon;
};

SkillTexts SkillTextsOf(eCompanionType companion, int skill_level);

// A text that takes the condition of joining: the hero's level, or the chapter and number of the stage.
std::string ConditionText(std::string_view sheet, int key, const cCompanionAcquisitionConditions& row);

// The two effects that the companion's grade brings, a line each.
std::string GradeTextOf(eCompanionType companion, int grade);

}  // namespace companions
