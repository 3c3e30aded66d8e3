#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <utility>
#include <vector>

// A map that is walked in insertion order. An entry stays where it is until it is erased; a walk that may erase
// entries goes over Keys() or Values(), which are copies.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) Add(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap other) noexcept {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }

  // Adds the entry unless the key is there already, and says whether it did.
  bool Add(const Key& key, Value value) {
    if (contains(key)) return false;
    index_.emplace(key, entries_.emplace(entries_.end(), key, std::move(value)));
    return true;
  }
  Value& operator[](const Key& key) {
    if (Value* found = Find(key)) return *found;
    Add(key, Value());
    return entries_.back().second;
  }
  bool erase(const Key& key) {
    const auto removed = index_.extract(key);
    if (removed) entries_.erase(removed.mapped());
    return !removed.empty();
  }
  void clear() { *this = {}; }

  // Null for a missing key.
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  Value ValueOr(const Key& key, Value fallback = Value()) const {
    const Value* found = Find(key);
    return found ? *found : fallback;
  }
  // These throw for a missing key.
  Value& at(const Key& key) { return index_.at(key)->second; }
  const Value& at(const Key& key) const { return index_.at(key)->second; }

  bool contains(const Key& key) const { return index_.contains(key); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const value_type& entry : entries_) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const value_type& entry : entries_) values.push_back(entry.second);
    return values;
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::list<value_type> entries_;
  std::map<Key, typename std::list<value_type>::iterator> index_;
};
