/*
 * Registers two scene components, one that moves its node to the canvas and one that only reads
 * its settings.
 */
#include "ui/widgets/scene_helpers.h"

#include "engine/templates/attributes.h"
#include "engine/widgets/ui_rect.h"

REGISTER_COMPONENT(SIZE_DELTA_Script);
REGISTER_COMPONENT(MOVE_POINT_COLOR_Script);

void SIZE_DELTA_Script::OnCreate() {
  Node* canvas = Node::FindActive("Canvas");
  if (!canvas) return;
  UiRect& rect = UiRect::Of(*node());
  // Read before the new parent can affect it, and put back after the move.
  const Vec2 size = rect.size();
  node()->SetParent(canvas);
  node()->local_position = {};
  node()->local_scale = {1, 1, 1};
  rect.SetSize(size);
}

void MOVE_POINT_COLOR_Script::Configure(const Attributes& attributes) {
  Gizmos_View_Check = attributes.GetBool("gizmos-view-check", Gizmos_View_Check);
  Color_Select = attributes.GetColor("color-select", Color_Select);
}
