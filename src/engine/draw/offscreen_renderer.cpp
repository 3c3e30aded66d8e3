#include "engine/draw/offscreen_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

// Positions are rounded to this fraction of a pixel, so that neighbouring triangles agree exactly on their edge.
constexpr int64_t kSubpixels = 256;
constexpr float kFarthest = 1e6f;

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

struct Shade {
  float r, g, b, a;
};

Shade Sample(const Bitmap& page, float u, float v) {
  const float x = u * Atlas::kPageWidth - 0.5f;
  const float y = v * Atlas::kPageHeight - 0.5f;
  const int left = std::clamp(static_cast<int>(x), 0, page.width - 2);
  const int top = std::clamp(static_cast<int>(y), 0, page.height - 2);
  const float across = x - left;
  const float down = y - top;
  const Pixel* above = &page.At(left, top);
  const Pixel* below = above + page.width;
  const auto mix = [&](uint8_t Pixel::*channel) {
    const float upper = above[0].*channel + (above[1].*channel - above[0].*channel) * across;
    const float lower = below[0].*channel + (below[1].*channel - below[0].*channel) * across;
    return (upper + (lower - upper) * down) * (1.f / 255);
  };
  return {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)};
}

// The texel is given when it is the same all over the triangle, as for plain colour.
void Paint(Pixel& target, const Bitmap& page, Blend blend, const Vertex* const (&corners)[3], const float (&weights)[3],
           const std::optional<Shade>& constant) {
  const Vertex &a = *corners[0], &b = *corners[1], &c = *corners[2];
  const auto mix = [&](float at_a, float at_b, float at_c) {
    return at_a + (at_b - at_a) * weights[1] + (at_c - at_a) * weights[2];
  };
  const Shade texel = constant ? *constant : Sample(page, mix(a.uv.x, b.uv.x, c.uv.x), mix(a.uv.y, b.uv.y, c.uv.y));
  if (texel.a <= 0) return;
  const float alpha = texel.a * mix(a.color.a, b.color.a, c.color.a) * (1.f / 255);
  if (alpha <= 0) return;
  const float kept = blend == Blend::Additive ? 1 : 1 - alpha;
  const auto over = [&](uint8_t under, float value) {
    const float sum = under * kept + value * alpha + 0.5f;
    return static_cast<uint8_t>(sum > 255 ? 255 : sum);
  };
  target.r = over(target.r, texel.r * mix(a.color.r, b.color.r, c.color.r));
  target.g = over(target.g, texel.g * mix(a.color.g, b.color.g, c.color.g));
  target.b = over(target.b, texel.b * mix(a.color.b, b.color.b, c.color.b));
}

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

void FillTriangle(Bitmap& target, const Bitmap& page, const DrawList::Batch& batch, const Vertex* first,
                  const Vertex* second, const Vertex* third) {
  if (Side(Fixed(first->position), Fixed(second->position), Fixed(third->position)) < 0) std::swap(second, third);
  const Point a = Fixed(first->position), b = Fixed(second->position), c = Fixed(third->position);
  const int64_t area = Side(a, b, c);
  if (area <= 0) return;

  const auto [min_x, max_x] = std::minmax({a.x, b.x, c.x});
  const auto [min_y, max_y] = std::minmax({a.y, b.y, c.y});
  const int left = std::max<int64_t>(batch.clip.x, min_x / kSubpixels);
  const int right = std::min<int64_t>(batch.clip.x + batch.clip.width, max_x / kSubpixels + 1);
  const int top = std::max<int64_t>(batch.clip.y, min_y / kSubpixels);
  const int bottom = std::min<int64_t>(batch.clip.y + batch.clip.height, max_y / kSubpixels + 1);
  const int64_t least_a = LeastInside(b, c), least_b = LeastInside(c, a), least_c = LeastInside(a, b);
  const float per_area = 1.f / area;
  const bool one_texel = first->uv == second->uv && first->uv == third->uv;
  const std::optional<Shade> constant =
      one_texel ? std::optional(Sample(page, first->uv.x, first->uv.y)) : std::nullopt;

  for (int y = top; y < bottom; ++y) {
    const int64_t centre_y = y * kSubpixels + kSubpixels / 2;
    int span_begin = left, span_end = right;
    for (const auto& [from, to, least] : {std::tuple{b, c, least_a}, {c, a, least_b}, {a, b, least_c}}) {
      NarrowSpan(from, to, least, centre_y, span_begin, span_end);
    }
    for (int x = span_begin; x < span_end; ++x) {
      const Point centre{x * kSubpixels + kSubpixels / 2, y * kSubpixels + kSubpixels / 2};
      const int64_t to_a = Side(b, c, centre), to_b = Side(c, a, centre), to_c = area - to_a - to_b;
      if (to_a < least_a || to_b < least_b || to_c < least_c) continue;
      Paint(target.At(x, y), page, batch.blend, {first, second, third},
            {to_a * per_area, to_b * per_area, to_c * per_area}, constant);
    }
  }
}

}  // namespace

Bitmap OffscreenRenderer::Render(DrawList& list) {
  for (const Atlas::Upload& upload : list.atlas().TakeUploads()) Store(upload);
  pages_.resize(list.atlas().page_count());

  Bitmap target(static_cast<int>(list.size().x), static_cast<int>(list.size().y), {0, 0, 0, 255});
  for (const DrawList::Batch& batch : list.batches()) {
    const Vertex* vertices = &list.vertices()[batch.first_vertex];
    const int* index = &list.indices()[batch.first_index];
    for (const int* end = index + batch.index_count; index < end; index += 3) {
      FillTriangle(target, pages_[batch.page], batch, vertices + index[0], vertices + index[1], vertices + index[2]);
    }
  }
  return target;
}

// A page is only as tall as the part of it that is in use.
void OffscreenRenderer::Store(const Atlas::Upload& upload) {
  if (upload.page >= std::ssize(pages_)) pages_.resize(upload.page + 1);
  Bitmap& page = pages_[upload.page];
  page.width = Atlas::kPageWidth;
  page.height = std::max(page.height, upload.y + upload.bitmap.height);
  page.pixels.resize(static_cast<size_t>(page.width) * page.height);
  for (int y = 0; y < upload.bitmap.height; ++y) {
    std::copy_n(&upload.bitmap.At(0, y), upload.bitmap.width, &page.At(upload.x, upload.y + y));
  }
}

}  // namespace engine
