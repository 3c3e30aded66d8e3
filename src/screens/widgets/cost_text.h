// How the growth screens word levels, costs and shortages.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/tables/enums/item_type.h"

class Node;

namespace screens {

std::string LevelText(int level);
// What is owned against what is needed, marked when it is short.
std::string CostText(int64_t owned, int64_t cost);
// What is owned against what is needed, unmarked.
std::string UnmarkedCostText(int64_t owned, int64_t cost);
// The same, with the need as a plain number.
std::string PlainCostText(int64_t owned, int64_t cost);
// The name of what a cost spends, for the caption above its amount.
std::string SpentName(eItemType item);
void ShowShortageToast();
// Plays an effect from its start, also when it is showing already.
void Replay(Node* effect);

}  // namespace screens
