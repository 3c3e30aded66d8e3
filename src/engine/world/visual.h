#pragma once

#include "engine/scene/component.h"

class Painter;

// Where a node is, in the world or on a stage.
struct Placement {
  Vec3 position;
  Quat rotation;
  Vec3 scale;

  Vec3 operator()(Vec3 local_point) const { return position + rotation * (local_point * scale); }
};

// Anything seen through a camera or on a stage. It costs nothing in a frame that is not drawn. Disabling hides it.
class Visual : public Component {
 public:
  // Paints the visuals at and below `root`, placed relative to it. Parts of the user interface are left out.
  static void PaintAll(const Node& root, Painter& painter);

  // Multiplies its colours.
  Color tint;

 protected:
  virtual void Paint(Painter& painter, const Placement& placement) const = 0;

 private:
  static void PaintTree(const Node& node, Painter& painter, const Placement& placement);
};
