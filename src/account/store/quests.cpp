// The store's side of quests, achievements and passes.
#include <algorithm>

#include "account/hooks.h"
#include "account/store.h"
#include "rules/lookup.h"

namespace hooks = account::hooks;

namespace {

constexpr int kLastAchievement = GameConst::ACHIEVEMENTS_QUEST_LAST_GROUP_IDX;

}  // namespace

void Server_Data_Info_Script::Count(Action action, const rules::ActionDetails& details) {
  // Counted before the quest bar refreshes, so that the bar shows the new count.
  rules::CountAction(DataTables::instance(), *this, action, details);
  hooks::hud::Quest_Update();
}

void Server_Data_Info_Script::UAT_PlayTime(int num) {
  // The guild badge is only ever raised here; a false result leaves it as it was.
  if (rules::CountPlayTime(DataTables::instance(), *this, num, isGuild)) hooks::badges::GuildVovDot(true);
  hooks::hud::Quest_Update();
}

void Server_Data_Info_Script::UAT_Check() { rules::RecheckQuests(DataTables::instance(), *this); }

eItemGroupType Server_Data_Info_Script::ItemGroup_Check(eItemType item) {
  return rules::GearGroup(DataTables::instance(), item);
}

void Server_Data_Info_Script::Quest_Init() { rules::TidyAchievements(DataTables::instance(), *this); }

void Server_Data_Info_Script::MainQuest_Check() { rules::FollowMainQuest(DataTables::instance(), *this); }

// Quest_Clear_Check passes these tracks on to the quest lists, so refresh them first when a pass
// may have opened.
void Server_Data_Info_Script::Set_Pass_Status() {
  PassSystem_Data = rules::OpenPassTracks(DataTables::instance(), *this);
}

void Server_Data_Info_Script::Quest_Clear_Check() {
  // Assigning through the base reference replaces only the quest lists and leaves the account's
  // records in place.
  rules::QuestLists& lists = *this;
  lists = rules::ListQuests(DataTables::instance(), *this, PassSystem_Data);
}

void Server_Data_Info_Script::Achievement_Clear_Check() {
  Achievementlist = rules::ClaimableAchievements(DataTables::instance(), *this, 1, kLastAchievement);
}

// The pointers lead into the shared tables; they are not copies to be changed or freed.
std::vector<const cQuestBase*> Server_Data_Info_Script::Return_QuestData(eQuestGroupType group) {
  return DataTables::instance().Quest_DataTable.QuestBase.FindAllIf(
      [group](const cQuestBase& row) { return group == eQuestGroupType::QGT_None || row.QuestGroupType == group; });
}

// One row of that day is enough. This answers from the list as it stands and rebuilds nothing, so
// the list has to be current.
bool Server_Data_Info_Script::Return_Guide_Clear(int day) const {
  return std::ranges::count(GuideQuestList, day, &cGuideQuestBase::GuideQuestDays) > 0;
}

bool Server_Data_Info_Script::Return_Total_Guide_Clear_Check_By_Step(int quest_idx) const {
  return std::ranges::count(GuideSerialClearList, quest_idx) > 0;
}

bool Server_Data_Info_Script::Return_Pass_Clear(eQuestGroupType group) const {
  return std::ranges::any_of(PassList, [group](int quest_idx) {
    const cQuestBase* row = rules::QuestRow(DataTables::instance(), quest_idx);
    // An index without a table row is passed over, and the search goes on with the next.
    return row && row->QuestGroupType == group;
  });
}
