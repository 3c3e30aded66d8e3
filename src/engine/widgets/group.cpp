/*
 * Reads and copies the settings with which a group fades its subtree and governs its input.
 */
#include "engine/widgets/group.h"

#include "engine/templates/attributes.h"

void Group::Configure(const Attributes& attributes) {
  alpha_ = attributes.GetFloat("alpha", alpha_);
  blocks_taps = attributes.GetBool("blocks-taps", blocks_taps);
}

void Group::CopyFrom(const Component& original) {
  const auto& group = static_cast<const Group&>(original);
  alpha_ = group.alpha_;
  // Configure reads no attribute for this one, but a copy still takes it over.
  interactable = group.interactable;
  blocks_taps = group.blocks_taps;
}
