#pragma once

#include "engine/scene/node.h"

namespace LookAt_Script {
// Turns the mover to face the target, and keeps it level. A missing target, or one at the mover's own position,
// changes nothing.
void LookAt(Node* mover, Vec3 target);
inline void LookAt(Node* mover, const Node* target) {
  if (target) LookAt(mover, target->position());
}
}  // namespace LookAt_Script
