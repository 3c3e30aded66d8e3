/*
 * Places a node's rectangle and converts points between its box, its parent's box and the screen.
 * Changes of size, anchors, pivot or layout call InvalidateLayout, and readers go through Resolve,
 * directly or by size(), before they use frame_. The node's position is kept out of frame_ and
 * added on reading, so moving a rectangle needs no new layout. Boxes measure y downwards but
 * positions, anchors and pivots upwards, hence the changes of sign.
 */
#include "engine/widgets/ui_rect.h"

#include "engine/draw/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/group.h"

UiRect& UiRect::Of(Node& node) {
  if (!node.rect()) {
    // The hook holds no state, so setting it again with each new rectangle is harmless. Parents
    // without a rectangle have no layout to renew.
    engine::on_children_changed = [](Node& parent) {
      if (parent.rect()) InvalidateLayout();
    };
    node.SetRect(node.Add<UiRect>());
    InvalidateLayout();
  }
  return *node.rect();
}

void UiRect::CopyFrom(const Component& original) {
  const auto& rect = static_cast<const UiRect&>(original);
  node()->SetRect(this);
  anchored_ = rect.anchored_;
  clips_ = rect.clips_;
  anchor_min_ = rect.anchor_min_;
  anchor_max_ = rect.anchor_max_;
  pivot_ = rect.pivot_;
  sizing_ = rect.sizing_;
  margin_ = rect.margin_;
  grow_ = rect.grow_;
  // Comes last: it makes the copy's own Layout where one is needed, and its InvalidateLayout
  // covers the fields assigned above.
  SetLayout(rect.layout());
}

const UiRect::Parts& UiRect::parts() const {
  const Node& own = *node();
  // A changed number of components marks the cache as old. It starts at 0 and the node holds at
  // least this rectangle, so the first call fills it.
  if (std::exchange(parts_seen_, own.components().size()) != own.components().size()) {
    parts_ = {own.Get<Graphic>(), own.Get<Group>(), own.Get<Button>(), own.Get<Canvas>() != nullptr};
  }
  return parts_;
}

Vec2 UiRect::size() const {
  Resolve();
  return {frame_[kAcross].length, frame_[kDown].length};
}

void UiRect::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

// Stores only what goes beyond the anchors' span. In a parent 400 wide with anchors at 0 and 0.5,
// a width of 250 is kept as 50.
void UiRect::SetLength(Axis axis, float length) {
  const float delta = length - AnchorSpan(axis);
  if (sizing_[axis].length == delta) return;
  sizing_[axis].length = delta;
  InvalidateLayout();
}

Vec2 UiRect::size_delta() const { return {width() - AnchorSpan(kAcross), height() - AnchorSpan(kDown)}; }

Vec2 UiRect::PreferredSize() const { return {ContentLength(kAcross, 0), ContentLength(kDown, width())}; }

Vec2 UiRect::anchored_position() const { return {node()->local_position.x, node()->local_position.y}; }

void UiRect::SetAnchoredPosition(Vec2 position) { node()->local_position = {position.x, position.y, 0}; }

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  anchored_ = true;
  anchor_min_ = min;
  anchor_max_ = max;
  InvalidateLayout();
}

void UiRect::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  InvalidateLayout();
}

void UiRect::SetLayout(const Layout& layout) {
  // The plain stack is held as null, so a reference from layout() must not be kept across this
  // call.
  if (layout == kStacked) {
    layout_.reset();
  } else if (layout_) {
    *layout_ = layout;
  } else {
    layout_ = std::make_unique<Layout>(layout);
  }
  InvalidateLayout();
}

Vec2 UiRect::TopLeft() const {
  Resolve();
  // A frame that starts 30 down, shifted up by 5, has its corner at y = 5 - 30 = -25.
  return {frame_[kAcross].start + anchored_position().x, anchored_position().y - frame_[kDown].start};
}

void UiRect::SetTopLeft(Vec2 corner) {
  // A rectangle already hung from the top is only moved, so a list can shift its rows without a
  // new layout.
  if (!anchored_ || anchor_min_.y != 1 || pivot_.y != 1) {
    const bool stretches =
        anchored_ ? anchor_min_.x != anchor_max_.x : !sizing_[kAcross].length && !sizing_[kAcross].fit;
    SetAnchors({0, 1}, {stretches ? 1.f : 0.f, 1});
    SetPivot({0, 1});
  }
  Resolve();
  SetAnchoredPosition({corner.x - frame_[kAcross].start, corner.y + frame_[kDown].start});
}

Vec2 UiRect::ScreenPoint() const { return ToScreen()(PivotInBox()); }

void UiRect::SetScreenPoint(Vec2 point) {
  const UiRect* parent = Parent();
  const float scale = Screen::Get().CanvasScale();
  const Vec2 target = (parent ? parent->ToScreen() : Affine::Scaled({scale, scale})).Inverse()(point);
  // Calls size(), which resolves frame_ for the next line. Scale and turn leave the pivot in
  // place, so they do not enter the sum.
  const Vec2 pivot = PivotInBox();
  SetAnchoredPosition({target.x - frame_[kAcross].start - pivot.x, frame_[kDown].start + pivot.y - target.y});
}

Rect UiRect::ScreenBounds() const { return ToScreen().Bounds({0, 0, width(), height()}); }

bool UiRect::ContainsScreenPoint(Vec2 point) const {
  const Affine to_screen = ToScreen();
  const Vec2 inside = to_screen.Inverse()(point);
  // The right and bottom edges are outside, so touching neighbours do not both claim a point. A
  // rectangle scaled to nothing contains none.
  return to_screen.Determinant() != 0 && inside.x >= 0 && inside.x < width() && inside.y >= 0 && inside.y < height();
}

Affine UiRect::ToParent() const {
  if (parts().is_canvas) return {};
  const Vec2 pivot = PivotInBox();
  const Vec2 shift = anchored_position();
  const Vec3 scale = node()->local_scale;
  const float turn = node()->local_rotation.w == 1 ? 0 : node()->local_rotation.Angles().z;
  Affine transform = Affine::Scaled({scale.x, scale.y});
  // The angle is negated because y points down in the box.
  if (turn != 0) transform = Affine::Turned(-turn) * transform;
  // Sets the origin so that the pivot stays put. With a start of 10, a pivot at 50 and a scale of
  // 2, the origin is 10 + 50 - 100 = -40, and the pivot lands on -40 + 100 = 60, as it would
  // unscaled.
  const Vec2 to_pivot = transform.Direction(pivot);
  transform.origin = {frame_[kAcross].start + shift.x + pivot.x - to_pivot.x,
                      frame_[kDown].start - shift.y + pivot.y - to_pivot.y};
  return transform;
}

Affine UiRect::ToScreen() const {
  const UiRect* parent = Parent();
  const float scale = Screen::Get().CanvasScale();
  return (parent ? parent->ToScreen() : Affine::Scaled({scale, scale})) * ToParent();
}

UiRect* UiRect::Parent() const {
  Node* parent = node()->parent();
  if (!parent || parts().is_canvas) return nullptr;
  // A plain node between this one and its canvas is given a rectangle here, so even a const call
  // can add a component. Off a canvas the result may be null.
  return parent->rect() || !parent->GetAbove<Canvas>() ? parent->rect() : &Of(*parent);
}

Vec2 UiRect::ParentSize() const {
  const UiRect* parent = Parent();
  return parent ? parent->size() : Screen::Get().CanvasSize();
}

Vec2 UiRect::PivotInBox() const {
  const Vec2 box = size();
  return {box.x * pivot_.x, box.y * (1 - pivot_.y)};
}

float UiRect::AnchorSpan(Axis axis) const {
  const float share = axis == kAcross ? anchor_max_.x - anchor_min_.x : anchor_max_.y - anchor_min_.y;
  // Where the anchors meet, the parent need not be asked for its size.
  if (!anchored_ || share == 0) return 0;
  return share * (axis == kAcross ? ParentSize().x : ParentSize().y);
}
