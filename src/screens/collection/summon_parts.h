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

// Whether the kind's level reward can be claimed now: the claim's own rule, which the popup's page and the result box
// both show.
bool SummonRewardReady(eSummonSystemType kind);
// The toast of a claim that is not ready: how many more summons reach the next level, or that every reward is taken.
void SayWhatSummonRewardNeeds(eSummonSystemType kind);
