#pragma once

#include "engine/scene/clock.h"

// Seconds of game time at a changeable speed. It is worked out when it is read and so needs no steps.
class Playhead {
 public:
  double time() const { return time_then_ + (Clock::Now() - then_) * speed_; }
  void Seek(double time) {
    time_then_ = time;
    then_ = Clock::Now();
  }
  void SetSpeed(float speed) {
    Seek(time());
    speed_ = speed;
  }

 private:
  double then_ = Clock::Now();
  double time_then_ = 0;
  float speed_ = 1;
};
