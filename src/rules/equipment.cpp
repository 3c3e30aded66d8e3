/*
 * Carries out the requests on a player's gear: mounting, levelling, opening slots, raising ring
 * grades and merging copies into other pieces. Equipment, rings and costumes are three kinds kept
 * in separate record lists, and one table ties each item group to its kind and mount slot.
 * Refusals are settled before the first write, either by a Check that Apply repeats or by tests
 * within Apply, so a refused request leaves the account unchanged. Equipment merges follow the
 * tables, while ring merges take their result from the server's reply. Apart from slot openings
 * and costume mounts, successful changes are then reported to quest counting, which runs after the
 * account holds the new state.
 */
#include "rules/equipment.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/numbers.h"
#include "foundation/tables/game_const.h"
#include "rules/amounts.h"
#include "rules/claims.h"
#include "rules/lookup.h"
#include "rules/quest_counting.h"
#include "rules/rewards.h"

namespace rules {
namespace {

using enum eItemGroupType;
using enum eEquipmentSlotType;

// Links each group to the kind that owns it and the slot it is worn in. A group without a line
// here cannot be mounted, and merging a whole group is refused for it as well.
constexpr GearSlot kGroups[] = {
    {IGT_Weapon, GearKind::Equipment, EST_Weapon},
    {IGT_Vest, GearKind::Equipment, EST_Vest},
    {IGT_Glove, GearKind::Equipment, EST_Glove},
    {IGT_Goggles, GearKind::Equipment, EST_Goggles},
    {IGT_VovRing, GearKind::Ring, EST_VovRing},
    {IGT_GreenRing, GearKind::Ring, EST_GreenRing},
    {IGT_BlueRing, GearKind::Ring, EST_BlueRing},
    {IGT_PurpleRing, GearKind::Ring, EST_PurpleRing},
    {IGT_BrownRing, GearKind::Ring, EST_BrownRing},
    {IGT_Costume, GearKind::Costume, EST_Costume},
    {IGT_WeaponCostume, GearKind::Costume, EST_WeaponCostume},
};

const cCostumeData* CostumeRow(const DataTables& tables, eItemType item) {
  return tables.Costume_DataTable.CostumeData.Find(&cCostumeData::ItemType, item);
}

// The single-precision cost of one level: base x level x growth^level + start.
int64_t LevelCost(int32_t start, float base, float growth, int level) {
  // The level is the one being left, not the one reached. With start 100, base 10 and growth 2,
  // leaving level 3 costs 10 x 3 x 8 + 100 = 340; leaving level 0 costs the start value alone.
  const float at = static_cast<float>(level);
  const float cost = base * at * std::pow(growth, at) + static_cast<float>(start);
  return SaturateCast<int64_t>(cost);
}

// The owned item of the kind whose group the request may mount.
ErrorCode CheckMount(const Asking& asking, const Account& account, GearKind kind, eItemType item) {
  if (!FindGear(account, kind, item)) return ErrorCode::InvalidRequest;
  // An owned item whose table row is gone ends up here with `IGT_None`, finds no slot and is
  // refused.
  return GearSlotOf(GearGroupOfItem(asking.tables, kind, item)) ? ErrorCode::Success : ErrorCode::InvalidRequest;
}

ErrorCode ApplyMount(const Asking& asking, Account& account, GearKind kind, eItemType item) {
  if (const ErrorCode refused = CheckMount(asking, account, kind, item); refused != ErrorCode::Success) return refused;
  const eItemGroupType group = GearGroupOfItem(asking.tables, kind, item);
  // GearSlotOf cannot return null here, because CheckMount has already found a slot for the same
  // group.
  Mount(account, GearSlotOf(group)->slot, item);
  if (kind == GearKind::Ring) {
    CountAction(asking.tables, account, Action::RingEquip);
  } else if (kind == GearKind::Equipment) {
    // Every equipment group other than the weapon counts as armour. Costumes match neither branch,
    // so mounting one moves no quest.
    CountAction(asking.tables, account, group == IGT_Weapon ? Action::WeaponEquip : Action::ArmorEquip);
  }
  return ErrorCode::Success;
}

// Serves both level-up requests, which need just an ItemType and a Count. It is all or nothing: if
// one of the levels asked for is closed or the whole price cannot be paid, no level is gained.
template <class Request>
ErrorCode ApplyLevels(const Asking& asking, Account& account, GearKind kind, const Request& request) {
  const auto item = FindGear(account, kind, request.ItemType);
  if (!item || request.Count <= 0) return ErrorCode::InvalidRequest;
  // Priced from the item's present level, so this has to come before the level is raised.
  const auto price = LevelsPrice(asking.tables, kind, *item, request.Count);
  if (!price) return ErrorCode::InvalidRequest;
  // The last point at which the request can be refused; everything below it records a purchase
  // that has been paid.
  if (!Spend(account, eItemType::IT_EnchantStone, *price)) return ErrorCode::NotEnoughResource;
  item->Level += request.Count;
  const eItemGroupType group = GearGroupOfItem(asking.tables, kind, request.ItemType);
  using enum eRecordDataType;
  if (kind == GearKind::Ring) {
    // The running total and the level-up action take the number of levels gained. The second
    // action is reported without an amount, once the ring already holds its new level.
    UpdateRecord(account, RDT_RingLevelCount_Total, request.Count);
    CountAction(asking.tables, account, Action::RingLevelUp, {.amount = request.Count});
    CountAction(asking.tables, account, Action::RingLevel);
  } else {
    // The group decides between the weapon and armour counters; the closing EquipmentLevel action
    // is shared by both.
    const bool weapon = group == IGT_Weapon;
    UpdateRecord(account, weapon ? RDT_WeaponLevelCount_Total : RDT_ArmorLevelCount_Total, request.Count);
    CountAction(asking.tables, account, weapon ? Action::WeaponLevelUp : Action::ArmorLevelUp,
                {.amount = request.Count});
    CountAction(asking.tables, account, Action::EquipmentLevel);
  }
  return ErrorCode::Success;
}

}  // namespace

std::span<const GearSlot> GearGroups() { return kGroups; }

// The pointer leads into the constant table above, so it stays valid for as long as the program
// runs. Null means that the group has no slot.
const GearSlot* GearSlotOf(eItemGroupType group) {
  for (const GearSlot& entry : kGroups) {
    if (entry.group == group) return &entry;
  }
  return nullptr;
}

// Each kind has a table of its own, so the kind must match the item. An item without a row gives
// `IGT_None`, which has no line in the group table.
eItemGroupType GearGroupOfItem(const DataTables& tables, GearKind kind, eItemType item) {
  switch (kind) {
    case GearKind::Equipment:
      if (const auto* row = EquipmentRow(tables, item)) return row->ItemGroupType;
      break;
    case GearKind::Ring:
      if (const auto* row = RingRow(tables, item)) return row->ItemGroupType;
      break;
    case GearKind::Costume:
      if (const auto* row = CostumeRow(tables, item)) return row->ItemGroupType;
      break;
  }
  return IGT_None;
}

// Returns the account's own list, so records added through the reference are added to the account.
Records<EquipItemData>& OwnedGear(Account& account, GearKind kind) {
  if (kind == GearKind::Ring) return account.sRingData;
  return kind == GearKind::Costume ? account.sCostumeData : account.sEquipmentData;
}

const Records<EquipItemData>& OwnedGear(const Account& account, GearKind kind) {
  // The cast serves to reuse the choice above; the list goes back out as const, and nothing is
  // written on the way.
  return OwnedGear(const_cast<Account&>(account), kind);
}

// The record is shared with the account, so a write through the result changes the account even
// though it is passed as const; level-ups and merges rely on that. Null when the item is `IT_None`
// or is not owned.
std::shared_ptr<EquipItemData> FindGear(const Account& account, GearKind kind, eItemType item) {
  if (item == eItemType::IT_None) return nullptr;
  return FindItem(OwnedGear(account, kind), item);
}

// Equipment and rings name their columns differently but use the same formula.
int64_t EnchantCost(const cEquipmentEnchantData& row, int level) {
  return LevelCost(row.Enchant_StartCost, row.Enchant_BaseIncreaseCost, row.Enchant_AddIncreaseCost, level);
}

int64_t EnchantCost(const cRingEnchant& row, int level) {
  return LevelCost(row.StartCost, row.LevelIncreaseCost, row.LevelAddIncreaseCost, level);
}

// A result of 0 does not mean that the level may be bought, since costumes and items without a
// cost row give 0 too. LevelsPrice therefore asks whether a level is open before it adds the cost.
int64_t EnchantCost(const DataTables& tables, GearKind kind, eItemType item, int level) {
  if (kind == GearKind::Equipment) {
    const auto* row = tables.Equipment_DataTable.EquipmentEnchantData.Find(&cEquipmentEnchantData::ItemType, item);
    return row ? EnchantCost(*row, level) : 0;
  }
  if (kind == GearKind::Ring) {
    const auto* row = tables.Ring_DataTable.RingEnchant.Find(&cRingEnchant::ItemType, item);
    return row ? EnchantCost(*row, level) : 0;
  }
  return 0;
}

const cAncientEnchantConditionData* WaitingSlot(const DataTables& tables, const EquipItemData& item, int level) {
  for (const cAncientEnchantConditionData& row : tables.Equipment_DataTable.AncientEnchantConditionData) {
    // A slot waits at exactly one level and until the item's slot level equals the row's. With a
    // row for level 100 and slot level 1, an item at level 100 with slot level 0 is held up; once
    // its slot level is 1, the row no longer matches.
    if (row.ItemType == item.ItemType && row.SlotGetLv == level && row.SlotLv != item.SlotLevel) return &row;
  }
  return nullptr;
}

// The level is passed separately from the item so that levels not yet reached can be tested. With
// a maximum of 100, level 99 can still be raised and 100 cannot.
bool CanRaiseEquipment(const DataTables& tables, const EquipItemData& item, int level) {
  const cEquipmentBaseData* row = EquipmentRow(tables, item.ItemType);
  return row && level < row->MaxLevel && !WaitingSlot(tables, item, level);
}

const cRingGradeLevel* RingGradeRow(const DataTables& tables, eEquipmentRarity rarity, int grade) {
  return tables.Ring_DataTable.RingGradeLevel.Find(&cRingGradeLevel::EquipmentRarity, rarity,
                                                   &cRingGradeLevel::RingGrade, grade);
}

// A ring's cap depends on its rarity and grade together, so raising the grade opens further
// levels. Without a row for the ring or the grade nothing can be raised.
bool CanRaiseRing(const DataTables& tables, const EquipItemData& ring, int level) {
  const cRingBase* row = RingRow(tables, ring.ItemType);
  const cRingGradeLevel* grade = row ? RingGradeRow(tables, row->EquipmentRarity, ring.Grade) : nullptr;
  return grade && level < grade->MaxLevel;
}

// No value means that the levels cannot be bought at all, which is different from a price of 0.
std::optional<int64_t> LevelsPrice(const DataTables& tables, GearKind kind, const EquipItemData& item, int count) {
  if (kind == GearKind::Costume || count <= 0) return std::nullopt;
  int64_t total = 0;
  for (int step = 0; step < count; ++step) {
    // Walks the levels one by one from the present one. Three levels from level 8 price 8, 9 and
    // 10; if a slot waits at level 10, the whole request has no price, not just its last level.
    // The first closed level also ends the loop, however large the count.
    const int level = item.Level + step;
    const bool open =
        kind == GearKind::Ring ? CanRaiseRing(tables, item, level) : CanRaiseEquipment(tables, item, level);
    if (!open) return std::nullopt;
    // A sum that wrapped around could turn negative and look affordable; held at the limit it
    // stays out of reach.
    total = SaturateAdd(total, EnchantCost(tables, kind, item.ItemType, level));
  }
  return total;
}

// Empty when no slot waits at the item's present level, and also when the waiting row names no
// usable material. The slot request refuses both alike.
std::vector<ItemCount> SlotMaterials(const DataTables& tables, const EquipItemData& item) {
  std::vector<ItemCount> materials;
  const cAncientEnchantConditionData* row = WaitingSlot(tables, item, item.Level);
  if (!row) return materials;
  for (const ItemCount& material : row->Material) {
    if (material.Item == eItemType::IT_None || material.Count <= 0) continue;
    // A kind named twice is needed twice over.
    const auto same = std::ranges::find(materials, material.Item, &ItemCount::Item);
    // Joining matters for the test in Apply, which looks at one entry at a time: with 4 owned,
    // needs of 3 and 2 would each pass, while the joined need of 5 fails.
    if (same == materials.end()) {
      materials.push_back(material);
    } else {
      same->Count += material.Count;
    }
  }
  return materials;
}

// Returns the row of the present grade, not of the next, because that row holds the price of
// leaving it. The ring must stand exactly at its level cap and a row for the following grade must
// exist.
const cRingGradeLevel* RingGradeToRaise(const DataTables& tables, const EquipItemData& ring) {
  const cRingBase* row = RingRow(tables, ring.ItemType);
  if (!row) return nullptr;
  const cRingGradeLevel* grade = RingGradeRow(tables, row->EquipmentRarity, ring.Grade);
  const bool capped = grade && ring.Level == grade->MaxLevel;
  return capped && RingGradeRow(tables, row->EquipmentRarity, ring.Grade + 1) ? grade : nullptr;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqEquipmentSlotLvUp& request) {
  const auto item = FindGear(account, GearKind::Equipment, request.ItemType);
  if (!item) return ErrorCode::InvalidRequest;
  const std::vector<ItemCount> materials = SlotMaterials(asking.tables, *item);
  if (materials.empty()) return ErrorCode::InvalidRequest;
  // All materials are tested before the first is taken, so running short of the last one does not
  // cost the others.
  for (const ItemCount& material : materials) {
    if (!CanAfford(account, material.Item, material.Count)) return ErrorCode::NotEnoughResource;
  }
  for (const ItemCount& material : materials) Consume(account, material.Item, material.Count);
  // With the slot level raised, the row that held the item up stops matching and level-ups can go
  // on.
  ++item->SlotLevel;
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqRingGradeUp& request) {
  const auto ring = FindGear(account, GearKind::Ring, request.ItemType);
  if (!ring) return ErrorCode::InvalidRequest;
  const cRingGradeLevel* grade = RingGradeToRaise(asking.tables, *ring);
  if (!grade) return ErrorCode::InvalidRequest;
  // The price is paid in copies of the ring itself. Testing it before the subtraction keeps the
  // amount from going below zero.
  if (ring->Amount < grade->GradeUpMaterialCost) return ErrorCode::NotEnoughResource;
  ring->Amount -= grade->GradeUpMaterialCost;
  ++ring->Grade;
  CountAction(asking.tables, account, Action::RingGrade);
  return ErrorCode::Success;
}

const cEquipmentBaseData* NextPiece(const DataTables& tables, eItemType item) {
  const cEquipmentBaseData* row = EquipmentRow(tables, item);
  const cEquipmentBaseData* next = EquipmentRow(tables, static_cast<eItemType>(static_cast<int>(item) + 1));
  // The next piece is the one whose item number is one higher, provided it belongs to the same
  // group. The last weapon, followed by the first vest, therefore has no next piece.
  return row && next && next->ItemGroupType == row->ItemGroupType ? next : nullptr;
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqEquipmentMerge& request) {
  const auto item = FindGear(account, GearKind::Equipment, request.ItemType);
  const cEquipmentBaseData* row = EquipmentRow(asking.tables, request.ItemType);
  // A cost of zero or less is turned away here, before the division below uses it.
  if (!item || !row || !NextPiece(asking.tables, request.ItemType) || row->CostNum <= 0 || request.Count <= 0) {
    return ErrorCode::InvalidRequest;
  }
  // Dividing the copies avoids the overflow that multiplying a huge count by the cost could bring.
  // With 17 copies at a cost of 5, 3 merges are possible and a request for 4 is refused.
  return item->Amount / row->CostNum >= request.Count ? ErrorCode::Success : ErrorCode::NotEnoughResource;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqEquipmentMerge& request) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  const auto item = FindGear(account, GearKind::Equipment, request.ItemType);
  const cEquipmentBaseData& row = *EquipmentRow(asking.tables, request.ItemType);
  // Widened to 64 bits before the multiplication, since the product of two ints may not fit in an
  // int.
  item->Amount -= static_cast<int64_t>(request.Count) * row.CostNum;
  // The player may not own the next piece yet, in which case a record is added for it.
  AddSaturating(FindOrAddItem(account.sEquipmentData, NextPiece(asking.tables, request.ItemType)->ItemType)->Amount,
                request.Count);
  const bool weapon = row.ItemGroupType == IGT_Weapon;
  CountAction(asking.tables, account, weapon ? Action::WeaponMerge : Action::ArmorMerge, {.amount = request.Count});
  return ErrorCode::Success;
}

namespace {

// Merges the group's pieces as far as their copies go, in table order; the number of merges made.
int64_t MergeGroup(const DataTables& tables, Account& account, eItemGroupType group) {
  int64_t made_in_all = 0;
  // Pieces made from one row are credited before later rows are reached, so merges cascade when
  // the next piece stands further down the table. At a cost of 5 throughout, 25 copies of the
  // first piece make 5 of the second and those 1 of the third: 6 merges in all.
  for (const cEquipmentBaseData& row : tables.Equipment_DataTable.EquipmentBaseData) {
    // Legend is the highest rarity that is still merged here; rows above it are passed over.
    if (row.ItemGroupType != group || row.EquipmentRarity > eEquipmentRarity::ER_Legend) continue;
    const cEquipmentBaseData* next = EquipmentRow(tables, static_cast<eItemType>(static_cast<int>(row.ItemType) + 1));
    if (!next) break;
    const auto item = FindItem(account.sEquipmentData, row.ItemType);
    // Too few copies skip this row but not the later ones, which may have enough of their own.
    if (!item || row.CostNum <= 0 || item->Amount < row.CostNum) continue;
    const int64_t made = item->Amount / row.CostNum;
    // The remainder stays with the player: 17 copies at a cost of 5 make 3 pieces and leave 2. The
    // number made must be taken first, as this line overwrites the amount.
    item->Amount %= row.CostNum;
    AddSaturating(FindOrAddItem(account.sEquipmentData, next->ItemType)->Amount, made);
    made_in_all += made;
    const bool weapon = group == IGT_Weapon;
    // The action takes an int, so a larger number of merges is held at the int limit instead of
    // being cut to its low bits.
    CountAction(tables, account, weapon ? Action::WeaponMerge : Action::ArmorMerge,
                {.amount = static_cast<int>(std::min<int64_t>(made, std::numeric_limits<int>::max()))});
  }
  return made_in_all;
}

}  // namespace

ErrorCode Check(const Asking& asking, const Account& account, const ReqEquipmentMergeAll& request) {
  const GearSlot* slot = GearSlotOf(request.ItemGroupType);
  // Ring and costume groups have a slot too, so the kind is tested as well as the slot.
  if (!slot || slot->kind != GearKind::Equipment) return ErrorCode::InvalidRequest;
  // Nothing to merge is a refusal, not a merge of nothing.
  Account trial = account.Clone();
  // The trial also counts quest actions, but those land on the clone and vanish with it.
  return MergeGroup(asking.tables, trial, request.ItemGroupType) > 0 ? ErrorCode::Success
                                                                     : ErrorCode::NotEnoughResource;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqEquipmentMergeAll& request) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  // The number of merges can be ignored, since the trial run in Check has shown it to be above
  // zero.
  MergeGroup(asking.tables, account, request.ItemGroupType);
  return ErrorCode::Success;
}

namespace {
// Declared ahead because the single ring merge calls it before its definition, which stands
// further down beside the code for merging whole rarities.
bool GivesRings(const DataTables& tables, const RewardData& rewards, int64_t count);
}  // namespace

// A row in the rate table is what makes a rarity mergeable; the rates themselves are not looked at
// here.
bool IsRingRarityMergeable(const DataTables& tables, eEquipmentRarity rarity) {
  return tables.Ring_DataTable.RingMergeGroupRate.Find(&cRingMergeGroupRate::RingRarity, rarity) != nullptr;
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqRingMerge& request) {
  const auto ring = FindGear(account, GearKind::Ring, request.ItemType);
  const cRingBase* row = RingRow(asking.tables, request.ItemType);
  // The ring's row is read in the last test, so the null test has to stand before it.
  if (!ring || !row || request.Count <= 0 || !IsRingRarityMergeable(asking.tables, row->EquipmentRarity)) {
    return ErrorCode::InvalidRequest;
  }
  return ring->Amount / GameConst::RING_MERGE_COST >= request.Count ? ErrorCode::Success : ErrorCode::NotEnoughResource;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqRingMerge& request, const RspRingMerge& outcome,
                Paid& paid) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  // The rings given are one for each merge, and nothing else.
  if (!GivesRings(asking.tables, outcome.Rewards, request.Count)) return ErrorCode::InvalidRequest;
  // Reached after the reply has passed its test, so a reply that does not fit the request costs no
  // rings.
  FindGear(account, GearKind::Ring, request.ItemType)->Amount -=
      static_cast<int64_t>(request.Count) * GameConst::RING_MERGE_COST;
  paid.reward = outcome.Rewards;
  paid.credited = CreditReward(asking.tables, account, outcome.Rewards);
  CountAction(asking.tables, account, Action::RingMerge, {.amount = request.Count});
  return ErrorCode::Success;
}

std::map<eEquipmentRarity, int64_t> RingsByRarity(const DataTables& tables, const Account& account) {
  std::map<eEquipmentRarity, int64_t> owned;
  for (const auto& ring : account.sRingData) {
    // Copies of different rings add up when they share a rarity: 4 of one and 7 of another count
    // as 11. Rings without a table row are left out.
    if (const cRingBase* row = RingRow(tables, ring->ItemType)) owned[row->EquipmentRarity] += ring->Amount;
  }
  return owned;
}

namespace {

// The merges that each rarity asked for makes; empty when one of them cannot be merged or is asked twice.
std::map<eEquipmentRarity, int64_t> MergesOf(const DataTables& tables, const Account& account,
                                             const std::vector<eEquipmentRarity>& rarities) {
  const std::map<eEquipmentRarity, int64_t> owned = RingsByRarity(tables, account);
  std::map<eEquipmentRarity, int64_t> merges;
  for (const eEquipmentRarity rarity : rarities) {
    const auto held = owned.find(rarity);
    // Merges draw on the whole rarity, not on one ring. At a cost of 5, holdings of 4 and 7 would
    // make 2 merges, although 4 alone would make none.
    const int64_t made = held == owned.end() ? 0 : held->second / GameConst::RING_MERGE_COST;
    // One unsuitable rarity voids the whole request instead of being left out, and the empty
    // result is what the caller reads as a refusal.
    if (made <= 0 || merges.contains(rarity) || !IsRingRarityMergeable(tables, rarity)) return {};
    merges[rarity] = made;
  }
  return merges;
}

// Whether the reply gives exactly `count` rings and nothing else.
bool GivesRings(const DataTables& tables, const RewardData& rewards, int64_t count) {
  int64_t given = 0;
  for (const CommonItemData& item : rewards.ItemRewards) {
    // Requiring positive amounts keeps entries from cancelling out: 5 and -2 would otherwise pass
    // as 3 rings.
    if (!RingRow(tables, item.ItemType) || item.Amount <= 0) return false;
    given += item.Amount;
  }
  // The amounts are summed, not the entries, so one entry of 3 rings and three entries of 1 both
  // satisfy a count of 3. Experience or currency in the reply makes it fail.
  return given == count && rewards.ExpReward == 0 && rewards.FinanceRewards.empty();
}

}  // namespace

ErrorCode Check(const Asking& asking, const Account& account, const ReqRingMergeAll& request) {
  if (request.MergeRarity.empty()) return ErrorCode::InvalidRequest;
  // Having too few rings of a rarity is reported as an invalid request here, unlike the single
  // merge, which answers that resources are lacking.
  return MergesOf(asking.tables, account, request.MergeRarity).empty() ? ErrorCode::InvalidRequest : ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqRingMergeAll& request, const RspRingMergeAll& outcome,
                Paid& paid) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  // Worked out before any ring is taken; afterwards the amounts would yield other counts.
  const std::map<eEquipmentRarity, int64_t> merges = MergesOf(asking.tables, account, request.MergeRarity);
  int64_t made = 0;
  for (const auto& [rarity, count] : merges) made += count;
  if (!GivesRings(asking.tables, outcome.Rewards, made)) return ErrorCode::InvalidRequest;
  // Sorting a copy of the list leaves the account's own order alone, while the amounts below are
  // lowered through the records that both lists share.
  Records<EquipItemData> rings = account.sRingData;
  // Decides which rings are used up first: within a rarity, those with the lowest item number.
  std::ranges::stable_sort(rings, {}, &EquipItemData::ItemType);
  for (const auto& [rarity, count] : merges) {
    // At a cost of 5, 2 merges need 10 copies: holdings of 4 and 7 give 4 and then 6, leaving 1 of
    // the second. The need always reaches zero, as the merges were counted from these same
    // holdings; rings after that point lose nothing.
    int64_t to_take = count * GameConst::RING_MERGE_COST;
    for (const auto& ring : rings) {
      const cRingBase* row = RingRow(asking.tables, ring->ItemType);
      if (!row || row->EquipmentRarity != rarity) continue;
      const int64_t taken = std::min<int64_t>(ring->Amount, to_take);
      ring->Amount -= static_cast<int>(taken);
      to_take -= taken;
    }
  }
  paid.reward = outcome.Rewards;
  // New rings come in after the old ones are taken. The other way round, a new copy of a
  // low-numbered ring could be used up in place of an old one.
  paid.credited = CreditReward(asking.tables, account, outcome.Rewards);
  CountAction(asking.tables, account, Action::RingMerge,
              {.amount = static_cast<int>(std::min<int64_t>(made, std::numeric_limits<int>::max()))});
  return ErrorCode::Success;
}

// The request's type fixes the kind, so a ring named in an equipment request is looked for among
// the equipment and refused.
ErrorCode Check(const Asking& asking, const Account& account, const ReqEquipmentMount& request) {
  return CheckMount(asking, account, GearKind::Equipment, request.ItemType);
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqRingMount& request) {
  return CheckMount(asking, account, GearKind::Ring, request.ItemType);
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqCostumeMount& request) {
  return CheckMount(asking, account, GearKind::Costume, request.ItemType);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqEquipmentMount& request) {
  return ApplyMount(asking, account, GearKind::Equipment, request.ItemType);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqRingMount& request) {
  return ApplyMount(asking, account, GearKind::Ring, request.ItemType);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqCostumeMount& request) {
  return ApplyMount(asking, account, GearKind::Costume, request.ItemType);
}

// Level-ups have no separate Check; ApplyLevels makes every test itself.
ErrorCode Apply(const Asking& asking, Account& account, const ReqEquipmentLvUp& request) {
  return ApplyLevels(asking, account, GearKind::Equipment, request);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqRingLvUp& request) {
  return ApplyLevels(asking, account, GearKind::Ring, request);
}

// Folds a later level-up into an earlier one for the same item: 3 levels and then 2 become 5. The
// price stays the same, because it is summed level by level from the starting level. On false
// `into` is unchanged and the step has to be sent on its own.
bool Merge(ReqEquipmentLvUp& into, const ReqEquipmentLvUp& step) {
  if (into.ItemType != step.ItemType) return false;
  into.Count += step.Count;
  return true;
}

// Rings follow the same rule; two different rings are not joined, since one request names a single
// item.
bool Merge(ReqRingLvUp& into, const ReqRingLvUp& step) {
  if (into.ItemType != step.ItemType) return false;
  into.Count += step.Count;
  return true;
}

}  // namespace rules
