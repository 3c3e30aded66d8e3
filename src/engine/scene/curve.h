#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/named_enum.h"

NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InSine, OutSine, InOutSine, OutExpo, InBack,
           OutBack, OutElastic, OutBounce)

// Maps progress from 0 to 1 onto a value that starts at exactly 0 and ends at exactly 1.
float Eased(Ease ease, float t);

// A smooth function through a few points that never overshoots them, level before the first and after the last.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  Curve() = default;
  // The keys are in order of time.
  Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}
  // "0:0 0.5:1 1:0", or one number for a constant.
  static std::optional<Curve> Parse(std::string_view text);

  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  float SlopeAt(size_t index) const;

  std::vector<Key> keys_;
};
