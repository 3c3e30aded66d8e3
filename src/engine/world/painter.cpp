#include "engine/world/painter.h"

void Painter::AddUpright(float depth, const Picture& picture, const Affine& transform, const SpritePaint& paint) {
  AddUpright(depth, picture.sprite, DrawList::Corners(transform, picture.box), paint);
}

void Painter::AddUpright(float depth, Sprite sprite, const DrawList::Quad& corners, const SpritePaint& paint) {
  if (sprite) Add({kUprightLayer, depth, sprite, corners, paint});
}

void Painter::AddFlat(int layer, Sprite sprite, const DrawList::Quad& corners, const SpritePaint& paint) {
  if (sprite) Add({layer, 0, sprite, corners, paint});
}

void Painter::AddGround(int layer, const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors) {
  DrawList::Quad quad;
  std::ranges::transform(corners, quad.begin(), [this](Vec3 corner) { return projection_.ToScreen(corner); });
  Add({layer, 0, {}, quad, {}, colors});
}

DrawList::Quad Painter::LevelQuad(Vec3 centre, const Rect& area, float turn) const {
  DrawList::Quad quad = DrawList::Corners(Affine::Turned(turn), area);
  for (Vec2& corner : quad) corner = projection_.ToScreen(centre + Vec3{corner.y, 0, corner.x});
  return quad;
}

void Painter::Add(const Item& item) {
  const auto [left, right] = std::ranges::minmax(item.corners, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(item.corners, {}, &Vec2::y);
  if (list_.IsVisible({left.x, top.y, right.x - left.x, bottom.y - top.y})) items_.push_back(item);
}

void Painter::Finish(const Color& tint) {
  std::ranges::stable_sort(items_, {}, [](const Item& item) { return std::pair(item.layer, -item.depth); });
  for (Item& item : items_) {
    if (item.sprite) {
      item.paint.tint = item.paint.tint * tint;
      list_.AddSprite(item.sprite, item.corners, item.paint);
    } else {
      for (Color& color : item.ground_colors) color = color * tint;
      list_.AddQuad(item.corners, item.ground_colors);
    }
  }
  items_.clear();
}
