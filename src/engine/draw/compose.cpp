#include "engine/draw/compose.h"

#include <algorithm>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

[[gnu::always_inline]] inline uint32_t Swapped(uint32_t rgba) {
  return (rgba & 0xff00ff00u) | ((rgba >> 16) & 0xffu) | ((rgba & 0xffu) << 16);
}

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
  const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(over, zero));
  if (clear == 0xffff) return _mm_or_si128(below, alpha_mask);
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(over_alpha, alpha_mask)) == 0xffff) return over;
  const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(128), by = _mm_set1_epi16(257);
  const auto kept = [&](__m128i lanes) {
    return _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, 0xff), 0xff));
  };
  const __m128i over_low = _mm_unpacklo_epi8(over, zero), over_high = _mm_unpackhi_epi8(over, zero);
  const __m128i low =
      _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(below, zero), kept(over_low)), half), by);
  const __m128i high =
      _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(below, zero), kept(over_high)), half), by);
  return _mm_or_si128(_mm_adds_epu8(_mm_packus_epi16(low, high), over), alpha_mask);
}
#endif

template <bool kSwap, class Out>
void Lay(const Pixel* below, const Pixel* over, int count, Out* to) {
  int i = 0;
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

void LayOver(const Pixel* below, const Pixel* over, int count, Pixel* to) { Lay<false>(below, over, count, to); }

void LayOverSwapped(const Pixel* below, const Pixel* over, int count, uint32_t* to) {
  Lay<true>(below, over, count, to);
}

void FillPixels(Pixel* to, ptrdiff_t count, Pixel value) {
  ptrdiff_t i = 0;
#ifdef __SSE2__
  const __m128i four = _mm_set1_epi32(std::bit_cast<int>(value));
  for (; i + 8 <= count; i += 8) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), four);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 4), four);
  }
  for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), four);
#endif
  for (; i < count; ++i) to[i] = value;
}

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
