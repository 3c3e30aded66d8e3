#include "engine/world/scenery.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/world/definitions.h"
#include "engine/world/dice.h"

namespace engine {

// A strip along the lane, divided into cells. Without pieces it is a band of colour; with them each cell may hold one.
struct MapLayer {
  explicit MapLayer(const TemplateElement& element) {
    const Attributes& attributes = element.attributes;
    across = attributes.GetVec2("x");
    color = attributes.GetColor("color");
    far_color = attributes.GetColor("far-color", color);
    step = std::max(attributes.GetFloat("step", step), 0.1f);
    size = attributes.GetVec2("size", size);
    chance = attributes.GetFloat("chance", chance);
    jitter = attributes.GetFloat("jitter", jitter);
    shading = attributes.GetFloat("shading");
    flat = attributes.GetBool("flat");
    lit = attributes.GetBool("lit");
    for (const TemplateElement& piece : element.children) pieces.push_back(ReadPicture(piece.attributes));
  }

  Vec2 across;
  Color color;
  Color far_color;
  float step = 5;
  Vec2 size{1, 1};
  float chance = 1;
  // How far a piece may stray from the middle of its cell, in cells.
  float jitter = 0.5f;
  // How much darker than `color` a piece may be.
  float shading = 0;
  bool flat = false;
  // Keeps its own colours under the map's tint.
  bool lit = false;
  std::vector<Picture> pieces;
};

struct MapDefinition {
  static constexpr std::string_view kFolder = "maps";

  explicit MapDefinition(const TemplateElement& root)
      : length(std::max(root.attributes.GetFloat("length"), 1.f)),
        tint(root.attributes.GetColor("tint")),
        layers(root.children.begin(), root.children.end()) {}

  float length;
  Color tint;
  std::vector<MapLayer> layers;
};

}  // namespace engine

namespace {

// How far along the lane from the middle of the view anything is looked at.
constexpr float kSight = 45;
// How far under a later band a piece lying flat that it partly covers is painted, in units of the world: more than
// the piece's triangles, which do not foreshorten, can stray from where the band's side lies.
constexpr float kCutMargin = 0.1f;

// A stretch across the lane, lowest first.
using Span = std::pair<float, float>;

// What an opaque band paints: a stretch across the lane, lowest first, from `first` to `last` along it.
struct Cover {
  Span across;
  float first;
  float last;
};

// A layer is cut into cells that fit its map's length, each about its step long.
int CellCount(float length, float step) { return std::max<int>(std::lround(length / step), 1); }

// Where along the lane the first cell that a layer paints between `from` and `to` begins, and the last ends.
std::pair<float, float> CellsReach(float length, float step, float from, float to) {
  const float size = length / CellCount(length, step);
  return {std::lround(from / size) * size, std::lround(to / size) * size};
}

// Colour at a fraction of the way from `a` to `b`.
Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// How far along the segment from `a` to `b` the point lies that is nearest to `p`.
float Along(Vec2 a, Vec2 b, Vec2 p) {
  const Vec2 ab = b - a;
  const float length = ab.x * ab.x + ab.y * ab.y;
  return length > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length, 0.f, 1.f) : 0.f;
}

struct LayerPainter {
  Painter& painter;
  const Placement& placement;
  const engine::MapLayer& layer;
  int order;
  Color tint;
  // Where later opaque bands lie, for pieces that lie flat.
  std::vector<Cover> hiding = {};
  // Stretches across the lane that a later opaque band paints over along all of this layer's length, as distances
  // from `far` towards `near` (so with the sign flipped where `near` is the lower), in order.
  std::vector<Span> covered = {};

  void Paint(float length, float from, float to) const {
    const int cells = CellCount(length, layer.step);
    const float step = length / cells;
    for (int cell = std::lround(from / step); cell < std::lround(to / step); ++cell) {
      if (layer.pieces.empty()) {
        PaintBand(cell * step, (cell + 1) * step);
      } else {
        PaintRow((cell % cells + cells) % cells, (cell + 0.5f) * step);
      }
    }
  }

  // What a later band covers is left out. A piece's colours are those that the whole band would have on the screen
  // where the piece's corners lie, so that what is left looks the same.
  void PaintBand(float from, float to) const {
    const auto [far, near] = layer.across;
    const Color far_color = layer.far_color * tint;
    const Color near_color = layer.color * tint;
    const std::array<Vec3, 4> whole{placement({far, 0, from}), placement({far, 0, to}), placement({near, 0, to}),
                                    placement({near, 0, from})};
    if (covered.empty()) {
      painter.AddGround(order, whole, {far_color, far_color, near_color, near_color});
      return;
    }
    const Projection& view = painter.projection();
    const Vec2 start_far = view.ToScreen(whole[0]), end_far = view.ToScreen(whole[1]);
    const Vec2 end_near = view.ToScreen(whole[2]), start_near = view.ToScreen(whole[3]);
    const auto paint = [&](float a, float b) {
      const std::array<Vec3, 4> corners{placement({a, 0, from}), placement({a, 0, to}), placement({b, 0, to}),
                                        placement({b, 0, from})};
      const auto colour_at = [&](Vec3 corner, Vec2 edge_from, Vec2 edge_to) {
        return Mix(far_color, near_color, Along(edge_from, edge_to, view.ToScreen(corner)));
      };
      painter.AddGround(order, corners,
                        {colour_at(corners[0], start_far, start_near), colour_at(corners[1], end_far, end_near),
                         colour_at(corners[2], end_far, end_near), colour_at(corners[3], start_far, start_near)});
    };
    // The pieces between the covered stretches, walked from `far` to `near`; flipping the sign is exact, so the
    // pieces end where the covering bands begin.
    const float sign = near >= far ? 1.f : -1.f;
    float at = far * sign;
    for (const auto& [enter, leave] : covered) {
      if (enter > at) paint(at * sign, std::min(enter, near * sign) * sign);
      at = std::max(at, leave);
      if (at >= near * sign) return;
    }
    paint(at * sign, near);
  }

  // What shows of a piece lying flat at `local`, over `area` around it in units of the world along the lane and
  // across it, beside the later opaque bands that lie over all its length: stretches across it, as fractions of its
  // height from its top, lowest first. A stretch reaches a little under a band, so that where the piece is cut the
  // band covers what is left out. Only a map that is not turned is looked at.
  std::vector<Span> Shown(Vec3 local, const Rect& area) const {
    std::vector<Span> shown{{0.f, 1.f}};
    if (hiding.empty() || placement.rotation.w != 1 || placement.scale.x <= 0 || placement.scale.z <= 0) return shown;
    const float low = local.x + area.y / placement.scale.x, high = local.x + (area.y + area.height) / placement.scale.x;
    const float first = local.z + area.x / placement.scale.z;
    const float last = local.z + (area.x + area.width) / placement.scale.z;
    for (const Cover& cover : hiding) {
      if (cover.first > first || last > cover.last) continue;
      const float from = (cover.across.first + kCutMargin - low) / (high - low);
      const float to = (cover.across.second - kCutMargin - low) / (high - low);
      if (from >= to) continue;
      std::vector<Span> left;
      for (const auto& [a, b] : shown) {
        if (std::min(b, from) > a) left.push_back({a, std::min(b, from)});
        if (b > std::max(a, to)) left.push_back({std::max(a, to), b});
      }
      shown = std::move(left);
    }
    return shown;
  }

  void PaintRow(int row, float z) const {
    const float width = layer.across.y - layer.across.x;
    for (int column = 0; column <= std::abs(width) / layer.step; ++column) {
      Dice dice(order << 16 | column, row);
      if (dice.Roll() >= layer.chance) continue;
      const float stray = layer.jitter * layer.step;
      const float x = layer.across.x + std::copysign(column * layer.step, width) + dice.Between(-stray, stray);
      const Vec3 local{x, 0, z + dice.Between(-stray, stray)};
      const Vec3 point = placement(local);
      if (painter.projection().IsInFront(point)) PaintPiece(local, point, dice);
    }
  }

  // `local` is `point` on the map.
  void PaintPiece(Vec3 local, Vec3 point, Dice& dice) const {
    const Picture& piece = layer.pieces[static_cast<size_t>(dice.Roll() * layer.pieces.size())];
    const float scale = dice.Between(layer.size.x, layer.size.y) / Picture::kPixelsPerUnit;
    const float shade = 1 - layer.shading * dice.Roll();
    const SpritePaint paint{.tint = layer.color * Color{shade, shade, shade, 1} * (layer.lit ? Color{} : tint)};
    if (layer.flat) {
      const Rect area = Affine::Scaled({scale * placement.scale.z, scale * placement.scale.x}).Bounds(piece.box);
      const DrawList::Quad quad = painter.LevelQuad(point, area);
      for (const auto& [from, to] : Shown(local, area)) {
        painter.AddFlat(order, piece.sprite, quad, paint, {0, from, 1, to - from});
      }
    } else {
      const Projection& view = painter.projection();
      const float size = scale * placement.scale.y;
      painter.AddUpright(view.Depth(point), piece, view.Billboard(point) * Affine::Scaled({size, size}), paint);
    }
  }
};

}  // namespace

REGISTER_ELEMENT(
    "scenery", +[](Node& node, const Attributes& attributes) { node.Add<Scenery>()->Configure(attributes); });

void Scenery::Configure(const Attributes& attributes) {
  tint = attributes.GetColor("tint");
  if (attributes.Has("map")) SetMap(attributes.GetString("map"));
}

void Scenery::SetMap(std::string_view name) { map_ = engine::LoadDefinition<engine::MapDefinition>(name); }

bool Scenery::HasNeighbour(float direction) const {
  return std::ranges::any_of(node()->parent()->children(), [&](const Node* sibling) {
    return sibling->active() && sibling->Get<Scenery>() &&
           (sibling->local_position.z - node()->local_position.z) * direction > 0;
  });
}

void Scenery::Paint(Painter& painter, const Placement& placement) const {
  if (!map_ || placement.scale.z <= 0) return;
  const float focus = (painter.projection().Focus().z - placement.position.z) / placement.scale.z;
  const float from = HasNeighbour(-1) ? std::max(focus - kSight, 0.f) : focus - kSight;
  const float to = HasNeighbour(1) ? std::min(focus + kSight, map_->length) : focus + kSight;
  const Color shade = map_->tint * tint;
  const auto opaque_band = [&](const engine::MapLayer& layer) {
    return layer.pieces.empty() && layer.color.a * shade.a >= 1 && layer.far_color.a * shade.a >= 1;
  };
  for (int order = 0; order < std::ssize(map_->layers); ++order) {
    const engine::MapLayer& layer = map_->layers[order];
    LayerPainter painting{painter, placement, layer, order, shade};
    if (layer.pieces.empty()) {
      // A later band covers this one where it reaches as far along the lane or further.
      const auto [first, last] = CellsReach(map_->length, layer.step, from, to);
      const float sign = layer.across.y >= layer.across.x ? 1.f : -1.f;
      for (int later = order + 1; later < std::ssize(map_->layers); ++later) {
        const engine::MapLayer& over = map_->layers[later];
        if (!opaque_band(over)) continue;
        const auto [over_first, over_last] = CellsReach(map_->length, over.step, from, to);
        if (over_first > first || over_last < last) continue;
        painting.covered.push_back(std::minmax(over.across.x * sign, over.across.y * sign));
      }
      std::ranges::sort(painting.covered);
    } else if (layer.flat) {
      for (int later = order + 1; later < std::ssize(map_->layers); ++later) {
        const engine::MapLayer& over = map_->layers[later];
        if (!opaque_band(over)) continue;
        const auto [over_first, over_last] = CellsReach(map_->length, over.step, from, to);
        painting.hiding.push_back({std::minmax(over.across.x, over.across.y), over_first, over_last});
      }
    }
    painting.Paint(map_->length, from, to);
  }
}
