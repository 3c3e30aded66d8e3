#include "engine/draw/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/sprite_source.h"

using engine::Atlas;
using engine::Pixel;

namespace {

constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr float kSmallestSprite = 8;
constexpr float kLargestSprite = 1024;
constexpr float kSizesPerOctave = 3;
// How many batches a draw may pass to join an earlier one of its kind.
constexpr size_t kLookBack = 16;

// Sprites are rasterised at a few sizes only, so that one that grows or shrinks is not rasterised every frame.
int RasterSize(float longest_side) {
  const float wanted = std::clamp(longest_side, kSmallestSprite, kLargestSprite);
  return std::lround(std::exp2(std::ceil(std::log2(wanted) * kSizesPerOctave - 0.1f) / kSizesPerOctave));
}

void Recolour(engine::Bitmap& bitmap, Atlas::Kind kind) {
  if (kind == Atlas::Kind::Sprite) return;
  for (Pixel& pixel : bitmap.pixels) {
    const int grey = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8;
    pixel.r = pixel.g = pixel.b = kind == Atlas::Kind::Grey ? grey : 255;
  }
}

Rect BoundsOf(const DrawList::Quad& corners) {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  return {left, top, right - left, bottom - top};
}

template <class Points, class Position>
Rect BoundsOf(const Points& points, Position position) {
  Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  for (const auto& point : points) {
    const Vec2 at = position(point);
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(right - left, 0.f), std::max(bottom - top, 0.f)};
}

Rect Union(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const float right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

// A pixel whose centre lies on the border of two shapes may be painted by both, so touching counts.
bool Touch(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

}  // namespace

void DrawList::Begin(Vec2 size) {
  atlas_.BeginFrame();
  size_ = size;
  clips_.assign(1, {0, 0, size.x, size.y});
  open_count_ = 0;
  assembled_ = false;
}

void DrawList::AddSprite(Sprite sprite, const Affine& transform, const Rect& rect, const SpritePaint& paint) {
  AddSprite(sprite, Corners(transform, rect), paint);
}

void DrawList::AddSprite(Sprite sprite, const Quad& corners, const SpritePaint& paint, const Rect& part) {
  if (!sprite || paint.tint.a <= 0 || part.width <= 0 || part.height <= 0 || !IsVisible(BoundsOf(corners))) return;
  const float side =
      std::max(Distance(corners[0], corners[1]) / part.width, Distance(corners[0], corners[3]) / part.height);
  const auto add = [&](Atlas::Kind kind, const Color& color) {
    const Atlas::Region& region = SpriteRegion(sprite, side, kind);
    if (region.size.x > 0) AddTextured(region.page, corners, PartOf(region.uv, part), Pack(color), paint.blend);
  };
  if (paint.grey) {
    add(Atlas::Kind::Grey, paint.tint);
  } else {
    add(Atlas::Kind::Sprite, paint.tint * sprite.source()->tint);
  }
  if (paint.flash.a > 0) add(Atlas::Kind::Silhouette, paint.flash * Color{1, 1, 1, paint.tint.a});
}

void DrawList::AddQuad(const Quad& corners, const std::array<Color, 4>& colors, Blend blend) {
  if (!IsVisible(BoundsOf(corners))) return;
  std::array<Vertex, 4> vertices;
  for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = {corners[i], Pack(colors[i]), Atlas::kWhite};
  AddMesh(kAnyPage, vertices, kQuadIndices, blend);
}

void DrawList::AddRect(const Rect& rect, const Color& top, const Color& bottom) {
  AddQuad(Corners({}, rect), {top, top, bottom, bottom});
}

void DrawList::AddPolygon(std::span<const Vec2> points, const Color& color, Blend blend) {
  if (points.size() < 3) return;
  Open& batch = BatchFor(kAnyPage, blend, BoundsOf(points, [](Vec2 point) { return point; }));
  const int base = static_cast<int>(batch.vertices.size());
  for (const Vec2 point : points) batch.vertices.push_back({point, Pack(color), Atlas::kWhite});
  for (int i = 2; i < std::ssize(points); ++i)
    batch.indices.insert(batch.indices.end(), {base, base + i - 1, base + i});
}

void DrawList::PushClip(const Rect& rect) {
  const Rect outer = clips_.back();
  const float left = std::max(outer.x, std::round(rect.x));
  const float top = std::max(outer.y, std::round(rect.y));
  const float right = std::min(outer.x + outer.width, std::round(rect.x + rect.width));
  const float bottom = std::min(outer.y + outer.height, std::round(rect.y + rect.height));
  clips_.push_back({left, top, std::max(right - left, 0.f), std::max(bottom - top, 0.f)});
}

bool DrawList::IsVisible(const Rect& bounds) const {
  const Rect& clip = clips_.back();
  return clip.width > 0 && clip.height > 0 && bounds.x < clip.x + clip.width && bounds.x + bounds.width > clip.x &&
         bounds.y < clip.y + clip.height && bounds.y + bounds.height > clip.y;
}

const Atlas::Region& DrawList::SpriteRegion(Sprite sprite, float longest_side, Atlas::Kind kind) {
  const engine::Drawing& drawing = *sprite.source()->drawing;
  const int size = std::min(RasterSize(longest_side), drawing.LargestSize());
  return atlas_.Get({kind, drawing.id(), static_cast<uint16_t>(size), 0}, [&] {
    engine::Stamp stamp{drawing.Rasterise(size)};
    Recolour(stamp.bitmap, kind);
    return stamp;
  });
}

void DrawList::AddTextured(int page, const Quad& corners, const Rect& uv, Pixel color, Blend blend) {
  const float right = uv.x + uv.width;
  const float bottom = uv.y + uv.height;
  const std::array<Vertex, 4> vertices{{{corners[0], color, {uv.x, uv.y}},
                                        {corners[1], color, {right, uv.y}},
                                        {corners[2], color, {right, bottom}},
                                        {corners[3], color, {uv.x, bottom}}}};
  AddMesh(page, vertices, kQuadIndices, blend);
}

void DrawList::AddMesh(int page, std::span<const Vertex> vertices, std::span<const int> indices, Blend blend) {
  Open& batch = BatchFor(page, blend, BoundsOf(vertices, [](const Vertex& vertex) { return vertex.position; }));
  const int base = static_cast<int>(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
  const size_t first = batch.indices.size();
  batch.indices.resize(first + indices.size());
  std::ranges::transform(indices, batch.indices.begin() + static_cast<ptrdiff_t>(first),
                         [base](int index) { return base + index; });
}

DrawList::Quad DrawList::Corners(const Affine& transform, const Rect& rect) {
  const float right = rect.x + rect.width;
  const float bottom = rect.y + rect.height;
  return {transform({rect.x, rect.y}), transform({right, rect.y}), transform({right, bottom}),
          transform({rect.x, bottom})};
}

Pixel DrawList::Pack(const Color& color) {
  const auto byte = [](float value) { return static_cast<uint8_t>(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Walks back from the last batch to the nearest of the draw's kind, as long as nothing in between overlaps the draw.
DrawList::Open& DrawList::BatchFor(int page, Blend blend, const Rect& bounds) {
  assembled_ = false;
  const Rect& clip = clips_.back();
  const Rect seen = Intersection(bounds, clip);
  const auto fits = [&](const Open& batch) {
    return batch.blend == blend && batch.clip == clip &&
           (batch.page == page || page == kAnyPage || batch.page == kAnyPage);
  };
  for (size_t back = 1; back <= std::min(open_count_, kLookBack); ++back) {
    Open& batch = open_[open_count_ - back];
    if (fits(batch)) {
      if (batch.page == kAnyPage) batch.page = page;
      batch.bounds = Union(batch.bounds, seen);
      return batch;
    }
    if (Touch(batch.bounds, seen)) break;
  }
  if (open_count_ == open_.size()) open_.emplace_back();
  Open& batch = open_[open_count_++];
  batch.page = page;
  batch.blend = blend;
  batch.clip = clip;
  batch.bounds = seen;
  batch.vertices.clear();
  batch.indices.clear();
  return batch;
}

const DrawList::Output& DrawList::Assembled() const {
  if (assembled_) return output_;
  output_.vertices.clear();
  output_.indices.clear();
  output_.batches.clear();
  for (size_t i = 0; i < open_count_; ++i) {
    const Open& batch = open_[i];
    output_.batches.push_back({batch.page == kAnyPage ? 0 : batch.page, batch.blend, batch.clip,
                               static_cast<int>(output_.vertices.size()), static_cast<int>(output_.indices.size()),
                               static_cast<int>(batch.indices.size())});
    output_.vertices.insert(output_.vertices.end(), batch.vertices.begin(), batch.vertices.end());
    output_.indices.insert(output_.indices.end(), batch.indices.begin(), batch.indices.end());
  }
  assembled_ = true;
  return output_;
}
