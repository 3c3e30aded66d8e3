/*
 * Lets an account wear an upgrade-dungeon item: the type must have a table row and the account
 * must hold the item, or the request is refused as invalid.
 */
#include "rules/upgrade_dungeon.h"

#include "foundation/tables/data_tables.h"
#include "rules/claims.h"

namespace rules {

ErrorCode Check(const Asking& asking, const Account& account, const ReqUpgradeDungeonItemMount& request) {
  const bool listed = asking.tables.UpgradeDungeonItem_DataTable.UpgradeDungeonItem.Find(
                          &cUpgradeDungeonItem::UpgradeDungeonItemType, request.ItemType) != nullptr;
  if (!listed || !FindItem(account.sUpgradeDungeonItemData, request.ItemType)) return ErrorCode::InvalidRequest;
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqUpgradeDungeonItemMount& request) {
  // The check runs again before the mount, so a refused request leaves the account unchanged.
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  Mount(account, eEquipmentSlotType::EST_UpgradeDungeonItem, request.ItemType);
  return ErrorCode::Success;
}

}  // namespace rules
