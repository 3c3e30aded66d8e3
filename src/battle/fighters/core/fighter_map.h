#pragma once

#include "battle/fighters/core/registry.h"
#include "engine/math.h"

class CHAR_COMMON_Script;

// The fighters of one side that can be hit. A hero has key 0 and a companion its slot + 1; a monster has its creation
// number.
class FighterMap : public Registry<CHAR_COMMON_Script> {
 public:
  // Replaces what the key held, and writes the key into the fighter's Dic_Key.
  void Add(int key, CHAR_COMMON_Script* fighter);
  // A living fighter closer than `distance` to the point, by chance; null if there is none.
  CHAR_COMMON_Script* PickNear(Vec3 point, float distance) const;
};
