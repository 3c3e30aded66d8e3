#include "engine/draw/offscreen_renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <thread>
#include <tuple>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

// Positions are rounded to this fraction of a pixel, so that neighbouring triangles agree exactly on their edge.
constexpr int64_t kSubpixels = 256;
constexpr float kFarthest = 1e6f;
// Bands of rows are dealt out in turn to a few threads, so that each gets its share of the busy parts of the picture.
// Pictures smaller than two threads' worth of rows are painted at once.
constexpr int kLeastRowsEach = 64;
constexpr int kMostThreads = 8;

// Red, green, blue and alpha side by side, each computed exactly as it would be alone.
using Lanes = float __attribute__((vector_size(16)));
using WholeLanes = int32_t __attribute__((vector_size(16)));

#ifdef __SSE2__
[[gnu::always_inline]] inline Lanes LanesOf(const Pixel& pixel) {
  const auto word = std::bit_cast<uint32_t>(pixel);
  const __m128i zero = _mm_setzero_si128();
  return reinterpret_cast<Lanes>(
      _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(word)), zero), zero)));
}

// Rounded down to whole channels; alpha stays as it was.
[[gnu::always_inline]] inline void StoreColour(Pixel& target, Lanes sum) {
  const __m128i whole = _mm_cvttps_epi32(reinterpret_cast<__m128>(sum));
  const auto bytes = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(whole, whole), whole)));
  target = std::bit_cast<Pixel>((std::bit_cast<uint32_t>(target) & 0xff000000u) | (bytes & 0x00ffffffu));
}
#else
[[gnu::always_inline]] inline Lanes LanesOf(const Pixel& pixel) {
  return Lanes{static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b),
               static_cast<float>(pixel.a)};
}

[[gnu::always_inline]] inline void StoreColour(Pixel& target, Lanes sum) {
  const WholeLanes channels = __builtin_convertvector(sum, WholeLanes);
  target.r = static_cast<uint8_t>(channels[0]);
  target.g = static_cast<uint8_t>(channels[1]);
  target.b = static_cast<uint8_t>(channels[2]);
}
#endif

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

// The weights of a triangle's second and third corners at a row's first pixel, times twice its area, and how they
// change from one pixel to the next.
struct RowWeights {
  int64_t to_b, to_c, step_b, step_c;
  float per_area;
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
    if (constant_ == 0) plain_ = Plain::Unseen;
    one_colour_ = a.color == b.color && a.color == c.color;
    // With one colour as well, each pixel gets the same share of it, added as Paint adds it.
    if (constant_ == 1 && one_colour_) {
      const Lanes color = LanesOf(a.color);
      const float alpha = texel_[3] * color[3] * (1.f / 255);
      plain_ = alpha > 0 ? Plain::Blended : Plain::Unseen;
      if (alpha > 0) {
        kept_ = additive_ ? 1 : 1 - alpha;
        added_ = texel_ * color * alpha;
        if (kept_ == 0) {
          plain_ = Plain::Opaque;
          Lanes sum = added_ + 0.5f;
          sum = sum > 255 ? Lanes{} + 255 : sum;
          const WholeLanes channels = __builtin_convertvector(sum, WholeLanes);
          opaque_ = {static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                     static_cast<uint8_t>(channels[2]), 0};
        }
      }
    }
  }

  // Of one texel and one colour: nothing shows, it covers what is below, or it is blended the same everywhere.
  enum class Plain : uint8_t { No, Unseen, Opaque, Blended };
  Plain plain() const { return plain_; }

  // Paints pixels [first, last) of a row, all of which the triangle covers; only for a plain triangle.
  void PaintPlain(Pixel* first, Pixel* last) const {
    if (plain_ == Plain::Opaque) {
      for (Pixel* pixel = first; pixel < last; ++pixel)
        pixel->r = opaque_.r, pixel->g = opaque_.g, pixel->b = opaque_.b;
      return;
    }
    for (Pixel* pixel = first; pixel < last; ++pixel) Store(*pixel, LanesOf(*pixel) * kept_ + added_ + 0.5f);
  }

  bool varies() const { return constant_ < 0; }

#ifdef __SSE2__
  // Paints `count` pixels of a row from `first` on, all of which the triangle covers, with the texel's position
  // stepped in fixed point from one pixel to the next and filtered in 1/256ths: a little less exact than Paint, which
  // works it out anew at each pixel, and several times quicker. `weights` steps the corners' weights of the pixels.
  void PaintQuick(Pixel* pixel, int count, RowWeights weights) const {
    constexpr float kOne = 1 << 16;
    const auto texel_x = [&](float weight_b, float weight_c) {
      return u_.At(weight_b, weight_c) * Atlas::kPageWidth - 0.5f;
    };
    const auto texel_y = [&](float weight_b, float weight_c) {
      return v_.At(weight_b, weight_c) * Atlas::kPageHeight - 0.5f;
    };
    const float first_b = weights.to_b * weights.per_area, first_c = weights.to_c * weights.per_area;
    const float last_b = (weights.to_b + weights.step_b * (count - 1)) * weights.per_area;
    const float last_c = (weights.to_c + weights.step_c * (count - 1)) * weights.per_area;
    const float first_x = texel_x(first_b, first_c), first_y = texel_y(first_b, first_c);
    const float steps = static_cast<float>(std::max(count - 1, 1));
    const auto fixed = [&](float value) {
      return std::llround(std::clamp(value, -float{Atlas::kPageWidth}, float{Atlas::kPageWidth}) * kOne);
    };
    const QuickRow row{fixed(first_x),
                       fixed(first_y),
                       fixed((texel_x(last_b, last_c) - first_x) / steps),
                       fixed((texel_y(last_b, last_c) - first_y) / steps),
                       Atlas::kPageWidth - 2,
                       std::max(page_.height() - 2, 0)};
    // A row that stays inside the page needs no clamping, since its positions lie on a line.
    const auto inside = [&](int64_t from, int64_t step, int most) {
      const int64_t to = from + step * (count - 1), limit = int64_t{most + 1} << 16;
      return from >= 0 && to >= 0 && from < limit && to < limit;
    };
    if (inside(row.x, row.step_x, row.most_left) && inside(row.y, row.step_y, row.most_top)) {
      PaintQuickRow<false>(pixel, count, row, weights);
    } else {
      PaintQuickRow<true>(pixel, count, row, weights);
    }
  }

  struct QuickRow {
    // Positions in texels and 1/65536ths of one.
    int64_t x, y, step_x, step_y;
    int most_left, most_top;
  };

  template <bool kClamped>
  void PaintQuickRow(Pixel* pixel, int count, QuickRow row, RowWeights weights) const {
    const __m128i zero = _mm_setzero_si128();
    Lanes color = color_.at_a;
    for (int i = 0; i < count; ++i, ++pixel, row.x += row.step_x, row.y += row.step_y, weights.to_b += weights.step_b,
             weights.to_c += weights.step_c) {
      int64_t left = row.x >> 16, top = row.y >> 16, across = (row.x >> 8) & 255, down = (row.y >> 8) & 255;
      if constexpr (kClamped) {
        left = std::clamp<int64_t>(left, 0, row.most_left), top = std::clamp<int64_t>(top, 0, row.most_top);
        across = std::clamp<int64_t>((row.x - (left << 16)) >> 8, 0, 256);
        down = std::clamp<int64_t>((row.y - (top << 16)) >> 8, 0, 256);
      }
      const Pixel* square[4];
      page_.Square(static_cast<int>(left), static_cast<int>(top), square);
      if ((square[0]->a | square[1]->a | square[2]->a | square[3]->a) == 0) continue;
      const auto word = [&](int corner) { return _mm_cvtsi32_si128(std::bit_cast<int>(*square[corner])); };
      const __m128i upper = _mm_unpacklo_epi8(_mm_unpacklo_epi32(word(0), word(1)), zero);
      const __m128i lower = _mm_unpacklo_epi8(_mm_unpacklo_epi32(word(2), word(3)), zero);
      // Each sum stays within 255 * 256, which sixteen bits hold.
      const __m128i between =
          _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(upper, _mm_set1_epi16(static_cast<short>(256 - down))),
                                       _mm_mullo_epi16(lower, _mm_set1_epi16(static_cast<short>(down)))),
                         8);
      const short right_weight = static_cast<short>(across), left_weight = static_cast<short>(256 - across);
      const __m128i sides =
          _mm_mullo_epi16(between, _mm_set_epi16(right_weight, right_weight, right_weight, right_weight, left_weight,
                                                 left_weight, left_weight, left_weight));
      const __m128i filtered = _mm_add_epi16(sides, _mm_srli_si128(sides, 8));
      const Lanes texel =
          reinterpret_cast<Lanes>(_mm_cvtepi32_ps(_mm_unpacklo_epi16(filtered, zero))) * (1.f / (255 * 256));
      if (texel[3] <= 0) continue;
      if (!one_colour_) color = color_.At(weights.to_b * weights.per_area, weights.to_c * weights.per_area);
      const float alpha = texel[3] * color[3] * (1.f / 255);
      if (alpha <= 0) continue;
      const float kept = additive_ ? 1 : 1 - alpha;
      Store(*pixel, LanesOf(*pixel) * kept + texel * color * alpha + 0.5f);
    }
  }
#endif

  // As PaintQuick for one texel whose colour changes across the triangle: the colour is stepped along the row.
  void ShadeQuick(Pixel* pixel, int count, RowWeights weights) const {
    if (constant_ == 0 || texel_[3] <= 0) return;
    const float first_b = weights.to_b * weights.per_area, first_c = weights.to_c * weights.per_area;
    const float last_b = (weights.to_b + weights.step_b * (count - 1)) * weights.per_area;
    const float last_c = (weights.to_c + weights.step_c * (count - 1)) * weights.per_area;
    Lanes color = color_.At(first_b, first_c);
    const Lanes step = (color_.At(last_b, last_c) - color) / static_cast<float>(std::max(count - 1, 1));
    for (const Pixel* end = pixel + count; pixel < end; ++pixel, color += step) {
      const float alpha = texel_[3] * color[3] * (1.f / 255);
      if (alpha <= 0) continue;
      const float kept = additive_ ? 1 : 1 - alpha;
      Store(*pixel, LanesOf(*pixel) * kept + texel_ * color * alpha + 0.5f);
    }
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
    Store(target, LanesOf(target) * kept + texel * color * alpha + 0.5f);
  }

 private:
  [[gnu::always_inline]] static void Store(Pixel& target, Lanes sum) {
    StoreColour(target, sum > 255 ? Lanes{} + 255 : sum);
  }

  const TiledPage& page_;
  bool additive_;
  // -1 while the texel varies, else whether the one texel shows at all.
  int constant_ = -1;
  Lanes texel_{};
  Gradient<float> u_, v_;
  Gradient<Lanes> color_;
  bool one_colour_ = false;
  Plain plain_ = Plain::No;
  float kept_ = 1;
  Lanes added_{};
  Pixel opaque_;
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

// The rows of every `count`th band of kBandRows from band `index` on. Bands keep a small triangle to one thread or
// two, each of which works out its sides and texels anew.
struct Rows {
  static constexpr int kBandRows = 16;

  int index;
  int count;

  // The first row of these at or below `row`.
  int From(int row) const {
    const int band = row / kBandRows, ahead = (index - band % count + count) % count;
    return ahead == 0 ? row : (band + ahead) * kBandRows;
  }
  // The row after `row` among these.
  int After(int row) const { return (row + 1) % kBandRows != 0 ? row + 1 : row + 1 + (count - 1) * kBandRows; }
};

// Paints the part of the triangle that lies in the rows.
void FillTriangle(Bitmap& target, const TiledPage& page, const DrawList::Batch& batch, const Vertex* first,
                  const Vertex* second, const Vertex* third, Rows rows, bool quick) {
  Point a = Fixed(first->position), b = Fixed(second->position), c = Fixed(third->position);
  const auto [min_y, max_y] = std::minmax({a.y, b.y, c.y});
  const int64_t first_row = std::max<int64_t>({static_cast<int64_t>(batch.clip.y), min_y / kSubpixels, 0});
  const int top = rows.From(static_cast<int>(first_row));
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
  if (triangle.plain() == Triangle::Plain::Unseen) return;
  const bool plain = triangle.plain() != Triangle::Plain::No;
  // How the sides change from one pixel to the next along a row.
  const int64_t step_a = -(c.y - b.y) * kSubpixels, step_b = -(a.y - c.y) * kSubpixels;

  for (int y = top; y < bottom; y = rows.After(y)) {
    const int64_t centre_y = y * kSubpixels + kSubpixels / 2;
    int span_begin = left, span_end = right;
    for (const auto& [from, to, least] : {std::tuple{b, c, least_a}, {c, a, least_b}, {a, b, least_c}}) {
      NarrowSpan(from, to, least, centre_y, span_begin, span_end);
    }
    if (span_begin >= span_end) continue;
    const Point start{span_begin * kSubpixels + kSubpixels / 2, centre_y};
    int64_t to_a = Side(b, c, start), to_b = Side(c, a, start);
    Pixel* pixel = &target.At(span_begin, y);
    // The exact test narrows the span from either end; what lies between is inside.
    for (; span_begin < span_end; ++span_begin, ++pixel, to_a += step_a, to_b += step_b) {
      if (to_a >= least_a && to_b >= least_b && area - to_a - to_b >= least_c) break;
    }
    int64_t last_a = to_a + step_a * (span_end - 1 - span_begin), last_b = to_b + step_b * (span_end - 1 - span_begin);
    for (; span_end > span_begin; --span_end, last_a -= step_a, last_b -= step_b) {
      if (last_a >= least_a && last_b >= least_b && area - last_a - last_b >= least_c) break;
    }
    const int count = span_end - span_begin;
    if (count <= 0) continue;
    if (plain) {
      triangle.PaintPlain(pixel, pixel + count);
      continue;
    }
#ifdef __SSE2__
    if (quick) {
      const RowWeights weights{to_b, area - to_a - to_b, step_b, -step_a - step_b, per_area};
      triangle.varies() ? triangle.PaintQuick(pixel, count, weights) : triangle.ShadeQuick(pixel, count, weights);
      continue;
    }
#endif
    for (const Pixel* end = pixel + count; pixel < end; ++pixel, to_a += step_a, to_b += step_b) {
      triangle.Paint(*pixel, to_b * per_area, (area - to_a - to_b) * per_area);
    }
  }
}

void PaintRows(Bitmap& target, const std::vector<TiledPage>& pages, const DrawList& list, Rows rows, bool quick) {
  for (const DrawList::Batch& batch : list.batches()) {
    const Vertex* vertices = &list.vertices()[batch.first_vertex];
    const int* index = &list.indices()[batch.first_index];
    for (const int* end = index + batch.index_count; index < end; index += 3) {
      FillTriangle(target, pages[batch.page], batch, vertices + index[0], vertices + index[1], vertices + index[2],
                   rows, quick);
    }
  }
}

}  // namespace

Bitmap OffscreenRenderer::Render(DrawList& list, Filtering filtering, const RowsPainted& painted) {
  const bool quick = filtering == Filtering::Quick;
  for (const Atlas::Upload& upload : list.atlas().TakeUploads()) Store(upload);
  pages_.resize(list.atlas().page_count());

  // The list gathers its batches when they are first read, which must not happen on several threads at once.
  list.batches();
  Bitmap target(static_cast<int>(list.size().x), static_cast<int>(list.size().y), {0, 0, 0, 255});
  // Each pixel sees the triangles in the list's order whichever thread paints it, so the picture does not depend on
  // the number of threads.
  const int threads = std::clamp(target.height / kLeastRowsEach, 1,
                                 std::min<int>(kMostThreads, std::max(1u, std::thread::hardware_concurrency())));
  // A window's picture is painted wholly beside the game's thread, which only waits for it, as it would for a
  // graphics card.
  const int own_rows = quick ? 0 : 1;
  const auto paint = [&](Rows rows) {
    PaintRows(target, pages_, list, rows, quick);
    if (!painted) return;
    for (int top = rows.From(0); top < target.height; top = rows.From(top + Rows::kBandRows)) {
      painted(target, top, std::min(top + Rows::kBandRows, target.height));
    }
  };
  {
    std::vector<std::jthread> workers;
    for (int thread = own_rows; thread < threads; ++thread)
      workers.emplace_back([&, thread] { paint({thread, threads}); });
    if (own_rows > 0) paint({0, threads});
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
