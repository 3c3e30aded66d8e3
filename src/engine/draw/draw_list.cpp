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
constexpr int kLookBack = 16;
// Occluders smaller than this share of the screen would cost more to test than the pixels they save.
constexpr float kSmallestOccluder = 1.f / 16;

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

// Keeps the texels that are not clear and one clear row or column around them, which is all that filtering reads
// where a pixel is painted at all: a pixel that samples only clear texels is left as it was.
engine::Stamp Trimmed(engine::Bitmap bitmap) {
  int left = bitmap.width, right = -1, top = bitmap.height, bottom = -1;
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* row = &bitmap.At(0, y);
    for (int x = 0; x < bitmap.width; ++x) {
      if (row[x].a == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  left = std::max(left - 1, 0), top = std::max(top - 1, 0);
  right = std::min(right + 1, bitmap.width - 1), bottom = std::min(bottom + 1, bitmap.height - 1);
  const auto width = static_cast<float>(bitmap.width), height = static_cast<float>(bitmap.height);
  const Rect part{left / width, top / height, (right + 1 - left) / width, (bottom + 1 - top) / height};
  if (part == Rect{0, 0, 1, 1}) return {std::move(bitmap)};
  return {bitmap.Cropped(left, top, right + 1 - left, bottom + 1 - top), {0, 0}, part};
}

// Whether the two triangles of the quad map the picture alike, so that any piece of it may be drawn alone.
bool IsParallelogram(const DrawList::Quad& corners) {
  constexpr float kTolerance = 1e-3f;
  const Vec2 apart = corners[0] + corners[2] - corners[1] - corners[3];
  return std::abs(apart.x) <= kTolerance && std::abs(apart.y) <= kTolerance;
}

// The piece `part` of the parallelogram, in fractions of it.
DrawList::Quad PieceOf(const DrawList::Quad& corners, const Rect& part) {
  const Vec2 across = corners[1] - corners[0], down = corners[3] - corners[0];
  const auto at = [&](float x, float y) { return corners[0] + across * x + down * y; };
  const float right = part.x + part.width, bottom = part.y + part.height;
  return {at(part.x, part.y), at(right, part.y), at(right, bottom), at(part.x, bottom)};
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

Rect Union(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const float right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

// A pixel whose centre lies on the border of two shapes may be painted by both, so touching counts.
bool Touch(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

void DrawList::Begin(Vec2 size) {
  atlas_.BeginFrame();
  size_ = size;
  clips_.assign(1, {0, 0, size.x, size.y});
  layer_ = 0;
  overlay_run_ = -1;
  open_.clear();
  runs_.clear();
  occluders_.clear();
  covering_.clear();
  vertices_.clear();
  indices_.clear();
  assembled_ = false;
}

void DrawList::AddSprite(Sprite sprite, const Affine& transform, const Rect& rect, const SpritePaint& paint) {
  AddSprite(sprite, Corners(transform, rect), paint);
}

void DrawList::AddSprite(Sprite sprite, const Quad& corners, const SpritePaint& paint, const Rect& part) {
  AddSpriteOn(sprite, corners, paint, part, false);
}

void DrawList::AddSpritePiece(Sprite sprite, const Quad& whole, const Rect& piece, const SpritePaint& paint) {
  AddSpriteOn(sprite, whole, paint, piece, piece != Rect{0, 0, 1, 1});
}

void DrawList::AddSpriteOn(Sprite sprite, const Quad& corners, const SpritePaint& paint, const Rect& part,
                           bool in_place) {
  if (!sprite || paint.tint.a <= 0 || part.width <= 0 || part.height <= 0 || !IsVisible(BoundsOf(corners))) return;
  // The size of the whole picture on the screen.
  const Rect whole = in_place ? Rect{0, 0, 1, 1} : part;
  const float side =
      std::max(Distance(corners[0], corners[1]) / whole.width, Distance(corners[0], corners[3]) / whole.height);
  source_ = sprite.source();
  const auto add = [&](Atlas::Kind kind, const Color& color) {
    // The clear margins of a picture are left out, as they change nothing.
    const Atlas::Region region = SpriteRegion(sprite, side, kind, true);
    if (region.size.x <= 0) return;
    if (!in_place && region.part == Rect{0, 0, 1, 1}) {
      AddTextured(region.page, corners, PartOf(region.uv, part), Pack(color), paint.blend);
      return;
    }
    const Rect shown = Intersection(part, region.part);
    if (shown.width <= 0 || shown.height <= 0) return;
    const Rect in_corners = in_place ? shown
                                     : Rect{(shown.x - part.x) / part.width, (shown.y - part.y) / part.height,
                                            shown.width / part.width, shown.height / part.height};
    const Rect in_region{(shown.x - region.part.x) / region.part.width, (shown.y - region.part.y) / region.part.height,
                         shown.width / region.part.width, shown.height / region.part.height};
    AddPiece(region.page, corners, in_corners, PartOf(region.uv, in_region), Pack(color), paint.blend);
  };
  if (paint.grey) {
    add(Atlas::Kind::Grey, paint.tint);
  } else {
    add(Atlas::Kind::Sprite, paint.tint * sprite.source()->tint);
  }
  if (paint.flash.a > 0) add(Atlas::Kind::Silhouette, paint.flash * Color{1, 1, 1, paint.tint.a});
  source_ = nullptr;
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
  const int base = AddRun(kAnyPage, blend, BoundsOf(points, [](Vec2 point) { return point; }), points.size(),
                          (points.size() - 2) * 3);
  for (const Vec2 point : points) vertices_.push_back({point, Pack(color), Atlas::kWhite});
  for (int i = 2; i < std::ssize(points); ++i) indices_.insert(indices_.end(), {base, base + i - 1, base + i});
}

void DrawList::SetLayer(std::string_view name) {
  const auto found = std::ranges::find(layer_names_, name);
  layer_ = static_cast<int>(found - layer_names_.begin());
  if (found == layer_names_.end()) layer_names_.emplace_back(name);
}

void DrawList::MarkOverlay() {
  if (overlay_run_ < 0) overlay_run_ = static_cast<int>(runs_.size());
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

Atlas::Region DrawList::SpriteRegion(Sprite sprite, float longest_side, Atlas::Kind kind, bool trimmed) {
  const engine::Drawing& drawing = *sprite.source()->drawing;
  const int size = std::min(RasterSize(longest_side), drawing.LargestSize());
  const auto rasterise = [&drawing, size, kind, trimmed] {
    engine::Bitmap bitmap = drawing.Rasterise(size);
    Recolour(bitmap, kind);
    return trimmed ? Trimmed(std::move(bitmap)) : engine::Stamp{std::move(bitmap)};
  };
  return atlas_.Request({kind, drawing.id(), static_cast<uint16_t>(size), 0, trimmed}, rasterise, int64_t{size} * size);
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
  const int base = AddRun(page, blend, BoundsOf(vertices, [](const Vertex& vertex) { return vertex.position; }),
                          vertices.size(), indices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (const int index : indices) indices_.push_back(base + index);
}

// A quad is drawn as the triangles (0, 1, 2) and (0, 2, 3), each of which maps the picture in its own way unless the
// quad is a parallelogram. The piece is cut along their shared side, and each part is placed and textured as its
// triangle would place and texture it, so that the piece looks just as it does in the whole.
void DrawList::AddPiece(int page, const Quad& corners, const Rect& part, const Rect& uv, Pixel color, Blend blend) {
  if (IsParallelogram(corners)) return AddTextured(page, PieceOf(corners, part), uv, color, blend);
  struct Point {
    float x, y;
  };
  const float right = part.x + part.width, bottom = part.y + part.height;
  const std::array<Point, 4> piece{{{part.x, part.y}, {right, part.y}, {right, bottom}, {part.x, bottom}}};
  std::array<Vertex, 10> vertices;
  std::array<int, 18> indices;
  int vertex_count = 0, index_count = 0;
  const Vec2 diagonal = corners[2] - corners[0];
  const float u_scale = uv.width / part.width, v_scale = uv.height / part.height;
  for (const float side : {1.f, -1.f}) {
    // The part of the piece on one side of the shared side, where x = y, and the map of that side's triangle.
    std::array<Point, 5> shape;
    int count = 0;
    for (size_t i = 0; i < piece.size(); ++i) {
      const Point a = piece[i], b = piece[(i + 1) % piece.size()];
      const float from = (a.x - a.y) * side, to = (b.x - b.y) * side;
      if (from >= 0) shape[count++] = a;
      if ((from > 0 && to < 0) || (from < 0 && to > 0)) {
        const float x = a.x + (b.x - a.x) * (from / (from - to));
        shape[count++] = {x, x};
      }
    }
    if (count < 3) continue;
    const Vec2 across = side > 0 ? corners[1] - corners[0] : corners[2] - corners[3];
    const Vec2 down = side > 0 ? corners[2] - corners[1] : corners[3] - corners[0];
    const int first = vertex_count;
    for (int i = 0; i < count; ++i) {
      const auto [x, y] = shape[i];
      const Vec2 at = x == y ? corners[0] + diagonal * x : corners[0] + across * x + down * y;
      vertices[vertex_count++] = {at, color, {uv.x + (x - part.x) * u_scale, uv.y + (y - part.y) * v_scale}};
      if (i >= 2) {
        indices[index_count++] = first, indices[index_count++] = first + i - 1, indices[index_count++] = first + i;
      }
    }
  }
  if (index_count > 0) {
    AddMesh(page, std::span(vertices).first(vertex_count), std::span(indices).first(index_count), blend);
  }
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

void DrawList::AddOccluder(const Rect& rect) {
  // A pixel whose centre lies on the edge may be the occluder's neighbour's.
  const Rect seen = Intersection(rect, clips_.back());
  if (seen.width <= 2 || seen.height <= 2 || runs_.empty()) return;
  const Occluder occluder{{seen.x + 1, seen.y + 1, seen.width - 2, seen.height - 2}, static_cast<int>(runs_.size())};
  if (overlay_run_ >= 0 && occluder.first_run_after > overlay_run_) covering_.push_back(occluder);
  if (seen.width * seen.height < kSmallestOccluder * size_.x * size_.y) return;
  occluders_.push_back(occluder);
}

// Walks back from the last batch to the nearest of the draw's kind, as long as nothing in between overlaps the draw.
int DrawList::AddRun(int page, Blend blend, const Rect& bounds, size_t vertex_count, size_t index_count) {
  assembled_ = false;
  const Rect& clip = clips_.back();
  const Rect seen = Intersection(bounds, clip);
  const auto add = [&](int batch) {
    runs_.push_back({batch, static_cast<int>(vertices_.size()), static_cast<int>(indices_.size()),
                     static_cast<int>(vertex_count), static_cast<int>(index_count), seen, layer_, source_});
    open_[batch].vertex_count += static_cast<int>(vertex_count);
    open_[batch].index_count += static_cast<int>(index_count);
    return 0;
  };
  const auto fits = [&](const Open& batch) {
    return batch.blend == blend && batch.clip == clip &&
           (batch.page == page || page == kAnyPage || batch.page == kAnyPage);
  };
  const int last = static_cast<int>(open_.size()) - 1;
  for (int index = last; index >= 0 && index > last - kLookBack; --index) {
    Open& batch = open_[index];
    if (fits(batch)) {
      if (batch.page == kAnyPage) batch.page = page;
      batch.bounds = Union(batch.bounds, seen);
      return add(index);
    }
    if (Touch(batch.bounds, seen)) break;
  }
  open_.push_back({page, blend, clip, seen, 0, 0});
  return add(last + 1);
}

bool DrawList::Hidden(int run) const {
  const Rect& bounds = runs_[run].bounds;
  return std::ranges::any_of(occluders_, [&](const Occluder& occluder) {
    return occluder.first_run_after > run && Contains(occluder.rect, bounds);
  });
}

std::vector<DrawList::Shown> DrawList::ShownDraws() const {
  std::vector<Shown> shown;
  for (int i = 0; i < std::ssize(runs_); ++i) {
    const Run& run = runs_[i];
    if (Hidden(i) || open_[run.batch].clip.width <= 0 || open_[run.batch].clip.height <= 0) continue;
    shown.push_back({layer_names_[run.layer], run.source, open_[run.batch].clip,
                     std::span(vertices_).subspan(run.first_vertex, run.vertex_count),
                     std::span(indices_).subspan(run.first_index, run.index_count),
                     overlay_run_ >= 0 && i >= overlay_run_});
  }
  return shown;
}

// Lays each batch's runs one after another, in the order they came, leaving out those that are hidden and the
// batches that are left with nothing.
const DrawList::Output& DrawList::Assembled() const {
  if (assembled_) return output_;
  std::vector<Open> counted = open_;
  std::vector<bool> hidden(runs_.size(), false);
  if (!occluders_.empty()) {
    for (Open& batch : counted) batch.vertex_count = batch.index_count = 0;
    for (int i = 0; i < std::ssize(runs_); ++i) {
      hidden[i] = Hidden(i);
      if (hidden[i]) continue;
      counted[runs_[i].batch].vertex_count += runs_[i].vertex_count;
      counted[runs_[i].batch].index_count += runs_[i].index_count;
    }
  }
  output_.batches.clear();
  shown_batch_.assign(counted.size(), -1);
  int vertex_count = 0, index_count = 0;
  for (size_t i = 0; i < counted.size(); ++i) {
    const Open& batch = counted[i];
    if (batch.index_count == 0) continue;
    shown_batch_[i] = static_cast<int>(output_.batches.size());
    output_.batches.push_back({batch.page == kAnyPage ? 0 : batch.page, batch.blend, batch.clip, vertex_count,
                               index_count, batch.index_count, batch.index_count});
    vertex_count += batch.vertex_count;
    index_count += batch.index_count;
  }
  output_.vertices.resize(vertex_count);
  output_.indices.resize(index_count);
  filled_.assign(output_.batches.size(), {0, 0});
  output_.covers.clear();
  auto covering = covering_.begin();
  for (size_t i = 0; i < runs_.size(); ++i) {
    const Run& run = runs_[i];
    const bool placed = !hidden[i] && shown_batch_[run.batch] >= 0;
    // An occluder hides what came before the draw just before it, which covers its rectangle.
    for (; covering != covering_.end() && covering->first_run_after <= static_cast<int>(i) + 1; ++covering) {
      if (placed && covering->first_run_after == static_cast<int>(i) + 1 && Contains(run.bounds, covering->rect)) {
        output_.covers.push_back({covering->rect, shown_batch_[run.batch], filled_[shown_batch_[run.batch]][1]});
      }
    }
    if (!placed) continue;
    Batch& batch = output_.batches[shown_batch_[run.batch]];
    auto& [vertices_filled, indices_filled] = filled_[shown_batch_[run.batch]];
    // A batch's runs come in order, so what lies over the world follows the rest of it.
    if (overlay_run_ >= 0 && static_cast<int>(i) >= overlay_run_ && batch.overlay_index == batch.index_count) {
      batch.overlay_index = indices_filled;
    }
    // Most runs are a single quad, too short for a call to copy them.
    const Vertex* vertex_from = vertices_.data() + run.first_vertex;
    Vertex* vertex_to = output_.vertices.data() + batch.first_vertex + vertices_filled;
    for (int i = 0; i < run.vertex_count; ++i) vertex_to[i] = vertex_from[i];
    const int* index_from = indices_.data() + run.first_index;
    int* index_to = output_.indices.data() + batch.first_index + indices_filled;
    for (int i = 0; i < run.index_count; ++i) index_to[i] = index_from[i] + vertices_filled;
    vertices_filled += run.vertex_count;
    indices_filled += run.index_count;
  }
  std::ranges::sort(output_.covers, {}, [](const Cover& cover) { return std::pair(cover.batch, cover.index); });
  assembled_ = true;
  return output_;
}
