// Laying texels over pixels: a pixel's channels side by side, and whole rows four or eight pixels at a time.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/draw/bitmap.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
class TiledPage;
}

namespace engine::painting {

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
// How a rectangle's pixels are laid over what is below them: its colour times the texel, blended or added. Laid as
// four texels over four pixels of a picture whose colours are premultiplied by its alpha: blending covers as much more
// of it as the texel does, and adding leaves its alpha as it is. An opaque picture stays opaque, so the world's
// picture is painted as it would be if its alpha were kept.
struct Laying {
  // The colour in 16-bit lanes for two pixels, and whether it changes the texel at all.
  __m128i color;
  bool white;
  bool additive;
};

// Lays `count` texels over as many pixels, with the widest registers that the processor has, chosen once.
void LayRow(Pixel* at, const Pixel* texels, int count, const Laying& laying);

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

// Lays one texel, already coloured, over `count` pixels, as LayRow does.
void LayPlainRow(Pixel* at, int count, Pixel texel, bool additive);

// Each texel of `upper` blended towards the one below it by a weight in 1/256ths, as Between does, into `out`.
void BlendDown(const Pixel* upper, const Pixel* lower, int count, uint32_t down, Pixel* out);

// As BlendDown for `count` texels of the page's rows y and y + 1 from x on, read where they lie, a tile at a time:
// each tile holds the row below its last too.
void BlendDownInPage(const TiledPage& page, int x, int y, int count, uint32_t down, Pixel* out);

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
void StepAcross(const Pixel* texels, const Across& across, int count, Pixel* out);
#endif

}  // namespace engine::painting
