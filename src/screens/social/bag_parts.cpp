/*
 * Fills the widgets that describe an item from its table row: picture and frame, texts looked up
 * by key, and the rarity's colour. A grade of 0 gives an empty text instead of a lookup.
 */
#include "screens/social/bag_parts.h"

#include "foundation/localize.h"
#include "screens/widgets/item_display.h"
#include "ui/ui_loader.h"

namespace social {

std::string GradeOf(const cItem& row) { return row.ItemGrade == 0 ? "" : Localize::Format("ETC", row.ItemGrade); }

void DrawItemDetail(const cItem& row, const ItemDetail& detail) {
  screens::DrawItem(row, detail.icon, detail.frame);
  detail.grade.SetText(GradeOf(row));
  detail.name.SetText(Localize::Format("ITEM", row.ItemName));
  detail.rarity.SetText(Localize::Format("ETC", row.ItemRarity));
  detail.rarityImage.SetColor(UILoader::LoadRarityColor(row.ItemRarity));
}

}  // namespace social
