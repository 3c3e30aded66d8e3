// Small components that a scene places on its objects.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

// Moves its object onto the scene's "Canvas" when it is created, keeping the object's size, at the canvas's origin
// and at scale 1.
class SIZE_DELTA_Script : public Component {
 protected:
  void OnCreate() override;
};

// The look of a movement point's marker where the scene is edited; nothing of it shows in play.
class MOVE_POINT_COLOR_Script : public Component {
 public:
  void Configure(const Attributes& attributes) override;

  bool Gizmos_View_Check = true;
  Color Color_Select{0, 1, 0, 1};
};
