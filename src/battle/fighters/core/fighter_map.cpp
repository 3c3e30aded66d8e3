#include "battle/fighters/core/fighter_map.h"

#include "base/random.h"
#include "battle/fighters/core/fighter_core.h"

void FighterMap::Add(int key, CHAR_COMMON_Script* fighter) {
  erase(key);
  fighter->Dic_Key = key;
  entries_.push_back({key, next_serial_++, fighter});
}

void FighterMap::erase(int key) {
  std::erase_if(entries_, [key](const Entry& entry) { return entry.key == key; });
}

CHAR_COMMON_Script* FighterMap::Find(int key) const {
  const auto found = std::ranges::find(entries_, key, &Entry::key);
  return found == entries_.end() ? nullptr : found->fighter.get();
}

CHAR_COMMON_Script* FighterMap::PickNear(Vec3 point, float distance) const {
  const auto is_near = [&](const CHAR_COMMON_Script* fighter) {
    return fighter->alive() && Distance(fighter->position(), point) < distance;
  };
  int count = 0;
  for (const CHAR_COMMON_Script* fighter : *this) count += is_near(fighter);
  if (count == 0) return nullptr;

  int to_skip = GameRandom().Range(0, count);
  for (CHAR_COMMON_Script* fighter : *this) {
    if (is_near(fighter) && to_skip-- == 0) return fighter;
  }
  return nullptr;
}

size_t FighterMap::IndexAfter(uint64_t serial) const {
  return std::ranges::upper_bound(entries_, serial, {}, &Entry::serial) - entries_.begin();
}
