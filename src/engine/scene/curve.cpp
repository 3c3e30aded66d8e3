/*
 * Turns progress into eased progress, and time into a value on a smooth curve. Eased settles the
 * end points itself, so the helpers above it are given only what lies strictly between 0 and 1.
 * Parse accepts only rising times, which Evaluate needs to find the two keys around a time; it
 * then blends them with slopes that SlopeAt works out from the neighbouring keys.
 */
#include "engine/scene/curve.h"

#include "base/strings.h"
#include "engine/math.h"

namespace {

// Negative until t reaches about 0.63 (1.70158 / 2.70158), so the value first moves backwards: at
// 0.5 it is about -0.088.
float Backing(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Bouncing(float t) {
  struct Arc {
    float end, middle, low;
  };
  // Each arc reaches 1 at its end, where the next takes over. For t = 0.5, x is 1.375 and the
  // second arc gives 0.125 squared + 0.75 = 0.765625.
  constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
  const float x = t * 2.75f;
  for (const Arc& arc : kArcs) {
    if (x < arc.end) return (x - arc.middle) * (x - arc.middle) + arc.low;
  }
  return 1;
}

}  // namespace

float Eased(Ease ease, float t) {
  // OutExpo would give only 0.999 at t = 1, so the ends bypass the formulas. The negated test
  // sends a NaN this way too.
  if (!(t > 0 && t < 1)) return Clamp01(t);
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::InBack:
      return Backing(t);
    case Ease::OutBack:
      return 1 - Backing(rest);
    case Ease::OutElastic:
      return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    case Ease::OutBounce:
      return Bouncing(t);
  }
  return t;
}

std::optional<Curve> Curve::Parse(std::string_view text) {
  if (const auto constant = ParseNumber<float>(text)) return Curve({{0, *constant}});
  std::vector<Key> keys;
  for (const std::string_view word : Split(Trim(text), ' ')) {
    const std::vector<std::string_view> halves = Split(word, ':');
    const auto time = ParseNumber<float>(halves.front());
    const auto value = ParseNumber<float>(halves.back());
    // "0:5:1" has numbers at both ends, so only the count of halves rejects it. Equal times are
    // refused because slopes divide by the time between keys.
    if (halves.size() != 2 || !time || !value || (!keys.empty() && *time <= keys.back().time)) return std::nullopt;
    keys.push_back({*time, *value});
  }
  return Curve(std::move(keys));
}

float Curve::SlopeAt(size_t index) const {
  const auto rise = [this](size_t from) {
    return (keys_[from + 1].value - keys_[from].value) / (keys_[from + 1].time - keys_[from].time);
  };
  if (index == 0) return rise(0);
  if (index + 1 == keys_.size()) return rise(index - 1);
  const float product = rise(index - 1) * rise(index);
  // The harmonic mean stays near the flatter side: slopes 1 and 3 give 1.5. At a peak, a dip or a
  // flat stretch the product is not positive and the slope is 0, which prevents overshoot.
  return product > 0 ? 2 * product / (rise(index - 1) + rise(index)) : 0;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
  if (next == 0) return keys_.front().value;
  if (next == keys_.size()) return keys_.back().value;

  const Key& from = keys_[next - 1];
  const float span = keys_[next].time - from.time;
  const float t = (time - from.time) / span;
  // The bend is 0 at both keys. For "0:0 0.5:1 1:0" at time 0.25, t is 0.5 and the slopes are 2
  // and 0, so it adds 0.125 to the blended 0.5.
  const float bend = span * t * (1 - t) * (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t);
  return Mix(from.value, keys_[next].value, t * t * (3 - 2 * t)) + bend;
}
