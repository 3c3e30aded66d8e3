/*
 * Keeps timed buffs as records in `account.sBuffData`. Item use, the advert package and the trial
 * get their record through `HeldBuff`, which adds a missing one; the queries and `AddBuffExp`
 * never add one. `UseAutomaticBuffs` passes arriving items on to `UseBuffItem`.
 */
#include "rules/buffs.h"

#include <algorithm>

#include "rules/lookup.h"

namespace rules {
namespace {

constexpr int kPackageBuffLevel = 10;

// The record of a buff; a new one is at level 1 with one use counted.
BuffData& HeldBuff(Account& account, eItemType buff) {
  if (const auto held = FindItem(account.sBuffData, buff)) return *held;
  return *account.sBuffData.emplace_back(std::make_shared<BuffData>(BuffData{.ItemType = buff, .Level = 1, .Exp = 1}));
}

}  // namespace

bool IsBuffRunning(const Account& account, eItemType buff, DateTime now) {
  const auto held = FindItem(account.sBuffData, buff);
  return held && held->EndTime > now;
}

bool SkipsAdverts(const Account& account, DateTime now) {
  return account.sPlayerData->IsAdsSkip || IsBuffRunning(account, eItemType::IT_ADRemovalBuff, now);
}

void ApplyAdvertPackage(const DataTables& tables, Account& account) {
  if (!account.sPlayerData->IsAdsSkip) return;
  for (const cBuff& row : tables.Buff_DataTable.Buff) {
    if (!row.Sortation) continue;
    BuffData& buff = HeldBuff(account, row.ItemType);
    buff.Level = kPackageBuffLevel;
    buff.Exp = 1;
    buff.IsUnlimit = true;
  }
}

void StartAdvertTrial(const DataTables& tables, Account& account, DateTime now) {
  const cBuff* trial = BuffRow(tables, eItemType::IT_ADRemovalBuff);
  if (!trial) return;
  // The advert buffs take the trial's end, not one from their own `DurationTime`, and it is set
  // rather than added to.
  const DateTime end = now.AddSeconds(trial->DurationTime);
  HeldBuff(account, trial->ItemType).EndTime = end;
  for (const cBuff& row : tables.Buff_DataTable.Buff) {
    if (row.Sortation) HeldBuff(account, row.ItemType).EndTime = end;
  }
}

void AddBuffExp(const DataTables& tables, Account& account, eItemType buff) {
  const auto held = FindItem(account.sBuffData, buff);
  const cBuff* row = BuffRow(tables, buff);
  if (!held || !row) return;
  const cBuffInfo* level = BuffLevelRow(tables, row->EffectType, held->Level);
  if (!level) return;
  ++held->Exp;
  // `Exp` is not reset on a level-up, so the thresholds are running totals: with 5 on the row of
  // level 1, a new buff, which starts at 1, rises on its fourth further use. At the last level
  // only the count goes on.
  if (held->Exp == level->Exp && BuffLevelRow(tables, row->EffectType, held->Level + 1)) {
    ++held->Level;
  }
}

bool UseBuffItem(const DataTables& tables, Account& account, eItemType buff, DateTime now) {
  const cBuff* row = BuffRow(tables, buff);
  if (!row) return false;
  // Has to precede `HeldBuff`: a record added there already counts this use, and would otherwise
  // count it twice.
  AddBuffExp(tables, account, buff);
  BuffData& held = HeldBuff(account, buff);
  // With 100 seconds left and a duration of 300, the buff ends 400 seconds from now; one that has
  // run out ends in 300.
  held.EndTime = std::max(held.EndTime, now).AddSeconds(row->DurationTime);
  return true;
}

void UseAutomaticBuffs(const DataTables& tables, Account& account, const RewardData& reward, DateTime now) {
  for (const CommonItemData& item : reward.ItemRewards) {
    const cItem* row = ItemRow(tables, item.ItemType);
    if (row && row->ItemGroupType == eItemGroupType::IGT_Buff && row->ItemUseType == eItemUseType::IUT_AutoUse) {
      UseBuffItem(tables, account, item.ItemType, now);
    }
  }
}

}  // namespace rules
