#pragma once

#include <cstdint>

#include "engine/math.h"

// The same numbers for the same two keys. Decoration draws on these, so that looking at the game never changes
// its course.
class Dice {
 public:
  Dice(uint32_t first_key, uint32_t second_key) : state_(uint64_t{first_key} << 32 | second_key) {}

  // From 0 up to 1.
  float Roll() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<float>(bits >> 40) / (1 << 24);
  }
  float Between(float low, float high) { return Mix(low, high, Roll()); }

 private:
  uint64_t state_;
};
