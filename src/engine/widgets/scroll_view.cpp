#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/panel_painter.h"
#include "engine/templates/attributes.h"
#include "engine/widgets/graphic.h"

namespace {

constexpr float kWheelStep = 110;
// The share of its speed that a fling keeps after a second.
constexpr float kGlideRetention = 0.08f;
constexpr float kRestingSpeed = 12;
// How quickly the remembered speed follows the pointer, per second.
constexpr float kSpeedTracking = 20;

// The bar's thickness and its shortest length, in canvas units. It hugs the edge, within the padding of most lists.
constexpr float kBarThickness = 4;
constexpr float kShortestBar = 36;

// The bar along a scroll view's edge that shows where the window stands in a longer content. It is drawn only while
// the content does not fit, and takes no taps, so that what lies under it answers them.
class ScrollBar : public Graphic {
 public:
  void Paint(const PaintContext& context) const override {
    const ScrollView* view = node()->parent() ? node()->parent()->Get<ScrollView>() : nullptr;
    if (!view || !view->content()) return;
    const Vec2 window = context.size;
    const Vec2 whole = view->content()->size();
    PanelStyle style{.top = kColour, .bottom = kColour, .radius = kBarThickness / 2};
    // Where the bar starts along an edge of that length, and how long it is.
    const auto along = [](float room, float total, float share) {
      const float length = std::clamp(room * room / total, std::min(kShortestBar, room), room);
      return std::pair{(room - length) * std::clamp(share, 0.f, 1.f), length};
    };
    const Vec2 share = view->normalized_position();
    if (view->vertical && whole.y > window.y + 0.5f) {
      const auto [start, length] = along(window.y, whole.y, 1 - share.y);
      DrawPanel(context.list, context.transform, {window.x - kBarThickness, start, kBarThickness, length}, style,
                context.tint);
    } else if (view->horizontal && whole.x > window.x + 0.5f) {
      const auto [start, length] = along(window.x, whole.x, share.x);
      DrawPanel(context.list, context.transform, {start, window.y - kBarThickness, length, kBarThickness}, style,
                context.tint);
    }
  }

 private:
  static constexpr Color kColour{1, 1, 1, 0.45f};
};

}  // namespace

void ScrollView::Configure(const Attributes& attributes) {
  const std::string direction = attributes.GetString("direction", "vertical");
  horizontal = direction == "horizontal" || direction == "both";
  vertical = direction == "vertical" || direction == "both";
  if (!horizontal && !vertical) attributes.FailValue("direction");

  content_ = &UiRect::Of(*Node::Create(attributes.GetString("content-id", "Content"), node()));
  content_->SetAnchors({0, vertical ? 1.f : 0.f}, {horizontal ? 0.f : 1.f, 1});
  content_->SetPivot({0, 1});
  content_->ReadLayout(attributes, {.kind = vertical ? Layout::Kind::Column : Layout::Kind::Row});
  Node* bar = Node::Create("Scroll_Bar", node());
  UiRect::Of(*bar).SetAnchors({0, 0}, {1, 1});
  bar->Add<ScrollBar>();
}

Vec2 ScrollView::Range() const {
  const Vec2 spare = content()->size() - viewport()->size();
  return {horizontal ? std::max(spare.x, 0.f) : 0, vertical ? std::max(spare.y, 0.f) : 0};
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
  const Vec2 range = Range();
  return {std::clamp(offset.x, -range.x, 0.f), std::clamp(offset.y, 0.f, range.y)};
}

Vec2 ScrollView::normalized_position() const {
  const Vec2 range = Range();
  return {range.x > 0 ? -offset().x / range.x : 0, range.y > 0 ? 1 - offset().y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Vec2 range = Range();
  StopMovement();
  SetOffset({-position.x * range.x, (1 - position.y) * range.y});
}

void ScrollView::Reveal(const UiRect& target) {
  const Rect box =
      (viewport()->ToScreen().Inverse() * target.ToScreen()).Bounds({0, 0, target.width(), target.height()});
  const auto overhang = [](float start, float length, float room) {
    return std::min(start, std::max(start + length - room, 0.f));
  };
  StopMovement();
  SetOffset(Clamped(offset() + Vec2{-overhang(box.x, box.width, viewport()->width()),
                                    overhang(box.y, box.height, viewport()->height())}));
}

bool ScrollView::TakesDrag(Vec2 direction) const {
  return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::OnDrag(Vec2 from, Vec2 to) {
  dragging_ = true;
  const Vec2 moved = viewport()->ToScreen().Inverse().Direction(to - from);
  SetOffset(Clamped(offset() + Vec2{moved.x, -moved.y}));
}

bool ScrollView::OnWheel(float notches) {
  if (Range() == Vec2{0, 0}) return false;
  const float step = notches * kWheelStep;
  StopMovement();
  SetOffset(Clamped(offset() + (vertical ? Vec2{0, -step} : Vec2{step, 0})));
  return true;
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  // At its start there is nothing to clamp or report, so a view at rest asks for no layout.
  constexpr Vec2 kStart{0, 0};
  if (offset() == kStart && reported_offset_ == kStart && velocity_ == kStart) return;

  const float seconds = Clock::RealDelta();
  if (dragging_ && seconds > 0) {
    const Vec2 speed = (offset() - reported_offset_) * (1 / seconds);
    velocity_ = velocity_ + (speed - velocity_) * std::min(seconds * kSpeedTracking, 1.f);
  } else {
    Glide(seconds);
  }
  if (offset() == reported_offset_ && Range() == reported_range_) return;
  reported_offset_ = offset();
  reported_range_ = Range();
  scrolled(normalized_position());
}

void ScrollView::Glide(float seconds) {
  const Vec2 wanted = offset() + velocity_ * seconds;
  const Vec2 reached = Clamped(wanted);
  velocity_ = velocity_ * std::pow(kGlideRetention, seconds);
  if (reached.x != wanted.x || std::abs(velocity_.x) < kRestingSpeed) velocity_.x = 0;
  if (reached.y != wanted.y || std::abs(velocity_.y) < kRestingSpeed) velocity_.y = 0;
  SetOffset(reached);
}
