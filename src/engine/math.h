/*
 * Small value types for positions, rotations, colours and rectangles, with helpers that move
 * between two values. Vector and colour operators work on each component separately, which lets
 * Mix and Lerp serve them as well as plain floats. Colour arithmetic does not clamp, and the
 * rotation formulas expect quaternions of length 1.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

inline constexpr float kPi = std::numbers::pi_v<float>;
constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }
// NaN fails the comparison and so gives 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  // Multiplies by component, not as a dot product: (2, 3) * (4, 5) is (8, 15).
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  // Vectors of almost no length give zero instead of a division by zero, so the result does not
  // always have length 1.
  Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
};

// In the world +x is right, +y up and +z forward, along the lane.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr Vec3 operator*(Vec3 other) const { return {x * other.x, y * other.y, z * other.z}; }
  constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
  constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
  bool operator==(const Vec3&) const = default;

  float LengthSquared() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(LengthSquared()); }
  Vec3 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec3{}; }
};

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order matters: Cross(kRight, kUp) is kForward, and swapping the two negates it.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

// A rotation in 3D.
struct Quat {
  // The unit axis times the sine of half the angle, with `w` its cosine. The defaults, zero and 1,
  // turn nothing.
  Vec3 axis;
  float w = 1;

  // Degrees, applied around z, then x, then y. Positive y turns forward to the right, positive x turns it down.
  static Quat FromAngles(Vec3 degrees);
  // Turns +z into `direction`, keeping +x level.
  static Quat Facing(Vec3 direction);
  // Each between -180 and 180.
  Vec3 Angles() const;

  // Flipping the axis is the true inverse only at length 1, which FromAngles yields and products
  // keep, apart from rounding.
  Quat Inverse() const { return {-axis, w}; }
  // Applies `inner` first.
  Quat operator*(const Quat& inner) const {
    return {inner.axis * w + axis * inner.w + Cross(axis, inner.axis), w * inner.w - Dot(axis, inner.axis)};
  }
  // Same as multiplying by the rotation and its inverse on either side, with less work. For 90
  // degrees around y, kForward gains (1, 0, -1) and becomes kRight.
  Vec3 operator*(Vec3 v) const { return v + Cross(axis, Cross(axis, v) + v * w) * 2; }
  // Compares the numbers, not the turn: flipping all four signs gives the same rotation but an
  // unequal Quat.
  bool operator==(const Quat&) const = default;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a name such as "white".
  static std::optional<Color> Parse(std::string_view text);
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Sums may pass 1, and alpha is added too.
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  // Scales alpha as well; WithAlpha can put the old one back.
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Transparent black, so mixing towards it darkens as well as fades: halfway from kWhite is 0.5 in
// all four channels.
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kVov{1, 0, 0, 1};
// Differs from what Color::Parse gives for "green", which is #008000; kYellow likewise differs
// from "yellow".
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};
}  // namespace colors

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 point) const {
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to one only: x 10 with width 5 holds 10 but not 15. An empty rectangle contains
    // nothing.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

// Where the two overlap: at least no width or height where they do not.
inline Rect Intersection(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
  // For spans 0 to 10 and 20 to 25, the difference is 10 - 20, which becomes width 0 at x 20.
  return {left, top, std::max(right - left, 0.f), std::max(bottom - top, 0.f)};
}

// `from` at 0 and `to` at 1, going on beyond both.
template <class Value>
constexpr Value Mix(const Value& from, const Value& to, float t) {
  // From 10 to 20, a `t` of 1.5 gives 25.
  return from + (to - from) * t;
}

// As Mix, but stops at both ends.
template <class Value>
constexpr Value Lerp(const Value& from, const Value& to, float t) {
  // Returns `to` itself at the end, because from + (to - from) can round to a slightly different
  // value.
  return t >= 1 ? to : Mix(from, to, Clamp01(t));
}

inline float StepTowards(float from, float to, float step) {
  // Lands exactly on `to` without overshooting: 0 towards 10 by 4 gives 4, 8, 10. The step should
  // be zero or more, since copysign drops its sign.
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

inline Vec3 StepTowards(Vec3 from, Vec3 to, float step) {
  const float distance = Distance(from, to);
  // The test for zero matters when `step` is negative: equal points would otherwise divide by
  // zero.
  return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}
