#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "base/ref.h"

// Fighters by key, in the order they were added.
//
//   for (PET_Script* pet : pets) pet->Pos_Reset();
//
// A walk allocates nothing and passes over destroyed fighters. The registry may change meanwhile: the walk goes on
// with the entry that follows the one it was at.
template <class T>
class Registry {
  struct Entry {
    int key;
    uint64_t serial;
    Ref<T> fighter;
  };

 public:
  class Walk {
   public:
    explicit Walk(const std::vector<Entry>& entries) : entries_(&entries) { Settle(); }

    T* operator*() const { return (*entries_)[index_].fighter.get(); }
    bool operator==(std::default_sentinel_t) const { return index_ >= entries_->size(); }
    Walk& operator++() {
      if (index_ < entries_->size() && (*entries_)[index_].serial == serial_) {
        ++index_;
      } else {
        index_ = std::ranges::upper_bound(*entries_, serial_, {}, &Entry::serial) - entries_->begin();
      }
      Settle();
      return *this;
    }

   private:
    void Settle() {
      while (index_ < entries_->size() && !(*entries_)[index_].fighter) ++index_;
      if (index_ < entries_->size()) serial_ = (*entries_)[index_].serial;
    }

    const std::vector<Entry>* entries_;
    size_t index_ = 0;
    uint64_t serial_ = 0;
  };

  // The key must not be in use.
  void Add(int key, T* fighter) { entries_.push_back({key, next_serial_++, fighter}); }
  void erase(int key) {
    std::erase_if(entries_, [key](const Entry& entry) { return entry.key == key; });
  }
  void clear() { entries_.clear(); }

  // Null for a missing key.
  T* Find(int key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    return found == entries_.end() ? nullptr : found->fighter.get();
  }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  Walk begin() const { return Walk(entries_); }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::vector<Entry> entries_;
  uint64_t next_serial_ = 0;
};
