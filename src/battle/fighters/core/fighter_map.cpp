/*
 * Holds one fighter per key and draws a living one near a point by counting the candidates, then
 * walking again to the drawn one.
 */
#include "battle/fighters/core/fighter_map.h"

#include "base/random.h"
#include "battle/fighters/core/fighter_core.h"

void FighterMap::Add(int key, CHAR_COMMON_Script* fighter) {
  // Registry::Add needs a free key, so the old entry goes first.
  erase(key);
  fighter->Dic_Key = key;
  Registry::Add(key, fighter);
}

CHAR_COMMON_Script* FighterMap::PickNear(Vec3 point, float distance) const {
  const auto is_near = [&](const CHAR_COMMON_Script* fighter) {
    return fighter->alive() && Distance(fighter->position(), point) < distance;
  };
  int count = 0;
  for (const CHAR_COMMON_Script* fighter : *this) count += is_near(fighter);
  if (count == 0) return nullptr;

  // Among three near fighters, a draw of 1 passes over the first and returns the second.
  int to_skip = GameRandom().Range(0, count);
  for (CHAR_COMMON_Script* fighter : *this) {
    if (is_near(fighter) && to_skip-- == 0) return fighter;
  }
  return nullptr;
}
