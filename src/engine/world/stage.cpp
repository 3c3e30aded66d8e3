/*
 * Draws the visuals below a node into a rectangle of the interface, through a parallel projection
 * built anew for each paint from the unit, origin and view angles.
 */
#include "engine/world/stage.h"

#include "engine/templates/templates.h"
#include "engine/widgets/elements.h"
#include "engine/world/painter.h"
#include "engine/world/visual.h"

REGISTER_ELEMENT(
    "stage", +[](Node& node, const Attributes& attributes) {
      engine::AddPlace(node, attributes);
      node.Add<Stage>()->Configure(attributes);
    });

void Stage::Configure(const Attributes& attributes) {
  Graphic::Configure(attributes);
  unit_ = attributes.GetFloat("unit", unit_);
  origin_ = attributes.GetVec2("origin", origin_);
  view_ = attributes.GetVec3("view", view_);
}

void Stage::Paint(const PaintContext& context) const {
  // The origin is given from the bottom but y runs down: 0.1 in a height of 500 lands at 450.
  const Vec2 origin = context.size * Vec2{origin_.x, 1 - origin_.y};
  const Affine to_screen = context.transform * Affine::Moved(origin) * Affine::Scaled({unit_, unit_});
  if (rect()->clips()) context.list.PushClip(context.transform.Bounds({0, 0, context.size.x, context.size.y}));
  Painter painter(context.list, Projection::Parallel(Quat::FromAngles(view_), to_screen));
  Visual::PaintAll(*node(), painter);
  // The collected quads are drawn here, so the clip must stay pushed until this returns.
  painter.Finish(color() * context.tint);
  if (rect()->clips()) context.list.PopClip();
}
