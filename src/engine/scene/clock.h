#pragma once

#include <cstdint>
#include <optional>

#include "base/date_time.h"
#include "base/run_local.h"

// The time of the running game. Game time is real time multiplied by the scale.
class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;
  // Added to the time before it is compared with a moment that is due: sixty frames of 1/60 s must count as a
  // second, whatever their sum rounds to.
  static constexpr double kSlack = 1e-6;

  // Game seconds since the last frame; inside a fixed step, the length of the step.
  static float Delta() { return Get().in_fixed_step_ ? kFixedStep : Get().delta_; }
  // Real seconds since the last frame, whatever the scale.
  static float RealDelta() { return Get().real_delta_; }
  // Seconds since the run began.
  static double Now() { return Get().now_; }
  static double RealNow() { return Get().real_now_; }
  static int64_t Frame() { return Get().frame_; }
  static bool InFixedStep() { return Get().in_fixed_step_; }
  // The device's calendar clock.
  static DateTime UtcNow();

  static float Scale() { return Get().scale_; }
  static void SetScale(float scale) { Get().scale_ = scale > 0 ? scale : 0; }

  static int TargetFrameRate() { return Get().target_frame_rate_; }
  static void SetTargetFrameRate(int rate) { Get().target_frame_rate_ = rate > 0 ? rate : kDefaultFrameRate; }
  // Only every nth frame is drawn.
  static int DrawInterval() { return Get().draw_interval_; }
  static void SetDrawInterval(int frames) { Get().draw_interval_ = frames > 1 ? frames : 1; }
  static bool IsDrawnFrame() { return Frame() % DrawInterval() == 0; }

 private:
  friend class Engine;
  static constexpr int kDefaultFrameRate = 60;

  static Clock& Get() { return RunLocal<Clock>(); }
  void Advance(double real_seconds);
  // Uses up one fixed step of the game time that has passed, if there is that much.
  bool TakeFixedStep();

  std::optional<DateTime> virtual_start_;
  double now_ = 0;
  double real_now_ = 0;
  double unstepped_ = 0;
  float delta_ = 0;
  float real_delta_ = 0;
  float scale_ = 1;
  int64_t frame_ = 0;
  bool in_fixed_step_ = false;
  int target_frame_rate_ = kDefaultFrameRate;
  int draw_interval_ = 1;
};
