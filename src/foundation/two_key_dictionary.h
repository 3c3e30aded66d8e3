#pragma once

#include <utility>

#include "base/ordered_map.h"

// A map by two keys, which is also the map from the first key to the inner maps.
template <class TKey1, class TKey2, class TValue>
class TDictionary : public OrderedMap<TKey1, OrderedMap<TKey2, TValue>> {
 public:
  using OrderedMap<TKey1, OrderedMap<TKey2, TValue>>::Find;

  // Replaces a value that is there already.
  void Add(const TKey1& key1, const TKey2& key2, TValue value) { (*this)[key1][key2] = std::move(value); }

  // Null for a missing pair.
  const TValue* Find(const TKey1& key1, const TKey2& key2) const {
    const auto* inner = Find(key1);
    return inner ? inner->Find(key2) : nullptr;
  }

  // A missing pair gives false and the default value.
  bool TryGetValue(const TKey1& key1, const TKey2& key2, TValue& value) const {
    const TValue* found = Find(key1, key2);
    value = found ? *found : TValue{};
    return found != nullptr;
  }
};
