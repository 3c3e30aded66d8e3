#include "engine/draw/offscreen_renderer.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <tuple>

#include "engine/draw/compose.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __x86_64__
#include <immintrin.h>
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
// The world is left out under what hides it when that is at least one in this many of the screen's tiles.
constexpr int64_t kLeastCoveredShare = 10;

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

#ifdef __SSE2__
// Rounded x / 255 for each 16-bit lane, for x up to 255 * 255.
[[gnu::always_inline]] inline __m128i Div255(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Each pixel's alpha in all four of its lanes, for two pixels of 16-bit lanes.
[[gnu::always_inline]] inline __m128i AlphaLanes(__m128i pixels) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xff), 0xff);
}

// How a rectangle's pixels are laid over what is below them: its colour times the texel, blended or added.
struct Laying {
  // The colour in 16-bit lanes for two pixels, and whether it changes the texel at all.
  __m128i color;
  bool white;
  bool additive;
};

// The alpha lanes of two pixels of 16-bit lanes.
[[gnu::always_inline]] inline __m128i AlphaOnly() { return _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0); }

// Lays four texels over four pixels of the picture. The picture's colours are premultiplied by its alpha: blending
// covers as much more of it as the texel does, and adding leaves its alpha as it is. An opaque picture stays opaque,
// so the world's picture is painted as it would be if its alpha were kept.
[[gnu::always_inline]] inline void Lay4(Pixel* at, __m128i texels, const Laying& laying) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha_mask = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(texels, alpha_mask), zero));
  if (clear == 0xffff) return;
  const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  if (laying.white && !laying.additive &&
      _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(texels, alpha_mask), alpha_mask)) == 0xffff) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), texels);
    return;
  }
  __m128i low = _mm_unpacklo_epi8(texels, zero), high = _mm_unpackhi_epi8(texels, zero);
  if (!laying.white) {
    low = Div255(_mm_mullo_epi16(low, laying.color));
    high = Div255(_mm_mullo_epi16(high, laying.color));
  }
  const __m128i below_low = _mm_unpacklo_epi8(below, zero), below_high = _mm_unpackhi_epi8(below, zero);
  const __m128i alpha_low = AlphaLanes(low), alpha_high = AlphaLanes(high);
  __m128i out_low, out_high;
  if (laying.additive) {
    out_low = _mm_add_epi16(below_low, Div255(_mm_mullo_epi16(low, alpha_low)));
    out_high = _mm_add_epi16(below_high, Div255(_mm_mullo_epi16(high, alpha_high)));
  } else {
    const __m128i full = _mm_set1_epi16(255);
    low = _mm_or_si128(low, AlphaOnly()), high = _mm_or_si128(high, AlphaOnly());
    out_low = Div255(
        _mm_add_epi16(_mm_mullo_epi16(below_low, _mm_sub_epi16(full, alpha_low)), _mm_mullo_epi16(low, alpha_low)));
    out_high = Div255(
        _mm_add_epi16(_mm_mullo_epi16(below_high, _mm_sub_epi16(full, alpha_high)), _mm_mullo_epi16(high, alpha_high)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_packus_epi16(out_low, out_high));
    return;
  }
  const __m128i out = _mm_packus_epi16(out_low, out_high);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(at),
                   _mm_or_si128(_mm_andnot_si128(alpha_mask, out), _mm_and_si128(below, alpha_mask)));
}

// Lays `count` texels over as many pixels, four at a time.
inline void LayRowNarrow(Pixel* at, const Pixel* texels, int count, const Laying& laying) {
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    Lay4(at + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i)), laying);
  }
  if (i == count) return;
  Pixel below[4], rest[4]{};
  std::copy(at + i, at + count, below);
  std::copy(texels + i, texels + count, rest);
  Lay4(below, _mm_loadu_si128(reinterpret_cast<const __m128i*>(rest)), laying);
  std::copy(below, below + (count - i), at + i);
}

#ifdef __x86_64__
#define KALVORAN_DIV255(x) _mm256_mulhi_epu16(_mm256_add_epi16((x), half), by)
#define KALVORAN_ALPHA(x) _mm256_shufflehi_epi16(_mm256_shufflelo_epi16((x), 0xff), 0xff)
// Eight pixels whose texels are `texel` laid over `below`, as Lay4 lays them; `mask` marks the lanes that hold pixels
// of the row.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i LayEight(__m256i texel, __m256i below, __m256i mask,
                                                                    const Laying& laying) {
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255), half = _mm256_set1_epi16(128);
  const __m256i by = _mm256_set1_epi16(257), alpha_mask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  const __m256i alpha = _mm256_and_si256(texel, alpha_mask);
  if (laying.white && !laying.additive &&
      _mm256_movemask_epi8(
          _mm256_cmpeq_epi32(_mm256_or_si256(alpha, _mm256_andnot_si256(mask, alpha_mask)), alpha_mask)) == -1) {
    return texel;
  }
  const __m256i kept_alpha = _mm256_and_si256(below, alpha_mask);
  __m256i low = _mm256_unpacklo_epi8(texel, zero), high = _mm256_unpackhi_epi8(texel, zero);
  if (!laying.white) {
    const __m256i color = _mm256_broadcastsi128_si256(laying.color);
    low = KALVORAN_DIV255(_mm256_mullo_epi16(low, color));
    high = KALVORAN_DIV255(_mm256_mullo_epi16(high, color));
  }
  const __m256i below_low = _mm256_unpacklo_epi8(below, zero), below_high = _mm256_unpackhi_epi8(below, zero);
  const __m256i alpha_low = KALVORAN_ALPHA(low), alpha_high = KALVORAN_ALPHA(high);
  if (laying.additive) {
    const __m256i out_low = _mm256_add_epi16(below_low, KALVORAN_DIV255(_mm256_mullo_epi16(low, alpha_low)));
    const __m256i out_high = _mm256_add_epi16(below_high, KALVORAN_DIV255(_mm256_mullo_epi16(high, alpha_high)));
    return _mm256_or_si256(_mm256_andnot_si256(alpha_mask, _mm256_packus_epi16(out_low, out_high)), kept_alpha);
  }
  const __m256i alpha_only = _mm256_broadcastsi128_si256(AlphaOnly());
  low = _mm256_or_si256(low, alpha_only), high = _mm256_or_si256(high, alpha_only);
  const __m256i out_low = KALVORAN_DIV255(_mm256_add_epi16(
      _mm256_mullo_epi16(below_low, _mm256_sub_epi16(full, alpha_low)), _mm256_mullo_epi16(low, alpha_low)));
  const __m256i out_high = KALVORAN_DIV255(_mm256_add_epi16(
      _mm256_mullo_epi16(below_high, _mm256_sub_epi16(full, alpha_high)), _mm256_mullo_epi16(high, alpha_high)));
  return _mm256_packus_epi16(out_low, out_high);
}
#undef KALVORAN_DIV255
#undef KALVORAN_ALPHA

// As LayRowNarrow, eight at a time, where the processor can.
[[gnu::target("avx2")]] void LayRowWide(Pixel* at, const Pixel* texels, int count, const Laying& laying) {
  const __m256i alpha_mask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  const __m256i all = _mm256_set1_epi32(-1);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i texel = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + i));
    if (_mm256_testz_si256(texel, alpha_mask)) continue;
    auto* const eight = reinterpret_cast<__m256i*>(at + i);
    _mm256_storeu_si256(eight, LayEight(texel, _mm256_loadu_si256(eight), all, laying));
  }
  if (i == count) return;
  // The last few pixels of the row are read and written alone.
  const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  auto* const eight = reinterpret_cast<int*>(at + i);
  const __m256i texel = _mm256_maskload_epi32(reinterpret_cast<const int*>(texels + i), mask);
  if (_mm256_testz_si256(texel, alpha_mask)) return;
  _mm256_maskstore_epi32(eight, mask, LayEight(texel, _mm256_maskload_epi32(eight, mask), mask, laying));
}
#endif

// Lays `count` texels over as many pixels, with the widest registers that the processor has, chosen once.
void LayRow(Pixel* at, const Pixel* texels, int count, const Laying& laying) {
#ifdef __x86_64__
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) return LayRowWide(at, texels, count, laying);
#endif
  LayRowNarrow(at, texels, count, laying);
}

// Between two texels by a weight in 1/256ths, rounded, in all four channels at once: no channel's sum outgrows its
// sixteen bits.
[[gnu::always_inline]] inline uint32_t Between(uint32_t from, uint32_t to, uint32_t weight) {
  constexpr uint32_t kHalves = 0x00800080u;
  const uint32_t rb = ((from & 0x00ff00ffu) * (256 - weight) + (to & 0x00ff00ffu) * weight + kHalves) >> 8;
  const uint32_t ag = ((from >> 8) & 0x00ff00ffu) * (256 - weight) + ((to >> 8) & 0x00ff00ffu) * weight + kHalves;
  return (rb & 0x00ff00ffu) | (ag & 0xff00ff00u);
}

// A texel times a colour, rounded, alpha too.
[[gnu::always_inline]] inline Pixel Modulated(Pixel texel, Pixel color) {
  const auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 128) * 257 >> 16); };
  return {times(texel.r, color.r), times(texel.g, color.g), times(texel.b, color.b), times(texel.a, color.a)};
}

// Lays one texel, already coloured, over `count` pixels, as Lay4 does.
inline void LayPlainRow(Pixel* at, int count, Pixel texel, bool additive) {
  if (texel.a == 0) return;
  const __m128i zero = _mm_setzero_si128();
  Pixel* const end = at + count;
  if (additive) {
    // What is added saturates each channel at its brightest; alpha stays.
    const Pixel added = Modulated({texel.r, texel.g, texel.b, 0}, {texel.a, texel.a, texel.a, 0});
    const __m128i adding = _mm_set1_epi32(std::bit_cast<int>(added));
    for (; at + 4 <= end; at += 4) {
      auto* four = reinterpret_cast<__m128i*>(at);
      _mm_storeu_si128(four, _mm_adds_epu8(_mm_loadu_si128(four), adding));
    }
    for (; at < end; ++at) {
      at->r = static_cast<uint8_t>(std::min(at->r + added.r, 255));
      at->g = static_cast<uint8_t>(std::min(at->g + added.g, 255));
      at->b = static_cast<uint8_t>(std::min(at->b + added.b, 255));
    }
    return;
  }
  if (texel.a == 255) {
    FillPixels(at, end - at, texel);
    return;
  }
  // below * (255 - alpha) + texel * alpha, over 255; alpha as if the texel's were whole.
  const __m128i lanes = _mm_unpacklo_epi8(_mm_set1_epi32(std::bit_cast<int>(texel)), zero);
  const __m128i alpha = AlphaLanes(lanes);
  const __m128i premultiplied = _mm_mullo_epi16(_mm_or_si128(lanes, AlphaOnly()), alpha);
  const __m128i kept = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  const auto lay = [&](__m128i below) {
    const __m128i low = Div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(below, zero), kept), premultiplied));
    const __m128i high = Div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(below, zero), kept), premultiplied));
    return _mm_packus_epi16(low, high);
  };
  for (; at + 4 <= end; at += 4) {
    auto* four = reinterpret_cast<__m128i*>(at);
    _mm_storeu_si128(four, lay(_mm_loadu_si128(four)));
  }
  if (at == end) return;
  Pixel rest[4]{};
  std::copy(at, end, rest);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(rest), lay(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rest))));
  std::copy(rest, rest + (end - at), at);
}

// Each texel of `upper` blended towards the one below it by a weight in 1/256ths, as Between does, into `out`.
inline void BlendDown(const Pixel* upper, const Pixel* lower, int count, uint32_t down, Pixel* out) {
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
  const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - down)), take = _mm_set1_epi16(static_cast<short>(down));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + i));
    const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + i));
    const auto mix = [&](__m128i a, __m128i b) {
      return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, take)), half), 8);
    };
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     _mm_packus_epi16(mix(_mm_unpacklo_epi8(above, zero), _mm_unpacklo_epi8(below, zero)),
                                      mix(_mm_unpackhi_epi8(above, zero), _mm_unpackhi_epi8(below, zero))));
  }
  for (; i < count; ++i) {
    out[i] = std::bit_cast<Pixel>(Between(std::bit_cast<uint32_t>(upper[i]), std::bit_cast<uint32_t>(lower[i]), down));
  }
}

// As BlendDown for `count` texels of the page's rows y and y + 1 from x on, read where they lie, a tile at a time:
// each tile holds the row below its last too.
inline void BlendDownInPage(const TiledPage& page, int x, int y, int count, uint32_t down, Pixel* out) {
  constexpr int kTile = TiledPage::kTileSize;
  for (int done = 0; done < count;) {
    const int run = std::min(count - done, kTile - ((x + done) & (kTile - 1)));
    Pixel fill;
    if (const Pixel* upper = page.RowInTile(x + done, y, fill)) {
      BlendDown(upper, upper + TiledPage::kTileStride, run, down, out + done);
    } else {
      FillPixels(out + done, run, fill);
    }
    done += run;
  }
}

// Where each pixel of a row falls among the texels: the left one of two, and their weights in 1/256ths.
struct Across {
  // Four lanes for the left texel, four for the right.
  struct alignas(16) Weights {
    int16_t lanes[8];
  };
  std::vector<int> columns;
  std::vector<Weights> weights;
};

// Room that a painting thread reuses from one draw to the next.
struct Scratch {
  std::vector<Pixel> pixels;
  Across across;
};

// The texels under `count` pixels, each filtered between the two that its column names.
inline void StepAcross(const Pixel* texels, const Across& across, int count, Pixel* out) {
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
  const auto two = [&](int i) {
    const __m128i first = _mm_mullo_epi16(
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + across.columns[i])), zero),
        _mm_load_si128(reinterpret_cast<const __m128i*>(&across.weights[i])));
    const __m128i second = _mm_mullo_epi16(
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + across.columns[i + 1])), zero),
        _mm_load_si128(reinterpret_cast<const __m128i*>(&across.weights[i + 1])));
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second)), half), 8);
  };
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(two(i), two(i + 2)));
  }
  for (; i < count; ++i) {
    const int column = across.columns[i];
    const auto weight = static_cast<uint32_t>(across.weights[i].lanes[4]);
    out[i] = std::bit_cast<Pixel>(
        Between(std::bit_cast<uint32_t>(texels[column]), std::bit_cast<uint32_t>(texels[column + 1]), weight));
  }
}
#endif

struct Point {
  int64_t x;
  int64_t y;
};

// std::llround without the call, for values within 2^52: in double a float plus a half is exact wherever the sum can
// reach 1, so cutting off its fraction rounds halves away from zero as llround does.
[[gnu::always_inline]] inline int64_t RoundedFixed(float value) {
  return static_cast<int64_t>(static_cast<double>(value) + (value < 0 ? -0.5 : 0.5));
}

// std::llround without the call, for any double in the range of int64_t: its fraction, which the double holds
// exactly, says which way.
[[gnu::always_inline]] inline int64_t Rounded(double value) {
  const auto whole = static_cast<int64_t>(value);
  const double rest = value - static_cast<double>(whole);
  return whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
}

[[gnu::always_inline]] inline Point Fixed(Vec2 position) {
  const auto fix = [](float value) { return RoundedFixed(std::clamp(value, -kFarthest, kFarthest) * kSubpixels); };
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
      // Inside the page the positions of four pixels fit side by side in 32-bit lanes.
      const auto steps = [](int64_t step) {
        return _mm_setr_epi32(0, static_cast<int>(step), static_cast<int>(2 * step), static_cast<int>(3 * step));
      };
      const __m128i steps_x = steps(row.step_x), steps_y = steps(row.step_y), last = _mm_set1_epi32(kLast);
      for (; i + 4 <= count; i += 4, row.x += 4 * row.step_x, row.y += 4 * row.step_y) {
        const __m128i x = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(row.x)), steps_x);
        const __m128i y = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(row.y)), steps_y);
        // The positions lie on a line, so the first and last of the four bound them.
        const auto [least_left, most_left] = std::minmax({row.x >> 16, (row.x + 3 * row.step_x) >> 16});
        const auto [least_top, most_top] = std::minmax({row.y >> 16, (row.y + 3 * row.step_y) >> 16});
        if (least_left >> kShift != most_left >> kShift || least_top >> kShift != most_top >> kShift) {
          // The pixels' squares begin in different tiles, each of which holds the whole of its own.
          const Pixel* tiles[4];
          Pixel fills[4];
          int within[4];
          bool alike = true;
          for (int k = 0; k < 4; ++k) {
            const int left = static_cast<int>((row.x + k * row.step_x) >> 16);
            const int top = static_cast<int>((row.y + k * row.step_y) >> 16);
            tiles[k] = page_.TileAt(left, top, fills[k]);
            within[k] = TiledPage::Within(left, top);
            alike = alike && !tiles[k] && fills[k] == fills[0];
          }
          // Tiles that all keep one texel, the same, filter to it: the clear room around a sprite, or the middle of
          // a shape of one colour.
          if (alike) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(texels + i),
                             _mm_set1_epi32(fills[0].a == 0 ? 0 : std::bit_cast<int>(fills[0])));
            continue;
          }
          FilterFour(
              [&](int k, __m128i& above, __m128i& below) __attribute__((always_inline)) {
                if (!tiles[k]) {
                  above = below = _mm_set1_epi32(std::bit_cast<int>(fills[k]));
                  return;
                }
                const Pixel* corner = tiles[k] + within[k];
                above = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(corner));
                below = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(corner + TiledPage::kTileStride));
              },
              x, y, texels + i);
          continue;
        }
        Pixel fill;
        const Pixel* tile = page_.TileAt(static_cast<int>(least_left), static_cast<int>(least_top), fill);
        // The pixels that follow find their squares in the same tile for as long as their left and top texels stay
        // in it.
        const int64_t from_x = (least_left & ~int64_t{kLast}) << 16, from_y = (least_top & ~int64_t{kLast}) << 16;
        const int64_t to_x = from_x + (int64_t{TiledPage::kTileSize} << 16);
        const int64_t to_y = from_y + (int64_t{TiledPage::kTileSize} << 16);
        // The last pixel of the k-th four after these lies at + (4k + 3) step, and these four lie in the tile.
        const auto fours_within = [](int64_t at, int64_t step, int64_t from, int64_t to) {
          if (step > 0) return (to - 1 - at - 3 * step) / (4 * step);
          if (step < 0) return (at + 3 * step - from) / (-4 * step);
          return std::numeric_limits<int64_t>::max();
        };
        int64_t more = std::min({fours_within(row.x, row.step_x, from_x, to_x),
                                 fours_within(row.y, row.step_y, from_y, to_y), int64_t{(count - i - 4) / 4}});
        const auto next = [&] { i += 4, row.x += 4 * row.step_x, row.y += 4 * row.step_y; };
        if (!tile) {
          // Equal texels filter to themselves.
          const __m128i four = _mm_set1_epi32(fill.a == 0 ? 0 : std::bit_cast<int>(fill));
          _mm_storeu_si128(reinterpret_cast<__m128i*>(texels + i), four);
          for (; more > 0; --more, _mm_storeu_si128(reinterpret_cast<__m128i*>(texels + i), four)) next();
          continue;
        }
        for (__m128i at_x = x, at_y = y;; next()) {
          // Row times kTileStride, which is 16 + 1, and column.
          const __m128i tile_row = _mm_and_si128(_mm_srli_epi32(at_y, 16), last);
          const __m128i within = _mm_add_epi32(_mm_add_epi32(_mm_slli_epi32(tile_row, kShift), tile_row),
                                               _mm_and_si128(_mm_srli_epi32(at_x, 16), last));
          const Pixel* corner[4] = {tile + _mm_cvtsi128_si32(within),
                                    tile + _mm_cvtsi128_si32(_mm_shuffle_epi32(within, 0x55)),
                                    tile + _mm_cvtsi128_si32(_mm_shuffle_epi32(within, 0xaa)),
                                    tile + _mm_cvtsi128_si32(_mm_shuffle_epi32(within, 0xff))};
          FilterFour(
              [&](int k, __m128i& above, __m128i& below) __attribute__((always_inline)) {
                above = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(corner[k]));
                below = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(corner[k] + TiledPage::kTileStride));
              },
              at_x, at_y, texels + i);
          if (more-- == 0) break;
          at_x = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(row.x + 4 * row.step_x)), steps_x);
          at_y = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(row.y + 4 * row.step_y)), steps_y);
        }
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
    const double crossing =
        std::clamp(slope_ * static_cast<double>(centre_y) + intercept_, -double{kFarthest}, double{kFarthest});
    if (rise_ > 0) {
      last = std::min(last, static_cast<int>(std::floor(crossing)) + 2);
    } else {
      first = std::max(first, static_cast<int>(std::ceil(crossing)) - 1);
    }
  }

 private:
  int64_t rise_;
  double slope_ = 0;
  double intercept_ = 0;
};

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

#ifdef __SSE2__
int64_t FloorDivide(int64_t value, int64_t by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

// The pixels of a row or column whose centres lie on the inner side of a straight side of a rectangle, where `along`
// is how the side's Side() grows with the centre's position `at`: `along` * (at - edge) >= least.
void Bound(int64_t along, int64_t edge, int64_t least, int64_t& first, int64_t& last) {
  if (along > 0) {
    first = std::max(first, -FloorDivide(-(edge + least - kSubpixels / 2), kSubpixels));
  } else if (along < 0) {
    last = std::min(last, FloorDivide(edge - least - kSubpixels / 2, kSubpixels));
  }
}

// A rectangle upright on the screen whose texels run along its rows and columns: two triangles (a, b, c) and
// (a, c, d). Painted a row at a time: the two rows of texels that a row of pixels falls between are blended once,
// then stepped across, which covers the pixels the two triangles would and filters as the quick triangles do.
// False where it is not such a rectangle, or its texels reach the page's edge, which the triangles handle.
bool FillRect(const PixelRows& target, const TiledPage& page, const DrawList::Batch& batch, const Vertex& a,
              const Vertex& b, const Vertex& c, const Vertex& d, Rows rows, Scratch& scratch) {
  const Point pa = Fixed(a.position), pb = Fixed(b.position), pc = Fixed(c.position), pd = Fixed(d.position);
  if (pa.y != pb.y || pc.y != pd.y || pa.x != pd.x || pb.x != pc.x) return false;
  // Most rectangles lie wholly in other threads' rows.
  const auto [highest, lowest] = std::minmax(pa.y, pd.y);
  if (rows.From(static_cast<int>(std::clamp<int64_t>(highest / kSubpixels, 0, target.height))) >
      lowest / kSubpixels + 1)
    return true;
  if (a.uv.y != b.uv.y || c.uv.y != d.uv.y || a.uv.x != d.uv.x || b.uv.x != c.uv.x) return false;
  if (a.color != b.color || c.color != d.color) return false;
  if (pa.x == pb.x || pa.y == pd.y) return true;

  int64_t left = std::max<int64_t>(static_cast<int64_t>(batch.clip.x), 0);
  int64_t right = std::min<int64_t>(static_cast<int64_t>(batch.clip.x + batch.clip.width), target.width) - 1;
  int64_t top = std::max<int64_t>(static_cast<int64_t>(batch.clip.y), 0);
  int64_t bottom = std::min<int64_t>(static_cast<int64_t>(batch.clip.y + batch.clip.height), target.height) - 1;
  // The outer sides, turned as the triangles are once they are wound the positive way.
  std::array<Point, 4> corners{pa, pb, pc, pd};
  if (Side(pa, pb, pc) < 0) corners = {pd, pc, pb, pa};
  for (int side = 0; side < 4; ++side) {
    const Point from = corners[side], to = corners[(side + 1) % 4];
    const int64_t least = LeastInside(from, to);
    if (from.y == to.y) {
      Bound(to.x - from.x, from.y, least, top, bottom);
    } else {
      Bound(-(to.y - from.y), from.x, least, left, right);
    }
  }
  if (left > right || top > bottom) return true;

  // Texel positions in 1/65536ths at the first pixel of a row or column, and from one pixel to the next.
  constexpr double kOne = 1 << 16;
  const double across_per_subpixel = (double{b.uv.x} - a.uv.x) * Atlas::kPageWidth / static_cast<double>(pb.x - pa.x);
  const double down_per_subpixel = (double{d.uv.y} - a.uv.y) * Atlas::kPageHeight / static_cast<double>(pd.y - pa.y);
  const auto texel_x = [&](int64_t x) {
    return (a.uv.x * double{Atlas::kPageWidth} - 0.5 +
            across_per_subpixel * static_cast<double>(x * kSubpixels + kSubpixels / 2 - pa.x)) *
           kOne;
  };
  const auto texel_y = [&](int64_t y) {
    return (a.uv.y * double{Atlas::kPageHeight} - 0.5 +
            down_per_subpixel * static_cast<double>(y * kSubpixels + kSubpixels / 2 - pa.y)) *
           kOne;
  };
  // Filtering weighs texels in 1/256ths, so positions are rounded to those, and a row that starts a hair short of
  // a whole texel starts on it.
  const auto rounded = [](double position) { return Rounded(position / 256) * 256; };
  const int64_t first_x = rounded(texel_x(left)), step_x = Rounded(across_per_subpixel * kSubpixels * kOne);
  const int64_t last_x = first_x + step_x * (right - left);
  const int64_t first_y = rounded(texel_y(top)), last_y = rounded(texel_y(bottom));
  const auto inside = [](int64_t from, int64_t to, int most) {
    return std::min(from, to) >= 0 && (std::max(from, to) >> 16) <= most;
  };
  if (!inside(first_x, last_x, Atlas::kPageWidth - 2) || !inside(first_y, last_y, page.height() - 2)) return false;

  const int count = static_cast<int>(right - left + 1);
  const int texel_left = static_cast<int>(std::min(first_x, last_x) >> 16);
  const int texels = static_cast<int>(std::max(first_x, last_x) >> 16) - texel_left + 2;
  scratch.pixels.resize(static_cast<size_t>(texels) * 2 + count + 4);
  Pixel* const upper = scratch.pixels.data();
  Pixel* const stepped = upper + texels;
  Pixel* const filtered = stepped + texels;
  // A row of pixels that lands on whole texels one for one copies them as they are.
  const bool one_for_one = step_x == 1 << 16 && (first_x & 0xff00) == 0;
  const bool plain = a.uv == b.uv && a.uv == d.uv;
  const bool additive = batch.blend == Blend::Additive;
  const __m128i zero = _mm_setzero_si128();

  Across& across = scratch.across;
  across.columns.clear();
  for (int y = rows.From(static_cast<int>(top)); y <= bottom; y = rows.After(y)) {
    const int64_t at_y = rounded(texel_y(y));
    const int texel_top = static_cast<int>(at_y >> 16);
    const uint32_t down = static_cast<uint32_t>(at_y >> 8) & 255;
    Pixel color = a.color;
    if (a.color != d.color) {
      const float weight = static_cast<float>(y * kSubpixels + kSubpixels / 2 - pa.y) / static_cast<float>(pd.y - pa.y);
      const Lanes mixed = LanesOf(a.color) + (LanesOf(d.color) - LanesOf(a.color)) * weight + 0.5f;
      const WholeLanes channels = __builtin_convertvector(mixed, WholeLanes);
      color = {static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]), static_cast<uint8_t>(channels[2]),
               static_cast<uint8_t>(channels[3])};
    }
    if (color.a == 0) continue;
    const Laying laying{_mm_unpacklo_epi8(_mm_set1_epi32(std::bit_cast<int>(color)), zero),
                        color == Pixel{255, 255, 255, 255}, additive};
    Pixel* const row = &target.At(static_cast<int>(left), y);

    // The row of texels, blended between the two rows it falls between.
    const int wanted = plain ? 2 : texels;
    const Pixel* texel_row = stepped;
    if (down != 0) {
      BlendDownInPage(page, texel_left, texel_top, wanted, down, stepped);
    } else {
      texel_row = page.Row(texel_left, texel_top, wanted, upper);
    }
    if (plain) {
      const uint32_t across = static_cast<uint32_t>(first_x >> 8) & 255;
      const Pixel texel = std::bit_cast<Pixel>(
          Between(std::bit_cast<uint32_t>(texel_row[0]), std::bit_cast<uint32_t>(texel_row[1]), across));
      LayPlainRow(row, count, Modulated(texel, color), additive);
      continue;
    }
    if (one_for_one) {
      LayRow(row, texel_row + ((first_x >> 16) - texel_left), count, laying);
      continue;
    }
    if (std::ssize(across.columns) != count) {
      // The same for every row of the rectangle.
      across.columns.resize(count);
      across.weights.resize(count);
      int64_t x = first_x - (int64_t{texel_left} << 16);
      for (int i = 0; i < count; ++i, x += step_x) {
        const auto weight = static_cast<short>((x >> 8) & 255), kept = static_cast<short>(256 - weight);
        across.columns[i] = static_cast<int>(x >> 16);
        across.weights[i] = {{kept, kept, kept, kept, weight, weight, weight, weight}};
      }
    }
    StepAcross(texel_row, across, count, filtered);
    LayRow(row, filtered, count, laying);
  }
  return true;
}
#endif

// The first and last band of rows that each triangle can reach, worked out once for all threads.
void FindBands(const DrawList& list, int height, std::vector<std::array<int, 2>>& bands) {
  bands.clear();
  for (const DrawList::Batch& batch : list.batches()) {
    const Vertex* vertices = &list.vertices()[batch.first_vertex];
    const int* index = &list.indices()[batch.first_index];
    const float clip_top = batch.clip.y, clip_bottom = batch.clip.y + batch.clip.height;
    for (const int* end = index + batch.index_count; index < end; index += 3) {
      const auto [highest, lowest] =
          std::minmax({vertices[index[0]].position.y, vertices[index[1]].position.y, vertices[index[2]].position.y});
      // A row to spare on either side of what the triangle covers.
      const float top = std::max(highest, clip_top) - 1, bottom = std::min(lowest, clip_bottom) + 1;
      if (!(top <= bottom) || bottom < 0 || top >= static_cast<float>(height)) {
        bands.push_back({1, 0});
        continue;
      }
      bands.push_back({static_cast<int>(std::max(top, 0.f)) / Rows::kBandRows,
                       static_cast<int>(std::min(bottom, static_cast<float>(height - 1))) / Rows::kBandRows});
    }
  }
}

// Room that a painting thread reuses, for rectangles and for triangles.
struct Room {
#ifdef __SSE2__
  Scratch scratch;
  std::vector<Pixel>& rows = scratch.pixels;
#else
  std::vector<Pixel> rows;
#endif
};

// Paints the list's triangles in the rows, or only those below what lies over the world where `world_only` says.
void PaintRows(const PixelRows& target, const std::vector<TiledPage>& pages, const DrawList& list,
               const std::vector<std::array<int, 2>>& bands, Rows rows, bool quick, bool world_only) {
  // For each band, the first of these rows' bands at or after it.
  const int band_count = target.height / Rows::kBandRows + 1;
  std::vector<int> own_from(band_count + 1, band_count);
  for (int band = band_count - 1; band >= 0; --band) {
    own_from[band] = band % rows.count == rows.index ? band : own_from[band + 1];
  }
  const std::array<int, 2>* reach = bands.data();
  thread_local Room room;
  for (const DrawList::Batch& batch : list.batches()) {
    const Vertex* vertices = &list.vertices()[batch.first_vertex];
    const int* index = &list.indices()[batch.first_index];
    const TiledPage& page = pages[batch.page];
    const int* const over = index + (world_only ? batch.overlay_index : batch.index_count);
    for (const int* end = index + batch.index_count; index < end; index += 3, ++reach) {
      if (index >= over) {
        reach += (end - index) / 3;
        break;
      }
      if ((*reach)[0] > (*reach)[1] || own_from[(*reach)[0]] > (*reach)[1]) continue;
#ifdef __SSE2__
      // Two triangles that make a rectangle share its first corner and their diagonal.
      if (quick && over - index >= 6 && index[3] == index[0] && index[4] == index[2] &&
          FillRect(target, page, batch, vertices[index[0]], vertices[index[1]], vertices[index[2]], vertices[index[5]],
                   rows, room.scratch)) {
        index += 3, ++reach;
        continue;
      }
#endif
      FillTriangle(target, page, batch, vertices + index[0], vertices + index[1], vertices + index[2], rows, quick,
                   room.rows);
    }
  }
}

// A draw over the world: the two triangles of what may be a rectangle, or one triangle, and the tiles it can reach.
struct OverDraw {
  const DrawList::Batch* batch;
  const Vertex* vertices;
  const int* index;
  bool pair;
  // Tiles, inclusive.
  int left, top, right, bottom;
};

uint64_t Mixed(uint64_t hash, uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
  return hash * 0xff51afd7ed558ccdull;
}

uint64_t HashOf(const void* data, size_t size, uint64_t hash) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    hash = Mixed(hash, word);
  }
  uint64_t rest = 0;
  std::memcpy(&rest, bytes + (size & ~size_t{7}), size & 7);
  return Mixed(hash, rest);
}

// The processor time of the calling thread.
int64_t ThreadNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

Rect Within(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(right - left, 0.f), std::max(bottom - top, 0.f)};
}

}  // namespace

struct OffscreenRenderer::Overlay {
  std::vector<OverDraw> draws;
  // For each tile, the first of the draws that shows in it: what an opaque rectangle drawn later covers wholly is
  // hidden.
  std::vector<int> first_shown;
};

namespace {

// Texels that a rectangle may read for its whole area to be looked at, such as the stretched middle of a panel.
constexpr int kMostTexelsLookedAt = 1024;

// Whether the draw is a rectangle upright on the screen, wholly opaque, which hides what lies under it: of opaque
// colours and from opaque texels.
bool IsOpaqueRect(const DrawList::Batch& batch, const TiledPage& page, const Vertex* vertices,
                  const std::array<int, 4>& corners) {
  if (batch.blend != Blend::Normal) return false;
  float least_u = 1, least_v = 1, most_u = 0, most_v = 0;
  for (const int corner : corners) {
    const Vertex& vertex = vertices[corner];
    if (vertex.color.a != 255) return false;
    least_u = std::min(least_u, vertex.uv.x), most_u = std::max(most_u, vertex.uv.x);
    least_v = std::min(least_v, vertex.uv.y), most_v = std::max(most_v, vertex.uv.y);
  }
  // The two triangles share the diagonal from the first corner to the third; the other two lie across from each other.
  const auto across = [&](int a, int b) {
    const Vec2 from = vertices[corners[a]].position, to = vertices[corners[b]].position;
    return from.x != to.x && from.y != to.y;
  };
  const auto beside = [&](int a, int b) {
    const Vec2 from = vertices[corners[a]].position, to = vertices[corners[b]].position;
    return (from.x == to.x) != (from.y == to.y);
  };
  if (!(across(0, 2) && across(1, 3) && beside(0, 1) && beside(1, 2) && beside(2, 3) && beside(3, 0))) return false;
  // Filtering reads the texels on either side of the texel position, which steps in fixed point.
  constexpr float kStray = 1.f / 64;
  const auto first = [](float at, int size) {
    return std::max(static_cast<int>(std::floor(at * size - 0.5f - kStray)), 0);
  };
  const auto last = [](float at, int size) {
    return std::min(static_cast<int>(std::floor(at * size - 0.5f + kStray)) + 1, size - 1);
  };
  const int left = first(least_u, Atlas::kPageWidth), right = last(most_u, Atlas::kPageWidth);
  const int top = first(least_v, Atlas::kPageHeight), bottom = last(most_v, Atlas::kPageHeight);
  if ((right - left + 1) * (bottom - top + 1) > kMostTexelsLookedAt) return false;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (page.At(x, y).a != 255) return false;
    }
  }
  return true;
}

}  // namespace

void OffscreenRenderer::PrepareOverlay(const DrawList& list, Overlay& overlay) {
  const int width = static_cast<int>(list.size().x), height = static_cast<int>(list.size().y);
  Repainted& tiles = repainted_;
  const int across = (width + kKeptTile - 1) / kKeptTile, down = (height + kKeptTile - 1) / kKeptTile;
  const bool resized = over_.width != width || over_.height != height;
  if (resized) {
    over_ = Bitmap(width, height, Pixel{0, 0, 0, 0});
    tile_hashes_.assign(static_cast<size_t>(across) * down, 0);
    tiles.covered.assign(tile_hashes_.size(), 0);
    tiles.clear.assign(tile_hashes_.size(), 0);
  }
  tiles.tile = kKeptTile, tiles.across = across, tiles.down = down, tiles.laid_over = true;
  // Each tile's hash takes in every draw that reaches it, in order.
  constexpr uint64_t kNothing = 0x2545f4914f6cdd1dull;
  constexpr uint64_t kHidden = 0x9e6c63d0676a9a99ull;
  std::vector<uint64_t> hashes(static_cast<size_t>(across) * down, kNothing);
  tiles.tiles.assign(hashes.size(), resized ? 1 : 0);
  // Whether texels were written where a draw that shows in the tile reads.
  std::vector<uint8_t> rewritten_under(hashes.size(), 0);
  overlay.draws.clear();
  overlay.first_shown.assign(hashes.size(), 0);
  // What was drawn before in the tiles that an opaque rectangle covers wholly is hidden: their hash, the texels they
  // read and what is painted in them start again.
  const auto hide = [&](float left, float right, float top, float bottom) {
    const auto first_within = [](float from) { return std::max(static_cast<int>(std::ceil(from / kKeptTile)), 0); };
    // A tile at the screen's edge ends there.
    const auto last_within = [](float to, int size, int count) {
      return to >= static_cast<float>(size) ? count - 1 : static_cast<int>(std::floor(to / kKeptTile)) - 1;
    };
    const int bottom_row = last_within(bottom, height, down), right_column = last_within(right, width, across);
    for (int row = first_within(top); row <= bottom_row; ++row) {
      for (int column = first_within(left); column <= right_column; ++column) {
        const size_t tile = static_cast<size_t>(row) * across + column;
        hashes[tile] = kHidden, rewritten_under[tile] = 0;
        overlay.first_shown[tile] = static_cast<int>(overlay.draws.size());
      }
    }
  };
  const std::vector<DrawList::Cover>& covers = list.covers();
  auto cover = covers.begin();
  for (int batch_number = 0; batch_number < std::ssize(list.batches()); ++batch_number) {
    const DrawList::Batch& batch = list.batches()[batch_number];
    const Vertex* vertices = &list.vertices()[batch.first_vertex];
    const int* indices = &list.indices()[batch.first_index];
    const Rect seen = Within(batch.clip, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    if (seen.width <= 0 || seen.height <= 0) continue;
    for (int i = batch.overlay_index; i + 3 <= batch.index_count; i += 3) {
      for (; cover != covers.end() && std::pair(cover->batch, cover->index) <= std::pair(batch_number, i); ++cover) {
        const Rect& rect = cover->rect;
        hide(rect.x, rect.x + rect.width, rect.y, rect.y + rect.height);
      }
      const int* index = indices + i;
      const bool pair = i + 6 <= batch.index_count && index[3] == index[0] && index[4] == index[2];
      const std::array<int, 4> corners{index[0], index[1], index[2], pair ? index[5] : index[2]};
      float least_x = kFarthest, least_y = kFarthest, most_x = -kFarthest, most_y = -kFarthest;
      float least_u = 1, least_v = 1, most_u = 0, most_v = 0;
      uint64_t hash = HashOf(&batch.clip, sizeof batch.clip, Mixed(batch.page, static_cast<uint64_t>(batch.blend)));
      for (const int corner : corners) {
        const Vertex& vertex = vertices[corner];
        least_x = std::min(least_x, vertex.position.x), most_x = std::max(most_x, vertex.position.x);
        least_y = std::min(least_y, vertex.position.y), most_y = std::max(most_y, vertex.position.y);
        least_u = std::min(least_u, vertex.uv.x), most_u = std::max(most_u, vertex.uv.x);
        least_v = std::min(least_v, vertex.uv.y), most_v = std::max(most_v, vertex.uv.y);
        hash = HashOf(&vertex, sizeof vertex, hash);
      }
      if (pair) i += 3;
      // A pixel to spare on every side, for pixels whose centres lie just inside.
      const float left = std::max(least_x - 1, seen.x), right = std::min(most_x + 1, seen.x + seen.width - 1);
      const float top = std::max(least_y - 1, seen.y), bottom = std::min(most_y + 1, seen.y + seen.height - 1);
      if (!(left <= right && top <= bottom)) continue;
      // What was written to the page where it reads, a texel to spare around, has it painted again.
      const int texel_left = static_cast<int>(least_u * Atlas::kPageWidth) - 1;
      const int texel_right = static_cast<int>(most_u * Atlas::kPageWidth) + 1;
      const int texel_top = static_cast<int>(least_v * Atlas::kPageHeight) - 1;
      const int texel_bottom = static_cast<int>(most_v * Atlas::kPageHeight) + 1;
      const bool rewritten = std::ranges::any_of(written_, [&](const std::array<int, 5>& area) {
        const auto [page, from_x, from_y, to_x, to_y] = area;
        return page == batch.page && from_x <= texel_right && texel_left < to_x && from_y <= texel_bottom &&
               texel_top < to_y;
      });
      OverDraw draw{&batch,
                    vertices,
                    index,
                    pair,
                    static_cast<int>(left) / kKeptTile,
                    static_cast<int>(top) / kKeptTile,
                    static_cast<int>(right) / kKeptTile,
                    static_cast<int>(bottom) / kKeptTile};
      if (pair && IsOpaqueRect(batch, pages_[batch.page], vertices, corners)) {
        hide(std::max(least_x, seen.x), std::min(most_x, seen.x + seen.width), std::max(least_y, seen.y),
             std::min(most_y, seen.y + seen.height));
      }
      for (int row = draw.top; row <= draw.bottom; ++row) {
        for (int column = draw.left; column <= draw.right; ++column) {
          const size_t tile = static_cast<size_t>(row) * across + column;
          hashes[tile] = Mixed(hashes[tile], hash);
          rewritten_under[tile] |= rewritten ? 1 : 0;
        }
      }
      overlay.draws.push_back(draw);
    }
  }
  for (size_t i = 0; i < hashes.size(); ++i) tiles.tiles[i] |= hashes[i] != tile_hashes_[i] || rewritten_under[i];
  tile_hashes_ = std::move(hashes);
}

namespace {

// Paints in the quick way, in all rows, the two triangles of what may be a rectangle from `index` on, or one triangle.
void PaintDraw(const PixelRows& target, const TiledPage& page, const DrawList::Batch& batch, const Vertex* vertices,
               const int* index, bool pair, Room& room) {
  const Rows all{0, 1};
#ifdef __SSE2__
  if (pair && FillRect(target, page, batch, vertices[index[0]], vertices[index[1]], vertices[index[2]],
                       vertices[index[5]], all, room.scratch)) {
    return;
  }
#endif
  FillTriangle(target, page, batch, vertices + index[0], vertices + index[1], vertices + index[2], all, true,
               room.rows);
  if (pair) {
    FillTriangle(target, page, batch, vertices + index[3], vertices + index[4], vertices + index[5], all, true,
                 room.rows);
  }
}

// The runs [first, end) of the `count` tiles whose flags are `marked`.
void RunsOf(const uint8_t* flags, int count, bool marked, std::vector<std::array<int, 2>>& runs) {
  runs.clear();
  for (int x = 0; x < count;) {
    if ((flags[x] != 0) != marked) {
      ++x;
      continue;
    }
    const int first = x;
    while (x < count && (flags[x] != 0) == marked) ++x;
    runs.push_back({first, x});
  }
}

// Paints again the tiles of `over` that `repainted` names, in every `step`th row of tiles from `first` on.
void RepaintOver(Bitmap& over, const std::vector<TiledPage>& pages, const std::vector<OverDraw>& draws,
                 const std::vector<int>& first_shown, Repainted& repainted, int first, int step) {
  constexpr int kTile = OffscreenRenderer::kKeptTile;
  thread_local Room room;
  std::vector<std::array<int, 2>> runs;
  const PixelRows layer(over);
  std::vector<int> shown_from;
  for (int row = first; row < repainted.down; row += step) {
    RunsOf(&repainted.tiles[static_cast<size_t>(row) * repainted.across], repainted.across, true, runs);
    if (runs.empty()) continue;
    const int top = row * kTile, bottom = std::min(top + kTile, over.height);
    for (const auto [from, to] : runs) {
      const int left = from * kTile, right = std::min(to * kTile, over.width);
      for (int y = top; y < bottom; ++y) FillPixels(&over.At(left, y), right - left, Pixel{});
    }
    // What is hidden in every tile of a run is not painted there.
    shown_from.clear();
    for (const auto [from, to] : runs) {
      const int* firsts = &first_shown[static_cast<size_t>(row) * repainted.across];
      shown_from.push_back(*std::min_element(firsts + from, firsts + to));
    }
    for (int index = 0; index < std::ssize(draws); ++index) {
      const OverDraw& draw = draws[index];
      if (row < draw.top || row > draw.bottom) continue;
      for (size_t run = 0; run < runs.size(); ++run) {
        const auto [from, to] = runs[run];
        if (draw.right < from || draw.left >= to || index < shown_from[run]) continue;
        DrawList::Batch batch = *draw.batch;
        batch.clip = Within(batch.clip, {static_cast<float>(from * kTile), static_cast<float>(top),
                                         static_cast<float>((to - from) * kTile), static_cast<float>(kTile)});
        PaintDraw(layer, pages[batch.page], batch, draw.vertices, draw.index, draw.pair, room);
      }
    }
    // Which of the tiles painted hide the world wholly, and which hold nothing.
    for (const auto [from, to] : runs) {
      for (int column = from; column < to; ++column) {
        const int left = column * kTile, right = std::min(left + kTile, over.width);
        bool opaque = true, clear = true;
        for (int y = top; y < bottom && (opaque || clear); ++y) {
          const Pixel* pixel = &over.At(left, y);
          opaque = opaque && std::all_of(pixel, pixel + (right - left), [](Pixel one) { return one.a == 255; });
          clear = clear && std::all_of(pixel, pixel + (right - left), [](Pixel one) { return one == Pixel{}; });
        }
        const size_t tile = static_cast<size_t>(row) * repainted.across + column;
        repainted.covered[tile] = opaque ? 1 : 0;
        repainted.clear[tile] = clear ? 1 : 0;
      }
    }
  }
}

// As PaintRows for the world alone, leaving out the tiles that what lies over it hides: band by band, each triangle
// is painted in the runs of tiles of the band that show the world.
void PaintUncovered(const PixelRows& target, const std::vector<TiledPage>& pages, const DrawList& list,
                    const std::vector<std::array<int, 2>>& bands, Rows rows, const Repainted& repainted) {
  constexpr int kTile = OffscreenRenderer::kKeptTile;
  static_assert(kTile % Rows::kBandRows == 0);
  thread_local Room room;
  std::vector<std::array<int, 2>> runs;
  for (int top = rows.From(0); top < target.height; top = rows.From(top + Rows::kBandRows)) {
    const int band = top / Rows::kBandRows, bottom = std::min(top + Rows::kBandRows, target.height);
    RunsOf(&repainted.covered[static_cast<size_t>(top / kTile) * repainted.across], repainted.across, false, runs);
    if (runs.empty()) continue;
    const std::array<int, 2>* reach = bands.data();
    for (const DrawList::Batch& batch : list.batches()) {
      const Vertex* vertices = &list.vertices()[batch.first_vertex];
      const int* index = &list.indices()[batch.first_index];
      const TiledPage& page = pages[batch.page];
      const int* const over = index + batch.overlay_index;
      for (const int* end = index + batch.index_count; index < end; index += 3, ++reach) {
        if (index >= over) {
          reach += (end - index) / 3;
          break;
        }
        if ((*reach)[0] > band || (*reach)[1] < band) continue;
        const bool pair = over - index >= 6 && index[3] == index[0] && index[4] == index[2];
        for (const auto [from, to] : runs) {
          DrawList::Batch within = batch;
          within.clip = Within(batch.clip, {static_cast<float>(from * kTile), static_cast<float>(top),
                                            static_cast<float>((to - from) * kTile), static_cast<float>(bottom - top)});
          PaintDraw(target, page, within, vertices, index, pair, room);
        }
        if (pair) index += 3, ++reach;
      }
    }
  }
}

}  // namespace

Bitmap OffscreenRenderer::Render(DrawList& list, Filtering filtering, const RowsPainted& painted) {
  Bitmap picture;
  RenderInto(picture, list, filtering, painted);
  return picture;
}

void OffscreenRenderer::RenderInto(Bitmap& target, DrawList& list, Filtering filtering, const RowsPainted& painted) {
  const int width = static_cast<int>(list.size().x), height = static_cast<int>(list.size().y);
  // A kept picture is cleared by the threads, each its own rows just before it paints them.
  const bool kept = target.width == width && target.height == height;
  if (!kept) target = Bitmap(width, height, {0, 0, 0, 255});
  Paint(PixelRows(target), kept, list, filtering, painted);
}

void OffscreenRenderer::RenderOnto(const PixelRows& target, DrawList& list, const RowsPainted& painted) {
  Paint(target, true, list, Filtering::Quick, painted);
}

void OffscreenRenderer::Paint(const PixelRows& target, bool clear, DrawList& list, Filtering filtering,
                              const RowsPainted& painted) {
  const bool quick = filtering == Filtering::Quick;
  written_.clear();
  for (const Atlas::Upload& upload : list.atlas().TakeUploads()) Store(upload);
  pages_.resize(list.atlas().page_count());

  // The list gathers its batches when they are first read, which must not happen on several threads at once.
  list.batches();
  // Each pixel sees the triangles in the list's order whichever thread paints it, so the picture does not depend on
  // the number of threads.
  const int most_threads = std::clamp(target.height / kLeastRowsEach, 1,
                                      std::min<int>(kMostThreads, std::max(1u, std::thread::hardware_concurrency())));
  const int threads = quick && quick_threads_ > 0 ? std::min(quick_threads_, most_threads) : most_threads;
  std::atomic<int64_t> work_nanoseconds = 0;
  FindBands(list, target.height, bands_);
  // In the quick mode what lies over the world is painted into a layer of its own, in the tiles that changed, and
  // laid over the world once both are done.
  const bool layered = quick && std::ranges::any_of(list.batches(), [](const DrawList::Batch& batch) {
                         return batch.overlay_index < batch.index_count;
                       });
  Overlay overlay;
  if (layered) {
    PrepareOverlay(list, overlay);
  } else {
    over_ = {};
    repainted_ = {};
  }
  // Painting the world band by band around what hides it sets each of its triangles up again in every band, which
  // pays only where a good part of the world is hidden.
  bool covering = false;
  std::barrier overlay_done(threads, [&]() noexcept {
    covering = std::ranges::count(repainted_.covered, 1) * kLeastCoveredShare >= std::ssize(repainted_.covered);
    repainted_.world_left_out = covering;
  });
  const auto paint = [&](Rows rows) {
    for (int top = rows.From(0); clear && top < target.height; top = rows.From(top + Rows::kBandRows)) {
      const int bottom = std::min(top + Rows::kBandRows, target.height);
      if (target.stride == target.width) {
        FillPixels(&target.At(0, top), static_cast<ptrdiff_t>(bottom - top) * target.width, Pixel{0, 0, 0, 255});
        continue;
      }
      for (int y = top; y < bottom; ++y) FillPixels(&target.At(0, y), target.width, Pixel{0, 0, 0, 255});
    }
    if (layered) {
      RepaintOver(over_, pages_, overlay.draws, overlay.first_shown, repainted_, rows.index, rows.count);
      overlay_done.arrive_and_wait();
    }

    if (!layered) {
      PaintRows(target, pages_, list, bands_, rows, quick, false);
    } else if (covering) {
      PaintUncovered(target, pages_, list, bands_, rows, repainted_);
    } else {
      PaintRows(target, pages_, list, bands_, rows, quick, true);
    }
    if (!painted && !layered) return;
    for (int top = rows.From(0); top < target.height; top = rows.From(top + Rows::kBandRows)) {
      const int bottom = std::min(top + Rows::kBandRows, target.height);
      if (painted) {
        painted(target, layered ? &over_ : nullptr, top, bottom);
        continue;
      }
      for (int y = top; y < bottom; ++y) {
        repainted_.RowRuns(y, target.width, [&](int left, int right, bool clear) {
          if (!clear) LayOver(&target.At(left, y), &over_.At(left, y), right - left, &target.At(left, y));
        });
      }
    }
  };
  // The picture is painted wholly beside the game's thread, which only waits for it, as it would for a graphics card.
  threads_->Run(threads, [&](int index) {
    const int64_t before = ThreadNanoseconds();
    paint({index, threads});
    work_nanoseconds += ThreadNanoseconds() - before;
  });
  if (quick) ChooseThreads(static_cast<float>(work_nanoseconds.load()) * 1e-6f, most_threads);
}

// Every thread sets up each triangle that reaches its rows, and threads that share a core slow each other, so more
// threads cost more in all: a window's frame is painted by as few as paint it in good time.
void OffscreenRenderer::ChooseThreads(float work, int most) {
  quick_work_ = quick_threads_ == 0 ? work : quick_work_ + (work - quick_work_) * kWorkSmoothing;
  quick_threads_ = ThreadsAfter(quick_threads_ == 0 ? most : quick_threads_, quick_work_, most);
}

int OffscreenRenderer::ThreadsAfter(int threads, float work, int most) {
  if (work > kQuickPaintMilliseconds * static_cast<float>(threads)) return std::min(threads + 1, most);
  if (threads > 1 && work < kQuickPaintMilliseconds * kFewerThreadsShare * static_cast<float>(threads - 1)) {
    --threads;
  }
  return std::min(threads, most);
}

PaintingThreads::~PaintingThreads() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void PaintingThreads::Run(int count, const std::function<void(int)>& job) {
  {
    const std::lock_guard lock(mutex_);
    while (std::ssize(threads_) < count) {
      threads_.emplace_back([this, index = static_cast<int>(threads_.size())] { Work(index); });
    }
    job_ = &job;
    count_ = count;
    running_ = count;
    ++round_;
  }
  wake_.notify_all();
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return running_ == 0; });
  job_ = nullptr;
}

void PaintingThreads::Work(int index) {
  uint64_t seen = 0;
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
    if (stopping_) return;
    seen = round_;
    if (index >= count_) continue;
    const std::function<void(int)>& job = *job_;
    lock.unlock();
    job(index);
    lock.lock();
    if (--running_ == 0) done_.notify_one();
  }
}

void OffscreenRenderer::Store(const Atlas::Upload& upload) {
  if (upload.page >= std::ssize(pages_)) pages_.resize(upload.page + 1);
  // The atlas starts a page over with an upload at its corner; what the page held goes, and its memory with it.
  if (upload.x == 0 && upload.y == 0) {
    pages_[upload.page] = TiledPage{};
    written_.push_back({upload.page, 0, 0, Atlas::kPageWidth, Atlas::kPageHeight});
  } else {
    written_.push_back(
        {upload.page, upload.x, upload.y, upload.x + upload.bitmap.width, upload.y + upload.bitmap.height});
  }
  pages_[upload.page].Write(upload.x, upload.y, upload.bitmap);
}

const Pixel* TiledPage::Row(int x, int y, int count, Pixel* room) const {
  const Tile& tile = TileOf(x, y);
  // A row's last texel may be the first of the next tile's, which this tile keeps too.
  if (tile.texels && (x & (kTileSize - 1)) + count <= kTileStride) return &tile.texels[Within(x, y)];
  CopyRow(x, y, count, room);
  return room;
}

void TiledPage::CopyRow(int x, int y, int count, Pixel* to) const {
  while (count > 0) {
    const Tile& tile = TileOf(x, y);
    const int taken = std::min(count, kTileSize - (x & (kTileSize - 1)));
    if (tile.texels) {
      std::copy_n(&tile.texels[Within(x, y)], taken, to);
    } else {
      FillPixels(to, taken, tile.fill);
    }
    x += taken, to += taken, count -= taken;
  }
}

int64_t TiledPage::held_texels() const {
  return std::ranges::count_if(tiles_, [](const Tile& tile) { return tile.texels != nullptr; }) * kTileTexels;
}

void TiledPage::Write(int left, int top, const Bitmap& bitmap) {
  height_ = std::max(height_, top + bitmap.height);
  const int right = left + bitmap.width, bottom = top + bitmap.height;
  // Every tile whose texels, with the column and row that it keeps of its neighbours, meet the bitmap.
  const int first_x = std::max((left - 1) >> kTileShift, 0),
            last_x = std::min((right - 1) >> kTileShift, kTilesAcross - 1);
  const int first_y = std::max((top - 1) >> kTileShift, 0),
            last_y = std::min((bottom - 1) >> kTileShift, kTilesDown - 1);
  for (int tile_y = first_y; tile_y <= last_y; ++tile_y) {
    for (int tile_x = first_x; tile_x <= last_x; ++tile_x) {
      Tile& tile = tiles_[tile_y * kTilesAcross + tile_x];
      if (!tile.texels) {
        tile.texels = std::make_unique_for_overwrite<Pixel[]>(kTileTexels);
        std::fill_n(tile.texels.get(), kTileTexels, tile.fill);
      }
      const int tile_left = tile_x << kTileShift, tile_top = tile_y << kTileShift;
      const int from_x = std::max(left, tile_left), to_x = std::min(right, tile_left + kTileStride);
      const int from_y = std::max(top, tile_top), to_y = std::min(bottom, tile_top + kTileSize + 1);
      for (int y = from_y; y < to_y; ++y) {
        std::copy_n(&bitmap.At(from_x - left, y - top), to_x - from_x,
                    &tile.texels[(y - tile_top) * kTileStride + (from_x - tile_left)]);
      }
      const Pixel* texels = tile.texels.get();
      if (std::all_of(texels, texels + kTileTexels, [&](Pixel texel) { return texel == texels[0]; })) {
        tile.fill = texels[0];
        tile.texels.reset();
      }
    }
  }
}

}  // namespace engine
