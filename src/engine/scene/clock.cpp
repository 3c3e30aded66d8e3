#include "engine/scene/clock.h"

#include <algorithm>

namespace {

// After a stall the game goes on from where it was instead of leaping ahead.
constexpr double kLongestFrame = 1.0 / 3;

}  // namespace

DateTime Clock::UtcNow() {
  const Clock& clock = Get();
  return clock.virtual_start_ ? clock.virtual_start_->AddSeconds(clock.real_now_) : DateTime::SystemUtcNow();
}

void Clock::Advance(double real_seconds) {
  const double game_seconds = std::min(real_seconds, kLongestFrame) * scale_;
  ++frame_;
  real_delta_ = static_cast<float>(real_seconds);
  real_now_ += real_seconds;
  delta_ = static_cast<float>(game_seconds);
  now_ += game_seconds;
  unstepped_ += game_seconds;
}

bool Clock::TakeFixedStep() {
  if (scale_ == 0 || unstepped_ < kFixedStep) return false;
  unstepped_ -= kFixedStep;
  return true;
}
