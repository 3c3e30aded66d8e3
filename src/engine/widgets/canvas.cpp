/*
 * Draws the canvases from the lowest up and finds the node under a tap from the topmost down. Both
 * walks share the rectangles' transforms and leave a nested canvas to its own turn in InOrder.
 * Paint takes its context by value, so what a node changes reaches its descendants but not its
 * siblings.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>
#include <ranges>
#include <string>

#include "engine/draw/draw_list.h"
#include "engine/draw/screen.h"
#include "engine/templates/attributes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/group.h"

namespace {

constexpr float kPressedScale = 0.95f;
constexpr Color kPressedShade{0.82f, 0.82f, 0.82f, 1};

// Entries can become null; OnCreate erases those and InOrder skips them.
struct AllCanvases {
  std::vector<Ref<Canvas>> list;
};

// A canvas inside another is a layer of its own.
bool BelongsToParentLayer(Node& node) {
  // Inactive children and those without a rectangle are left out too, along with everything below
  // them.
  const UiRect* rect = node.active() ? UiRect::OfChild(node) : nullptr;
  return rect && !rect->parts().is_canvas;
}

void ShowPress(PaintContext& context) {
  // Keeps the shrunken box centred: a width of 200 gives an inset of 200 * 0.05 / 2 = 5 on each
  // side and leaves 190.
  const Vec2 inset{context.size.x * (1 - kPressedScale) / 2, context.size.y * (1 - kPressedScale) / 2};
  context.transform = context.transform * Affine::Moved(inset) * Affine::Scaled({kPressedScale, kPressedScale});
  context.tint = context.tint * kPressedShade;
}

// Names the layer of what a canvas's child draws by the canvas and the child, for counting where the pixels go.
void NameLayer(DrawList& list, const Node& canvas, const Node& child) {
  // Keeping the string between calls saves an allocation for most children.
  thread_local std::string name;
  name.assign(canvas.name()).append("/").append(child.name());
  list.SetLayer(name);
}

// `context` is the parent's; `canvas` is given for the canvas's own node.
void Paint(Node& node, PaintContext context, const Node* canvas = nullptr) {
  const UiRect& rect = *node.rect();
  const UiRect::Parts& parts = rect.parts();
  // Nested groups multiply: 0.5 inside 0.5 shows at 0.25. At zero the whole subtree is skipped.
  if (const Group* group = parts.group) context.tint.a *= group->alpha();
  if (context.tint.a <= 0) return;
  context.transform = context.transform * rect.ToParent();
  context.size = rect.size();
  if (const Button* button = parts.button) {
    if (button->LooksPressed()) ShowPress(context);
    // Or-ing keeps everything inside a grey button grey, whatever an inner button says.
    context.grey |= button->LooksGrey();
  }
  if (const Graphic* graphic = parts.graphic; graphic && graphic->enabled()) graphic->Paint(context);

  if (rect.clips()) {
    const Rect bounds = context.transform.Bounds({0, 0, context.size.x, context.size.y});
    // Returning before PushClip keeps pushes and pops paired.
    if (!context.list.IsVisible(bounds)) return;
    context.list.PushClip(bounds);
  }
  for (Node* child : node.children()) {
    if (!BelongsToParentLayer(*child)) continue;
    // Only the canvas's direct children name a layer. Deeper nodes get no `canvas` and draw under
    // the name set here.
    if (canvas) NameLayer(context.list, *canvas, *child);
    Paint(*child, context);
  }
  if (rect.clips()) context.list.PopClip();
}

bool StopsTaps(const Node& node) {
  const Graphic* graphic = node.Get<Graphic>();
  return node.Get<Control>() || (graphic && graphic->enabled() && graphic->blocks());
}

// `point` is in the parent's box.
Node* Hit(Node& node, Vec2 point) {
  // Such a group lets taps through for its whole subtree, not just for its own box.
  if (const Group* group = node.Get<Group>(); group && !group->blocks_taps) return nullptr;
  const UiRect& rect = *node.rect();
  const Affine to_parent = rect.ToParent();
  // A box scaled to nothing has no inverse and cannot be hit.
  if (to_parent.Determinant() == 0) return nullptr;
  point = to_parent.Inverse()(point);
  // The right and bottom edges are excluded, so a point where two boxes meet belongs to one of
  // them.
  const bool inside = point.x >= 0 && point.x < rect.width() && point.y >= 0 && point.y < rect.height();
  // Without clipping, children that stick out of the box can still be hit.
  if (rect.clips() && !inside) return nullptr;
  // Runs against the drawing order, so the child drawn last gets the tap first.
  for (Node* child : node.children() | std::views::reverse) {
    if (Node* hit = BelongsToParentLayer(*child) ? Hit(*child, point) : nullptr) return hit;
  }
  return inside && StopsTaps(node) ? &node : nullptr;
}

}  // namespace

void Canvas::Configure(const Attributes& attributes) { sort_order = attributes.GetInt("order"); }

void Canvas::OnCreate() {
  // Paint and Hit dereference the rectangle of a canvas's node, so it has to have one.
  UiRect::Of(*node());
  std::vector<Ref<Canvas>>& list = RunLocal<AllCanvases>().list;
  std::erase(list, nullptr);
  list.emplace_back(this);
}

std::vector<Canvas*> Canvas::InOrder() {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : RunLocal<AllCanvases>().list) {
    if (canvas && canvas->enabled() && canvas->node()->active_in_hierarchy()) canvases.push_back(canvas);
  }
  // Canvases of equal order keep the order of their creation, so the newer one lies on top.
  std::ranges::stable_sort(canvases, {}, &Canvas::sort_order);
  return canvases;
}

Node* Canvas::NodeAt(Vec2 point) {
  const float scale = Screen::Get().CanvasScale();
  const std::vector<Canvas*> canvases = InOrder();
  for (const Canvas* canvas : canvases | std::views::reverse) {
    // Converts screen pixels to canvas units: at a scale of 2, x = 300 becomes 150.
    if (Node* hit = Hit(*canvas->node(), {point.x / scale, point.y / scale})) return hit;
  }
  return nullptr;
}

void engine::ResizeScreen(Vec2 size) {
  if (size.x < 1 || size.y < 1) return;
  Screen& screen = Screen::Get();
  // The exchange stores the new size and yields the old one. An unchanged display returns here,
  // which keeps a resolution picked through SetResolution.
  if (std::exchange(screen.display, size) == size) return;
  SetResolution(size);
  screen.display_resized();
}

void engine::SetResolution(Vec2 size) {
  if (size.x < 1 || size.y < 1) return;
  // Layout depends on the drawn size, so it is only thrown away when that changes.
  if (std::exchange(Screen::Get().size, size) != size) UiRect::InvalidateLayout();
}

void engine::DrawCompleteFrame(DrawList& list) {
  // Placing what was waited for can empty a page that the frame drew from, so it may take more than one more try.
  constexpr int kMostTries = 4;
  engine::Atlas& atlas = list.atlas();
  const engine::Atlas::Rasterising before = atlas.rasterising();
  atlas.set_rasterising(engine::Atlas::Rasterising::Exact);
  DrawFrame(list);
  // Draws at most four times in all, and stops as soon as AwaitRasters returns false.
  for (int tries = 1; tries < kMostTries && atlas.AwaitRasters(); ++tries) DrawFrame(list);
  atlas.set_rasterising(before);
}

void engine::DrawFrame(DrawList& list) {
  Screen& screen = Screen::Get();
  list.Begin(screen.size);
  list.SetLayer("world");
  screen.draw_world(list);
  // Comes after the world and before the first canvas, as it divides the two in the list.
  list.MarkOverlay();
  const Affine to_screen = Affine::Scaled({screen.CanvasScale(), screen.CanvasScale()});
  for (const Canvas* canvas : Canvas::InOrder()) {
    list.SetLayer(canvas->node()->name());
    Paint(*canvas->node(), {list, to_screen, screen.CanvasSize(), {1, 1, 1, 1}, false}, canvas->node());
  }
}
