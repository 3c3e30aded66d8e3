/*
 * Tests how CSV and XML source files become checked game content and which problems are reported
 * on the way. The first tests feed a cell reader and single sheet rows directly. Those after them
 * write a few small files into a temporary folder, import and check them through one helper, and
 * look at the problems gathered in the content or at the rows and texts filled. The last compares
 * the sheets with the source tree.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "content/checks.h"
#include "content/sheet_reader.h"
#include "foundation/tables/sheet.h"

namespace {

using testing::ElementsAre;
using Files = std::map<std::string, std::string>;

// Imports and checks the files. Problems name them without their folder.
Content Import(const Files& files) {
  const TemporaryDirectory folder;
  // Names may hold folders, as in "tables/a/PetSetAbility.csv", and nothing else here creates
  // them, so the write has to.
  for (const auto& [name, text] : files) WriteFileAtomically(folder.path() / name, text);
  Content content = ImportContent(std::array{folder.path()});
  CheckContent(content);
  // The folder's name differs from run to run, so it is cut out with its slash, which leaves
  // "tables/Tier.csv:4: ..." to compare with fixed texts.
  for (std::string& problem : content.problems) problem = ReplaceAll(problem, folder.path().string() + "/", "");
  return content;
}

TEST(Packer, OnlyAFixedCountKeepsEmptyCellsInPlace) {
  // The third cell is quoted: its comma belongs to the cell and each doubled quote stands for one,
  // so it reads as c,"d".
  SheetReader reader("a,,\"c,\"\"d\"\"\"\r\n");
  ASSERT_TRUE(reader.Read());
  // Three cells read with a count of 4 are filled up with an empty one at the end.
  EXPECT_THAT(ExcelReaderExt::GetFieldList(reader, 4), ElementsAre("a", "", "c,\"d\"", ""));
  // With a count of 0 the empty cell is dropped, so the cells after it move up and an index no
  // longer tells the column.
  EXPECT_THAT(ExcelReaderExt::GetFieldList(reader, 0), ElementsAre("a", "c,\"d\""));
}

TEST(Packer, ACellThatDoesNotParseLeavesItsDefault) {
  const Sheet& sheet = *Sheet::Named("BuffInfo");
  cBuffInfo good;
  // ImportRow returns the indexes of the cells that it could not read. An enum may be given by its
  // number, spaces and a plus sign around a number are accepted, and the comma in "1,000.5e1" is
  // skipped, which gives 1000.5 * 10 = 10005. The empty third cell is no failure.
  EXPECT_THAT(sheet.ImportRow({"3", " +12 ", "", "1,000.5e1", "TRUE"}, &good), ElementsAre());
  EXPECT_EQ(std::tuple(good.EffectType, good.Level, good.Incress, good.BuffDurationTimeType),
            std::tuple(eEffectType::ET_AttackPower, 12, 10005.f, true));

  cBuffInfo bad;
  // One bad cell does not stop the ones after it, so all five indexes come back. "1.0" is no whole
  // number, 2147483648 is one more than a signed 32-bit field holds, and a truth value is not read
  // from "1".
  EXPECT_THAT(sheet.ImportRow({"et_dodge", "1.0", "2147483648", "x", "1"}, &bad), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(std::tuple(bad.EffectType, bad.Level, bad.Exp, bad.BuffDurationTimeType),
            std::tuple(eEffectType::ET_None, 0, 0, false));
  // A row with fewer cells than the sheet has columns throws instead of returning indexes.
  EXPECT_THROW(sheet.ImportRow({"3"}, &bad), std::out_of_range);

  cBuffInfo unnamed;
  // A number that no enumerator has is refused like an unknown name, while the empty cells beside
  // it pass.
  EXPECT_THAT(sheet.ImportRow({"9999", "1", "", "", ""}, &unnamed), ElementsAre(0));
  EXPECT_EQ(unnamed.EffectType, eEffectType::ET_None);
}

TEST(Packer, SeveralFilesFillOneSheetByColumnName) {
  const Content content = Import({
      {"tables/a/PetSetAbility.csv", "MT_SetAbility2.Value,SetItemGroup\n0.5,1\n\n"},
      {"tables/b/PetSetAbility.csv", "SetItemGroup,PetGrade\n2\n"},
      {"tables/TierReward.csv", "OderID\n10\n9\n"},
      {"text/UI/a.csv", "key,English,Korean\n5,one\\ntwo,하나\\n둘\n"},
      {"text/UI/b.csv", "key,English,Korean\n5,one\\ntwo,하나\\n둘\n"},
  });
  ASSERT_THAT(content.problems, ElementsAre());
  const auto& sets = content.tables.Pet_DataTable.PetSetAbility;
  // The blank line that ends the first file makes no row. Stopping here on another size keeps the
  // indexing below in range.
  ASSERT_EQ(sets.size(), 2u);
  // The number in the column name MT_SetAbility2 counts from 1, so it fills element 1.
  EXPECT_EQ(sets[0].MT_SetAbility[1].Value, 0.5f);
  EXPECT_EQ(sets[1].SetItemGroup, 2);
  // The file lists 10 before 9, so the rows are put in order of their key.
  EXPECT_EQ(content.tables.Arena_DataTable.TierReward[0].OderID, 9);
  // The cell holds a backslash and an n, which become a line break. Both files give key 5 the same
  // words, which is no conflict.
  EXPECT_EQ(*content.texts.Find(DeviceLanguage::Korean, "UI", 5), "하나\n둘");
}

TEST(Packer, EachMistakeIsNamedWithItsPlace) {
  const std::string texts = "key,English,Korean\n";
  const std::pair<Files, std::string> cases[] = {
      {{{"tables/Tier.csv", "BattlePointMin\n1\n\n1.5\n"}},
       "tables/Tier.csv:4: column BattlePointMin: cannot read \"1.5\""},
      {{{"tables/Tier.csv", "TierName\na,b\n"}}, "tables/Tier.csv:2: more cells than columns"},
      {{{"tables/Tier.csv", "Name\n"}}, "tables/Tier.csv: unknown or repeated column \"Name\""},
      {{{"tables/Tiers.csv", ""}}, "tables/Tiers.csv: no table has this name"},
      {{{"tables/StageReward.csv", "RewardIDX\n7\n"}},
       "tables/StageReward.csv:2: column RewardIDX: no FixReward.RewardIDX is 7"},
      {{{"tables/FixReward.csv", "RewardItem3.Item\nIT_Gold\n"}},
       "tables/FixReward.csv:2: column RewardItem3.Item: no Item.ItemType is 2"},
      {{{"tables/FixReward.csv", "RewardIDX\n1\n1\n"}},
       "tables/FixReward.csv:3: column RewardIDX: repeats the key of tables/FixReward.csv:2"},
      {{{"tables/AttackLv.csv", "Level\n0\n2\n3\n"}}, "tables/AttackLv.csv:3: column Level: expected 1"},
      {{{"tables/ShopGoods.csv", "GoodsName\n4\n"}}, "tables/ShopGoods.csv:2: column GoodsName: no text GOODS 4"},
      {{{"tables/AIPlayer.csv", "BST_Power\n1e+20\n"}},
       "tables/AIPlayer.csv:2: column BST_Power: cannot read \"1e+20\""},
      {{{"tables/NameList.csv", "NickNameUnusable\n \n"}},
       "tables/NameList.csv:2: column NickNameUnusable: the word is empty"},
      {{{"tables/Item.csv", "ItemType,ItemGroupType\nIT_Gold,IGT_Pet\n"}},
       "tables/Item.csv:2: column ItemGroupType: IT_Gold is not in the number range of IGT_Pet"},
      {{{"text/UI/a.csv", texts + "1,{0} left,{1} 남음\n"}}, "text/UI/a.csv:2: the languages' placeholders differ"},
      {{{"text/UI/a.csv", texts + "1,Yes\n"}}, "text/UI/a.csv:2: one language has no text"},
      {{{"text/UI/a.csv", texts + "1,Yes,예\n"}, {"text/UI/b.csv", texts + "1,OK,예\n"}},
       "text/UI/b.csv:2: key 1 has other words in text/UI/a.csv:2"},
  };
  // The list must hold this problem and no other, so a check that also objects to one of these
  // small inputs breaks its case.
  for (const auto& [files, problem] : cases) EXPECT_THAT(Import(files).problems, ElementsAre(problem));
}

TEST(Packer, GapsThatWouldStopABattleAreReported) {
  const std::string lanes = "MonsterPatternGroupIDX,WaveGroupIDX,MonsterPositionType\n";
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"MainsStageMosterPattern", lanes + "7,1,MPT_Left\n7,1,MPT_Right\n",
       "pattern 7, wave 1 has no row for MPT_Center"},
      {"MainsStageMosterPattern", lanes + "7,2,MPT_Left\n", "pattern 7, wave 1 needs a distance row"},
      {"MainsStageMosterPattern", lanes + "7,20,MPT_Left\n", "pattern 7 has more than 19 waves"},
      {"VovMineDungeonPattern", "MonsterOrder\n1\n2\n3\n4\n", "has no boss 5"},
      {"MainStage", "StageNumber\n1\n", "no MonsterStatAd.StageNumber is 1"},
      {"MainStage", "StageNumber,FailBackStage\n1,1\n", "must fall back to an earlier one"},
      {"PetDungeon", "StageNumber,KlvModeType\n1,KMT_PetDungeon\n", "KMT_PetDungeon 1 has no monster increases"},
      {"MaxVovGaugeData", "KlvModeType\nKMT_Arena\n", "KMT_Arena has no gauge supply for event 4"},
      {"BaseStateType", "BST_Dodge\n1\n", "BST_Dodge must be 0"},
  };
  for (const auto& [sheet, rows, problem] : cases) {
    // Such sparse sheets may raise further problems, so the expected one is only looked for among
    // them.
    EXPECT_THAT(Import({{"tables/" + sheet + ".csv", rows}}).problems, testing::Contains(testing::HasSubstr(problem)));
  }
}

TEST(Packer, AQuestOrAchievementThatNoAccountCanFinishIsNamed) {
  // Each limit has a purpose that just meets it and one a step past it: with 3 stages quest 7
  // passes and quest 8 asks for 4. Pet grades 0 to 2 give a top of 2, but skill rows 0 and 1 also
  // do, as each row counts as a step up.
  const Content content = Import({
      {"tables/MainStage.csv", "StageNumber,FailBackStage\n1,1\n2,1\n3,2\n"},
      {"tables/PetBase.csv", "ItemType,PetGradeLevel\nIT_Pet_Normal_1,0\nIT_Pet_Normal_1,1\nIT_Pet_Normal_1,2\n"},
      {"tables/SkillsLevelUp.csv", "SkillNumberIDX,SkillLevel\nSN_Luna_Slash,0\nSN_Luna_Slash,1\n"},
      {"tables/QuestBase.csv",
       "QuestIDX,UserActionType,PurposeCount,RepeatCount,KlvModeType,SkillNumberIDX\n"
       "7,UAT_StageClear,3,1,KMT_MainMode,SN_None\n8,UAT_StageClear,4,1,KMT_MainMode,SN_None\n"
       "9,UAT_SkillGradeLevelAchieve,3,1,KMT_None,SN_Luna_Slash\n10,UAT_SummonCount,5000,5000,KMT_None,SN_None\n"},
      {"tables/AchievementBase.csv",
       "AchievementIDX,AchievementGroupIDX,AchievementStep,RecordDataUseType,PurposeCount\n"
       "101,1,1,RDT_PetGradeUpCount_Total,2\n102,1,2,RDT_PetGradeUpCount_Total,3\n"
       "201,2,1,RDT_Arena_MaxPlayCount,100000\n"},
  });
  std::vector<std::string> unreachable;
  for (const std::string& problem : content.problems) {
    // Other problems of these partial tables are left out by their wording, so the messages must
    // keep "asks for".
    if (problem.find("asks for") != std::string::npos) unreachable.push_back(problem);
  }
  EXPECT_THAT(unreachable,
              testing::UnorderedElementsAre(
                  "tables/QuestBase.csv:3: column PurposeCount: QuestBase 8 asks for 4, past the last stage of "
                  "KMT_MainMode (3)",
                  "tables/QuestBase.csv:4: column PurposeCount: QuestBase 9 asks for 3, past the top grade of "
                  "SN_Luna_Slash (2)",
                  "tables/AchievementBase.csv:3: column PurposeCount: AchievementBase 102 asks for 3, past every pet "
                  "grade (2)"));
}

TEST(Packer, AnAttackWithoutATimelineOrItsHitsIsReported) {
  const std::string hero =
      "<timelines id=\"Hero\"><attack type=\"ATK_SKILL_401\" length=\"1\"><hit at=\"0.5\"/>"
      "</attack><attack type=\"IDLE\" length=\"1\"/></timelines>";
  // One timeline may serve several attacks, named in its type with spaces between. Its hit at 0.6
  // lies past its length of 0.5.
  const std::string monsters =
      "<monsters><timelines id=\"Slime\"><attack type=\"ATK_NORMAL ATK_BULLET_1\" "
      "length=\"0.5\"><hit at=\"0.6\"/></attack></timelines></monsters>";
  const std::vector<std::string> problems = Import({{"timelines/hero.xml", hero},
                                                    {"timelines/monsters.xml", monsters},
                                                    {"tables/CompanionBaseStat.csv", "CompanionType\nCT_Eri\n"}})
                                                .problems;
  for (const char* problem :
       {"Hero would hang in ATK_DASH", "Hero needs 8 hits in ATK_SKILL_401", "IDLE cannot have a timeline",
        "no timelines for Eri", "a moment at 0.6 after the end", "Slime would hang in ATK_SKILL_101"}) {
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(problem)));
  }
  // The second name in the shared type counts as well, so ATK_BULLET_1 has its timeline.
  EXPECT_THAT(problems, testing::Not(testing::Contains(testing::HasSubstr("Slime would hang in ATK_BULLET_1"))));
}

TEST(Packer, EveryTableHasASheet) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDirectory() / "content/tables")) {
    // The stem drops folder and extension, and the set merges the files that share a sheet.
    names.insert(entry.path().stem());
  }
  // This goes from sheets to files only; a file without a sheet is reported as a problem by
  // Import, as for Tiers.csv above.
  for (const Sheet& sheet : Sheet::All()) EXPECT_TRUE(names.contains(sheet.name())) << sheet.name();
}

}  // namespace
