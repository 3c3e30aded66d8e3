#pragma once

#include "engine/widgets/graphic.h"

// A rectangle of the user interface that shows the figures, particles and scenery below its node, with +z to the
// right. <stage unit="120" origin="0.5 0.1" view="20 -90 0">: canvas units to one of the world, where in the
// rectangle (from its bottom left corner) the world's origin lies, and the angles it is seen from.
class Stage : public Graphic {
 public:
  void Configure(const Attributes& attributes) override;
  void Paint(const PaintContext& context) const override;

 private:
  float unit_ = 120;
  Vec2 origin_{0.5f, 0.1f};
  Vec3 view_{20, -90, 0};
};
