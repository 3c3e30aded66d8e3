#include "engine/draw/scale_up.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/draw/compose.h"

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace engine {
namespace {

// Between two pixels by a weight in 1/256ths, rounded, as the painting's filter weighs them.
Pixel Mixed(Pixel from, Pixel to, uint32_t weight) {
  const auto mix = [&](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * (256 - weight) + b * weight + 128) >> 8);
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

#ifdef __x86_64__
bool Wide() {
  static const bool wide = __builtin_cpu_supports("avx2");
  return wide;
}

// Four pixels of 16-bit lanes between `from` and `to` by the weights of `to`, rounded as Mixed rounds them, with the
// weights given times 64: from + ((to - from) * weight + 128) / 256, rounded down, is the same sum, and the rounding
// multiply works it out in one step from twice the difference.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Mixed4(__m256i from, __m256i to, __m256i weight_64) {
  const __m256i apart = _mm256_sub_epi16(to, from);
  return _mm256_add_epi16(from, _mm256_mulhrs_epi16(_mm256_add_epi16(apart, apart), weight_64));
}

// Eight pixels between `from` and `to`, by the weights of `to`, times 64, of the four that the unpacking takes low and
// the four that it takes high.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Mixed8(__m256i from, __m256i to, __m256i weights_low,
                                                                  __m256i weights_high) {
  const __m256i zero = _mm256_setzero_si256();
  return _mm256_packus_epi16(Mixed4(_mm256_unpacklo_epi8(from, zero), _mm256_unpacklo_epi8(to, zero), weights_low),
                             Mixed4(_mm256_unpackhi_epi8(from, zero), _mm256_unpackhi_epi8(to, zero), weights_high));
}

// The first `count` columns of a row, eight at a time, in the window's order of channels.
[[gnu::target("avx2")]] void AcrossWide(const Pixel* pixels, const int32_t* firsts, const void* weights, int count,
                                        Pixel* out) {
  const __m256i swap = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6, 5, 4, 7,
                                        10, 9, 8, 11, 14, 13, 12, 15);
  const auto* lanes = static_cast<const __m256i*>(weights);
  for (int i = 0; i < count; i += 8, lanes += 2) {
    const int first = firsts[i];
    const __m256i within =
        _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(firsts + i)), _mm256_set1_epi32(first));
    const __m256i left =
        _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + first)), within);
    const __m256i right =
        _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + first + 1)), within);
    _mm256_storeu_si256(
        reinterpret_cast<__m256i*>(out + i),
        _mm256_shuffle_epi8(Mixed8(left, right, _mm256_load_si256(lanes), _mm256_load_si256(lanes + 1)), swap));
  }
}

// The whole eights of `count` pixels of `upper` blended towards `lower`; returns how many it blended.
[[gnu::target("avx2")]] int DownWide(const Pixel* upper, const Pixel* lower, int count, uint32_t down, Pixel* out) {
  const __m256i weight = _mm256_set1_epi16(static_cast<int16_t>(down * 64));
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                        Mixed8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + i)),
                               _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + i)), weight, weight));
  }
  return i;
}
#endif

}  // namespace

std::vector<ScaleUp::Tap> ScaleUp::Spread(int from, int to) {
  std::vector<Tap> spread(to);
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    // Centres meet centres; the edges keep the outermost pixels. The last pixel is reached as all of the second of
    // the last two, so that no tap reads past the edge.
    const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(from - 1));
    const int64_t fixed = std::min<int64_t>(std::lround(at * 256), int64_t{from - 1} * 256);
    const int first = std::min(static_cast<int>(fixed >> 8), std::max(from - 2, 0));
    spread[i] = {first, static_cast<uint32_t>(fixed - int64_t{first} * 256)};
  }
  return spread;
}

void ScaleUp::Prepare(int from_width, int from_height, int width, int height) {
  if (from_width == from_width_ && from_height == from_height_ && width == width_ && height == height_) return;
  from_width_ = from_width;
  from_height_ = from_height;
  width_ = width;
  height_ = height;
  columns_ = Spread(from_width, width);
  rows_ = Spread(from_height, height);
#ifdef __SSE2__
  across_.columns.resize(columns_.size());
  across_.weights.resize(columns_.size());
  for (size_t i = 0; i < columns_.size(); ++i) {
    const auto weight = static_cast<int16_t>(columns_[i].weight), kept = static_cast<int16_t>(256 - weight);
    across_.columns[i] = columns_[i].first;
    across_.weights[i] = {{kept, kept, kept, kept, weight, weight, weight, weight}};
  }
#endif
#ifdef __x86_64__
  // An eight reads the eight pixels from its first column and the eight after that one, all within the row.
  wide_columns_ = 0;
  while (wide_columns_ + 8 <= width_ && columns_[wide_columns_].first + 9 <= from_width_ &&
         columns_[wide_columns_ + 7].first - columns_[wide_columns_].first <= 7) {
    wide_columns_ += 8;
  }
  firsts_.resize(columns_.size());
  for (size_t i = 0; i < columns_.size(); ++i) firsts_[i] = columns_[i].first;
  // The unpacking takes pixels 0, 1, 4 and 5 of an eight into its low half, and 2, 3, 6 and 7 into its high one.
  constexpr int kLow[] = {0, 1, 4, 5}, kHigh[] = {2, 3, 6, 7};
  wide_weights_.assign(static_cast<size_t>(wide_columns_ / 8) * 2, {});
  for (int eight = 0; eight < wide_columns_ / 8; ++eight) {
    for (int k = 0; k < 4; ++k) {
      for (int channel = 0; channel < 4; ++channel) {
        wide_weights_[eight * 2].lanes[k * 4 + channel] =
            static_cast<int16_t>(columns_[eight * 8 + kLow[k]].weight * 64);
        wide_weights_[eight * 2 + 1].lanes[k * 4 + channel] =
            static_cast<int16_t>(columns_[eight * 8 + kHigh[k]].weight * 64);
      }
    }
  }
#endif
}

void ScaleUp::Across(const Bitmap& from, int row, Pixel* out) const {
  const Pixel* pixels = &from.At(0, row);
#ifdef __x86_64__
  if (Wide()) {
    AcrossWide(pixels, firsts_.data(), wide_weights_.data(), wide_columns_, out);
    for (int x = wide_columns_; x < width_; ++x) {
      const Tap column = columns_[x];
      out[x] = Mixed(pixels[column.first], pixels[column.first + 1], column.weight);
    }
    SwapRedAndBlue(out + wide_columns_, width_ - wide_columns_, reinterpret_cast<uint32_t*>(out + wide_columns_));
    return;
  }
#endif
#ifdef __SSE2__
  painting::StepAcross(pixels, across_, width_, out);
#else
  for (int x = 0; x < width_; ++x) {
    const Tap column = columns_[x];
    out[x] = Mixed(pixels[column.first], pixels[column.first + 1], column.weight);
  }
#endif
  SwapRedAndBlue(out, width_, reinterpret_cast<uint32_t*>(out));
}

std::array<int, 2> ScaleUp::Within(int top, int bottom) const {
  const auto first_at = [&](int row) {
    return static_cast<int>(
        std::ranges::lower_bound(rows_, row, std::less<>(), [](const Tap& tap) { return tap.first; }) - rows_.begin());
  };
  const int first = first_at(top);
  return {first, std::max(first, first_at(bottom - 1))};
}

void ScaleUp::Rows(const Bitmap& from, int top, int bottom, uint8_t* to, ptrdiff_t pitch) const {
  if (from.width != from_width_ || from.height != from_height_ || from_width_ < 2 || from_height_ < 2) return;
  // The two rows of the picture that the row being made lies between, each scaled across once and kept while the
  // rows below still fall between them.
  thread_local std::vector<Pixel> room;
  room.resize(static_cast<size_t>(width_) * 2);
  Pixel* upper = room.data();
  Pixel* lower = upper + width_;
  int held = -2;
  for (int y = top; y < bottom; ++y, to += pitch) {
    const Tap row = rows_[y];
    if (row.first == held + 1) {
      std::swap(upper, lower);
      Across(from, row.first + 1, lower);
    } else if (row.first != held) {
      Across(from, row.first, upper);
      Across(from, row.first + 1, lower);
    }
    held = row.first;
    auto* const shown = reinterpret_cast<Pixel*>(to);
    if (row.weight == 0) {
      std::memcpy(shown, upper, static_cast<size_t>(width_) * sizeof(Pixel));
      continue;
    }
    int done = 0;
#ifdef __x86_64__
    if (Wide()) done = DownWide(upper, lower, width_, row.weight, shown);
#endif
#ifdef __SSE2__
    painting::BlendDown(upper + done, lower + done, width_ - done, row.weight, shown + done);
#else
    for (int x = done; x < width_; ++x) shown[x] = Mixed(upper[x], lower[x], row.weight);
#endif
  }
}

}  // namespace engine
