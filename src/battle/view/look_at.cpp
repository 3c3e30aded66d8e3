/*
 * Computes a turn from x and z alone, so height never tilts the mover.
 */
#include "battle/view/look_at.h"

void LookAt_Script::LookAt(Node* mover, Vec3 target) {
  const Vec3 way = target - mover->position();
  if (way.LengthSquared() < 1e-10f) return;
  mover->SetRotation(Quat::FromAngles({0, Degrees(std::atan2(way.x, way.z)), 0}));
}
