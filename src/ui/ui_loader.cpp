/*
 * Finds the sprites and colours that belong to names, rarities and ranks. Skill and companion
 * rarities are cast to the equipment one, so a single word list and a single colour lookup serve
 * them. Frames come from a name built out of the rarity's word, colours from a table row by way of
 * `ColourOf`, which holds the fallbacks.
 */
#include "ui/ui_loader.h"

#include "base/numbers.h"
#include "foundation/tables/data_tables.h"

namespace UILoader {
namespace {

// Equipment, skills and companions number their rarities alike.
constexpr const char* kRarityWords[] = {"Normal", "Normal", "Magic", "Rare", "Hero", "Legend", "Ancient", "Antiquity"};
// In order of rank: rank 1 is entry 0.
constexpr const char* kMetals[] = {"gold", "silver", "bronze"};

// Compared letter for letter, so the capital in `Image_Ancient` counts. A name that is not listed
// gets the normal frame.
constexpr std::pair<std::string_view, eEquipmentRarity> kImageRarities[] = {
    {"image_Magic", eEquipmentRarity::ER_Magic},     {"image_Rare", eEquipmentRarity::ER_Rare},
    {"image_Hero", eEquipmentRarity::ER_Hero},       {"image_Legend", eEquipmentRarity::ER_Legend},
    {"Image_Ancient", eEquipmentRarity::ER_Ancient},
};

const Table<cItemRarityColor>& ColourRows() { return DataTables::instance().Color_DataTable.ItemRarityColor; }

// A null row stands for the table's first. An empty table, or a code that does not parse, gives
// the clear colour.
Color ColourOf(const cItemRarityColor* row) {
  if (!row) row = ColourRows().First();
  return row ? Color::Parse(row->ItemRarityColorCode).value_or(colors::kClear) : colors::kClear;
}

// With the prefix "icon_rank_", rank 2 loads "icon_rank_silver"; ranks 0 and 4 give an empty
// sprite without a load.
Sprite Medal(const std::string& prefix, int rank) {
  return rank >= 1 && rank <= CountOf(kMetals) ? Sprite::Load(prefix + kMetals[rank - 1]) : Sprite();
}

}  // namespace

Sprite LoadImage(std::string_view name, std::string_view fallback) {
  const Sprite sprite = Sprite::Find(name);
  return sprite ? sprite : Sprite::Load(fallback);
}

Sprite LoadSprite(std::string_view name) { return Sprite::Load(name); }

// Value 3 gives "item_back_Rare". A value outside the list takes entry 0, so it gets the normal
// frame's name.
std::string RarityString(eEquipmentRarity rarity) {
  return std::string("item_back_") + kRarityWords[IsIndexOf(kRarityWords, ToInt(rarity)) ? ToInt(rarity) : 0];
}

Sprite LoadRarityImage(eEquipmentRarity rarity) {
  return Sprite::Load(RarityString(rarity == eEquipmentRarity::ER_Antiquity ? eEquipmentRarity::ER_Normal : rarity));
}

Sprite LoadRarityImage(eSkillRarity rarity) { return LoadRarityImage(static_cast<eEquipmentRarity>(rarity)); }

Sprite LoadRarityImage(eCompanionRarity rarity) { return LoadRarityImage(static_cast<eEquipmentRarity>(rarity)); }

Sprite LoadRarityImage(std::string_view image_name) {
  for (const auto& [name, rarity] : kImageRarities) {
    if (name == image_name) return LoadRarityImage(rarity);
  }
  return LoadRarityImage(eEquipmentRarity::ER_Normal);
}

Color LoadRarityColor(eEquipmentRarity rarity) {
  return ColourOf(ColourRows().Find(&cItemRarityColor::EquipmentRarity, rarity));
}

Color LoadRarityColor(eSkillRarity rarity) { return LoadRarityColor(static_cast<eEquipmentRarity>(rarity)); }

Color LoadRarityColor(std::string_view rarity_name) {
  const std::optional<eEquipmentRarity> rarity = ParseEnum<eEquipmentRarity>(rarity_name);
  return rarity ? LoadRarityColor(*rarity) : ColourOf(nullptr);
}

Color LoadRarityColor(int index) { return ColourOf(ColourRows().At(index)); }

Sprite LoadRankImage(int rank) { return Medal("icon_rank_", rank); }

Sprite LoadArenaRankImage(int rank) { return Medal("icon_rank_arena_", rank); }

}  // namespace UILoader
