/*
 * Filters rows of texels between their neighbours and lays rows of texels over pixels, using
 * vector instructions. BlendDown and BlendDownInPage blend two rows of texels into one, and
 * StepAcross blends neighbouring columns of a row. LayRow colours a row of texels and blends or
 * adds it, and LayPlainRow lays a single texel along a row. The sums are whole numbers in sixteen
 * bits, and the leftovers of a row go through the same arithmetic as its full groups, so a pixel
 * comes out the same wherever the row is cut.
 */
#include "engine/draw/painting/laying.h"

#include <algorithm>

#include "engine/draw/compose.h"
#include "engine/draw/tiled_page.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace engine::painting {

#ifdef __SSE2__
namespace {

// Rounded x / 255 for each 16-bit lane, for x up to 255 * 255.
[[gnu::always_inline]] inline __m128i Div255(__m128i x) {
  // The sum stays within sixteen bits, since 65025 + 128 is 65153. Multiplying by 257 and keeping
  // the high half rounds to the nearest: 127 gives 255 * 257 >> 16 = 0, and 128 gives 256 * 257 >>
  // 16 = 1.
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Each pixel's alpha in all four of its lanes, for two pixels of 16-bit lanes.
[[gnu::always_inline]] inline __m128i AlphaLanes(__m128i pixels) {
  // 0xff names lane 3 four times, and lane 3 of each half is the alpha of one pixel.
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xff), 0xff);
}

// The alpha lanes of two pixels of 16-bit lanes.
[[gnu::always_inline]] inline __m128i AlphaOnly() { return _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0); }

// Lays four texels over four pixels as `laying` says.
[[gnu::always_inline]] inline void Lay4(Pixel* at, __m128i texels, const Laying& laying) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha_mask = _mm_set1_epi32(static_cast<int>(0xff000000u));
  // Where all four texels have no alpha, blending and adding both leave the pixels as they are, so
  // nothing is read or written.
  const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(texels, alpha_mask), zero));
  if (clear == 0xffff) return;
  const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  // With white as the colour and all four alphas at 255, the blend further down would come to the
  // texels themselves, so they are stored directly. One texel short of that sends all four through
  // the full sum.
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
  // Taken after the colouring, because the colour's own alpha has scaled the texel's by then.
  const __m128i alpha_low = AlphaLanes(low), alpha_high = AlphaLanes(high);
  __m128i out_low, out_high;
  if (laying.additive) {
    // The sum can reach 510, which sixteen bits hold, and packing cuts it to 255. What lands in
    // the alpha lanes is dropped: the pixel's own alpha is put back before storing.
    out_low = _mm_add_epi16(below_low, Div255(_mm_mullo_epi16(low, alpha_low)));
    out_high = _mm_add_epi16(below_high, Div255(_mm_mullo_epi16(high, alpha_high)));
  } else {
    const __m128i full = _mm_set1_epi16(255);
    // With the texel's alpha lane raised to 255, alpha comes out as (below * (255 - a) + 255 * a)
    // / 255. For a = 128, an alpha of 255 below stays 255 and one of 0 becomes 128. This has to
    // come after `alpha_low` and `alpha_high` are taken, or they would read 255 for any texel.
    low = _mm_or_si128(low, AlphaOnly()), high = _mm_or_si128(high, AlphaOnly());
    // The two weights add up to 255, so the sum is at most 255 * 255, the most that Div255 takes.
    // Dividing after the addition rounds once instead of twice.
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
  // The last one to three pixels go through a buffer of four, and count - i of them are copied
  // back, so nothing past the row is read or written.
  Pixel below[4], rest[4]{};
  std::copy(at + i, at + count, below);
  std::copy(texels + i, texels + count, rest);
  Lay4(below, _mm_loadu_si128(reinterpret_cast<const __m128i*>(rest)), laying);
  std::copy(below, below + (count - i), at + i);
}

#ifdef __x86_64__
// These two expand inside LayEight, and this one reads its `half` and `by` by name, so both must
// be declared before the first use.
#define KALVORAN_DIV255(x) _mm256_mulhi_epu16(_mm256_add_epi16((x), half), by)
#define KALVORAN_ALPHA(x) _mm256_shufflehi_epi16(_mm256_shufflelo_epi16((x), 0xff), 0xff)
// Eight pixels whose texels are `texel` laid over `below`, as Lay4 lays them; `mask` marks the lanes that hold pixels
// of the row.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i LayEight(__m256i texel, __m256i below, __m256i mask,
                                                                    const Laying& laying) {
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255), half = _mm256_set1_epi16(128);
  const __m256i by = _mm256_set1_epi16(257), alpha_mask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  const __m256i alpha = _mm256_and_si256(texel, alpha_mask);
  // Lanes outside the mask count as opaque, so the end of a row can take the short way too: with
  // three pixels left, the five spare lanes get alpha 255 for this test alone.
  if (laying.white && !laying.additive &&
      _mm256_movemask_epi8(
          _mm256_cmpeq_epi32(_mm256_or_si256(alpha, _mm256_andnot_si256(mask, alpha_mask)), alpha_mask)) == -1) {
    return texel;
  }
  const __m256i kept_alpha = _mm256_and_si256(below, alpha_mask);
  // Unpacking works within each 128-bit half, and so does the packing at the end, which therefore
  // puts the pixels back in their order.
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
    // LayEight does not test for texels without alpha, so they are passed over here, before the
    // pixels are even loaded.
    if (_mm256_testz_si256(texel, alpha_mask)) continue;
    auto* const eight = reinterpret_cast<__m256i*>(at + i);
    _mm256_storeu_si256(eight, LayEight(texel, _mm256_loadu_si256(eight), all, laying));
  }
  if (i == count) return;
  // The last few pixels of the row are read and written alone.
  const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  auto* const eight = reinterpret_cast<int*>(at + i);
  // With three pixels left, the mask holds lanes 0 to 2. The masked load gives zero in the others,
  // so they cannot spoil the test for alpha that follows.
  const __m256i texel = _mm256_maskload_epi32(reinterpret_cast<const int*>(texels + i), mask);
  if (_mm256_testz_si256(texel, alpha_mask)) return;
  _mm256_maskstore_epi32(eight, mask, LayEight(texel, _mm256_maskload_epi32(eight, mask), mask, laying));
}
#endif

}  // namespace

void LayRow(Pixel* at, const Pixel* texels, int count, const Laying& laying) {
#ifdef __x86_64__
  // Initialised by the first call, under the guard that the language gives a static local, so
  // several threads may arrive here at once.
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) return LayRowWide(at, texels, count, laying);
#endif
  LayRowNarrow(at, texels, count, laying);
}

void LayPlainRow(Pixel* at, int count, Pixel texel, bool additive) {
  if (texel.a == 0) return;
  const __m128i zero = _mm_setzero_si128();
  Pixel* const end = at + count;
  if (additive) {
    // What is added saturates each channel at its brightest; alpha stays.
    const Pixel added = Modulated({texel.r, texel.g, texel.b, 0}, {texel.a, texel.a, texel.a, 0});
    // The texel is multiplied by its alpha once for the whole row, and its alpha is set to 0, so a
    // saturating addition over all bytes leaves the pixels' alpha alone. A red of 200 at alpha 128
    // adds 100, which takes 180 to 255.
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
  // This part of the sum is the same for the whole row. It stays undivided so that the total is
  // rounded once, as in Lay4: red 100 at alpha 64 over red 200 is 200 * 191 + 6400 = 44600, which
  // gives 175.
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

void BlendDown(const Pixel* upper, const Pixel* lower, int count, uint32_t down, Pixel* out) {
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
  // The weights add up to 256, so `down` must not exceed 256. The largest sum is then 255 * 256 +
  // 128 = 65408, which fits an unsigned lane, hence the shift that brings in zeros. With `down` at
  // 64, 100 above 200 gives 32128 >> 8 = 125.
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

void BlendDownInPage(const TiledPage& page, int x, int y, int count, uint32_t down, Pixel* out) {
  constexpr int kTile = TiledPage::kTileSize;
  for (int done = 0; done < count;) {
    // A run ends at the edge of its tile, and the mask finds the place in the tile because the
    // size is a power of two. Were a tile 64 texels wide, x = 60 would make the first run at most
    // 4.
    const int run = std::min(count - done, kTile - ((x + done) & (kTile - 1)));
    Pixel fill;
    if (const Pixel* upper = page.RowInTile(x + done, y, fill)) {
      BlendDown(upper, upper + TiledPage::kTileStride, run, down, out + done);
    } else {
      // Two equal texels blend to themselves at any weight, so a run of one texel needs neither
      // `down` nor the row below.
      FillPixels(out + done, run, fill);
    }
    done += run;
  }
}

void StepAcross(const Pixel* texels, const Across& across, int count, Pixel* out) {
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
  const auto two = [&](int i) {
    // Eight bytes are loaded at once, the texel at the column and the one to its right, so the
    // texel after the last column must be readable too. They land in the low and high halves, in
    // the order of the weights.
    const __m128i first = _mm_mullo_epi16(
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + across.columns[i])), zero),
        _mm_load_si128(reinterpret_cast<const __m128i*>(&across.weights[i])));
    const __m128i second = _mm_mullo_epi16(
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + across.columns[i + 1])), zero),
        _mm_load_si128(reinterpret_cast<const __m128i*>(&across.weights[i + 1])));
    // Pairing the low halves and the high halves puts both left products in one register and both
    // right products in the other, so one addition sums two pixels.
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second)), half), 8);
  };
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(two(i), two(i + 2)));
  }
  for (; i < count; ++i) {
    const int column = across.columns[i];
    // Lane 4 is the first of the right texel's weights, and Between gives the left one 256 less
    // that. The two must therefore add up to 256 for these pixels to match those done in fours.
    const auto weight = static_cast<uint32_t>(across.weights[i].lanes[4]);
    out[i] = std::bit_cast<Pixel>(
        Between(std::bit_cast<uint32_t>(texels[column]), std::bit_cast<uint32_t>(texels[column + 1]), weight));
  }
}
#endif

}  // namespace engine::painting
