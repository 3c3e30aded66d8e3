#pragma once

#include <gmock/gmock.h>

#include "rules/account.h"
#include "rules/lookup.h"

template <class Record>
std::shared_ptr<Record> Add(Records<Record>& records, std::type_identity_t<Record> record) {
  return records.emplace_back(std::make_shared<Record>(std::move(record)));
}

template <class Row>
void AddRow(Table<Row>& table, std::type_identity_t<Row> row) {
  std::vector<Row> rows(table.begin(), table.end());
  rows.push_back(std::move(row));
  table.Assign(std::move(rows));
}

// One item of each kind, and 300 main stages: every tenth is a repeat stage, which the nine after it fall back to.
// The first nine are their own fall-back.
inline DataTables SmallTables() {
  using enum eItemGroupType;
  using enum eItemType;
  DataTables tables;
  const std::pair<eItemType, eItemGroupType> items[] = {{IT_Dia, IGT_Finance},
                                                        {IT_Gold, IGT_Finance},
                                                        {IT_Exp, IGT_Exp},
                                                        {IT_1c15sRepeatBox, IGT_Item},
                                                        {IT_AdBuff01_EXP, IGT_Buff},
                                                        {IT_VovMineSweepTicket, IGT_Item},
                                                        {IT_Weapon_Normal_8, IGT_Weapon},
                                                        {IT_VovRing_Normal_4, IGT_VovRing},
                                                        {IT_Pet_Normal_6, IGT_Pet},
                                                        {IT_Costume_BearPajamas, IGT_Costume},
                                                        {IT_UpgradeDungeonItem01_Beginner, IGT_UpgradeDungeonItem}};
  for (const auto& [item, group] : items) {
    cItem row{.ItemType = item, .ItemGroupType = group};
    row.ItemUseType = item == IT_1c15sRepeatBox ? eItemUseType::IUT_FixRewardBox : eItemUseType::IUT_None;
    row.ItemSortingOrder = static_cast<int>(item);
    AddRow(tables.Item_DataTable.Item, row);
  }

  std::vector<cMainStage> stages(300);
  for (int number = 0; cMainStage & stage : stages) {
    stage.StageNumber = ++number;
    stage.MainStageType =
        number % 10 == 0 && number < 300 ? eMainStageType::MST_NomalRepeatStage : eMainStageType::MST_NomalStage;
    stage.FailBackStage = number < 10 ? number : std::min(number / 10 * 10, 290);
  }
  tables.MainStage_DataTable.MainStage.Assign(stages);

  // Reward 1 is ten gold and a ticket; reward 2 is three diamonds, its last pair lying behind a gap.
  tables.Reward_DataTable.FixReward.Assign({
      {.RewardIDX = 1, .RewardItem = {{{IT_Gold, 10}, {IT_VovMineSweepTicket, 1}}}},
      {.RewardIDX = 2, .RewardItem = {{{IT_Dia, 3}, {IT_Gold, 0}, {IT_Gold, 99}}}},
  });
  return tables;
}

class RulesTest : public testing::Test {
 protected:
  RulesTest() { account.NowDungeonModeType = eKlvModeType::KMT_MainMode; }

  // Adds the row, under a new id unless it has one, and gives the account an entry in progress for it.
  std::shared_ptr<QuestInfo> Quest(cQuestBase row, int count = 0) {
    if (row.QuestIDX == 0) row.QuestIDX = ++last_quest_idx_;
    AddRow(tables.Quest_DataTable.QuestBase, row);
    return Add(account.sQuestData->QuestInfo, {row.QuestIDX, count, eQuestStatusType::QST_ActiveQuest});
  }

  DataTables tables = SmallTables();
  rules::Account account;
  const DateTime now{2030, 5, 15, 12};

 private:
  int last_quest_idx_ = 1000;
};
