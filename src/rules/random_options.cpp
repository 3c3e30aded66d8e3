/*
 * Rerolls and locks the random options of equipment, rings, costumes, companions, pets, dungeon
 * items and research decks through one shared path. An OptionOwner names whose list is meant, and
 * OwnerOf builds it from each request. From the owner the code finds the option list in the
 * account, the price and pool in the tables, and the number of open slots from both. CheckReroll
 * combines these, and ApplyReroll repeats that check, compares the rolled options with the locks
 * and the pool, and only then takes payment and replaces the list. The lists belong to the
 * account's records, so changes through the returned pointers change the account.
 */
#include "rules/random_options.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "rules/amounts.h"
#include "rules/companions.h"
#include "rules/lookup.h"
#include "rules/quest_counting.h"

namespace rules {
namespace {

using enum OptionOwnerKind;

// Gives null for companions and research, whose options are not kept in item records.
const Records<EquipItemData>* ItemRecords(const Account& account, OptionOwnerKind kind) {
  switch (kind) {
    case Equipment:
      return &account.sEquipmentData;
    case Ring:
      return &account.sRingData;
    case Costume:
      return &account.sCostumeData;
    case Pet:
      return &account.sPetData;
    case UpgradeDungeonItem:
      return &account.sUpgradeDungeonItemData;
    case Companion:
    case Research:
      break;
  }
  return nullptr;
}

// Null when the kind is not an item or when the item is not found, so callers need just one test.
std::shared_ptr<EquipItemData> ItemOwner(const Account& account, const OptionOwner& owner) {
  if (owner.kind == Pet) return account.FindPet(owner.item);
  const auto* records = ItemRecords(account, owner.kind);
  return records ? FindItem(*records, owner.item) : nullptr;
}

std::shared_ptr<ResearchData> ResearchOwner(const Account& account, const OptionOwner& owner) {
  auto research = FindBy(account.sResearchData, &ResearchData::ResearchType, owner.research);
  // The deck index is checked here, which lets callers index OptionDeck directly: with 3 decks, 0
  // to 2 pass, while -1 and 3 give null.
  if (!research || owner.deck < 0 || owner.deck >= std::ssize(research->OptionDeck)) return nullptr;
  return research;
}

// Works for any row type with these three columns, so the tables of the different kinds share it.
// A missing row becomes an empty result, which CheckReroll refuses.
template <class Row>
std::optional<OptionCost> CostFrom(const Row* row, eItemType currency = eItemType::IT_Conversionstone) {
  if (!row) return std::nullopt;
  return OptionCost{currency, row->ChangeCost, row->IncreaseCost, row->RandomOption_ID};
}

int EquipmentSlots(const DataTables& tables, const EquipItemData& piece) {
  int open = 0;
  int index = 0;
  for (const cAncientEnchantConditionData& row : tables.Equipment_DataTable.AncientEnchantConditionData) {
    if (row.ItemType != piece.ItemType) continue;
    ++index;
    // The slot count is the position, from 1, of the last row whose level is reached. With SlotLv
    // 1, 5 and 10, a SlotLevel of 6 reaches positions 1 and 2, so 2 slots are open. This needs the
    // rows of an item type in rising SlotLv order; a later row with a lower level would open the
    // slots before it too.
    if (piece.SlotLevel >= row.SlotLv) open = index;
  }
  return open;
}

int RingSlots(const DataTables& tables, const EquipItemData& ring) {
  const cRingBase* base = RingRow(tables, ring.ItemType);
  if (!base) return 0;
  int open = 0;
  for (const cRingGradeLevel& row : tables.Ring_DataTable.RingGradeLevel) {
    if (row.EquipmentRarity == base->EquipmentRarity && ring.Grade >= row.RingGrade) {
      // Taking the largest count makes the row order irrelevant. For a ring of grade 3, rows
      // giving 1 slot at grade 1, 2 at grade 3 and 3 at grade 5 yield 2.
      open = std::max(open, row.OptionSlotCount);
    }
  }
  return open;
}

int PetSlots(const DataTables& tables, const EquipItemData& pet) {
  int open = 0;
  for (const cPetBase& row : tables.Pet_DataTable.PetBase) {
    // A pet has a row for each grade level listed in the table; those up to its own grade compete
    // and the largest slot count wins.
    if (row.ItemType == pet.ItemType && pet.Grade >= row.PetGradeLevel) open = std::max(open, row.OptionSlotCount);
  }
  return open;
}

// The lock flag is compared too, so a kept option must come back still locked.
bool SameOption(const OptionEffect& a, const OptionEffect& b) {
  return a.Rarity == b.Rarity && a.EffectType == b.EffectType && a.Value == b.Value && a.IsLocked == b.IsLocked;
}

// An option that the pool can give: its rarity has a row and the effect is one of that row's used columns, at
// that row's value.
bool FromPool(const std::vector<const cRandomOptionData*>& pool, const OptionEffect& option) {
  // A newly rolled option starts unlocked; locking is a separate request.
  if (option.IsLocked) return false;
  for (const cRandomOptionData* row : pool) {
    if (row->RandomOptionRarity != option.Rarity) continue;
    // Keeps the table's number within the array: a negative one gives 0 columns and one that is
    // too large gives all of them.
    const int used = std::clamp(row->RandomAbilityUseNum, 0, static_cast<int>(row->RandomAbility.size()));
    for (int column = 0; column < used; ++column) {
      const EffectValue& effect = row->RandomAbility[column];
      // Type and value must match in the same column; a type from one column with the value of
      // another is refused.
      if (effect.Type != eEffectType::ET_None && effect.Type == option.EffectType && effect.Value == option.Value) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

// Null means that the account lacks the owner or, for research, the deck. The local shared pointer
// ends on return, but the account's record keeps the list alive, so the pointer holds as long as
// that record does.
const std::vector<OptionEffect>* OptionsOf(const Account& account, const OptionOwner& owner) {
  switch (owner.kind) {
    case Companion: {
      const auto companion = account.FindCompanion(owner.companion);
      return companion ? &companion->OptionEffect : nullptr;
    }
    case Research: {
      const auto research = ResearchOwner(account, owner);
      return research ? &research->OptionDeck[owner.deck] : nullptr;
    }
    default: {
      const auto item = ItemOwner(account, owner);
      return item ? &item->OptionEffect : nullptr;
    }
  }
}

std::vector<OptionEffect>* OptionsOf(Account& account, const OptionOwner& owner) {
  // The records are shared, so the list found through the account is the account's own.
  return const_cast<std::vector<OptionEffect>*>(OptionsOf(std::as_const(account), owner));
}

// Reads the tables alone, so a cost can be found for an owner that the account does not hold;
// CheckReroll tests ownership through OptionsOf.
std::optional<OptionCost> CostOf(const DataTables& tables, const OptionOwner& owner) {
  switch (owner.kind) {
    case Equipment:
      return CostFrom(tables.Equipment_DataTable.AncientEquipmentRandomOptionDat.Find(
          &cAncientEquipmentRandomOptionDat::ItemType, owner.item));
    case Ring:
      return CostFrom(RingRow(tables, owner.item));
    case Costume:
      return CostFrom(tables.Costume_DataTable.CostumeData.Find(&cCostumeData::ItemType, owner.item));
    case Companion:
      return CostFrom(tables.Companion_DataTable.CompanionRandomOptionData.Find(
          &cCompanionRandomOptionData::CompanionType, owner.companion));
    case Pet:
      return CostFrom(tables.Pet_DataTable.PetOptionConversion.Find(&cPetOptionConversion::ItemType, owner.item));
    case UpgradeDungeonItem:
      return CostFrom(tables.UpgradeDungeonItem_DataTable.UpgradeDungeonItem.Find(
          &cUpgradeDungeonItem::UpgradeDungeonItemType, owner.item));
    case Research:
      // The research's own currency column is not read: research books pay for every research.
      return CostFrom(tables.ResearchSystemTable.ResearchOptionChange.Find(&cResearchOptionChange::ResearchSystemType,
                                                                           owner.research),
                      eItemType::IT_ResearchBook);
  }
  return std::nullopt;
}

// Returns 0 for an owner that is not held or has no row, which CheckReroll treats as not
// rerollable. Companions and research are settled first because the item lookup below has no
// records for them.
int OpenOptionSlots(const DataTables& tables, const Account& account, const OptionOwner& owner) {
  switch (owner.kind) {
    case Companion: {
      const auto companion = account.FindCompanion(owner.companion);
      return companion ? OptionSlotCount(tables, companion->Grade) : 0;
    }
    case Research: {
      const auto research = ResearchOwner(account, owner);
      if (!research) return 0;
      // The level must match a row exactly; a level without a row opens no slot.
      const auto* level = tables.ResearchSystemTable.ResearchLevel.Find(
          &cResearchLevel::ResearchSystemType, owner.research, &cResearchLevel::ResearchLevel, research->Level);
      return level ? level->OptionSlotCount : 0;
    }
    default:
      break;
  }
  const auto item = ItemOwner(account, owner);
  if (!item) return 0;
  switch (owner.kind) {
    case Equipment:
      return EquipmentSlots(tables, *item);
    case Ring:
      return RingSlots(tables, *item);
    case Costume: {
      // Costumes and dungeon items have a fixed slot count in their row, whatever the item's grade
      // or level.
      const auto* row = tables.Costume_DataTable.CostumeData.Find(&cCostumeData::ItemType, owner.item);
      return row ? row->OptionSlotCount : 0;
    }
    case Pet:
      return PetSlots(tables, *item);
    case UpgradeDungeonItem: {
      const auto* row = tables.UpgradeDungeonItem_DataTable.UpgradeDungeonItem.Find(
          &cUpgradeDungeonItem::UpgradeDungeonItemType, owner.item);
      return row ? row->OptionSlotCount : 0;
    }
    default:
      return 0;
  }
}

int64_t LockedCount(const std::vector<OptionEffect>& options) {
  return std::ranges::count_if(options, &OptionEffect::IsLocked);
}

int32_t RerollPrice(const OptionCost& cost, const std::vector<OptionEffect>& options) {
  // Each locked option raises the price: a change cost of 10 and an increase of 5 with 2 locks
  // make 20. The sum is done in 64 bits so that large table values do not overflow before the
  // clamp.
  const int64_t price = int64_t{cost.change} + LockedCount(options) * cost.increase;
  // Holds the result between 0 and the largest 32-bit value, so bad table values cannot produce a
  // negative price.
  return static_cast<int32_t>(std::clamp<int64_t>(price, 0, std::numeric_limits<int32_t>::max()));
}

// The rows of one pool differ by rarity, as FromPool reads them. The pointers lead into the
// tables, which must outlive the result; an unknown pool gives an empty list.
std::vector<const cRandomOptionData*> OptionPool(const DataTables& tables, int32_t pool) {
  std::vector<const cRandomOptionData*> rows;
  for (const cRandomOptionData& row : tables.RandomOption_DataTable.RandomOptionData) {
    if (row.RandomOption_ID == pool) rows.push_back(&row);
  }
  return rows;
}

std::vector<size_t> PoolColumns(const std::vector<const cRandomOptionData*>& pool) {
  std::vector<size_t> columns;
  if (pool.empty()) return columns;
  // The first row speaks for the whole pool, which presumes that the other rarities use the same
  // columns.
  const cRandomOptionData& first = *pool.front();
  const int used = std::clamp(first.RandomAbilityUseNum, 0, static_cast<int>(first.RandomAbility.size()));
  for (size_t column = 0; column < static_cast<size_t>(used); ++column) {
    // Returns column indexes, not a count, because unused columns may lie between used ones: 3
    // columns with the middle one empty give 0 and 2.
    if (first.RandomAbility[column].Type != eEffectType::ET_None) columns.push_back(column);
  }
  return columns;
}

std::vector<eEffectType> PoolEffects(const std::vector<const cRandomOptionData*>& pool) {
  std::vector<eEffectType> effects;
  // An empty pool has no columns, so the loop body and its use of front() are not reached.
  for (const size_t column : PoolColumns(pool)) effects.push_back(pool.front()->RandomAbility[column].Type);
  return effects;
}

ErrorCode CheckReroll(const Asking& asking, const Account& account, const OptionOwner& owner) {
  const auto* options = OptionsOf(account, owner);
  const auto cost = CostOf(asking.tables, owner);
  const int open = OpenOptionSlots(asking.tables, account, owner);
  // Must come before the tests below, which dereference both the list and the cost.
  if (!options || !cost || open <= 0) return ErrorCode::InvalidRequest;
  // A slot past the end of the list has never been rolled, so it is not locked either.
  const bool any_unlocked =
      std::ssize(*options) < open || std::any_of(options->begin(), options->begin() + open,
                                                 [](const OptionEffect& option) { return !option.IsLocked; });
  // With all open slots locked a reroll could change nothing, so it is refused before any price is
  // asked. With 3 open slots and 2 locked options in the list, the third slot still counts as
  // unlocked and the reroll goes on.
  if (!any_unlocked) return ErrorCode::InvalidRequest;
  if (!CanAfford(account, cost->currency, RerollPrice(*cost, *options))) return ErrorCode::NotEnoughResource;
  return ErrorCode::Success;
}

ErrorCode ApplyReroll(const Asking& asking, Account& account, const OptionOwner& owner,
                      const std::vector<OptionEffect>& rolled) {
  // Passing this check is what allows the list and the cost to be dereferenced untested below.
  if (const ErrorCode refused = CheckReroll(asking, account, owner); refused != ErrorCode::Success) return refused;
  std::vector<OptionEffect>& options = *OptionsOf(account, owner);
  const OptionCost cost = *CostOf(asking.tables, owner);
  // The roll must fill the open slots exactly, including those that were never rolled before.
  if (std::ssize(rolled) != OpenOptionSlots(asking.tables, account, owner)) return ErrorCode::InvalidRequest;
  const auto pool = OptionPool(asking.tables, cost.pool);
  for (size_t slot = 0; slot < rolled.size(); ++slot) {
    // A slot beyond the present list cannot be locked, so its option is tested against the pool
    // like any other new one.
    const bool kept = slot < options.size() && options[slot].IsLocked;
    // A locked slot must return unchanged and any other must come from the pool. With slot 0
    // locked and slot 1 not, a roll that alters slot 0 is refused even if its new option is in the
    // pool.
    if (kept ? !SameOption(rolled[slot], options[slot]) : !FromPool(pool, rolled[slot])) {
      return ErrorCode::InvalidRequest;
    }
  }
  // Nothing has been changed up to this point, so a refused roll costs nothing. The price is taken
  // from the old list, before it is replaced.
  Consume(account, cost.currency, RerollPrice(cost, options));
  options = rolled;
  CountAction(asking.tables, account, Action::OptionConversion);
  return ErrorCode::Success;
}

ErrorCode ApplyLock(const Asking&, Account& account, const OptionOwner& owner, int slot) {
  std::vector<OptionEffect>* options = OptionsOf(account, owner);
  // The limit is the stored list, not the number of open slots, so a slot that has never been
  // rolled cannot be locked.
  if (!options || slot < 0 || slot >= std::ssize(*options)) return ErrorCode::InvalidRequest;
  (*options)[slot].IsLocked = !(*options)[slot].IsLocked;
  // The flag was flipped, not set, so sending the same request twice brings back the first state.
  // Locking costs nothing now; it shows in the price of the next reroll.
  return ErrorCode::Success;
}

// Each overload fills the kind and the key that this kind is looked up by; the other fields keep
// their defaults and are not read for it.
OptionOwner OwnerOf(const ReqEquipmentOptionChange& request) { return {.kind = Equipment, .item = request.ItemType}; }
OptionOwner OwnerOf(const ReqRingOptionChange& request) { return {.kind = Ring, .item = request.ItemType}; }
OptionOwner OwnerOf(const ReqCostumeOptionChange& request) { return {.kind = Costume, .item = request.ItemType}; }
// Companions are found by companion type, so the item field stays unset.
OptionOwner OwnerOf(const ReqCompanionOptionChange& request) {
  return {.kind = Companion, .companion = request.CompanionType};
}
OptionOwner OwnerOf(const ReqPetOptionChange& request) { return {.kind = Pet, .item = request.ItemType}; }
OptionOwner OwnerOf(const ReqUpgradeDungeonItemOptionChange& request) {
  return {.kind = UpgradeDungeonItem, .item = request.ItemType};
}
// Research needs two keys because each deck of one research holds its own options.
OptionOwner OwnerOf(const ReqResearchOptionChange& request) {
  return {.kind = Research, .research = request.ResearchType, .deck = request.DeckIdx};
}
// The lock requests name the same owners as the reroll requests above. Both must map alike, or a
// lock would be set on a different list from the one the reroll checks.
OptionOwner OwnerOf(const ReqEquipmentOptionLock& request) { return {.kind = Equipment, .item = request.ItemType}; }
OptionOwner OwnerOf(const ReqRingOptionLock& request) { return {.kind = Ring, .item = request.ItemType}; }
OptionOwner OwnerOf(const ReqCostumeOptionLock& request) { return {.kind = Costume, .item = request.ItemType}; }
OptionOwner OwnerOf(const ReqCompanionOptionLock& request) {
  return {.kind = Companion, .companion = request.CompanionType};
}
OptionOwner OwnerOf(const ReqPetOptionLock& request) { return {.kind = Pet, .item = request.ItemType}; }
OptionOwner OwnerOf(const ReqUpgradeDungeonItemOptionLock& request) {
  return {.kind = UpgradeDungeonItem, .item = request.ItemType};
}
OptionOwner OwnerOf(const ReqResearchOptionLock& request) {
  return {.kind = Research, .research = request.ResearchType, .deck = request.DeckIdx};
}

}  // namespace rules
