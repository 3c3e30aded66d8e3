/*
 * Builds rotations from angles, takes them apart again, and reads colours from text. Facing and
 * Angles share one helper for pitch and yaw, so their signs agree with each other and with
 * FromAngles.
 */
#include "engine/math.h"

#include <charconv>

#include "base/numbers.h"
#include "base/strings.h"

namespace {

// Names must be lower case, as Parse lowers its input before comparing, and codes must start with
// '#', which ends its recursion after one level.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#ffffff"}, {"black", "#000000"},   {"vov", "#ff0000"},    {"red", "#ff0000"},       {"green", "#008000"},
    {"lime", "#00ff00"},  {"blue", "#0000ff"},    {"yellow", "#ffff00"}, {"orange", "#ffa500"},    {"cyan", "#00ffff"},
    {"aqua", "#00ffff"},  {"magenta", "#ff00ff"}, {"purple", "#800080"}, {"lightblue", "#add8e6"}, {"grey", "#808080"},
    {"gray", "#808080"},  {"silver", "#c0c0c0"},  {"brown", "#a52a2a"},  {"clear", "#00000000"},
};

Quat Around(Vec3 axis, float degrees) {
  // A quaternion holds half the angle: 90 degrees around y gives axis (0, 0.707, 0) and w 0.707.
  const float half = Radians(degrees) / 2;
  return {axis * std::sin(half), std::cos(half)};
}

// The pitch and yaw that turn +z into `direction`.
Vec3 AnglesOf(Vec3 direction) {
  return {Degrees(std::atan2(-direction.y, std::hypot(direction.x, direction.z))),
          Degrees(std::atan2(direction.x, direction.z)), 0};
}

}  // namespace

Quat Quat::FromAngles(Vec3 degrees) {
  return Around(kUp, degrees.y) * Around(kRight, degrees.x) * Around(kForward, degrees.z);
}

Quat Quat::Facing(Vec3 direction) { return FromAngles(AnglesOf(direction)); }

Vec3 Quat::Angles() const {
  Vec3 angles = AnglesOf(*this * kForward);
  // Undoing pitch and yaw leaves only the roll, which has turned +x within the xy plane.
  const Vec3 rolled = FromAngles(angles).Inverse() * (*this * kRight);
  angles.z = Degrees(std::atan2(rolled.y, rolled.x));
  return angles;
}

std::optional<Color> Color::Parse(std::string_view text) {
  text = Trim(text);
  if (!text.starts_with('#')) {
    const std::string lower = ToLower(text);
    for (const auto& [name, code] : kNamedColors) {
      if (name == lower) return Parse(code);
    }
    return std::nullopt;
  }

  text.remove_prefix(1);
  // Five or seven digits also get width 2 and then fail the size test.
  const size_t width = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * width && text.size() != 4 * width) return std::nullopt;
  int channels[] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size() / width; ++i) {
    const char* first = text.data() + i * width;
    unsigned value = 0;
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    // Doubles a single digit: "8" becomes 8 * 17 = 136, the same as "88".
    channels[i] = static_cast<int>(width == 1 ? value * 17 : value);
  }
  return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}
