/*
 * Creates the account of a new hero and fills in the records that the game tables call for.
 * NewPlayer sets up presets, credits and mounts the starting items and then uses
 * AddMissingRecords, which can also be run on an existing account. OpenStandingQuests is a
 * separate step that reads the main quest index, so an index that is to be moved has to be moved
 * before it. Mount is shared with the code that builds grown heroes.
 */
#include "server/accounts/new_player.h"

#include <set>

#include "foundation/tables/data_tables.h"
#include "rules/claims.h"
#include "rules/collection.h"
#include "rules/decks.h"
#include "rules/lookup.h"
#include "rules/quest_state.h"
#include "rules/record_search.h"
#include "rules/rewards.h"

namespace server {
namespace {

// Every member but the first, which stands for none.
template <class Enum>
std::vector<Enum> RealMembers() {
  std::vector<Enum> members = EnumValues<Enum>();
  // Removes the member whose value is zero, so an enum's "none" has to be zero.
  std::erase(members, Enum{});
  return members;
}

template <class Rows>
void AddKeys(OrderedMap<eEffectType, int>& levels, const Rows& rows) {
  for (const auto& row : rows) levels.Add(row.EffectType, 0);
}

template <class Progress>
void AddPresets(Progress& progress) {
  // Makes sure there is a first preset, which code that fills decks takes without checking.
  progress.SkillDeck.resize(kPresetCount);
  progress.CompanionDeck.resize(kPresetCount);
}

eEquipmentSlotType SlotOf(eItemGroupType group) {
  using enum eItemGroupType;
  switch (group) {
    case IGT_Costume:
      return eEquipmentSlotType::EST_Costume;
    case IGT_WeaponCostume:
      return eEquipmentSlotType::EST_WeaponCostume;
    case IGT_UpgradeDungeonItem:
      return eEquipmentSlotType::EST_UpgradeDungeonItem;
    case IGT_TitleItem:
      return eEquipmentSlotType::EST_TitleItem;
    case IGT_ProfileItem:
      return eEquipmentSlotType::EST_ProfileItem;
    case IGT_ProfileFrameItem:
      return eEquipmentSlotType::EST_ProfileFrameItem;
    default:
      // Groups not listed above, weapons and rings among them, follow the shared rules.
      return rules::SlotOfGroup(group);
  }
}

// Main quests follow one another, and pass and guide quests open on their occasion.
bool IsStanding(const cQuestBase& row) {
  using enum eQuestSystemType;
  return row.QuestSystemType != QST_MainQuest && row.QuestSystemType != QST_PassQuest &&
         row.QuestSystemType != QST_GuideQuest;
}

}  // namespace

rules::Account NewPlayer(const DataTables& tables) {
  rules::Account player;
  player.sCharacterData->Level = 1;
  player.sPlayerData->PetDeck.resize(kPresetCount);
  player.MainStageData->IsBreakThrough = true;
  player.MainStageData->LastPlayId = 1;
  AddPresets(*player.MainStageData);
  for (const eKlvModeType mode : RealMembers<eKlvModeType>()) {
    // The main mode keeps its progress in MainStageData, and the arena gets no dungeon record.
    if (mode == eKlvModeType::KMT_MainMode || mode == eKlvModeType::KMT_Arena) continue;
    AddPresets(*rules::FindOrAdd(player.sDungeonData, &DungeonData::ModeType, mode));
  }

  RewardData gifts;
  for (const cInit_Item& row : tables.Init_DataTable.Init_Item) {
    rules::AppendItem(tables, gifts, row.ItemType, row.ItemAmount);
  }
  // The items are credited before the starting equipment is mounted, so that what is worn is
  // already owned.
  rules::CreditReward(tables, player, gifts);
  for (const cInit_Equip& row : tables.Init_DataTable.Init_Equip) Mount(tables, player, row.ItemType);
  AddMissingRecords(tables, player);
  return player;
}

// Works from the tables and not from the account, so a newly added row brings its record with it
// on the next run.
void AddMissingRecords(const DataTables& tables, rules::Account& player) {
  AddKeys(player.sStatGrowthData, tables.GrowthStatus_DataTable.GrowthLv);
  AddKeys(player.sCharacterData->Status, tables.CharacterEffect_DataTable.CharacterStatsEffect);
  AddKeys(player.sRelicData, tables.Relic_DataTable.RelicDisplay);
  AddKeys(player.sAntiquityRelicData, tables.Relic_DataTable.AntiquityRelicDisplay);
  for (const eCrystalType crystal : RealMembers<eCrystalType>()) player.sVurAvuriData->Crystal.Add(crystal, 0);
  // The result is dropped; the call is made for the record.
  for (const eSummonSystemType summon : RealMembers<eSummonSystemType>()) rules::SummonRecord(player, summon);
  for (const cItem* row : tables.Item_DataTable.Item.FindAll(&cItem::ItemGroupType, eItemGroupType::IGT_Finance)) {
    player.Finance_Client.Add(row->ItemType, 0);
  }
  for (const cRoulettePublicData& row : tables.Roulette_DataTable.RoulettePublicData) {
    rules::FindOrAdd(player.sRoulettes, &Roulette::Idx, row.RouletteIDX);
  }
  for (const cAttendanceData& row : tables.Attendance_DataTable.AttendanceData) {
    // Boards that are switched off in the table are passed over.
    if (row.AttendanceActivation) rules::AttendanceBoard(player, row.AttendanceType);
  }
}

void OpenStandingQuests(const DataTables& tables, rules::Account& player) {
  const auto& quests = tables.Quest_DataTable.QuestBase;
  // The quests that another standing quest leads to. A first pass collects them, since a quest may
  // be named by a row further down. With chains 10, 11, 12 and 20, 21 the set holds 11, 12 and 21,
  // so 10 and 20 are opened.
  std::set<int> follow_ups;
  for (const cQuestBase& row : quests) {
    if (IsStanding(row)) follow_ups.insert(row.NextIDX);
  }
  for (const cQuestBase& row : quests) {
    if (IsStanding(row) && !follow_ups.contains(row.QuestIDX)) rules::OpenQuest(player, row.QuestIDX);
  }
  int& main_quest = player.sQuestData->MainQuestIdx;
  // An account without a main quest starts at 1; a later quest is kept.
  main_quest = std::max(main_quest, 1);
  // An index without a row opens nothing.
  if (rules::QuestRow(tables, main_quest)) rules::OpenQuest(player, main_quest);
}

// An unknown item, or one whose group has no slot, changes nothing. Ownership isn't checked here,
// so callers credit the item first.
void Mount(const DataTables& tables, rules::Account& player, eItemType item) {
  const cItem* row = rules::ItemRow(tables, item);
  const eEquipmentSlotType slot = row ? SlotOf(row->ItemGroupType) : eEquipmentSlotType::EST_None;
  if (slot != eEquipmentSlotType::EST_None) rules::Mount(player, slot, item);
}

}  // namespace server
