/*
 * Walks the listed sheets of the built-in tables by their column descriptions and looks up each
 * text cell as a sprite.
 */
#include <gtest/gtest.h>

#include "base/strings.h"
#include "engine/draw/sprite.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/sheet.h"

namespace {

// The sheets whose text columns all name pictures.
constexpr std::string_view kSheets =
    "Item GrowthLv CharacterStatsEffect MainStage Dungeon PetDungeon UpgradeDungeonItem CostumeData CompanionDisplay "
    "ActiveSkillDisplay PassiveSkillDisplay Debuff TechResearchBaseData Guild_Mark";

TEST(TablePictures, EveryPictureThatATableNamesExists) {
  DataTables tables = DataTables::BuiltIn();
  for (const std::string_view name : Split(kSheets, ' ')) {
    // The result is used without a test for null, so each name in kSheets must be that of a sheet.
    const Sheet& sheet = *Sheet::Named(name);
    for (const Column& column : sheet.columns()) {
      // As<std::string> below fits text columns alone.
      if (column.type->kind != FieldKind::String) continue;
      for (size_t i = 0; i < sheet.RowCount(tables); ++i) {
        const std::string& picture = column.In(sheet.RowAt(tables, i)).As<std::string>();
        // An empty cell means no picture and passes.
        EXPECT_TRUE(picture.empty() || Sprite::Find(picture)) << name << '.' << column.name << ": " << picture;
      }
    }
  }
}

}  // namespace
