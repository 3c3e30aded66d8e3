/*
 * Tests the typed tables, the archive that packs them together with the texts, and the lookup of
 * texts by language. Tables and texts opened from an archive take effect through SetInstance and
 * last until the run ends. Tests that install content or change the language therefore use
 * ContentTest, whose TearDown ends the run and so brings back the built-in content.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/log.h"
#include "base/run_local.h"
#include "foundation/content_archive.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"

namespace {

using enum DeviceLanguage;
using testing::ElementsAre;

class ContentTest : public testing::Test {
 protected:
  void TearDown() override { EndRun(); }
};

TEST(Table, FindsRowsInSheetOrderByAnyColumns) {
  using Row = cGuild_RankingReward;
  Table<Row> table;
  EXPECT_EQ(table.Find(&Row::RankMin, 1), nullptr);
  EXPECT_EQ(table.Last(), nullptr);

  // The key 7 stands in two rows, so that Find has to give the first in sheet order, and a second
  // column is needed to reach the other.
  table.Assign({{7, 4, 9, 100}, {-2, 1, 3, 200}, {7, 20, 30, 300}});
  EXPECT_EQ(table.Find(&Row::UniqueIDX, 7), &table[0]);
  EXPECT_EQ(table.Find(&Row::UniqueIDX, 7, &Row::RankMin, 20), &table[2]);
  EXPECT_EQ(table.Find(&Row::RankMin, 7), nullptr);
  EXPECT_THAT(table.FindAll(&Row::UniqueIDX, 7), ElementsAre(&table[0], &table[2]));
  EXPECT_EQ(table.FindOrDefault(&Row::UniqueIDX, 8).FixRewardIDX, 0);
  EXPECT_EQ(table.FindInRangeOrLast(&Row::RankMin, &Row::RankMax, 3), &table[1]);
  // Rank 3 above is the upper end of its range and still belongs to it. Rank 10 falls between 9
  // and 20, in no range, so the last row is given.
  EXPECT_EQ(table.FindInRangeOrLast(&Row::RankMin, &Row::RankMax, 10), &table[2]);
  EXPECT_EQ(table.At(-1), nullptr);

  table.Assign({{8, 0, 0, 400}});
  // The key 7 was looked up before, so this fails if Assign leaves anything of the earlier lookups
  // behind.
  EXPECT_EQ(table.Find(&Row::UniqueIDX, 7), nullptr);
}

TEST(Table, ThreadsMayRaceToTheFirstLookup) {
  const Table<cItem> items = DataTables::BuiltIn().Item_DataTable.Item;
  const auto find_all = [&] {
    for (const cItem& item : items) EXPECT_EQ(items.Find(&cItem::ItemType, item.ItemType), &item);
  };
  // Both threads search one const table, so whatever Find prepares on first use has to bear two
  // callers. The threads are declared last and join on destruction, before the table goes.
  const std::jthread first(find_all), second(find_all);
}

TEST(Table, EachCompanionHasItsOwnLevels) {
  const cCompanionStatus_DataTable levels;
  EXPECT_EQ(&levels.Of(eCompanionType::CT_Mina), &levels.Mina);
  EXPECT_EQ(&levels.Of(eCompanionType::CT_Aurora), &levels.Aurora);
  // A companion without levels gets an empty table.
  EXPECT_TRUE(levels.Of(eCompanionType{99}).empty());
}

TEST_F(ContentTest, AnArchiveReplacesTheBuiltInCopyAndEarlierRowsStayValid) {
  DataTables tables;
  tables.CharacterLevel_DataTable.CharacterLevel.Assign({{-1, 36081544189612, 0}});
  tables.Arena_DataTable.PVP_correction.Assign({{1, "12345678901234567890123", "1.5", ""}});
  const Localize texts{{{English, {{"ui", {{3, "three"}}}}}}};
  const std::string bytes = ContentArchive::Pack(tables, texts);

  DataTables::SetInstance(ContentArchive::Open(bytes).value().tables);
  Localize::SetInstance(ContentArchive::Open(bytes).value().texts);
  const cCharacterLevel* level = DataTables::instance().CharacterLevel_DataTable.CharacterLevel.First();
  const cPVP_correction* correction = DataTables::instance().Arena_DataTable.PVP_correction.First();
  // The tables that own both rows are replaced here, yet the rows are read below: a replaced
  // instance must stay alive until the run ends.
  DataTables::SetInstance(std::make_shared<DataTables>());

  EXPECT_EQ(level->PlayerLv, -1);
  EXPECT_EQ(level->NeedExp, 36081544189612);
  // With 23 digits the number is too large for 64 bits, so the row keeps it as text and converts
  // it on request.
  EXPECT_EQ(correction->BaseUnit_BigInteger().ToString(), "12345678901234567890123");
  EXPECT_EQ(correction->HP_value_BigInteger(), 0);
  // The sheet was packed as "ui", so case does not matter in its name.
  EXPECT_EQ(Localize::Format("UI", 3), "three");

  EndRun();
  EXPECT_EQ(&DataTables::instance(), &DataTables::BuiltIn());
}

TEST(ContentArchive, DamagedBytesDoNotOpen) {
  const ContentArchive& built_in = ContentArchive::BuiltIn();
  std::string bytes = ContentArchive::Pack(*built_in.tables, *built_in.texts);
  // Comparing the pointers shows that opening the built-in bytes gives the tables already loaded,
  // not a second copy.
  EXPECT_EQ(ContentArchive::Open(bytes).value().tables, built_in.tables);

  EXPECT_FALSE(ContentArchive::Open(""));
  EXPECT_FALSE(ContentArchive::Open(bytes.substr(0, bytes.size() - 1)));
  // One changed bit leaves the length right, so the digest has to find it.
  bytes[bytes.size() / 2] ^= 1;
  EXPECT_FALSE(ContentArchive::Open(bytes));
}

TEST_F(ContentTest, LanguagesFallBackToEnglish) {
  const auto gold = [] { return Localize::Format("Item", 3); };
  EXPECT_EQ(gold(), "Gold");

  // Thai is supported but has no texts, so it stays the language in use; French is not supported.
  Localize::SetSupportLangugaList({English, Korean, Thai});
  for (const auto& [unusable, in_use] : {std::pair(Thai, Thai), std::pair(French, English)}) {
    // Each round starts from Korean, so that "Gold" can only come from the fallback and not from
    // the language before.
    Localize::SetLanguage(Korean);
    EXPECT_EQ(gold(), "골드");
    Localize::SetLanguage(unusable);
    EXPECT_EQ(Localize::curLanguage(), in_use);
    EXPECT_EQ(gold(), "Gold");
  }
}

TEST_F(ContentTest, ArgumentsAreFilledInAndMissingTextsNameThemselves) {
  std::vector<std::string> faults;
  const ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Fault) faults.emplace_back(line);
  });
  EXPECT_EQ(Localize::Format("ERROR", 22, 3, 15), "Clear stage 3-15 to use this coupon.");
  EXPECT_EQ(Localize::Format("NOSUCH", 3, "unused"), "NOSUCH - 3");
  EXPECT_EQ(Localize::Format("Ui", -1), "Ui - -1");
  EXPECT_THAT(faults, ElementsAre("missing text: NOSUCH - 3", "missing text: Ui - -1"));
}

}  // namespace
