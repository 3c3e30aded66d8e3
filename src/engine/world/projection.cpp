/*
 * Maps between world and screen by splitting a point into its distances along the viewer's right,
 * up and forward axes, then scaling by depth and applying `to_screen_`.
 */
#include "engine/world/projection.h"

Projection::Projection(Vec3 eye, Quat rotation, const Affine& to_screen, bool perspective)
    : eye_(eye),
      right_(rotation * kRight),
      up_(rotation * kUp),
      forward_(rotation * kForward),
      to_screen_(to_screen),
      perspective_(perspective) {}

Projection Projection::Perspective(Vec3 eye, Quat rotation, float field_of_view, Vec2 screen_size) {
  // Pixels per unit at depth 1: a screen 1080 high at 60 degrees gives 540 / tan(30°), about 935.
  const float focal_length = screen_size.y / 2 / std::tan(Radians(field_of_view) / 2);
  return {eye, rotation, Affine::Moved(screen_size / 2) * Affine::Scaled({focal_length, focal_length}), true};
}

Projection Projection::Parallel(Quat rotation, const Affine& to_screen) { return {{}, rotation, to_screen, false}; }

Vec3 Projection::ToWorld(Vec2 screen_point, float depth) const {
  // Undoes ToScreen step by step; `up_` is subtracted because screen y grows downwards.
  const Vec2 across = to_screen_.Inverse()(screen_point) / Shrink(depth);
  return eye_ + right_ * across.x - up_ * across.y + forward_ * depth;
}

Affine Projection::Billboard(Vec3 point) const { return Billboard(point, point); }

Affine Projection::Billboard(Vec3 point, Vec3 sized_as) const {
  const float shrink = Shrink(Depth(sized_as));
  // Only the axes take their size from `sized_as`; the origin still lands where `point` does.
  return {to_screen_.x_axis * shrink, to_screen_.y_axis * shrink, ToScreen(point)};
}
