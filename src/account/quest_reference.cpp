/*
 * Turns the quest table's rows of one group into index and target pairs; a group without rows
 * gives an empty list.
 */
#include "account/quest_reference.h"

#include "foundation/tables/data_tables.h"

std::vector<mirel::QuestData> mirel::QuestData::OfGroup(eQuestGroupType group) {
  std::vector<QuestData> quests;
  for (const auto* row : DataTables::instance().Quest_DataTable.QuestBase.FindAll(&cQuestBase::QuestGroupType, group)) {
    quests.push_back({row->QuestIDX, row->PurposeCount});
  }
  return quests;
}
