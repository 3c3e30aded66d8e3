#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/affine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class Button;
class Graphic;
class Group;

struct Insets {
  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;

  bool operator==(const Insets&) const = default;
};

// How a rectangle arranges those of its children that have no anchor.
struct Layout {
  enum class Kind { Stack, Row, Column, Grid };

  Kind kind = Kind::Stack;
  Insets padding;
  Vec2 gap{0, 0};
  // 0 is left or top, 1 right or bottom: `justify` along a row or column, `align` across it.
  float justify = 0;
  float align = 0.5f;
  // Spreads the free room between the children instead of justifying them.
  bool spread = false;
  // A grid has this many columns, or as many cells as fit. A cell length of 0 follows the room or the children.
  int columns = 0;
  Vec2 cell{0, 0};

  bool operator==(const Layout&) const = default;
};

// The rectangle of a node on a canvas, reached by node->rect(). Lengths are canvas units and y points up. The node's
// own position shifts the rectangle from the place that its anchors or its parent's layout give it, and its scale and
// turn act around the pivot. Sizes are worked out when they are asked for, so they are always current, also on hidden
// nodes.
class UiRect : public Component {
 public:
  // The node's rectangle, added if it has none.
  static UiRect& Of(Node& node);
  // The rectangle of a child on a canvas. A plain node gets one only if it has children; otherwise this is null.
  static UiRect* OfChild(Node& child) { return child.rect() || child.children().empty() ? child.rect() : &Of(child); }

  // The attributes that place it in its parent, and those that arrange its children.
  void ReadPlace(const Attributes& attributes);
  void ReadLayout(const Attributes& attributes, Layout defaults);
  void CopyFrom(const Component& original) override;

  Vec2 size() const;
  float width() const { return size().x; }
  float height() const { return size().y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetLength(kAcross, width); }
  void SetHeight(float height) { SetLength(kDown, height); }
  // The size less what the anchors span; the size itself where they meet in a point.
  Vec2 size_delta() const;
  // The size that the contents ask for, at the present width.
  Vec2 PreferredSize() const;

  // From the anchor to the pivot.
  Vec2 anchored_position() const;
  void SetAnchoredPosition(Vec2 position);

  // Fractions of the parent from its bottom left corner. An anchored rectangle is outside its parent's layout.
  Vec2 anchor_min() const { return anchor_min_; }
  Vec2 anchor_max() const { return anchor_max_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  const Insets& margin() const { return margin_; }
  const Layout& layout() const { return layout_ ? *layout_ : kStacked; }
  void SetLayout(const Layout& layout);

  // Corners measured from the parent's top left corner (so y is negative below it), for lists that place their own
  // rows. Setting one anchors the rectangle to the parent's top; one that was as wide as its parent stays so.
  Vec2 TopLeft() const;
  void SetTopLeft(Vec2 corner);
  void SetBottomLeft(Vec2 corner) { SetTopLeft({corner.x, corner.y + height()}); }

  // The pivot and the outline in screen pixels.
  Vec2 ScreenPoint() const;
  void SetScreenPoint(Vec2 point);
  Rect ScreenBounds() const;
  bool ContainsScreenPoint(Vec2 point) const;

  // From the rectangle's box (origin at its top left corner, y down) to its parent's box, and to the screen.
  Affine ToParent() const;
  Affine ToScreen() const;
  // Whether children are cut off at the edges.
  bool clips() const { return clips_; }
  void SetClips(bool clips) { clips_ = clips; }

  // The node's components that matter to drawing, which are too costly to search for in every frame.
  struct Parts {
    Ref<Graphic> graphic;
    Ref<Group> group;
    Ref<Button> button;
    bool is_canvas = false;
  };
  const Parts& parts() const;

  // Says that something a size depends on has changed.
  static void InvalidateLayout();

 private:
  enum Axis { kAcross, kDown };
  // Where a rectangle lies in its parent's box along one axis.
  struct Extent {
    float start = 0;
    float length = 0;
  };
  // What is asked for along one axis. With neither a length nor `fit` the rectangle takes the room it is offered.
  struct Sizing {
    std::optional<float> length;
    bool fit = false;
    float min = 0;
    float max = std::numeric_limits<float>::infinity();
  };
  struct Measured {
    uint64_t version = 0;
    float width = 0;
    float length = 0;
  };

  static uint64_t LayoutVersion();
  void ReadLength(const Attributes& attributes, std::string_view name, Axis axis);
  void SetLength(Axis axis, float length);
  UiRect* Parent() const;
  Vec2 ParentSize() const;
  Vec2 PivotInBox() const;
  float AnchorSpan(Axis axis) const;

  // Measuring; `width` matters only for heights.
  float Wanted(Axis axis, float width) const;
  float ContentLength(Axis axis, float width) const;
  float ChildrenLength(Axis axis, float width) const;
  float Clamped(Axis axis, float length) const;
  float LengthIn(Axis axis, float room, float width) const;
  std::vector<UiRect*> FlowChildren() const;
  int GridColumns(float room, float cell_width, int count) const;
  Vec2 GridCell(const std::vector<UiRect*>& children, float room) const;
  std::vector<float> Share(const std::vector<UiRect*>& children, Axis axis, float room, float width) const;

  // Placing.
  void Resolve() const;
  void PlaceByAnchors() const;
  void PlaceIn(Axis axis, Extent room, float align) const;
  Extent Inner(Axis axis) const;
  void ArrangeLine(Axis along) const;
  void ArrangeGrid() const;

  bool anchored_ = false;
  bool clips_ = false;
  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  std::array<Sizing, 2> sizing_;
  Insets margin_;
  float grow_ = 0;
  // Held only where it is not the plain stack that most rectangles keep.
  static inline const Layout kStacked{};
  std::unique_ptr<Layout> layout_;

  mutable Parts parts_;
  mutable size_t parts_seen_ = 0;
  mutable std::array<Extent, 2> frame_;
  mutable uint64_t frame_version_ = 0;
  mutable std::array<Measured, 2> content_;
};
