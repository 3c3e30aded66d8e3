#pragma once

#include "engine/scene/component.h"

// Fades a node with everything below it, and switches its controls or its taps off.
class Group : public Component {
 public:
  void Configure(const Attributes& attributes) override;
  void CopyFrom(const Component& original) override;

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

  // When false, the buttons below ignore taps.
  bool interactable = true;
  // When false, taps pass through to what lies behind.
  bool blocks_taps = true;

 private:
  float alpha_ = 1;
};
