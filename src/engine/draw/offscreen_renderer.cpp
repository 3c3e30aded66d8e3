#include "engine/draw/offscreen_renderer.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <tuple>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

// Positions are rounded to this fraction of a pixel, so that neighbouring triangles agree exactly on their edge.
constexpr int64_t kSubpixels = 256;
constexpr float kFarthest = 1e6f;
// The rows are dealt out in turn to a few threads, so that each gets its share of the busy parts of the picture.
// Pictures smaller than two threads' worth of rows are painted at once.
constexpr int kLeastRowsEach = 64;
constexpr int kMostThreads = 8;

// Red, green, blue and alpha side by side, each computed exactly as it would be alone.
using Lanes = float __attribute__((vector_size(16)));
using WholeLanes = int32_t __attribute__((vector_size(16)));

[[gnu::always_inline]] inline Lanes LanesOf(const Pixel& pixel) {
  return Lanes{static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b),
               static_cast<float>(pixel.a)};
}

struct Point {
  int64_t x;
  int64_t y;
};

Point Fixed(Vec2 position) {
  const auto fix = [](float value) { return std::llround(std::clamp(value, -kFarthest, kFarthest) * kSubpixels); };
  return {fix(position.x), fix(position.y)};
}

// Twice the area of the triangle; its sign tells the side of the edge that the point is on.
int64_t Side(Point from, Point to, Point point) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// Of two triangles that share an edge, one alone gets the pixels exactly on it.
int64_t LeastInside(Point from, Point to) { return to.y < from.y || (to.y == from.y && to.x > from.x) ? 0 : 1; }

// Filtered between the four nearest texels; false where all four are clear, which leaves the pixel as it is.
[[gnu::always_inline]] inline bool Sample(const TiledPage& page, float u, float v, Lanes& texel) {
  const float x = u * Atlas::kPageWidth - 0.5f;
  const float y = v * Atlas::kPageHeight - 0.5f;
  const int left = std::clamp(static_cast<int>(x), 0, Atlas::kPageWidth - 2);
  const int top = std::clamp(static_cast<int>(y), 0, page.height() - 2);
  const Pixel* square[4];
  page.Square(left, top, square);
  const Pixel &above_left = *square[0], &above_right = *square[1], &below_left = *square[2], &below_right = *square[3];
  if ((above_left.a | above_right.a | below_left.a | below_right.a) == 0) return false;
  const float across = x - left;
  const float down = y - top;
  const Lanes upper = LanesOf(above_left) + (LanesOf(above_right) - LanesOf(above_left)) * across;
  const Lanes lower = LanesOf(below_left) + (LanesOf(below_right) - LanesOf(below_left)) * across;
  texel = (upper + (lower - upper) * down) * (1.f / 255);
  return true;
}

// A value at a point of the triangle from its value at the first corner and how it changes towards the others.
template <class Value>
struct Gradient {
  Value at_a, towards_b, towards_c;

  Gradient(Value a, Value b, Value c) : at_a(a), towards_b(b - a), towards_c(c - a) {}
  Value At(float weight_b, float weight_c) const { return at_a + towards_b * weight_b + towards_c * weight_c; }
};

class Triangle {
 public:
  Triangle(const TiledPage& page, Blend blend, const Vertex& a, const Vertex& b, const Vertex& c)
      : page_(page),
        additive_(blend == Blend::Additive),
        u_(a.uv.x, b.uv.x, c.uv.x),
        v_(a.uv.y, b.uv.y, c.uv.y),
        color_(LanesOf(a.color), LanesOf(b.color), LanesOf(c.color)) {
    // A texel that is the same all over the triangle, as for plain colour, is sampled once.
    if (a.uv == b.uv && a.uv == c.uv) constant_ = Sample(page, a.uv.x, a.uv.y, texel_) ? 1 : 0;
  }

  [[gnu::always_inline]] void Paint(Pixel& target, float weight_b, float weight_c) const {
    Lanes texel = texel_;
    if (constant_ == 0 ||
        (constant_ < 0 && !Sample(page_, u_.At(weight_b, weight_c), v_.At(weight_b, weight_c), texel)))
      return;
    if (texel[3] <= 0) return;
    const Lanes color = color_.At(weight_b, weight_c);
    const float alpha = texel[3] * color[3] * (1.f / 255);
    if (alpha <= 0) return;
    const float kept = additive_ ? 1 : 1 - alpha;
    Lanes sum = LanesOf(target) * kept + texel * color * alpha + 0.5f;
    sum = sum > 255 ? Lanes{} + 255 : sum;
    const WholeLanes channels = __builtin_convertvector(sum, WholeLanes);
    target.r = static_cast<uint8_t>(channels[0]);
    target.g = static_cast<uint8_t>(channels[1]);
    target.b = static_cast<uint8_t>(channels[2]);
  }

 private:
  const TiledPage& page_;
  bool additive_;
  // -1 while the texel varies, else whether the one texel shows at all.
  int constant_ = -1;
  Lanes texel_{};
  Gradient<float> u_, v_;
  Gradient<Lanes> color_;
};

// Narrows [first, last) towards the pixels of the row whose centres lie on the inner side of the edge. It keeps a pixel
// to spare at either end, for the exact test.
void NarrowSpan(Point from, Point to, int64_t least, int64_t centre_y, int& first, int& last) {
  const int64_t rise = to.y - from.y;
  if (rise == 0) return;
  // Side() = offset - rise * x_subpixels for points on this row.
  const double offset = static_cast<double>(to.x - from.x) * static_cast<double>(centre_y - from.y) +
                        static_cast<double>(rise) * static_cast<double>(from.x);
  const double crossing = ((offset - static_cast<double>(least)) / static_cast<double>(rise) - kSubpixels / 2) /
                          static_cast<double>(kSubpixels);
  const double clamped = std::clamp(crossing, -double{kFarthest}, double{kFarthest});
  if (rise > 0) {
    last = std::min(last, static_cast<int>(std::floor(clamped)) + 2);
  } else {
    first = std::max(first, static_cast<int>(std::ceil(clamped)) - 1);
  }
}

// Every `step`th row from `first` on.
struct Rows {
  int first;
  int step;
};

// Paints the part of the triangle that lies in the rows.
void FillTriangle(Bitmap& target, const TiledPage& page, const DrawList::Batch& batch, const Vertex* first,
                  const Vertex* second, const Vertex* third, Rows rows) {
  Point a = Fixed(first->position), b = Fixed(second->position), c = Fixed(third->position);
  const auto [min_y, max_y] = std::minmax({a.y, b.y, c.y});
  const int64_t first_row = std::max<int64_t>({static_cast<int64_t>(batch.clip.y), min_y / kSubpixels, 0});
  const int top = static_cast<int>(first_row + (rows.first - first_row % rows.step + rows.step) % rows.step);
  const int bottom = std::min<int64_t>(batch.clip.y + batch.clip.height, max_y / kSubpixels + 1);
  if (top >= bottom) return;
  if (Side(a, b, c) < 0) {
    std::swap(second, third);
    std::swap(b, c);
  }
  const int64_t area = Side(a, b, c);
  if (area <= 0) return;

  const auto [min_x, max_x] = std::minmax({a.x, b.x, c.x});
  const int left = std::max<int64_t>(batch.clip.x, min_x / kSubpixels);
  const int right = std::min<int64_t>(batch.clip.x + batch.clip.width, max_x / kSubpixels + 1);
  const int64_t least_a = LeastInside(b, c), least_b = LeastInside(c, a), least_c = LeastInside(a, b);
  const float per_area = 1.f / area;
  const Triangle triangle(page, batch.blend, *first, *second, *third);
  // How the sides change from one pixel to the next along a row.
  const int64_t step_a = -(c.y - b.y) * kSubpixels, step_b = -(a.y - c.y) * kSubpixels;

  for (int y = top; y < bottom; y += rows.step) {
    const int64_t centre_y = y * kSubpixels + kSubpixels / 2;
    int span_begin = left, span_end = right;
    for (const auto& [from, to, least] : {std::tuple{b, c, least_a}, {c, a, least_b}, {a, b, least_c}}) {
      NarrowSpan(from, to, least, centre_y, span_begin, span_end);
    }
    if (span_begin >= span_end) continue;
    const Point start{span_begin * kSubpixels + kSubpixels / 2, centre_y};
    int64_t to_a = Side(b, c, start), to_b = Side(c, a, start);
    Pixel* pixel = &target.At(span_begin, y);
    for (int x = span_begin; x < span_end; ++x, ++pixel, to_a += step_a, to_b += step_b) {
      const int64_t to_c = area - to_a - to_b;
      if (to_a < least_a || to_b < least_b || to_c < least_c) continue;
      triangle.Paint(*pixel, to_b * per_area, to_c * per_area);
    }
  }
}

void PaintRows(Bitmap& target, const std::vector<TiledPage>& pages, const DrawList& list, Rows rows) {
  for (const DrawList::Batch& batch : list.batches()) {
    const Vertex* vertices = &list.vertices()[batch.first_vertex];
    const int* index = &list.indices()[batch.first_index];
    for (const int* end = index + batch.index_count; index < end; index += 3) {
      FillTriangle(target, pages[batch.page], batch, vertices + index[0], vertices + index[1], vertices + index[2],
                   rows);
    }
  }
}

}  // namespace

Bitmap OffscreenRenderer::Render(DrawList& list) {
  for (const Atlas::Upload& upload : list.atlas().TakeUploads()) Store(upload);
  pages_.resize(list.atlas().page_count());

  // The list gathers its batches when they are first read, which must not happen on several threads at once.
  list.batches();
  Bitmap target(static_cast<int>(list.size().x), static_cast<int>(list.size().y), {0, 0, 0, 255});
  // Each pixel sees the triangles in the list's order whichever thread paints it, so the picture does not depend on
  // the number of threads.
  const int threads = std::clamp(target.height / kLeastRowsEach, 1,
                                 std::min<int>(kMostThreads, std::max(1u, std::thread::hardware_concurrency())));
  {
    std::vector<std::jthread> workers;
    for (int thread = 1; thread < threads; ++thread) {
      workers.emplace_back([&, thread] { PaintRows(target, pages_, list, {thread, threads}); });
    }
    PaintRows(target, pages_, list, {0, threads});
  }
  return target;
}

void OffscreenRenderer::Store(const Atlas::Upload& upload) {
  if (upload.page >= std::ssize(pages_)) pages_.resize(upload.page + 1);
  // The atlas starts a page over with an upload at its corner; what the page held goes, and its memory with it.
  if (upload.x == 0 && upload.y == 0) pages_[upload.page] = TiledPage{};
  pages_[upload.page].Write(upload.x, upload.y, upload.bitmap);
}

void TiledPage::Write(int left, int top, const Bitmap& bitmap) {
  height_ = std::max(height_, top + bitmap.height);
  const int right = left + bitmap.width, bottom = top + bitmap.height;
  for (int tile_y = top >> kTileShift; tile_y << kTileShift < bottom; ++tile_y) {
    for (int tile_x = left >> kTileShift; tile_x << kTileShift < right; ++tile_x) {
      Tile& tile = tiles_[tile_y * kTilesAcross + tile_x];
      if (!tile.texels) {
        tile.texels = std::make_unique_for_overwrite<Pixel[]>(kTileSize * kTileSize);
        std::fill_n(tile.texels.get(), kTileSize * kTileSize, tile.fill);
      }
      const int from_x = std::max(left, tile_x << kTileShift), to_x = std::min(right, (tile_x + 1) << kTileShift);
      const int from_y = std::max(top, tile_y << kTileShift), to_y = std::min(bottom, (tile_y + 1) << kTileShift);
      for (int y = from_y; y < to_y; ++y) {
        std::copy_n(&bitmap.At(from_x - left, y - top), to_x - from_x,
                    &tile.texels[(y & (kTileSize - 1)) * kTileSize + (from_x & (kTileSize - 1))]);
      }
      const Pixel* texels = tile.texels.get();
      if (std::all_of(texels, texels + kTileSize * kTileSize, [&](Pixel texel) { return texel == texels[0]; })) {
        tile.fill = texels[0];
        tile.texels.reset();
      }
    }
  }
}

}  // namespace engine
