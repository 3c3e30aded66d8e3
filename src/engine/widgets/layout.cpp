// How rectangles are measured and placed. Everything here is in box coordinates: from the top left, y down.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/widgets/graphic.h"
#include "engine/widgets/ui_rect.h"

namespace {

using Kind = Layout::Kind;

// Only ever grows, so it can serve one run after another.
uint64_t layout_changes = 1;

float Before(const Insets& insets, int axis) { return axis == 0 ? insets.left : insets.top; }
float After(const Insets& insets, int axis) { return axis == 0 ? insets.right : insets.bottom; }
float Both(const Insets& insets, int axis) { return Before(insets, axis) + After(insets, axis); }
float Along(Vec2 pair, int axis) { return axis == 0 ? pair.x : pair.y; }
// A fraction whose y points up, as a fraction of the box.
float Fraction(Vec2 point, int axis) { return axis == 0 ? point.x : 1 - point.y; }
// The test also guards the subtraction: count is unsigned, so 0 - 1 would wrap to a huge number.
float Gaps(float gap, size_t count) { return count > 1 ? gap * (count - 1) : 0; }

}  // namespace

// Nothing is measured here. One counter serves all rectangles, so a single step makes each cached
// length and frame stale, and they are worked out again when next asked for.
void UiRect::InvalidateLayout() { ++layout_changes; }

uint64_t UiRect::LayoutVersion() { return layout_changes; }

// The minimum is applied last, so it wins when it is larger than the maximum.
float UiRect::Clamped(Axis axis, float length) const {
  return std::max(std::min(length, sizing_[axis].max), sizing_[axis].min);
}

// A set length is taken as it is, without the limits; only a length measured from the content is
// clamped. The width matters for heights alone, where text may wrap.
float UiRect::Wanted(Axis axis, float width) const {
  return sizing_[axis].length ? *sizing_[axis].length : Clamped(axis, ContentLength(axis, width));
}

// The length taken when `room` is offered, margins aside.
float UiRect::LengthIn(Axis axis, float room, float width) const {
  // Margins larger than the room leave 0, not a negative length.
  room = std::max(room - Both(margin_, axis), 0.f);
  if (sizing_[axis].length) return *sizing_[axis].length;
  if (!sizing_[axis].fit) return Clamped(axis, room);
  // A fitted width stops at the room, but a fitted height may run past it, as the content of a
  // scrolling list must.
  return axis == kAcross ? std::min(Wanted(axis, width), room) : Wanted(axis, width);
}

float UiRect::ContentLength(Axis axis, float width) const {
  Measured& measured = content_[axis];
  // A width does not depend on the width offered, so only heights compare it. Asking for heights
  // at two widths in turn measures afresh each time, as one result is kept per axis.
  if (measured.version == LayoutVersion() && (axis == kAcross || measured.width == width)) return measured.length;
  const float inner_width = std::max(width - Both(layout().padding, kAcross), 0.f);
  float length = ChildrenLength(axis, inner_width);
  // A graphic and children share the same inner box, so the larger of the two decides; they are
  // not added up.
  if (const Graphic* graphic = parts().graphic) {
    length = std::max(length, axis == kAcross ? graphic->ContentWidth() : graphic->ContentHeight(inner_width));
  }
  measured = {LayoutVersion(), width, length + Both(layout().padding, axis)};
  return measured.length;
}

float UiRect::ChildrenLength(Axis axis, float width) const {
  const std::vector<UiRect*> children = FlowChildren();
  if (children.empty()) return 0;
  const int count = static_cast<int>(children.size());
  if (layout().kind == Kind::Grid) {
    // While the width itself is being measured there is no room to divide yet, and 0 tells
    // GridCell and GridColumns so.
    const float room = axis == kAcross ? 0 : width;
    const Vec2 cell = GridCell(children, room);
    const int columns = GridColumns(room, cell.x, count);
    // Rows are rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int cells = axis == kAcross ? columns : (count + columns - 1) / columns;
    return cells * Along(cell, axis) + Gaps(Along(layout().gap, axis), cells);
  }

  // The heights in a row depend on the widths its children end up with after growing or giving
  // way, so those are shared out first, just as ArrangeLine will do.
  const bool shared_width = axis == kDown && layout().kind == Kind::Row;
  const std::vector<float> widths = shared_width ? Share(children, kAcross, width, 0) : std::vector<float>();
  float sum = Gaps(Along(layout().gap, axis), count);
  float longest = 0;
  for (int i = 0; i < count; ++i) {
    const UiRect& child = *children[i];
    const float child_width = axis == kAcross ? 0 : shared_width ? widths[i] : child.LengthIn(kAcross, width, 0);
    const float length = child.Wanted(axis, child_width) + Both(child.margin_, axis);
    sum += length;
    longest = std::max(longest, length);
  }
  // Lengths add up only along the line's own direction. Across it, and on both axes of a stack,
  // the longest child decides.
  return layout().kind == (axis == kAcross ? Kind::Row : Kind::Column) ? sum : longest;
}

// Lists the children that take up room in the flow. Measuring and arranging must both use this
// list, or the measured size would not match the placed children.
std::vector<UiRect*> UiRect::FlowChildren() const {
  std::vector<UiRect*> children;
  for (Node* child : node()->children()) {
    UiRect* rect = child->active() ? OfChild(*child) : nullptr;
    if (rect && !rect->anchored_ && !rect->parts().is_canvas) children.push_back(rect);
  }
  return children;
}

// Without room to fill, a grid that names no column count is one row.
int UiRect::GridColumns(float room, float cell_width, int count) const {
  if (layout().columns > 0) return layout().columns;
  if (room <= 0 || cell_width <= 0) return std::max(count, 1);
  // Each column needs a cell and a gap except the last, hence the extra gap in the room: 320 wide
  // with cells of 100 and gaps of 10 gives 330.01 / 110, so 3. The 0.01 keeps an exact fit from
  // losing a column to rounding, and the minimum of 1 lets ArrangeGrid divide by the result.
  return std::max(static_cast<int>((room + layout().gap.x + 0.01f) / (cell_width + layout().gap.x)), 1);
}

Vec2 UiRect::GridCell(const std::vector<UiRect*>& children, float room) const {
  Vec2 cell = layout().cell;
  if (cell.x <= 0 && layout().columns > 0 && room > 0) {
    // Three columns in a room of 320 with gaps of 10 get (320 - 20) / 3 = 100 each.
    cell.x = (room - Gaps(layout().gap.x, layout().columns)) / layout().columns;
  } else if (cell.x <= 0) {
    for (const UiRect* child : children) cell.x = std::max(cell.x, child->Wanted(kAcross, 0));
  }
  if (cell.y > 0) return cell;
  // Heights are measured at the width each child would take in the cell, so cell.x must be settled
  // before this.
  for (const UiRect* child : children)
    cell.y = std::max(cell.y, child->Wanted(kDown, child->LengthIn(kAcross, cell.x, 0)));
  return cell;
}

// The children's lengths along a row or column. Growing ones share what the others leave; in a row that is too
// narrow, those without a set width give way.
std::vector<float> UiRect::Share(const std::vector<UiRect*>& children, Axis axis, float room, float width) const {
  std::vector<float> lengths;
  float free = room - Gaps(Along(layout().gap, axis), children.size());
  float total_grow = 0;
  float yielding = 0;
  for (const UiRect* child : children) {
    const Sizing& sizing = child->sizing_[axis];
    const float child_width = axis == kDown ? child->LengthIn(kAcross, width, 0) : 0;
    // A growing child starts from its set length or from 0, not from its content, so its content
    // does not affect how the free room is divided.
    lengths.push_back(child->grow_ > 0 ? sizing.length.value_or(0) : child->Wanted(axis, child_width));
    free -= lengths.back() + Both(child->margin_, axis);
    total_grow += child->grow_;
    if (!sizing.length) yielding += lengths.back();
  }
  for (size_t i = 0; i < children.size(); ++i) {
    if (free > 0 && children[i]->grow_ > 0) {
      // With 200 free, children that grow by 1 and 3 get 50 and 150. What a maximum cuts off is
      // not handed to the others.
      lengths[i] = std::min(lengths[i] + free * children[i]->grow_ / total_grow, children[i]->sizing_[axis].max);
    } else if (free < 0 && axis == kAcross && yielding > 0 && !children[i]->sizing_[axis].length) {
      // Widths of 150 and 100 in a room of 200 leave free at -50 and yielding at 250, so both
      // shrink by 0.8 to 120 and 80. Columns skip this and overflow instead.
      lengths[i] *= std::max(1 + free / yielding, 0.f);
    }
  }
  return lengths;
}

void UiRect::Resolve() const {
  // A frame is worked out at most once per layout version, on demand.
  if (frame_version_ == LayoutVersion()) return;
  const UiRect* parent = Parent();
  if (anchored_) {
    PlaceByAnchors();
  } else if (!parent) {
    PlaceIn(kAcross, {0, ParentSize().x}, 0.5f);
    PlaceIn(kDown, {0, ParentSize().y}, 0.5f);
  } else if (parent->layout().kind == Kind::Stack) {
    for (const Axis axis : {kAcross, kDown}) PlaceIn(axis, parent->Inner(axis), 0.5f);
  } else if (!node()->active()) {
    // A hidden child takes no room, but has the size it would ask for.
    const Kind kind = parent->layout().kind;
    const Vec2 cell = kind == Kind::Grid ? parent->layout().cell : Vec2{0, 0};
    for (const Axis axis : {kAcross, kDown}) {
      Extent room = parent->Inner(axis);
      // Along a row or column, and in a grid, the parent's room is not this child's to fill, so it
      // is replaced by the cell or by what the child wants. Across the line the parent's room
      // stands. The margins are added because PlaceIn takes them off again.
      if (kind != (axis == kAcross ? Kind::Column : Kind::Row)) {
        room.length =
            Along(cell, axis) > 0 ? Along(cell, axis) : Wanted(axis, frame_[kAcross].length) + Both(margin_, axis);
      }
      PlaceIn(axis, room, 0);
    }
  } else if (parent->layout().kind == Kind::Grid) {
    parent->ArrangeGrid();
  } else {
    parent->ArrangeLine(parent->layout().kind == Kind::Row ? kAcross : kDown);
  }
  frame_version_ = LayoutVersion();
}

void UiRect::PlaceByAnchors() const {
  const Vec2 parent = ParentSize();
  for (const Axis axis : {kAcross, kDown}) {
    // Flipping y turns the lower anchor into the larger fraction, so the two are sorted again.
    const auto [from, to] = std::minmax({Fraction(anchor_min_, axis), Fraction(anchor_max_, axis)});
    const float start = from * Along(parent, axis) + Before(margin_, axis);
    const float span = (to - from) * Along(parent, axis);
    const float room = span - Both(margin_, axis);
    const Sizing& sizing = sizing_[axis];
    float length = 0;
    if (sizing.length) {
      // A set length is added to the anchored span: anchors at 0 and 1 in a parent of 400 with a
      // length of -20 give 380, while anchors that meet give the length itself.
      length = span + *sizing.length;
    } else {
      length = from == to || sizing.fit ? Wanted(axis, frame_[kAcross].length) : Clamped(axis, room);
    }
    // With both anchors at 0.5 in a parent of 400, a length of 100, no margins and a centred
    // pivot, start is 200 and room 0, so the frame begins at 200 - 50 = 150.
    frame_[axis] = {start + (room - length) * Fraction(pivot_, axis), length};
  }
}

// Must run for the width before the height, because the height is measured at the width already
// stored in the frame. An align of 0 is the start of the room and 1 its end; a child too long for
// its room sticks out by the same proportion.
void UiRect::PlaceIn(Axis axis, Extent room, float align) const {
  const float length = LengthIn(axis, room.length, frame_[kAcross].length);
  frame_[axis] = {room.start + Before(margin_, axis) + (room.length - Both(margin_, axis) - length) * align, length};
}

UiRect::Extent UiRect::Inner(Axis axis) const {
  return {Before(layout().padding, axis), std::max(Along(size(), axis) - Both(layout().padding, axis), 0.f)};
}

void UiRect::ArrangeLine(Axis along) const {
  const Axis cross = along == kAcross ? kDown : kAcross;
  const Extent room = Inner(along);
  const Extent cross_room = Inner(cross);
  const std::vector<UiRect*> children = FlowChildren();
  const std::vector<float> lengths = Share(children, along, room.length, cross_room.length);

  float gap = Along(layout().gap, along);
  float free = room.length - Gaps(gap, children.size()) - std::accumulate(lengths.begin(), lengths.end(), 0.f);
  for (const UiRect* child : children) free -= Both(child->margin_, along);
  // Spreading uses up the free room, so justify has nothing left to shift. Three children of 60 in
  // a room of 300 with gaps of 10 leave 100, the gap becomes 60, and the last child ends at 300.
  if (layout().spread && children.size() > 1 && free > 0) gap += std::exchange(free, 0.f) / (children.size() - 1);

  float next = room.start + free * layout().justify;
  for (size_t i = 0; i < children.size(); ++i) {
    const UiRect& child = *children[i];
    child.frame_[along] = {next + Before(child.margin_, along), lengths[i]};
    // In a row the width stored just above is what this call measures the height with.
    child.PlaceIn(cross, cross_room, layout().align);
    // The whole line is placed in one pass, and this stamp spares the siblings from arranging it
    // again when they are resolved.
    child.frame_version_ = LayoutVersion();
    next += lengths[i] + Both(child.margin_, along) + gap;
  }
}

// Each row of a grid is justified by itself, so a short last row can be centred.
void UiRect::ArrangeGrid() const {
  const Extent across = Inner(kAcross);
  const Extent down = Inner(kDown);
  const std::vector<UiRect*> children = FlowChildren();
  const int count = static_cast<int>(children.size());
  const Vec2 cell = GridCell(children, across.length);
  const int columns = GridColumns(across.length, cell.x, count);
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int in_row = std::min(columns, count - row * columns);
    // Five children in 3 columns leave 2 in the last row. With cells of 100, gaps of 10 and a room
    // of 320, 320 - 200 - 10 = 110 is free, and a justify of 0.5 starts that row 55 in.
    const float free = across.length - in_row * cell.x - Gaps(layout().gap.x, in_row);
    const float left = across.start + free * layout().justify + i % columns * (cell.x + layout().gap.x);
    children[i]->PlaceIn(kAcross, {left, cell.x}, 0.5f);
    children[i]->PlaceIn(kDown, {down.start + row * (cell.y + layout().gap.y), cell.y}, 0.5f);
    children[i]->frame_version_ = LayoutVersion();
  }
}
