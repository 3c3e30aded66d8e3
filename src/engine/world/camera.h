#pragma once

#include "engine/scene/component.h"
#include "engine/world/projection.h"

class DrawList;

// Shows the world behind the canvases, looking along its node's +z, for as long as it is enabled.
// <camera fov="10.5" background="#000" vignette="#0008"/>
class Camera : public Component {
 public:
  void Configure(const Attributes& attributes) override;

  // Screen points are pixels from the top left corner.
  Projection projection() const;
  Vec2 ToScreen(Vec3 world_point) const { return projection().ToScreen(world_point); }
  Vec3 ToWorld(Vec2 screen_point, float depth) const { return projection().ToWorld(screen_point, depth); }

  // Vertical, in degrees.
  float field_of_view = 60;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Draw(DrawList& list) const;

  Color background_ = colors::kBlack;
  // What the corners of the view are darkened with.
  Color vignette_{0.08f, 0.04f, 0.2f, 0.5f};
};
