#include "engine/draw/painting/filling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/draw/compose.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine::painting {
namespace {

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
#ifdef __SSE2__
    laying_ = {_mm_unpacklo_epi8(_mm_set1_epi32(std::bit_cast<int>(a.color)), _mm_setzero_si128()),
               a.color == Pixel{255, 255, 255, 255}, additive_};
    laying_color_ = a.color;
#endif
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
      // Opaque over anything, as the quick rows lay it.
      FillPixels(first, last - first, Pixel{opaque_.r, opaque_.g, opaque_.b, 255});
      return;
    }
    for (Pixel* pixel = first; pixel < last; ++pixel) Store(*pixel, LanesOf(*pixel) * kept_ + added_ + 0.5f);
  }

  bool varies() const { return constant_ < 0; }

  // The one texel, in whole levels.
  Pixel WholeTexel() const {
    const WholeLanes channels = __builtin_convertvector(texel_ * 255.f + 0.5f, WholeLanes);
    return {static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]), static_cast<uint8_t>(channels[2]),
            static_cast<uint8_t>(channels[3])};
  }

#ifdef __SSE2__
  // As PaintPlain, laid four pixels at a time, and a shade apart from it here and there.
  void PaintPlainQuick(Pixel* pixel, int count) const {
    if (plain_ != Plain::Blended) return PaintPlain(pixel, pixel + count);
    LayPlainRow(pixel, count, Modulated(WholeTexel(), laying_color_), additive_);
  }
#endif

#ifdef __SSE2__
  struct QuickRow {
    // Positions in texels and 1/65536ths of one.
    int64_t x, y, step_x, step_y;
    int most_left, most_top;
  };

  // Paints `count` pixels of a row from `first` on, all of which the triangle covers, with the texel's position
  // stepped in fixed point from one pixel to the next and filtered in 1/256ths: a little less exact than Paint, which
  // works it out anew at each pixel, and several times quicker. `weights` steps the corners' weights of the pixels.
  void PaintQuick(Pixel* pixel, int count, RowWeights weights, Pixel* stepped) const {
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
      return RoundedFixed(std::clamp(value, -float{Atlas::kPageWidth}, float{Atlas::kPageWidth}) * kOne);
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
    const bool unclamped = inside(row.x, row.step_x, row.most_left) && inside(row.y, row.step_y, row.most_top);
    // Filtered along the row first, then laid over it four pixels at a time.
    unclamped ? FilterRow<false>(stepped, count, row) : FilterRow<true>(stepped, count, row);
    if (one_colour_) return LayRow(pixel, stepped, count, laying_);
    for (int i = 0; i < count; ++i, weights.to_b += weights.step_b, weights.to_c += weights.step_c) {
      const Lanes color = color_.At(weights.to_b * weights.per_area, weights.to_c * weights.per_area) + 0.5f;
      const WholeLanes channels = __builtin_convertvector(color, WholeLanes);
      stepped[i] = Modulated(stepped[i], {static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                                          static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3])});
    }
    LayRow(pixel, stepped, count, Laying{{}, true, additive_});
  }

  // The texels under `count` pixels of a row. Where the row stays inside the page, four pixels at a time whose
  // squares lie in one tile are filtered together, with what Filtered gives each of them.
  template <bool kClamped>
  void FilterRow(Pixel* texels, int count, QuickRow row) const {
    // One pixel at (x, y), in texels and 1/65536ths.
    const auto one = [&](int64_t x, int64_t y) {
      int64_t left = x >> 16, top = y >> 16, across = (x >> 8) & 255, down = (y >> 8) & 255;
      if constexpr (kClamped) {
        left = std::clamp<int64_t>(left, 0, row.most_left), top = std::clamp<int64_t>(top, 0, row.most_top);
        across = std::clamp<int64_t>((x - (left << 16)) >> 8, 0, 256);
        down = std::clamp<int64_t>((y - (top << 16)) >> 8, 0, 256);
      }
      const Pixel* square[4];
      page_.Square(static_cast<int>(left), static_cast<int>(top), square);
      const auto word = [&](int corner) { return std::bit_cast<uint32_t>(*square[corner]); };
      if (((word(0) | word(1) | word(2) | word(3)) >> 24) == 0) return Pixel{};
      return Filtered(square, static_cast<uint32_t>(across), static_cast<uint32_t>(down));
    };
    int i = 0;
    if constexpr (!kClamped) {
      constexpr int kShift = TiledPage::kTileShift, kLast = TiledPage::kTileSize - 1;
      static_assert(std::has_single_bit(unsigned{TiledPage::kTilesAcross}));
      constexpr int kAcrossShift = std::countr_zero(unsigned{TiledPage::kTilesAcross});
      // Inside the page the positions of four pixels fit side by side in 32-bit lanes.
      const auto steps = [](int64_t step) {
        return _mm_setr_epi32(0, static_cast<int>(step), static_cast<int>(2 * step), static_cast<int>(3 * step));
      };
      const __m128i steps_x = steps(row.step_x), steps_y = steps(row.step_y), last = _mm_set1_epi32(kLast);
      const Pixel* const* tile_texels = page_.tile_texels();
      const uint8_t* tiles_alike = page_.tiles_alike();
      // Each pixel's square lies in the tile of its first texel, whether it keeps one texel or many, so that four
      // pixels are read alike wherever they lie.
      alignas(16) int tile_of[4], within[4];
      for (; i + 4 <= count; i += 4, row.x += 4 * row.step_x, row.y += 4 * row.step_y) {
        const __m128i x = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(row.x)), steps_x);
        const __m128i y = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(row.y)), steps_y);
        const __m128i left = _mm_srli_epi32(x, 16), top = _mm_srli_epi32(y, 16);
        _mm_store_si128(
            reinterpret_cast<__m128i*>(tile_of),
            _mm_add_epi32(_mm_slli_epi32(_mm_srli_epi32(top, kShift), kAcrossShift), _mm_srli_epi32(left, kShift)));
        // Row times kTileStride, which is 16 + 1, and column.
        const __m128i tile_row = _mm_and_si128(top, last);
        _mm_store_si128(
            reinterpret_cast<__m128i*>(within),
            _mm_add_epi32(_mm_add_epi32(_mm_slli_epi32(tile_row, kShift), tile_row), _mm_and_si128(left, last)));
        // Tiles that keep one texel share the tile of that texel, so four pixels whose squares all lie in tiles of
        // one texel are that texel, as filtering would make them; inside a sprite that is a good third of them.
        const Pixel* const first = tile_texels[tile_of[0]];
        if (tiles_alike[tile_of[0]] && first == tile_texels[tile_of[1]] && first == tile_texels[tile_of[2]] &&
            first == tile_texels[tile_of[3]]) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(texels + i), _mm_set1_epi32(std::bit_cast<int>(*first)));
          continue;
        }
        FilterFour(
            [&](int k, __m128i& above, __m128i& below) __attribute__((always_inline)) {
              const Pixel* corner = tile_texels[tile_of[k]] + within[k];
              above = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(corner));
              below = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(corner + TiledPage::kTileStride));
            },
            x, y, texels + i);
      }
    }
    for (; i < count; ++i, row.x += row.step_x, row.y += row.step_y) texels[i] = one(row.x, row.y);
  }

  // Four pixels at once, at `x` and `y` in texels and 1/65536ths in 32-bit lanes, whose squares of texels `load` reads
  // as two texels above and two below: the same as Filtered, two pixels side by side. Where all four texels of a
  // square are clear its alpha comes out nought, which lays nothing, so clear squares are not looked for: the test
  // costs more than it saves.
  template <class Load>
  [[gnu::always_inline]] static void FilterFour(const Load& load, __m128i x, __m128i y, Pixel* out) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), whole = _mm_set1_epi16(256);
    // The weights in 1/256ths of the four pixels side by side, then each spread over the lanes that it weighs.
    const __m128i last_byte = _mm_set1_epi32(255);
    const auto weights = [&](__m128i at) __attribute__((always_inline)) {
      const __m128i four = _mm_and_si128(_mm_srli_epi32(at, 8), last_byte);
      const __m128i taken = _mm_packs_epi32(four, four);
      return _mm_unpacklo_epi16(taken, taken);
    };
    const __m128i across = weights(x), down = weights(y), kept = _mm_sub_epi16(whole, across);
    const __m128i kept_down = _mm_sub_epi16(whole, down);
    // Left texel's four lanes by what is kept of it, the right one's by what is taken, for pixels 0 and 1, 2 and 3.
    const __m128i kept_low = _mm_unpacklo_epi32(kept, kept), kept_high = _mm_unpackhi_epi32(kept, kept);
    const __m128i across_low = _mm_unpacklo_epi32(across, across), across_high = _mm_unpackhi_epi32(across, across);
    const __m128i sideways[4] = {_mm_unpacklo_epi64(kept_low, across_low), _mm_unpackhi_epi64(kept_low, across_low),
                                 _mm_unpacklo_epi64(kept_high, across_high),
                                 _mm_unpackhi_epi64(kept_high, across_high)};
    const auto spread = [](__m128i pairs, int k) __attribute__((always_inline)) {
      switch (k) {
        case 0:
          return _mm_shuffle_epi32(pairs, 0x00);
        case 1:
          return _mm_shuffle_epi32(pairs, 0x55);
        case 2:
          return _mm_shuffle_epi32(pairs, 0xaa);
        default:
          return _mm_shuffle_epi32(pairs, 0xff);
      }
    };
    const auto sides = [&](int k, __m128i above, __m128i below) __attribute__((always_inline)) {
      const __m128i vertical = _mm_srli_epi16(
          _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(above, zero), spread(kept_down, k)),
                                      _mm_mullo_epi16(_mm_unpacklo_epi8(below, zero), spread(down, k))),
                        half),
          8);
      return _mm_mullo_epi16(vertical, sideways[k]);
    };
    const auto pair = [&](int first) __attribute__((always_inline)) {
      __m128i above0, below0, above1, below1;
      load(first, above0, below0);
      load(first + 1, above1, below1);
      const __m128i one = sides(first, above0, below0), two = sides(first + 1, above1, below1);
      const __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(one, two), _mm_unpackhi_epi64(one, two));
      return _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
    };
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(pair(0), pair(2)));
  }

  // Between the four texels of a square, as Between does, with the channels of two texels side by side.
  [[gnu::always_inline]] static Pixel Filtered(const Pixel* const (&square)[4], uint32_t across, uint32_t down) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const auto pair = [&](int first) {
      // Two texels side by side in a tile are read at once.
      if (square[first + 1] == square[first] + 1)
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(square[first]));
      return _mm_unpacklo_epi32(_mm_cvtsi32_si128(std::bit_cast<int>(*square[first])),
                                _mm_cvtsi32_si128(std::bit_cast<int>(*square[first + 1])));
    };
    const __m128i above = _mm_unpacklo_epi8(pair(0), zero), below = _mm_unpacklo_epi8(pair(2), zero);
    const __m128i vertical = _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(above, _mm_set1_epi16(static_cast<short>(256 - down))),
                                    _mm_mullo_epi16(below, _mm_set1_epi16(static_cast<short>(down)))),
                      half),
        8);
    const __m128i weights =
        _mm_shuffle_epi32(_mm_unpacklo_epi16(_mm_cvtsi32_si128(static_cast<int>((256 - across) | across << 16)),
                                             _mm_cvtsi32_si128(static_cast<int>((256 - across) | across << 16))),
                          0x50);
    const __m128i sides = _mm_mullo_epi16(vertical, weights);
    const __m128i sum = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(sides, _mm_srli_si128(sides, 8)), half), 8);
    return std::bit_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
  }

#endif

  // As PaintQuick for one texel whose colour changes across the triangle: the colour is stepped along the row.
  void ShadeQuick(Pixel* pixel, int count, RowWeights weights, Pixel* stepped) const {
    if (constant_ == 0 || texel_[3] <= 0) return;
    const float first_b = weights.to_b * weights.per_area, first_c = weights.to_c * weights.per_area;
    const float last_b = (weights.to_b + weights.step_b * (count - 1)) * weights.per_area;
    const float last_c = (weights.to_c + weights.step_c * (count - 1)) * weights.per_area;
    const Lanes color = color_.At(first_b, first_c);
    const Lanes step = (color_.At(last_b, last_c) - color) / static_cast<float>(std::max(count - 1, 1));
    // The texel's colour at each pixel, stepped in 1/65536ths of a level.
    const Lanes scale = texel_ * 65536.f;
    __m128i at = _mm_cvtps_epi32(reinterpret_cast<__m128>(color * scale));
    const __m128i by = _mm_cvtps_epi32(reinterpret_cast<__m128>(step * scale));
    // Opaque from the first pixel to the last, and so in between, it covers what lies below: laid over it, it would
    // leave the colours as they are.
    const auto alpha_of = [](__m128i value) {
      return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(value, 12)));
    };
    const uint32_t first_alpha = alpha_of(at);
    const uint32_t last_alpha = first_alpha + static_cast<uint32_t>(std::max(count - 1, 0)) * alpha_of(by);
    const bool covers =
        !additive_ && static_cast<int32_t>(first_alpha) >> 16 >= 255 && static_cast<int32_t>(last_alpha) >> 16 >= 255;
    Pixel* const out = covers ? pixel : stepped;
    // Four pixels at a time.
    const __m128i by_two = _mm_add_epi32(by, by), by_four = _mm_add_epi32(by_two, by_two);
    __m128i first = at, second = _mm_add_epi32(at, by), third = _mm_add_epi32(at, by_two);
    __m128i fourth = _mm_add_epi32(second, by_two);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
      const __m128i low = _mm_packs_epi32(_mm_srai_epi32(first, 16), _mm_srai_epi32(second, 16));
      const __m128i high = _mm_packs_epi32(_mm_srai_epi32(third, 16), _mm_srai_epi32(fourth, 16));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
      first = _mm_add_epi32(first, by_four), second = _mm_add_epi32(second, by_four);
      third = _mm_add_epi32(third, by_four), fourth = _mm_add_epi32(fourth, by_four);
    }
    for (at = first; i < count; ++i, at = _mm_add_epi32(at, by)) {
      const __m128i whole = _mm_srai_epi32(at, 16);
      out[i] = std::bit_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(whole, whole), whole)));
    }
    if (!covers) LayRow(pixel, stepped, count, Laying{{}, true, additive_});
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
#ifdef __SSE2__
  Laying laying_{};
  Pixel laying_color_;
#endif
};

// Where a side crosses the rows, in pixels, as a line in the height of a row's centre, worked out once a triangle.
class SideLine {
 public:
  SideLine(Point from, Point to, int64_t least) : rise_(to.y - from.y) {
    if (rise_ == 0) return;
    // Side() = offset - rise * x_subpixels for points on a row, with offset = run * (y - from.y) + rise * from.x.
    const auto run = static_cast<double>(to.x - from.x), rise = static_cast<double>(rise_);
    slope_ = run / rise / kSubpixels;
    intercept_ =
        (static_cast<double>(from.x) - static_cast<double>(least) / rise - run * static_cast<double>(from.y) / rise) /
            kSubpixels -
        0.5;
  }

  // Narrows [first, last) towards the pixels of the row whose centres lie on the inner side of the edge. It keeps a
  // pixel to spare at either end, for the exact test.
  void Narrow(int64_t centre_y, int& first, int& last) const {
    if (rise_ == 0) return;
    // Shifted by kOffset, the crossing is positive, where cutting off its fraction takes it down. Rounding in the
    // sum can only take it to the whole number above, which widens the span, as the spare pixel does.
    constexpr double kOffset = 1 << 21;
    static_assert(kOffset > kFarthest);
    const double crossing =
        std::clamp(slope_ * static_cast<double>(centre_y) + intercept_, -double{kFarthest}, double{kFarthest});
    if (rise_ > 0) {
      last = std::min(last, static_cast<int>(crossing + kOffset) - static_cast<int>(kOffset) + 2);
    } else {
      first = std::max(first, static_cast<int>(kOffset) - static_cast<int>(kOffset - crossing) - 1);
    }
  }

 private:
  int64_t rise_;
  double slope_ = 0;
  double intercept_ = 0;
};

}  // namespace

void FillTriangle(const PixelRows& target, const TiledPage& page, const DrawList::Batch& batch, const Vertex* first,
                  const Vertex* second, const Vertex* third, Rows rows, bool quick, std::vector<Pixel>& scratch) {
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

  const std::array<SideLine, 3> sides{SideLine(b, c, least_a), SideLine(c, a, least_b), SideLine(a, b, least_c)};

  for (int y = top; y < bottom; y = rows.After(y)) {
    const int64_t centre_y = y * kSubpixels + kSubpixels / 2;
    int span_begin = left, span_end = right;
    for (const SideLine& side : sides) side.Narrow(centre_y, span_begin, span_end);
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
#ifdef __SSE2__
    if (quick) {
      if (std::ssize(scratch) < count) scratch.resize(count);
      if (plain) {
        triangle.PaintPlainQuick(pixel, count);
        continue;
      }
      const RowWeights weights{to_b, area - to_a - to_b, step_b, -step_a - step_b, per_area};
      triangle.varies() ? triangle.PaintQuick(pixel, count, weights, scratch.data())
                        : triangle.ShadeQuick(pixel, count, weights, scratch.data());
      continue;
    }
#endif
    if (plain) {
      triangle.PaintPlain(pixel, pixel + count);
      continue;
    }
    for (const Pixel* end = pixel + count; pixel < end; ++pixel, to_a += step_a, to_b += step_b) {
      triangle.Paint(*pixel, to_b * per_area, (area - to_a - to_b) * per_area);
    }
  }
}

}  // namespace engine::painting
