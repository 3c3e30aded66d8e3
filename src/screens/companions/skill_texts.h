// How a companion's skill and the debuff that it brings read, at one skill level.
#pragma once

#include <string>

#include "foundation/tables/enums.h"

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

}  // namespace companions
