#include "engine/world/scenery.h"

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

struct LayerPainter {
  Painter& painter;
  const Placement& placement;
  const engine::MapLayer& layer;
  int order;
  Color tint;

  void Paint(float length, float from, float to) const {
    const int cells = std::max<int>(std::lround(length / layer.step), 1);
    const float step = length / cells;
    for (int cell = std::lround(from / step); cell < std::lround(to / step); ++cell) {
      if (layer.pieces.empty()) {
        PaintBand(cell * step, (cell + 1) * step);
      } else {
        PaintRow((cell % cells + cells) % cells, (cell + 0.5f) * step);
      }
    }
  }

  void PaintBand(float from, float to) const {
    const auto [far, near] = layer.across;
    const Color far_color = layer.far_color * tint;
    const Color near_color = layer.color * tint;
    painter.AddGround(
        order,
        {placement({far, 0, from}), placement({far, 0, to}), placement({near, 0, to}), placement({near, 0, from})},
        {far_color, far_color, near_color, near_color});
  }

  void PaintRow(int row, float z) const {
    const float width = layer.across.y - layer.across.x;
    for (int column = 0; column <= std::abs(width) / layer.step; ++column) {
      Dice dice(order << 16 | column, row);
      if (dice.Roll() >= layer.chance) continue;
      const float stray = layer.jitter * layer.step;
      const float x = layer.across.x + std::copysign(column * layer.step, width) + dice.Between(-stray, stray);
      const Vec3 point = placement({x, 0, z + dice.Between(-stray, stray)});
      if (painter.projection().IsInFront(point)) PaintPiece(point, dice);
    }
  }

  void PaintPiece(Vec3 point, Dice& dice) const {
    const Picture& piece = layer.pieces[static_cast<size_t>(dice.Roll() * layer.pieces.size())];
    const float scale = dice.Between(layer.size.x, layer.size.y) / Picture::kPixelsPerUnit;
    const float shade = 1 - layer.shading * dice.Roll();
    const SpritePaint paint{.tint = layer.color * Color{shade, shade, shade, 1} * (layer.lit ? Color{} : tint)};
    if (layer.flat) {
      const Rect area = Affine::Scaled({scale * placement.scale.z, scale * placement.scale.x}).Bounds(piece.box);
      painter.AddFlat(order, piece.sprite, painter.LevelQuad(point, area), paint);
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
  for (int order = 0; order < std::ssize(map_->layers); ++order) {
    LayerPainter{painter, placement, map_->layers[order], order, map_->tint * tint}.Paint(map_->length, from, to);
  }
}
