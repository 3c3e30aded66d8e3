// Searches in the lists and maps of an account.
#pragma once

#include <optional>
#include <type_traits>

#include "protocol/messages/records/items.h"

namespace rules {

// The first record whose `field` equals `key`, or null.
template <typename Record, typename Key, typename Owner>
std::shared_ptr<Record> FindBy(const Records<Record>& records, Key Owner::*field,
                               const std::type_identity_t<Key>& key) {
  for (const auto& record : records) {
    if ((*record).*field == key) return record;
  }
  return nullptr;
}

// As FindBy, but a missing record is appended with that key and nothing else set.
template <typename Record, typename Key, typename Owner>
std::shared_ptr<Record> FindOrAdd(Records<Record>& records, Key Owner::*field, const std::type_identity_t<Key>& key) {
  if (auto found = FindBy(records, field, key)) return found;
  auto added = records.emplace_back(std::make_shared<Record>());
  (*added).*field = key;
  return added;
}

template <typename Record>
std::shared_ptr<Record> FindItem(const Records<Record>& records, eItemType item) {
  return FindBy(records, &Record::ItemType, item);
}

template <typename Record>
std::shared_ptr<Record> FindOrAddItem(Records<Record>& records, eItemType item) {
  return FindOrAdd(records, &Record::ItemType, item);
}

template <typename Key, typename Value>
std::optional<Value> LevelOf(const OrderedMap<Key, Value>& levels, Key key) {
  const Value* found = levels.Find(key);
  return found ? std::optional<Value>(*found) : std::nullopt;
}

}  // namespace rules
