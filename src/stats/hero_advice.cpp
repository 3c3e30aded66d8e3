// What the stat model tells the player: better gear, better pets and the badges.
#include "account/shorthand.h"
#include "rules/companions.h"
#include "rules/decks.h"
#include "rules/lookup.h"
#include "stats/comparison.h"
#include "stats/hero.h"

namespace {

using enum eItemGroupType;

// The costume groups are missing on purpose: Equipment_Dot_Check asks the store about those
// separately.
constexpr eItemGroupType kGearGroups[] = {IGT_Weapon,    IGT_Vest,     IGT_Glove,      IGT_Goggles,  IGT_VovRing,
                                          IGT_GreenRing, IGT_BlueRing, IGT_PurpleRing, IGT_BrownRing};
// Compared with the last two digits of an item type: 1032 may still merge, 1033 may not.
constexpr int kLastMergeableNumber = 32;

const cCompanion_DataTable& CompanionTables() { return Tables().Companion_DataTable; }

// Whether `test` holds for some owned item with its row.
template <class Row, class Test>
bool AnyOwned(const Records<EquipItemData>& owned, const Table<Row>& table, Test test) {
  // An owned item without a row in the table is passed over, so the test can rely on having one.
  // With nothing owned the answer is false.
  return std::ranges::any_of(owned, [&](const auto& item) {
    const Row* row = table.Find(&Row::ItemType, item->ItemType);
    return row && test(*item, *row);
  });
}

template <class Test>
bool AnyEquipment(Test test) {
  return AnyOwned(Store().sEquipmentData, Tables().Equipment_DataTable.EquipmentBaseData, test);
}

template <class Test>
bool AnyRing(Test test) {
  return AnyOwned(Store().sRingData, Tables().Ring_DataTable.RingBase, test);
}

// Whether some companion, joined or not, has that chance now: the same test as the allies' own badges.
bool AnyCompanion(bool rules::CompanionChances::*chance) {
  // Walks the display table and not the owned companions, so one that has yet to join can count
  // for the acquire badge. The member pointer picks which chance is read, which lets the four
  // checks below share this loop.
  return std::ranges::any_of(CompanionTables().CompanionDisplay, [chance](const cCompanionDisplay& row) {
    return rules::ChancesOf(Tables(), Store(), row.CompanionType).*chance;
  });
}

}  // namespace

// The comparison starts from this hero as it stands. After a change to the account, the blocks and
// finals must be brought up to date first, or the advice rests on old values.
eItemType New_Attribute_Script::Auto_Equip(eItemGroupType group) const {
  return Compare_Script(situation(), baseline_, *this).Auto_Compare(group);
}

std::vector<eItemType> New_Attribute_Script::Auto_Pet() const {
  return Compare_Script(situation(), baseline_, *this).Auto_Pet();
}

// Stops at the first reason found, so the merge check runs only when no better gear and no new
// costume turned up.
bool New_Attribute_Script::Equipment_Dot_Check() const {
  return std::ranges::any_of(kGearGroups, [this](eItemGroupType group) { return Return_InhandItemCheck(group); }) ||
         Store().Return_New_Costume_Check(IGT_Costume) || Store().Return_New_Costume_Check(IGT_WeaponCostume) ||
         Return_Merge_Available();
}

// Equipment is better by its number, a ring by its rarity.
bool New_Attribute_Script::Return_InhandItemCheck(eItemGroupType group) const {
  const eItemType mounted = Store().Return_EquipedItem(group);
  if (!stats::IsRingSlot(rules::SlotOfGroup(group))) {
    return AnyEquipment([&](const EquipItemData& item, const cEquipmentBaseData& row) {
      // The order of the item types within a group stands for quality here, so a better item must
      // have the higher number.
      return row.ItemGroupType == group && mounted < item.ItemType;
    });
  }
  // An empty slot gives no row, and then owning a ring of the group is enough. Otherwise the
  // rarity must be strictly higher; a second ring of the same rarity raises no badge.
  const cRingBase* worn = rules::RingRow(Tables(), mounted);
  return AnyRing([&](const EquipItemData&, const cRingBase& row) {
    return row.ItemGroupType == group && (!worn || worn->EquipmentRarity < row.EquipmentRarity);
  });
}

// Looks at equipment only; rings are covered by the overload that takes a group. The result of a
// merge is the next item number, so item 1005 counts when its amount reaches the row's cost and
// 1006 has a row.
bool New_Attribute_Script::Return_Merge_Available() const {
  return AnyEquipment([](const EquipItemData& item, const cEquipmentBaseData& row) {
    return item.Amount >= row.CostNum && row.EquipmentRarity <= eEquipmentRarity::ER_Legend &&
           rules::EquipmentRow(Tables(), EnumOffset(item.ItemType, 1));
  });
}

bool New_Attribute_Script::Return_Merge_Available(eItemGroupType group) const {
  if (stats::IsRingSlot(rules::SlotOfGroup(group))) {
    return AnyRing([&](const EquipItemData& ring, const cRingBase& row) {
      // Rings merge by rarity and not by number: the player needs the fixed count of one ring, and
      // the table must have some ring of the next rarity. At the top rarity no such row is found,
      // so the answer is false.
      return row.ItemGroupType == group && ring.Amount >= GameConst::RING_MERGE_COST &&
             Tables().Ring_DataTable.RingBase.Find(&cRingBase::EquipmentRarity, EnumOffset(row.EquipmentRarity, 1));
    });
  }
  return AnyEquipment([&](const EquipItemData& item, const cEquipmentBaseData& row) {
    // The next number can belong to another group or to nothing at all, so both the row and its
    // group are tested before the item counts as mergeable.
    const cEquipmentBaseData* next = rules::EquipmentRow(Tables(), EnumOffset(item.ItemType, 1));
    return row.ItemGroupType == group && ToInt(item.ItemType) % 100 <= kLastMergeableNumber && next &&
           next->ItemGroupType == group && item.Amount >= row.CostNum;
  });
}

// Only this combined badge is tied to the main mode. The four checks it calls ignore the mode and
// can be asked anywhere.
bool New_Attribute_Script::Companion_Dot_Check() const {
  return Store().NowDungeonModeType == eKlvModeType::KMT_MainMode &&
         (Companion_Acquire_Check() || Companion_Upgrade_Check() || Companion_SkillUp_Check() ||
          Companion_Gradeup_Check());
}

bool New_Attribute_Script::Companion_Acquire_Check() const { return AnyCompanion(&rules::CompanionChances::acquire); }

bool New_Attribute_Script::Companion_Upgrade_Check() const { return AnyCompanion(&rules::CompanionChances::level); }

bool New_Attribute_Script::Companion_SkillUp_Check() const { return AnyCompanion(&rules::CompanionChances::skill); }

bool New_Attribute_Script::Companion_Gradeup_Check() const { return AnyCompanion(&rules::CompanionChances::grade); }

bool New_Attribute_Script::Pristine_Check() const { return Store().Pristine_Check(); }

bool New_Attribute_Script::Vov_Dot_Check(eCrystalType crystal) const { return Store().Vov_Dot_Check(crystal); }

// Asks only about crystals that have an entry in the account's record, so one without an entry
// cannot raise the badge.
bool New_Attribute_Script::Vov_Upgrade_available() const {
  return std::ranges::any_of(Store().sVurAvuriData->Crystal,
                             [this](const auto& entry) { return Vov_Dot_Check(entry.first); });
}
