// Learning a skill and raising its grade, as the skill popup does. Each is applied to the store at once and sent;
// a refusal puts the account back as it was before the ask, `settled` hears the verdict before the refusal's notice
// opens, and the notice enters the game again.
#pragma once

#include <functional>

#include "foundation/tables/enums/combat.h"
#include "protocol/messages/ids.h"

namespace account {

using SkillSettled = std::function<void(ErrorCode verdict)>;

// Both give the verdict of the rule on the store as it is now; nothing is sent unless it is Success.
ErrorCode AskGetSkill(eSkillType type, eSkillNumberIDX skill, SkillSettled settled);
ErrorCode AskSkillGradeUp(eSkillNumberIDX skill, SkillSettled settled);

}  // namespace account
