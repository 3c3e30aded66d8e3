#pragma once

#include <cmath>
#include <concepts>
#include <iterator>
#include <limits>

// Truncates towards zero. NaN gives 0, and a value out of range the nearest limit.
template <std::integral Integer, std::floating_point Real>
constexpr Integer SaturateCast(Real value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value <= static_cast<Real>(Limits::min())) return Limits::min();
  if (value >= static_cast<Real>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

template <std::signed_integral Integer>
constexpr Integer SaturateAdd(Integer a, Integer b) {
  using Limits = std::numeric_limits<Integer>;
  Integer sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return a < 0 ? Limits::min() : Limits::max();
}

template <std::signed_integral Integer>
constexpr Integer SaturateMultiply(Integer a, Integer b) {
  using Limits = std::numeric_limits<Integer>;
  Integer product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? Limits::min() : Limits::max();
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) { return SaturateCast<int>(std::nearbyint(value)); }
inline int FloorToInt(double value) { return SaturateCast<int>(std::floor(value)); }
inline int CeilToInt(double value) { return SaturateCast<int>(std::ceil(value)); }

// The size of a container as an int, the type of indices in tables and messages.
template <class Container>
constexpr int CountOf(const Container& container) {
  return static_cast<int>(std::size(container));
}

template <class Container>
constexpr bool IsIndexOf(const Container& container, long long index) {
  return index >= 0 && index < std::ssize(container);
}
