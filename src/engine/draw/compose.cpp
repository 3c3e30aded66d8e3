/*
 * Works on runs of pixels: lays a layer over what is below, fills with one value, and exchanges
 * red and blue. Laying picks the widest step the processor offers, eight pixels, then four, then
 * single ones for the rest. The three compute the same rounded result, so a change to the
 * arithmetic of one has to be made in the others too. A layer's colours must already be multiplied
 * by its alpha, and what comes out is opaque.
 */
#include "engine/draw/compose.h"

#include <algorithm>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace engine {
namespace {

// Green and alpha stay where they are: 0x44332211 becomes 0x44112233. Doing it twice restores the
// pixel.
[[gnu::always_inline]] inline uint32_t Swapped(uint32_t rgba) {
  return (rgba & 0xff00ff00u) | ((rgba >> 16) & 0xffu) | ((rgba & 0xffu) << 16);
}

// Adding 128, multiplying by 257 and shifting by 16 divides by 255, rounded. With 200 below and a
// layer alpha of 100, 155 is kept: 200 * 155 = 31000 gives 122. The sum passes 255 only where the
// layer's colour exceeds its alpha, and is then capped.
[[gnu::always_inline]] inline Pixel LaidOver(Pixel below, Pixel over) {
  const int kept = 255 - over.a;
  const auto channel = [kept](uint8_t under, uint8_t above) {
    return static_cast<uint8_t>(std::min(above + ((under * kept + 128) * 257 >> 16), 255));
  };
  return {channel(below.r, over.r), channel(below.g, over.g), channel(below.b, over.b), 255};
}

#ifdef __SSE2__
[[gnu::always_inline]] inline __m128i Swapped4(__m128i rgba) {
  const __m128i green_alpha = _mm_set1_epi32(static_cast<int>(0xff00ff00u)), low = _mm_set1_epi32(0xff);
  return _mm_or_si128(_mm_and_si128(rgba, green_alpha), _mm_or_si128(_mm_and_si128(_mm_srli_epi32(rgba, 16), low),
                                                                     _mm_slli_epi32(_mm_and_si128(rgba, low), 16)));
}

// Four pixels of the layer over four below, opaque.
[[gnu::always_inline]] inline __m128i LaidOver4(__m128i below, __m128i over) {
  const __m128i zero = _mm_setzero_si128(), alpha_mask = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const __m128i over_alpha = _mm_and_si128(over, alpha_mask);
  // Compares whole pixels, not just their alpha: a layer pixel with colour but no alpha still
  // brightens what is below and must not be skipped.
  const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(over, zero));
  if (clear == 0xffff) return _mm_or_si128(below, alpha_mask);
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(over_alpha, alpha_mask)) == 0xffff) return over;
  const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(128), by = _mm_set1_epi16(257);
  const auto kept = [&](__m128i lanes) {
    // The two shuffles copy each pixel's alpha into all four of its lanes.
    return _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, 0xff), 0xff));
  };
  const __m128i over_low = _mm_unpacklo_epi8(over, zero), over_high = _mm_unpackhi_epi8(over, zero);
  // Sixteen bits are enough, read as unsigned: the largest sum is 255 * 255 + 128 = 65153. The
  // high half of the product by 257 is the scalar code's shift by 16.
  const __m128i low =
      _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(below, zero), kept(over_low)), half), by);
  const __m128i high =
      _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(below, zero), kept(over_high)), half), by);
  return _mm_or_si128(_mm_adds_epu8(_mm_packus_epi16(low, high), over), alpha_mask);
}
#endif

#ifdef __x86_64__
// As LaidOver4 and Swapped4, eight pixels at a time.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i LaidOver8(__m256i below, __m256i over) {
  const __m256i zero = _mm256_setzero_si256(), alpha_mask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  if (_mm256_testz_si256(over, over)) return _mm256_or_si256(below, alpha_mask);
  const __m256i over_alpha = _mm256_and_si256(over, alpha_mask);
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(over_alpha, alpha_mask)) == -1) return over;
  const __m256i full = _mm256_set1_epi16(255), half = _mm256_set1_epi16(128), by = _mm256_set1_epi16(257);
  // Unpacking and the later packing both work within each 128-bit half, so the pixels come out in
  // their old order.
  const __m256i over_low = _mm256_unpacklo_epi8(over, zero), over_high = _mm256_unpackhi_epi8(over, zero);
  const __m256i kept_low = _mm256_sub_epi16(full, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(over_low, 0xff), 0xff));
  const __m256i kept_high =
      _mm256_sub_epi16(full, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(over_high, 0xff), 0xff));
  const __m256i low =
      _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(below, zero), kept_low), half), by);
  const __m256i high =
      _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(below, zero), kept_high), half), by);
  return _mm256_or_si256(_mm256_adds_epu8(_mm256_packus_epi16(low, high), over), alpha_mask);
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Swapped8(__m256i rgba) {
  const __m256i green_alpha = _mm256_set1_epi32(static_cast<int>(0xff00ff00u)), low = _mm256_set1_epi32(0xff);
  return _mm256_or_si256(_mm256_and_si256(rgba, green_alpha),
                         _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(rgba, 16), low),
                                         _mm256_slli_epi32(_mm256_and_si256(rgba, low), 16)));
}

// The whole eights of `count` pixels, where the processor can; returns how many pixels it laid.
template <bool kSwap, class Out>
[[gnu::target("avx2")]] int LayWide(const Pixel* below, const Pixel* over, int count, Out* to) {
  // May run only after the check for AVX2 in Lay, as the target attribute allows these
  // instructions whatever the build's own flags are.
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i laid = LaidOver8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(below + i)),
                                   _mm256_loadu_si256(reinterpret_cast<const __m256i*>(over + i)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), kSwap ? Swapped8(laid) : laid);
  }
  return i;
}
#endif

template <bool kSwap, class Out>
void Lay(const Pixel* below, const Pixel* over, int count, Out* to) {
  // `i` carries on from one loop to the next: of 23 pixels, the wide loop lays 16, the next 4 and
  // the last 3.
  int i = 0;
#ifdef __x86_64__
  // The processor is asked once, on the first call.
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) i = LayWide<kSwap>(below, over, count, to);
#endif
#ifdef __SSE2__
  for (; i + 4 <= count; i += 4) {
    const __m128i laid = LaidOver4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(below + i)),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(over + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), kSwap ? Swapped4(laid) : laid);
  }
#endif
  for (; i < count; ++i) {
    const Pixel laid = LaidOver(below[i], over[i]);
    if constexpr (kSwap) {
      to[i] = Swapped(std::bit_cast<uint32_t>(laid));
    } else {
      to[i] = laid;
    }
  }
}

}  // namespace

// `to` may be `below` itself, because each step loads its pixels before it stores them. Ranges
// that overlap at an offset would read pixels already laid.
void LayOver(const Pixel* below, const Pixel* over, int count, Pixel* to) { Lay<false>(below, over, count, to); }

void LayOverSwapped(const Pixel* below, const Pixel* over, int count, uint32_t* to) {
  Lay<true>(below, over, count, to);
}

void FillPixels(Pixel* to, ptrdiff_t count, Pixel value) {
  ptrdiff_t i = 0;
#ifdef __SSE2__
  // All four channels go in as one word, so any colour fills equally fast. A count of zero or less
  // writes nothing.
  const __m128i four = _mm_set1_epi32(std::bit_cast<int>(value));
  for (; i + 8 <= count; i += 8) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), four);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 4), four);
  }
  for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), four);
#endif
  for (; i < count; ++i) to[i] = value;
}

// Unlike LayOverSwapped, this keeps the alpha as it was.
void SwapRedAndBlue(const Pixel* from, int count, uint32_t* to) {
  int i = 0;
#ifdef __SSE2__
  for (; i + 4 <= count; i += 4) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                     Swapped4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i))));
  }
#endif
  for (; i < count; ++i) to[i] = Swapped(std::bit_cast<uint32_t>(from[i]));
}

}  // namespace engine
