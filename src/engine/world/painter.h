#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/world/projection.h"

// A sprite and the rectangle that it covers around its origin, in pixels of the drawing.
struct Picture {
  static constexpr float kPixelsPerUnit = 80;

  Sprite sprite;
  Rect box;
};

// Collects what is seen of the world in one frame and hands it on in order: what lies flat layer by layer, then
// what stands, from far to near. Things of one layer or depth keep the order they were added in.
class Painter {
 public:
  // Scenery takes the layers below these.
  static constexpr int kShadowLayer = 100;
  static constexpr int kGroundEffectLayer = 101;

  Painter(DrawList& list, const Projection& projection);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  const Projection& projection() const { return projection_; }

  // `transform` takes the picture's box to the screen.
  void AddUpright(float depth, const Picture& picture, const Affine& transform, const SpritePaint& paint);
  void AddUpright(float depth, Sprite sprite, const DrawList::Quad& corners, const SpritePaint& paint);
  // `part` is the piece of the sprite to show, in fractions of it, placed where it lies on the whole quad.
  void AddFlat(int layer, Sprite sprite, const DrawList::Quad& corners, const SpritePaint& paint,
               const Rect& part = {0, 0, 1, 1});
  // Plain ground, blended from corner to corner.
  void AddGround(int layer, const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors);
  // The corners on the screen of a level rectangle, given in units along the lane and across it from `centre`.
  DrawList::Quad LevelQuad(Vec3 centre, const Rect& area, float turn = 0) const;

  // `tint` multiplies everything.
  void Finish(const Color& tint = {});

 private:
  static constexpr int kUprightLayer = 200;

  struct Item {
    int layer;
    float depth;
    Sprite sprite;
    DrawList::Quad corners;
    SpritePaint paint;
    std::array<Color, 4> ground_colors{};
    Rect part{0, 0, 1, 1};
  };

  // Where an item comes in the order.
  struct Place {
    int layer;
    float depth;
    int index;
  };

  // What a painter leaves for the next, so that one frame after another needs no new memory.
  struct Storage {
    std::vector<Item> items;
    std::vector<Place> order;
  };
  static thread_local Storage spare_;

  void Add(const Item& item);
  static std::string_view LayerName(const Item& item);

  DrawList& list_;
  Projection projection_;
  std::vector<Item> items_;
  std::vector<Place> order_;
};
