// What the summon popup and its result box both show.
#pragma once

#include <string>

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums/items.h"

inline namespace nDataTables {
struct cSummonBase;
}

// The text of a summon button's count: the option's label, with the bonus of its level where the label takes one.
std::string SummonCountLabel(const cSummonBase& option, int level_one_amount);
// "Lv.n" and "exp/need", or "MAX" at the last level.
void ShowSummonLevel(Text& level, Text& exp, Image& bar, eSummonSystemType kind, int summon_level, int summon_exp);
