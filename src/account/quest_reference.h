#pragma once

#include <vector>

#include "foundation/tables/enums.h"

namespace mirel {

// A quest and its target.
struct QuestData {
  int questIdx = 0;
  int purposeValue = 0;

  // The quests of a group, in table order.
  static std::vector<QuestData> OfGroup(eQuestGroupType group);
};

}  // namespace mirel
