#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

// A seeded source of chance that gives the same sequence on every machine.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  float NextFloat();
  // From `least` up to but not including `limit`; `least` when that range is empty.
  int Range(int least, int limit) { return static_cast<int>(Range(int64_t{least}, int64_t{limit})); }
  int64_t Range(int64_t least, int64_t limit);
  float Range(float least, float most) { return least + (most - least) * NextFloat(); }

  // One element of a container that is not empty.
  template <class Container>
  const auto& Pick(const Container& container) {
    return container[Range(int64_t{0}, int64_t{std::ssize(container)})];
  }

  template <class Container>
  void Shuffle(Container& container) {
    for (int64_t i = std::ssize(container) - 1; i > 0; --i)
      std::swap(container[i], container[Range(int64_t{0}, i + 1)]);
  }

 private:
  uint64_t state_;
};

// The source that game logic draws from, seeded by the engine. What is only drawn on screen must not use it, or a
// run would depend on whether anyone is looking.
Random& GameRandom();
