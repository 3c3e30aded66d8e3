/*
 * A control accepts input only if no group from its own node upwards forbids it.
 */
#include "engine/widgets/control.h"

#include "engine/widgets/group.h"

bool Control::GroupsAllowInput() const {
  for (const Node* above = node(); above; above = above->parent()) {
    if (const Group* group = above->Get<Group>(); group && !group->interactable) return false;
  }
  return true;
}
