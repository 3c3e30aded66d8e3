#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math.h"

// A 2D transform: where the two axes point and where the origin lies.
struct Affine {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin{0, 0};

  static Affine Moved(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
  static Affine Scaled(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {0, 0}}; }

  // Turns +x towards +y: anticlockwise where y points up, clockwise on the screen.
  static Affine Turned(float degrees) {
    const float angle = Radians(degrees);
    return {{std::cos(angle), std::sin(angle)}, {-std::sin(angle), std::cos(angle)}, {0, 0}};
  }

  Vec2 Direction(Vec2 v) const { return {x_axis.x * v.x + y_axis.x * v.y, x_axis.y * v.x + y_axis.y * v.y}; }
  Vec2 operator()(Vec2 point) const {
    const Vec2 turned = Direction(point);
    return {turned.x + origin.x, turned.y + origin.y};
  }

  // Applies `inner` first.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x_axis), Direction(inner.y_axis), (*this)(inner.origin)};
  }

  float Determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
  Vec2 Scale() const { return {std::hypot(x_axis.x, x_axis.y), std::hypot(y_axis.x, y_axis.y)}; }

  // A transform that flattens the plane has no inverse and gives the identity.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {};
    Affine inverse{{y_axis.y / determinant, -x_axis.y / determinant},
                   {-y_axis.x / determinant, x_axis.x / determinant}};
    inverse.origin = inverse.Direction({-origin.x, -origin.y});
    return inverse;
  }

  // The smallest upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 corner = (*this)({rect.x, rect.y});
    const Vec2 across = Direction({rect.width, 0});
    const Vec2 along = Direction({0, rect.height});
    return {corner.x + std::min(across.x, 0.f) + std::min(along.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(along.y, 0.f), std::abs(across.x) + std::abs(along.x),
            std::abs(across.y) + std::abs(along.y)};
  }
};
