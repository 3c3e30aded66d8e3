/*
 * Runs a fixed list of checks over the imported tables and adds a line to the problems for each
 * breach found, carrying on after the first. Most rules are plain data: strings of column names in
 * constant tables, which one walker resolves against the sheets' column descriptions and passes
 * cell by cell to a small callback. The callback gets the row's values through a cell object,
 * which also turns a complaint into a line naming the row's origin. A listed name that matches no
 * column is itself a problem, so renaming a column cannot silently switch its check off.
 */
#include "content/checks.h"

#include <algorithm>
#include <set>

#include "base/strings.h"
#include "content/goal_checks.h"
#include "content/play_checks.h"
#include "content/timeline_checks.h"
#include "foundation/tables/sheet.h"

namespace {

// A list of columns is written "Sheet.Column Sheet.Column ...". A final * matches every column that starts so.

struct Reference {
  // One "Sheet.Column" for a reference between sheets, but the bare name of a string table, such
  // as ITEM, in the list of text keys.
  std::string_view target;
  // Columns parted by single spaces, in the notation described above.
  std::string_view sources;
};

// Whole numbers that are 0 or name a row of the target.
constexpr Reference kReferences[] = {
    {"FixReward.RewardIDX",
     "QuestBase.RewardIDX QuestBase.AdsRewardIDX AchievementBase.RewardIDX AttendanceReward.RewardIDX "
     "StageReward.RewardIDX TierReward.FixRewardIDX BattlePointReward.FixRewardIDX CompanionProfile.RewardIDX "
     "PetSetReward.RewardIDX SummonLevel.FixRewardIDX Item_FixedRewardBox.FixRewardIDX AndroidDungeon.DailyRewardIDX "
     "VovMineDungeon.FirstClearReward MachineDungeon.FirstClearReward PetDungeon.FirstClearReward "
     "ResearchCenterDungeon.FirstClearReward UnjuHeavyIndustryDungeon.FirstClearReward UpgradeDungeon.FirstClearReward "
     "GuildBossDungeon.StepReward GuildBossDungeon.StepSweepReward Guild_AttendanceReward.FixRewardIDX "
     "Guild_RankingReward.FixRewardIDX Guild_MenberRankingReward.FixRewardIDX"},
    {"RandomFixReward.RewardIDX",
     "MainStage.RepeatRewardIAccDX MainStage.RepeatRewardSkillbookDX PetDungeon.PetSweepRewardIDX "
     "UnjuHeavyIndustryDungeon.UnjuDungeonSweepRewardIDX RoulettePublicData.RewardIDX "
     "Item_RandomFixRewardBox.RandomFixRewardIDX"},
    {"RandomReward.RewardIDX",
     "MainStage.FirstClearRewardItemIDX MainStage.RepeatRewardItemIDX Item_RandomRewardBox.RandomRewardIDX"},
    {"MainStage.StageNumber",
     "MainStage.FailBackStage Dungeon.StageOpenNumber UpgradeDungeon.StageEntryConditions ContentOpenData.StageIDX "
     "CharacterStatsEffect.StageOpenNumber CompanionAcquisitionConditions.StageNumber "
     "AcquireSkills.SkillAcquisitionStage"},
    {"QuestBase.QuestIDX", "QuestBase.NextIDX GuideQuestBase.QuestIDX"},
    {"MonsterStatBase.MonsterIDX",
     "MainsStageMosterPattern.MonsterOrder* AndroidDungeonPattern.MosterIDX VovMineDungeonPattern.MonsterIDX "
     "MonsterSkillType.MonsterIDX"},
    {"MonsterStatAd.StageNumber", "MainStage.StageNumber"},
    {"MainStageRecommendedPower.StageNumber", "MainStage.StageNumber"},
    {"MainStageMap.MainChapterIDX", "MainStage.ChapterIDX"},
    {"PetStageMap.PetChapterIDX", "PetDungeon.ChapterIDX"},
    {"MainsStageMosterPattern.MonsterPatternGroupIDX",
     "MainStage.MonsterPatternGroup MachineDungeon.MonsterPatternGroupIDX PetDungeon.MonsterPatternGroupIDX "
     "ResearchCenterDungeon.MonsterPatternGroupIDX UnjuHeavyIndustryDungeon.MonsterPatternGroupIDX"},
    {"VovMineDungeonPattern.MonsterPatternGroupIDX", "VovMineDungeon.MonsterPatternGroupIDX"},
    {"VovMineMonsterStatAd.StageNumber", "VovMineDungeon.StageNumber"},
    {"MachineDungeonStatAd.StageNumber", "MachineDungeon.StageNumber"},
    {"AndroidDungeonPattern.MonsterGroup", "AndroidDungeon.MonsterStartGroupIDX"},
    {"GuildBossRecommendedPower.StepNumber", "GuildBossDungeon.StepNumber"},
    {"AIPlayer.AIPlayerIDX", "UpgradeDungeon.StageNumber"},
    {"Equipment.AIPlayerIDX", "AIPlayer.AIPlayerIDX"},
    {"Debuff.DebuffIDX", "CompanionSkill.DebuffIDX MonsterSkillType.DebuffIDX*"},
    {"MonsterSkill.SkillNumberIDX", "MonsterSkillType.FirstSkillType MonsterSkillType.SecondSkillType"},
    {"CompanionSkill.SkillNumberIDX", "CompanionBaseStat.SkillNumberIDX"},
    {"RandomOptionData.RandomOption_ID",
     "AncientEquipmentRandomOptionDat.RandomOption_ID RingBase.RandomOption_ID CostumeData.RandomOption_ID "
     "CompanionRandomOptionData.RandomOption_ID PetOptionConversion.RandomOption_ID "
     "UpgradeDungeonItem.RandomOption_ID ResearchOptionChange.RandomOption_ID"},
    {"SummonItemGet.SummonGroupIDX", "SummonRarityRate.SummonGroupIDX"},
    {"TechResearchBaseData.ResearchIDX",
     "TechResearchAbilityData.ResearchIDX TechResearchTierConnectionData.ConditionResearchIDX*"},
};

// Keys of the string table that is the target.
constexpr Reference kTextKeys[] = {
    {"ITEM", "Item.ItemName"},
    {"EXPLAIN", "Item.ItemExplain RoulettePublicData.RouletteText"},
    {"ETC", "Item.ItemRarity Item.ItemGrade"},
    {"ET", "BaseStateDisplay.IDX"},
    {"NAME",
     "UsableLanguageList.LanguageName MainStage.ChapterName AIPlayer.NickName RingSetGroup.SetName "
     "TechResearchBaseData.ResearchName PassSystemAttribute.PassName ShopMapping.ShopName"},
    {"NAME",
     "Dungeon.DungeonName CompanionDisplay.CompanionName CompanionProfile.CompanionAge "
     "CompanionProfile.CompanionBelong"},
    {"EXPLAIN",
     "GrowthLvOpen.OpenExplain CharacterStatsEffect.OpenExplain Dungeon.DungeonRewardExplain "
     "CompanionProfile.CompanionStory SummonLevel.AddonDescription"},
    {"UI", "CompanionDisplay.ConditionExplain CompanionDisplay.ConditionExplainString SummonBase.SummonCountDisplay"},
    {"SKILL", "Debuff.DebuffNameKey Debuff.DebuffExplain Debuff.DebuffDetailExplain"},
    {"QUEST", "QuestBase.QuestExplain AchievementBase.QuestExplain"},
    {"SKILL",
     "ActiveSkillDisplay.SkillNameKey ActiveSkillDisplay.SkillExplain PassiveSkillDisplay.SkillNameKey "
     "PassiveSkillDisplay.SkillExplain"},
    {"GOODS", "ShopGoods.GoodsName"},
    {"LINES", "CycleLinesData.linesString BasicsLinesData.LineStringKey"},
};

// Each column is judged by itself, so the same number may stand in two of them but not twice in
// one.
constexpr std::string_view kUniqueKeys =
    "Item.ItemType EquipmentBaseData.ItemType RingBase.ItemType CostumeData.ItemType FixReward.RewardIDX "
    "RandomFixReward.RewardIDX RandomReward.RewardIDX QuestBase.QuestIDX ShopGoods.GoodsIDX Debuff.DebuffIDX "
    "MonsterStatBase.MonsterIDX MonsterStatAd.StageNumber AIPlayer.AIPlayerIDX MailDisplay.MailStringIDX";

// Columns that count up through the rows without a gap.
struct Sequence {
  // The value that the first row must hold; each later row must hold one more than the row before.
  int64_t first;
  std::string_view columns;
};
constexpr Sequence kSequences[] = {
    {0,
     "SuperAttackLv.Level SuperHpLv.Level SuperDefLv.Level AttackLv.Level HpLv.Level DefLv.Level CriLv.Level "
     "CriRateLv.Level SuperCriLv.Level SuperCriRateLv.Level AccLv.Level ApLv.Level VovCrystalData.Level "
     "CompanionLvUp.Level CompanionSkillLvUp.SkillLevel ResearchLevel.ResearchLevel"},
    {1,
     "MainStage.StageNumber AndroidDungeon.StageNumber VovMineDungeon.StageNumber MachineDungeon.StageNumber "
     "PetDungeon.StageNumber ResearchCenterDungeon.StageNumber UnjuHeavyIndustryDungeon.StageNumber "
     "UpgradeDungeon.StageNumber GuildBossDungeon.StepNumber CharacterLevel.PlayerLv CompanionPromotion.CompanionGrade "
     "AndroidDungeonPattern.MonsterGroup Guild_Level.GuildLevel SettingInfoList.SettingType"},
};

// Numbers kept as text, which must parse as a BigInteger; an empty cell is let through.
constexpr std::string_view kBigNumbers =
    "MainStageRecommendedPower.Recommended* DungeonRecommendedPower.Recommended* GuildBossRecommendedPower.StepDamage "
    "GuildBossRecommendedPower.RecommendedPower MonsterStatAd.Nomal* MonsterStatAd.Unique* MonsterStatAd.Boss* "
    "VovMineMonsterStatAd.Boss* MachineDungeonStatAd.Unique* MachineDungeonStatAd.Boss* AndroidDungeonPattern.Nomal* "
    "AIPlayer.BST_Power AIPlayer.BST_Final* PVP_correction.BaseUnit PVP_correction.HP_value PVP_correction.DF_value";

// An empty word would match every chat line and nickname.
constexpr std::string_view kWords = "ChatAbuseList.ChatAbuse NameList.NickNameUnusable";

// The account files an item by its group in some places and by its number in others, so the two must agree.
struct ItemRange {
  eItemGroupType group;
  int32_t first;
  int32_t last;
};
using enum eItemGroupType;
// Both ends are included, and a group may own several ranges: IGT_Item has three, with IGT_Buff
// between the first two. Numbers in no range, such as 1401 to 1500, are refused whatever group the
// item claims. A new item outside these ranges needs its range added here.
constexpr ItemRange kItemRanges[] = {
    {IGT_Finance, 1, 99},
    {IGT_Exp, 100, 100},
    {IGT_Item, 101, 449},
    {IGT_Buff, 450, 462},
    {IGT_Item, 463, 1000},
    {IGT_Weapon, 1001, 1100},
    {IGT_Glove, 1101, 1200},
    {IGT_Goggles, 1201, 1300},
    {IGT_Vest, 1301, 1400},
    {IGT_VovRing, 1501, 1600},
    {IGT_GreenRing, 1601, 1700},
    {IGT_BlueRing, 1701, 1800},
    {IGT_PurpleRing, 1801, 1900},
    {IGT_BrownRing, 1901, 2000},
    {IGT_Pet, 2001, 2500},
    {IGT_Costume, 2501, 2600},
    {IGT_WeaponCostume, 2601, 3000},
    {IGT_UpgradeDungeonItem, 3001, 3500},
    {IGT_ArenaTier, 3501, 4000},
    {IGT_TitleItem, 4001, 4500},
    {IGT_ProfileFrameItem, 4501, 5000},
    {IGT_ProfileItem, 5001, 5500},
    {IGT_Item, 5501, 6000},
};

// One cell under inspection.
struct Cell {
  // References, not copies: a cell is meant for the length of one callback and must not outlive
  // the content or the sheet.
  Content& content;
  const Sheet& sheet;
  const Column& column;
  // The row's index from 0, used both for the table and for the list of origins.
  size_t position;

  // Fits only columns whose type can be read as a whole number, and Text only those holding
  // strings. The walker over listed columns picks them by kind, so a callback must use the reader
  // that matches the walk it was given to.
  int64_t Integer() const { return column.IntegerIn(sheet.RowAt(content.tables, position)); }
  const std::string& Text() const { return column.In(sheet.RowAt(content.tables, position)).As<std::string>(); }
  void Report(std::string_view problem) const {
    // Needs the sheet's origins to run parallel to its rows, since the row's position is used as
    // the index directly.
    const std::string& origin = content.origins[sheet.name()][position];
    content.problems.push_back(Format("{0}: column {1}: {2}", origin, column.name, problem));
  }
};

using CellCheck = std::function<void(const Cell&)>;

// Goes through the rows in table order, which the sequence check depends on.
void ForEachCell(Content& content, const Sheet& sheet, const Column& column, const CellCheck& check) {
  for (size_t i = 0; i < sheet.RowCount(content.tables); ++i) check({content, sheet, column, i});
}

// Visits the listed columns that hold texts, or else those that hold whole numbers.
void ForEachCell(Content& content, std::string_view columns, bool texts, const CellCheck& check) {
  // Each entry is split at its first dot: "Debuff.DebuffIDX" gives the sheet Debuff and the column
  // DebuffIDX.
  for (const std::string_view entry : Split(columns, ' ')) {
    const Sheet* sheet = Sheet::Named(entry.substr(0, entry.find('.')));
    const std::string_view name = entry.substr(entry.find('.') + 1);
    bool found = false;
    // An unknown sheet gives an empty span, so the loop is skipped and the entry ends up in the
    // same report as an unknown column.
    for (const Column& column : sheet ? std::span(sheet->columns()) : std::span<const Column>()) {
      // The star is cut off before comparing, so "MonsterOrder*" takes MonsterOrder itself as well
      // as any longer name that begins with it.
      const bool named =
          name.ends_with('*') ? column.name.starts_with(name.substr(0, name.size() - 1)) : column.name == name;
      // A column of the wrong kind is passed over as if it were absent, so listing a text column
      // among the whole numbers is reported too.
      if (!named || !(texts ? column.type->kind == FieldKind::String : column.type->get_integer != nullptr)) continue;
      found = true;
      ForEachCell(content, *sheet, column, check);
    }
    // For an entry with a star, one matching column is enough to avoid this report.
    if (!found) content.problems.push_back(Format("a check names the unknown column {0}", entry));
  }
}

void ForEachInteger(Content& content, std::string_view columns, const CellCheck& check) {
  ForEachCell(content, columns, false, check);
}

void ForEachText(Content& content, std::string_view columns, const CellCheck& check) {
  ForEachCell(content, columns, true, check);
}

// Collects the target column's numbers once and returns a check that can serve many source
// columns. The set starts with 0, so a cell of 0 passes as naming nothing. If the target holds 1,
// 2 and 5, a source cell of 3 is reported.
CellCheck RefersTo(Content& content, std::string_view target) {
  std::set<int64_t> keys{0};
  ForEachInteger(content, target, [&](const Cell& cell) { keys.insert(cell.Integer()); });
  // The set moves into the callback, but the target stays a view, so its text must live as long as
  // the callback does. The callers here pass string constants.
  return [keys = std::move(keys), target](const Cell& cell) {
    if (!keys.contains(cell.Integer())) cell.Report(Format("no {0} is {1}", target, cell.Integer()));
  };
}

// A target that cannot be found leaves only 0 in the set, so besides the unknown column, each
// source cell that is not 0 is reported as well.
void CheckReferences(Content& content) {
  for (const auto& [target, sources] : kReferences) ForEachInteger(content, sources, RefersTo(content, target));
}

void CheckItemsExist(Content& content) {
  const CellCheck is_item = RefersTo(content, "Item.ItemType");
  for (const Sheet& sheet : Sheet::All()) {
    for (const Column& column : sheet.columns()) {
      // Picks columns by type instead of by name, so a new column of item types is covered without
      // being listed. The descriptions are compared by address, which relies on FieldTypeOf
      // returning the same object for a type each time.
      if (column.type == &FieldTypeOf<eItemType>()) ForEachCell(content, sheet, column, is_item);
    }
  }
}

void CheckTextKeys(Content& content) {
  for (const Reference& keys : kTextKeys) {
    ForEachInteger(content, keys.sources, [&](const Cell& cell) {
      const auto key = static_cast<int32_t>(cell.Integer());
      // A key of 0 means no text. Only the English table is consulted, so passing this check says
      // nothing about the other languages.
      if (key != 0 && !content.texts.Find(DeviceLanguage::English, keys.target, key)) {
        cell.Report(Format("no text {0} {1}", keys.target, key));
      }
    });
  }
}

void CheckUniqueKeys(Content& content) {
  for (const std::string_view column : Split(kUniqueKeys, ' ')) {
    // Made afresh for each column, from a key to the row that first held it.
    std::map<int64_t, size_t> first_rows;
    ForEachInteger(content, column, [&](const Cell& cell) {
      // When the key is already there, emplace leaves the earlier row in place, so a third copy is
      // also reported against the first row and not the second. Unlike in the reference checks, 0
      // gets no exemption here: two rows of 0 are a repeat.
      const auto [first, is_new] = first_rows.emplace(cell.Integer(), cell.position);
      if (!is_new) cell.Report("repeats the key of " + content.origins[cell.sheet.name()][first->second]);
    });
  }
}

void CheckSequences(Content& content) {
  for (const Sequence& sequence : kSequences) {
    int64_t expected = 0;
    ForEachInteger(content, sequence.columns, [&](const Cell& cell) {
      // One entry lists many columns and the callback is shared by them all, so the count has to
      // start again at each column's first row.
      if (cell.position == 0) expected = sequence.first;
      if (cell.Integer() != expected) cell.Report(Format("expected {0}", expected));
      // Goes on from the value found, not the one expected, so one gap gives one problem: 1, 2, 4,
      // 5 is reported only at the 4, with 3 expected.
      expected = cell.Integer() + 1;
    });
  }
}

void CheckTextColumns(Content& content) {
  ForEachText(content, kBigNumbers, [](const Cell& cell) {
    if (!cell.Text().empty() && !BigInteger::Parse(cell.Text())) cell.Report("cannot read \"" + cell.Text() + "\"");
  });
  // Trimmed first, so a word of nothing but blanks counts as empty.
  ForEachText(content, kWords, [](const Cell& cell) {
    if (Trim(cell.Text()).empty()) cell.Report("the word is empty");
  });
}

void CheckItemGroups(Content& content) {
  ForEachInteger(content, "Item.ItemGroupType", [&](const Cell& cell) {
    // The rule spans two columns, so the whole item is fetched by the cell's position; the listed
    // column only drives one visit for each row.
    const cItem& item = content.tables.Item_DataTable.Item[cell.position];
    // Any one range of the item's own group will do. Item 500 in IGT_Item fits its second range,
    // while 455 in IGT_Item fits none, that number being IGT_Buff's.
    const bool agrees = std::ranges::any_of(kItemRanges, [&](const ItemRange& range) {
      return range.group == item.ItemGroupType && range.first <= ToInt(item.ItemType) &&
             ToInt(item.ItemType) <= range.last;
    });
    if (!agrees) cell.Report(Format("{0} is not in the number range of {1}", item.ItemType, item.ItemGroupType));
  });
}

// The array's type is deduced, so every entry must have the same signature. Problems are added in
// the order listed here.
constexpr std::array kChecks{CheckReferences,  CheckItemsExist, CheckTextKeys, CheckUniqueKeys, CheckSequences,
                             CheckTextColumns, CheckItemGroups, CheckPlayable, CheckGoals,      CheckTimelines};

}  // namespace

void CheckContent(Content& content) {
  for (const auto check : kChecks) check(content);
}
