#include "base/random.h"

#include "base/run_local.h"

// SplitMix64.
uint64_t Random::Next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

float Random::NextFloat() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int64_t Random::Range(int64_t least, int64_t limit) {
  if (limit <= least) return least;
  const auto first = static_cast<uint64_t>(least);
  return static_cast<int64_t>(first + Next() % (static_cast<uint64_t>(limit) - first));
}

Random& GameRandom() { return RunLocal<Random>(); }
