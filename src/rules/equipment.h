// Gear: the nine groups of equipment and rings and the two of costumes, where each is worn, what a level costs and
// the requests that mount and level them.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "foundation/tables/data_tables.h"
#include "protocol/messages/equipment.h"
#include "rules/account.h"
#include "rules/request.h"

namespace rules {

enum class GearKind { Equipment, Ring, Costume };

// One group of the gear screen.
struct GearSlot {
  eItemGroupType group;
  GearKind kind;
  eEquipmentSlotType slot;
};

// The eleven groups in the order of the screen: weapon, vest, glove, goggles, the five rings, the two costumes.
std::span<const GearSlot> GearGroups();
// Null for a group that is not gear.
const GearSlot* GearSlotOf(eItemGroupType group);
// The group of a piece of gear by its row; `IGT_None` for anything else.
eItemGroupType GearGroupOfItem(const DataTables& tables, GearKind kind, eItemType item);

Records<EquipItemData>& OwnedGear(Account& account, GearKind kind);
const Records<EquipItemData>& OwnedGear(const Account& account, GearKind kind);
// The account's own record; null when it does not own the item. A record whose amount is 0 is still owned.
std::shared_ptr<EquipItemData> FindGear(const Account& account, GearKind kind, eItemType item);

// The enchant stones that one level from `level` costs, in single precision. A cost past the end of int64 saturates,
// so that it can never be paid.
int64_t EnchantCost(const cEquipmentEnchantData& row, int level);
int64_t EnchantCost(const cRingEnchant& row, int level);
// The cost of an item's next level, as its kind has it; 0 for an item without an enchant row.
int64_t EnchantCost(const DataTables& tables, GearKind kind, eItemType item, int level);

// Whether a level from `level` on is open: below the highest level and not waiting for an option slot to be opened.
bool CanRaiseEquipment(const DataTables& tables, const EquipItemData& item, int level);
// Below the highest level of the ring's grade.
bool CanRaiseRing(const DataTables& tables, const EquipItemData& ring, int level);
const cRingGradeLevel* RingGradeRow(const DataTables& tables, eEquipmentRarity rarity, int grade);
// The condition whose option slot must be opened before a level past `level`; null when none waits.
const cAncientEnchantConditionData* WaitingSlot(const DataTables& tables, const EquipItemData& item, int level);

// The price of `count` levels from the item's own; nothing when they are not all open.
std::optional<int64_t> LevelsPrice(const DataTables& tables, GearKind kind, const EquipItemData& item, int count);

// Mounting an owned item of the group into its slot. The server's answer settles it.
ErrorCode Check(const Asking& asking, const Account& account, const ReqEquipmentMount& request);
ErrorCode Check(const Asking& asking, const Account& account, const ReqRingMount& request);
ErrorCode Check(const Asking& asking, const Account& account, const ReqCostumeMount& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqEquipmentMount& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqRingMount& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqCostumeMount& request);

// What opening the waiting option slot of a piece takes, one entry a kind; empty when no slot waits.
std::vector<ItemCount> SlotMaterials(const DataTables& tables, const EquipItemData& item);
// The grade row that the ring has reached the cap of, when a higher grade follows it; null otherwise.
const cRingGradeLevel* RingGradeToRaise(const DataTables& tables, const EquipItemData& ring);

// Opening a piece's waiting option slot with its materials, and raising a ring at its grade's cap with its copies.
// Both reach the account at once.
ErrorCode Apply(const Asking& asking, Account& account, const ReqEquipmentSlotLvUp& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqRingGradeUp& request);

// Merging copies into the next piece of the group, `Count` times; and every piece of a group up to Legend at once,
// each merge's output joining the next piece's copies before that piece is merged. Both wait for the server.
ErrorCode Check(const Asking& asking, const Account& account, const ReqEquipmentMerge& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqEquipmentMerge& request);
ErrorCode Check(const Asking& asking, const Account& account, const ReqEquipmentMergeAll& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqEquipmentMergeAll& request);
// The next piece that copies of `item` merge into; null for none in its group.
const cEquipmentBaseData* NextPiece(const DataTables& tables, eItemType item);

// Merging rings: each merge takes the ring merge cost in copies and gives one ring that the server draws from the
// merge groups of the ring's rarity. The rings given are the reply's.
ErrorCode Check(const Asking& asking, const Account& account, const ReqRingMerge& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqRingMerge& request, const RspRingMerge& outcome,
                Paid& paid);
// Every ring of the rarities asked for, of all colours, merged at once: the rings owned of each rarity are counted
// before any is given, and each merge's copies are taken from the lowest ring types first. The reply gives the
// rings made, and only those.
ErrorCode Check(const Asking& asking, const Account& account, const ReqRingMergeAll& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqRingMergeAll& request, const RspRingMergeAll& outcome,
                Paid& paid);
// The rings owned of each rarity, by their rows.
std::map<eEquipmentRarity, int64_t> RingsByRarity(const DataTables& tables, const Account& account);

// Whether rings of the rarity can be merged at all.
bool IsRingRarityMergeable(const DataTables& tables, eEquipmentRarity rarity);

// `Count` levels at once change the account as `Count` requests of one do.
ErrorCode Apply(const Asking& asking, Account& account, const ReqEquipmentLvUp& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqRingLvUp& request);
bool Merge(ReqEquipmentLvUp& into, const ReqEquipmentLvUp& step);
bool Merge(ReqRingLvUp& into, const ReqRingLvUp& step);

}  // namespace rules
