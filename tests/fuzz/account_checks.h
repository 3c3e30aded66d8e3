// What must hold of an account whatever was asked of it: no negative amount, no item that the tables do not know,
// no level past its table's limit. A breach ends the run, so that the fuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/named_enum.h"
#include "rules/account.h"
#include "rules/lookup.h"

namespace fuzz {

// Aborts instead of throwing, since a handler in the code under test could catch an exception and
// let the run go on.
[[noreturn]] inline void Breach(const std::string& what) {
  std::fprintf(stderr, "unsound account: %s\n", what.c_str());
  std::abort();
}

// An item counts as known when it has an item row; `where` begins the message and so names the
// list at fault.
inline void CheckItem(const DataTables& tables, eItemType item, const char* where) {
  if (!rules::ItemRow(tables, item))
    Breach(std::string(where) + " holds the unknown item " + std::to_string(ToInt(item)));
}

inline void CheckAccount(const DataTables& tables, const rules::Account& account) {
  for (const auto& [item, amount] : account.Finance_Client) {
    // Checked before the amount, so that a message about an amount names an item that the tables
    // know.
    CheckItem(tables, item, "the finances");
    if (amount < 0) Breach("a negative amount of " + EnumName(item));
  }
  // Pointers, because an initializer list would copy the lists themselves. Lists that share a loop
  // must have the same type.
  for (const auto* list : {&account.CommonItemData, &account.sCounsumeItemData}) {
    for (const auto& entry : *list) {
      CheckItem(tables, entry->ItemType, "the items");
      if (entry->Amount < 0) Breach("a negative count of " + EnumName(entry->ItemType));
    }
  }
  for (const auto* list : {&account.sEquipmentData, &account.sRingData, &account.sCostumeData, &account.sPetData}) {
    for (const auto& item : *list) {
      CheckItem(tables, item->ItemType, "the gear");
      if (item->Amount < 0 || item->Level < 0 || item->Grade < 0 || item->SlotLevel < 0) {
        Breach("a negative count or level of " + EnumName(item->ItemType));
      }
    }
  }
  for (const auto& item : account.sEquipmentData) {
    const auto* row = rules::EquipmentRow(tables, item->ItemType);
    // The highest level itself is allowed. Gear without an equipment row has no limit to compare
    // with, so only the check for negative values above applies to it.
    if (row && item->Level > row->MaxLevel) Breach(EnumName(item->ItemType) + " is past its highest level");
  }
  for (const auto& [stat, level] : account.sStatGrowthData) {
    const auto* row = tables.GrowthStatus_DataTable.GrowthLv.Find(&cGrowthLv::EffectType, stat);
    // A stat without a growth row is likewise held only to zero or more; with a row, levels from 0
    // to MaxLv pass.
    if (level < 0 || (row && level > row->MaxLv)) Breach("the growth of " + EnumName(stat) + " is out of its range");
  }
  for (const auto& [relic, level] : account.sRelicData) {
    if (level < 0) Breach("the relic " + EnumName(relic) + " has a negative level");
  }
  for (const auto& companion : account.sCompanionData) {
    if (companion->Level < 0) Breach("a companion has a negative level");
  }
  // The pointer is followed without a test, so the account must already have its character data.
  if (account.sCharacterData->Level < 0) Breach("the hero has a negative level");
}

}  // namespace fuzz
