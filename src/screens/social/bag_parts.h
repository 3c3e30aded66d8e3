// What the bag and its box popup both show.
#pragma once

#include <string>

#include "engine/widgets/widgets.h"
#include "foundation/tables/rows/items.h"

namespace social {

// The widgets that describe an item, in the bag and the box popup alike.
struct ItemDetail {
  Image& icon;
  Image& frame;
  Text& grade;
  Text& name;
  Text& rarity;
  Image& rarityImage;
};
void DrawItemDetail(const cItem& row, const ItemDetail& detail);
// The item's grade, or nothing for an item without one.
std::string GradeOf(const cItem& row);

}  // namespace social
