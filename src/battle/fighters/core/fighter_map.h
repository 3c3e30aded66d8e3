#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

#include "base/ref.h"
#include "engine/math.h"

class CHAR_COMMON_Script;

// The fighters of one side by key, walked in the order they were added:
// `for (CHAR_COMMON_Script* fighter : map)`. The map may change during a walk, which copies nothing and passes over
// fighters that have been destroyed.
class FighterMap {
 public:
  class Iterator {
   public:
    explicit Iterator(const FighterMap& map) : map_(&map) { Settle(); }
    CHAR_COMMON_Script* operator*() const { return fighter_; }
    Iterator& operator++() {
      const bool in_place = index_ < map_->entries_.size() && map_->entries_[index_].serial == serial_;
      index_ = in_place ? index_ + 1 : map_->IndexAfter(serial_);
      Settle();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return !fighter_; }

   private:
    void Settle() {
      for (fighter_ = nullptr; index_ < map_->entries_.size(); ++index_) {
        const Entry& entry = map_->entries_[index_];
        serial_ = entry.serial;
        fighter_ = entry.fighter;
        if (fighter_) return;
      }
    }

    const FighterMap* map_;
    size_t index_ = 0;
    uint64_t serial_ = 0;
    CHAR_COMMON_Script* fighter_ = nullptr;
  };

  // Replaces what the key held, and writes the key into the fighter's Dic_Key.
  void Add(int key, CHAR_COMMON_Script* fighter);
  void erase(int key);
  void clear() { entries_.clear(); }
  // Null for a missing key.
  CHAR_COMMON_Script* Find(int key) const;
  // A living fighter closer than `distance` to the point, by chance; null if there is none.
  CHAR_COMMON_Script* PickNear(Vec3 point, float distance) const;
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  struct Entry {
    int key;
    uint64_t serial;
    Ref<CHAR_COMMON_Script> fighter;
  };

  size_t IndexAfter(uint64_t serial) const;

  std::vector<Entry> entries_;
  uint64_t next_serial_ = 0;
};
