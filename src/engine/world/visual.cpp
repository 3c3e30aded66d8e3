/*
 * Walks a tree of nodes, parents before children, and paints each enabled visual at the placement
 * built up from the root, whose own position, rotation and scale are not applied.
 */
#include "engine/world/visual.h"

#include "engine/widgets/ui_rect.h"

namespace {

bool IsInterface(const Node& node) {
  return node.rect() && (node.rect()->parts().is_canvas || node.rect()->parts().graphic);
}

}  // namespace

void Visual::PaintAll(const Node& root, Painter& painter) { PaintTree(root, painter, {{}, {}, {1, 1, 1}}); }

void Visual::PaintTree(const Node& node, Painter& painter, const Placement& placement) {
  const Visual* visual = node.Get<Visual>();
  if (visual && visual->enabled()) visual->Paint(painter, placement);
  for (const Node* child : node.children()) {
    // Skips the child's whole subtree; the root is not tested, so it may itself belong to the
    // interface.
    if (!child->active() || IsInterface(*child)) continue;
    PaintTree(*child, painter,
              {placement(child->local_position), placement.rotation * child->local_rotation,
               placement.scale * child->local_scale});
  }
}
