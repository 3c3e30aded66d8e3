/*
 * Finds where an account keeps an item from the item's number, then reads or changes the amount
 * there. Currencies live in a map and the other kinds in records, so the functions branch on
 * `HoldingOf` first. `Spend` joins `CanAfford` and `Consume`; `Consume` alone does no check.
 */
#include "rules/amounts.h"

namespace rules {
namespace {

struct HoldingRange {
  int first;
  int last;
  Holding holding;
};

// Both ends are inclusive. Numbers in the gaps, such as 100 or 2001 to 5500, give `None`: their
// amount reads as 0, they cannot be afforded, and consuming them does nothing.
constexpr HoldingRange kRanges[] = {
    {1, 99, Holding::Currency},       {101, 500, Holding::Consumable}, {501, 1000, Holding::Common},
    {1001, 1500, Holding::Equipment}, {1501, 2000, Holding::Ring},     {5501, 6000, Holding::Event},
};

std::shared_ptr<CommonItemData> EventItem(const Account& account, eItemType item) {
  for (const auto& event : account.eventData) {
    // The pointer addresses the item inside the event but shares ownership of the whole event, so
    // the item cannot outlive its storage.
    if (event->ItemData.ItemType == item) return {event, &event->ItemData};
  }
  return nullptr;
}

}  // namespace

Holding HoldingOf(eItemType item) {
  const int number = static_cast<int>(item);
  for (const HoldingRange& range : kRanges) {
    if (number >= range.first && number <= range.last) return range.holding;
  }
  return Holding::None;
}

int64_t Currency(const Account& account, eItemType item) { return account.Finance_Client.ValueOr(item); }

void AddCurrency(Account& account, eItemType item, int64_t amount) {
  AddSaturating(account.Finance_Client[item], amount);
}

std::shared_ptr<CommonItemData> HeldRecord(const Account& account, eItemType item) {
  switch (HoldingOf(item)) {
    case Holding::Consumable:
      return FindItem(account.sCounsumeItemData, item);
    case Holding::Common:
      return FindItem(account.CommonItemData, item);
    case Holding::Equipment:
      return FindItem(account.sEquipmentData, item);
    case Holding::Ring:
      return FindItem(account.sRingData, item);
    case Holding::Event:
      return EventItem(account, item);
    default:
      // Currencies end here as well as `None`, so callers must handle them before asking for a
      // record.
      return nullptr;
  }
}

int64_t ItemAmount(const Account& account, eItemType item) {
  if (HoldingOf(item) == Holding::Currency) return Currency(account, item);
  const auto record = HeldRecord(account, item);
  return record ? record->Amount : 0;
}

bool CanAfford(const Account& account, eItemType item, int64_t amount) {
  // An unheld item fails even at a price of 0, whereas a currency with a balance of 0 passes.
  const bool counted = HoldingOf(item) == Holding::Currency || HeldRecord(account, item);
  return counted && amount >= 0 && ItemAmount(account, item) >= amount;
}

// The result may go below zero: 3 less 5 leaves -2. An item without a record is left alone, and
// none is created.
void Consume(Account& account, eItemType item, int64_t amount) {
  if (HoldingOf(item) == Holding::Currency) {
    AddCurrency(account, item, -amount);
  } else if (const auto record = HeldRecord(account, item)) {
    AddSaturating(record->Amount, -amount);
  }
}

bool Spend(Account& account, eItemType item, int64_t amount) {
  if (!CanAfford(account, item, amount)) return false;
  Consume(account, item, amount);
  return true;
}

}  // namespace rules
