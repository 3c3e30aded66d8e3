#include "engine/draw/scale_up.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/draw/compose.h"

namespace engine {
namespace {

// Between two pixels by a weight in 1/256ths, rounded, as the painting's filter weighs them.
[[maybe_unused]] Pixel Mixed(Pixel from, Pixel to, uint32_t weight) {
  const auto mix = [&](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * (256 - weight) + b * weight + 128) >> 8);
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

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
}

void ScaleUp::Across(const Bitmap& from, int row, Pixel* out) const {
  const Pixel* pixels = &from.At(0, row);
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
#ifdef __SSE2__
    painting::BlendDown(upper, lower, width_, row.weight, shown);
#else
    for (int x = 0; x < width_; ++x) shown[x] = Mixed(upper[x], lower[x], row.weight);
#endif
  }
}

}  // namespace engine
