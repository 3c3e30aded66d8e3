/*
 * Gathers the quads of a frame, drops those out of view and draws the rest in sorted order. Each
 * Add method turns its arguments into an Item that passes one visibility test. Nothing reaches the
 * draw list as a quad before Finish, so that call has to follow the last addition. The buffers
 * pass from painter to painter on a thread through `spare_`.
 */
#include "engine/world/painter.h"

#include <utility>

thread_local Painter::Storage Painter::spare_;

// Moving the buffers out leaves `spare_` without any, so a second painter alive on the same thread
// starts with its own.
Painter::Painter(DrawList& list, const Projection& projection)
    : list_(list), projection_(projection), items_(std::move(spare_.items)), order_(std::move(spare_.order)) {
  items_.clear();
}

Painter::~Painter() {
  // When painters overlap, the larger buffer is the one kept.
  if (items_.capacity() > spare_.items.capacity()) spare_.items = std::move(items_);
  if (order_.capacity() > spare_.order.capacity()) spare_.order = std::move(order_);
}

void Painter::AddUpright(float depth, const Picture& picture, const Affine& transform, const SpritePaint& paint) {
  AddUpright(depth, picture.sprite, DrawList::Corners(transform, picture.box), paint);
}

void Painter::AddUpright(float depth, Sprite sprite, const DrawList::Quad& corners, const SpritePaint& paint) {
  // Finish takes an item without a sprite for ground, so an empty sprite must not get in.
  if (sprite) Add({kUprightLayer, depth, sprite, corners, paint});
}

void Painter::AddFlat(int layer, Sprite sprite, const DrawList::Quad& corners, const SpritePaint& paint,
                      const Rect& part) {
  if (sprite) Add({layer, 0, sprite, corners, paint, {}, part});
}

void Painter::AddGround(int layer, const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors) {
  DrawList::Quad quad;
  std::ranges::transform(corners, quad.begin(), [this](Vec3 corner) { return projection_.ToScreen(corner); });
  Add({layer, 0, {}, quad, {}, colors});
}

DrawList::Quad Painter::LevelQuad(Vec3 centre, const Rect& area, float turn) const {
  DrawList::Quad quad = DrawList::Corners(Affine::Turned(turn), area);
  // The area's x runs along the lane, which is the world's z, and its y across it, the world's x.
  for (Vec2& corner : quad) corner = projection_.ToScreen(centre + Vec3{corner.y, 0, corner.x});
  return quad;
}

void Painter::Add(const Item& item) {
  const auto [left, right] = std::ranges::minmax(item.corners, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(item.corners, {}, &Vec2::y);
  // Tests the box around the corners, so a turned quad may be kept though only its box is in view.
  if (list_.IsVisible({left.x, top.y, right.x - left.x, bottom.y - top.y})) items_.push_back(item);
}

// For counting where a frame's pixels go.
std::string_view Painter::LayerName(const Item& item) {
  if (!item.sprite) return "ground";
  if (item.layer < kShadowLayer) return "decals";
  if (item.layer == kShadowLayer) return "shadows";
  if (item.layer == kGroundEffectLayer) return "ground effects";
  return item.layer == kUprightLayer ? "figures and props" : "effects";
}

void Painter::Finish(const Color& tint) {
  // Items are large, so their places are sorted instead.
  order_.clear();
  for (int i = 0; i < std::ssize(items_); ++i) order_.push_back({items_[i].layer, items_[i].depth, i});
  // Negating the depth puts far things first: 9 sorts as -9, ahead of 4 as -4. Flat items share
  // depth 0 and so keep the order of their adding.
  std::ranges::stable_sort(order_, {}, [](const Place& place) { return std::pair(place.layer, -place.depth); });
  int layer = -1;
  for (const Place& place : order_) {
    Item& item = items_[place.index];
    if (std::exchange(layer, item.layer) != item.layer) list_.SetLayer(LayerName(item));
    if (item.sprite) {
      item.paint.tint = item.paint.tint * tint;
      list_.AddSpritePiece(item.sprite, item.corners, item.part, item.paint);
    } else {
      for (Color& color : item.ground_colors) color = color * tint;
      list_.AddQuad(item.corners, item.ground_colors);
    }
  }
  items_.clear();
}
