// How much of an item an account holds, and spending it.
#pragma once

#include <algorithm>
#include <concepts>
#include <limits>

#include "rules/account.h"

namespace rules {

// Amounts stop at the ends of their type instead of wrapping round.
template <std::signed_integral T>
void AddSaturating(T& total, int64_t amount) {
  using Limits = std::numeric_limits<T>;
  T sum{};
  const bool overflow = __builtin_add_overflow(total, amount, &sum);
  total = overflow ? (amount < 0 ? Limits::min() : Limits::max()) : sum;
}

// Where an item's amount is kept goes by the range of its number.
enum class Holding { None, Currency, Consumable, Common, Equipment, Ring, Event };
Holding HoldingOf(eItemType item);

int64_t Currency(const Account& account, eItemType item);
void AddCurrency(Account& account, eItemType item, int64_t amount);

// The record that holds the amount of anything but a currency; null when none is held.
std::shared_ptr<CommonItemData> HeldRecord(const Account& account, eItemType item);

// Zero for items that are not kept as amounts (pets, costumes, titles...).
int64_t ItemAmount(const Account& account, eItemType item);

// False for a negative amount, and for an item other than a currency of which no record is held.
bool CanAfford(const Account& account, eItemType item, int64_t amount);

// Subtracts without asking whether there is enough: for what the server has already accepted.
void Consume(Account& account, eItemType item, int64_t amount);

// Subtracts when the account can afford it, and otherwise changes nothing.
[[nodiscard]] bool Spend(Account& account, eItemType item, int64_t amount);

}  // namespace rules
