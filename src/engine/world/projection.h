#pragma once

#include "engine/draw/affine.h"
#include "engine/math.h"

// How points of the world land on the screen.
class Projection {
 public:
  // `field_of_view` is vertical, in degrees.
  static Projection Perspective(Vec3 eye, Quat rotation, float field_of_view, Vec2 screen_size);
  // Without foreshortening. `to_screen` takes units right of and below the world's origin.
  static Projection Parallel(Quat rotation, const Affine& to_screen);

  // The distance along the line of sight.
  float Depth(Vec3 point) const { return Dot(point - eye_, forward_); }
  Vec2 ToScreen(Vec3 point) const { return to_screen_(Across(point - eye_) * Shrink(Depth(point))); }
  Vec3 ToWorld(Vec2 screen_point, float depth) const;
  // A plane that faces the viewer at the point: from units right of it and below it to the screen.
  Affine Billboard(Vec3 point) const;
  // The same, but of the size that it has at `sized_as`, wherever the point is.
  Affine Billboard(Vec3 point, Vec3 sized_as) const;
  // A direction of the world in a billboard's axes.
  Vec2 Across(Vec3 direction) const { return {Dot(direction, right_), -Dot(direction, up_)}; }
  bool IsInFront(Vec3 point) const { return !perspective_ || Depth(point) > kNearest; }
  // Where the line of sight meets the ground.
  Vec3 Focus() const { return forward_.y < 0 ? eye_ - forward_ * (eye_.y / forward_.y) : eye_; }

 private:
  static constexpr float kNearest = 0.3f;

  Projection(Vec3 eye, Quat rotation, const Affine& to_screen, bool perspective);
  float Shrink(float depth) const { return perspective_ ? 1 / std::max(depth, kNearest) : 1; }

  Vec3 eye_;
  Vec3 right_;
  Vec3 up_;
  Vec3 forward_;
  Affine to_screen_;
  bool perspective_;
};
