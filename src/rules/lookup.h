// The table rows that are asked for most, by their keys. Each gives null for a missing row.
#pragma once

#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"

namespace rules {

// Several lookups here take an eItemType, but each searches its own table. A row found here does
// not mean that EquipmentRow or PetRow has one for the same item, so test each result.
inline const cItem* ItemRow(const DataTables& tables, eItemType item) {
  return tables.Item_DataTable.Item.Find(&cItem::ItemType, item);
}

inline const cEquipmentBaseData* EquipmentRow(const DataTables& tables, eItemType item) {
  return tables.Equipment_DataTable.EquipmentBaseData.Find(&cEquipmentBaseData::ItemType, item);
}

inline const cRingBase* RingRow(const DataTables& tables, eItemType item) {
  return tables.Ring_DataTable.RingBase.Find(&cRingBase::ItemType, item);
}

inline const cPetBase* PetRow(const DataTables& tables, eItemType item) {
  return tables.Pet_DataTable.PetBase.Find(&cPetBase::ItemType, item);
}

// Relics are looked up in RelicDisplay, not in a base table as equipment, rings and pets are.
inline const cRelicDisplay* RelicRow(const DataTables& tables, eItemType item) {
  return tables.Relic_DataTable.RelicDisplay.Find(&cRelicDisplay::ItemType, item);
}

inline const cFixReward* FixRewardRow(const DataTables& tables, int reward_idx) {
  return tables.Reward_DataTable.FixReward.Find(&cFixReward::RewardIDX, reward_idx);
}

inline const cQuestBase* QuestRow(const DataTables& tables, int quest_idx) {
  return tables.Quest_DataTable.QuestBase.Find(&cQuestBase::QuestIDX, quest_idx);
}

// Takes a plain int as QuestRow does but searches another table, so the compiler will not notice
// an index passed to the wrong one.
inline const cGuideQuestBase* GuideRow(const DataTables& tables, int quest_idx) {
  return tables.Quest_DataTable.GuideQuestBase.Find(&cGuideQuestBase::QuestIDX, quest_idx);
}

inline const cMainStage* MainStageRow(const DataTables& tables, int stage) {
  return tables.MainStage_DataTable.MainStage.Find(&cMainStage::StageNumber, stage);
}

// These stage numbers are keys of AndroidDungeon, separate from those that MainStageRow takes.
inline const cAndroidDungeon* AndroidRow(const DataTables& tables, int stage) {
  return tables.KlvDungeon_DataTable.AndroidDungeon.Find(&cAndroidDungeon::StageNumber, stage);
}

inline const cBuff* BuffRow(const DataTables& tables, eItemType item) {
  return tables.Buff_DataTable.Buff.Find(&cBuff::ItemType, item);
}

// Both keys must match the same row. The level is matched exactly, with no fallback to a nearby
// one, unlike GuildMemberMax.
inline const cBuffInfo* BuffLevelRow(const DataTables& tables, eEffectType effect, int level) {
  return tables.Buff_DataTable.BuffInfo.Find(&cBuffInfo::EffectType, effect, &cBuffInfo::Level, level);
}

inline const cRoulettePublicData* RouletteRow(const DataTables& tables, int roulette) {
  return tables.Roulette_DataTable.RoulettePublicData.Find(&cRoulettePublicData::RouletteIDX, roulette);
}

// One row for each pair of roulette and draw: a known roulette with a draw number that the table
// lacks still gives null.
inline const cRouletteDrawData* RouletteDrawRow(const DataTables& tables, int roulette, int draw) {
  return tables.Roulette_DataTable.RouletteDrawData.Find(&cRouletteDrawData::RouletteIDX, roulette,
                                                         &cRouletteDrawData::DrawTime, draw);
}

inline const cVovCrystalData* VovCrystalRow(const DataTables& tables, int level) {
  return tables.VurAvuri_DataTable.VovCrystalData.Find(&cVovCrystalData::Level, level);
}

// Needs the crystal type as well as the level, while VovCrystalRow goes by level alone. Asking for
// the level after the last one gives null.
inline const cCrystalData* CrystalRow(const DataTables& tables, eCrystalType crystal, int level) {
  return tables.VurAvuri_DataTable.CrystalData.Find(&cCrystalData::CrystalType, crystal, &cCrystalData::Level, level);
}

}  // namespace rules
