/*
 * Prepares pictures in main memory: takes over SDL surfaces, cuts, shrinks and thickens them, and
 * writes them as PNG. Rows are packed without padding, so SDL can work on the pixel vector
 * directly. Cropping, shrinking and thickening leave their source alone and return a new bitmap.
 * Thickening reads just the alpha and gives up the colours for white.
 */
#include "engine/draw/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// How much of the pixel `index` lies between `from` and `to`.
float Overlap(int index, float from, float to) { return std::min<float>(index + 1, to) - std::max<float>(index, from); }

// Weighs each pixel by the area it shares with the box and by its alpha, so that clear pixels do
// not tint an edge. Opaque red and a clear pixel in equal parts give pure red with alpha 128.
Pixel Average(const Bitmap& bitmap, float left, float top, float right, float bottom) {
  float r = 0, g = 0, b = 0, a = 0;
  for (int y = static_cast<int>(top); y < bottom && y < bitmap.height; ++y) {
    for (int x = static_cast<int>(left); x < right && x < bitmap.width; ++x) {
      const Pixel pixel = bitmap.At(x, y);
      const float weight = Overlap(x, left, right) * Overlap(y, top, bottom) * pixel.a;
      r += pixel.r * weight;
      g += pixel.g * weight;
      b += pixel.b * weight;
      a += weight;
    }
  }
  if (a <= 0) return {};
  const auto byte = [](float value) { return static_cast<uint8_t>(std::min(value + 0.5f, 255.f)); };
  return {byte(r / a), byte(g / a), byte(b / a), byte(a / ((right - left) * (bottom - top)))};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::Take(SDL_Surface* surface) {
  if (!surface) return {};
  Bitmap bitmap(surface->w, surface->h);
  // Source rows may be padded to the surface's pitch. RGBA32 is an order of bytes in memory, the
  // same as in Pixel.
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
  SDL_FreeSurface(surface);
  return bitmap;
}

Bitmap Bitmap::Cropped(int left, int top, int new_width, int new_height) const {
  Bitmap result(new_width, new_height);
  for (int y = 0; y < new_height; ++y) std::copy_n(&At(left, top + y), new_width, &result.At(0, y));
  return result;
}

Bitmap Bitmap::Shrunk(int new_width, int new_height) const {
  Bitmap result(new_width, new_height);
  // The steps may be fractions: from 5 pixels to 2 the step is 2.5, and the middle pixel counts
  // half for each side.
  const float step_x = static_cast<float>(width) / new_width;
  const float step_y = static_cast<float>(height) / new_height;
  for (int y = 0; y < new_height; ++y) {
    for (int x = 0; x < new_width; ++x) {
      result.At(x, y) = Average(*this, x * step_x, y * step_y, (x + 1) * step_x, (y + 1) * step_y);
    }
  }
  return result;
}

// Thickening is a dilation by a disc with a soft rim. The flat inside of the disc is taken a row at a time, from
// copies of the shape widened along x; only the few offsets of the rim are taken one by one.
Bitmap Bitmap::Thickened(float radius) const {
  // Rounding up takes in every offset with any cover, which falls from 1 at `radius` to 0 one
  // pixel further out. A radius of 1.5 has a reach of 2, and the offset (2, 0) a cover of 0.5.
  const int reach = static_cast<int>(std::ceil(radius));
  const auto cover_at = [&](int dx, int dy) {
    return std::min(radius + 1 - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 1.f);
  };
  // The alpha alone, with room for every offset on every side.
  const int plane_width = width + 4 * reach;
  const int plane_height = height + 4 * reach;
  std::vector<uint8_t> plane(static_cast<size_t>(plane_width) * plane_height);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = &plane[static_cast<size_t>(y + 2 * reach) * plane_width + 2 * reach];
    for (int x = 0; x < width; ++x) row[x] = At(x, y).a;
  }
  // widened[k] holds the largest alpha of the 2k + 1 pixels centred on each in its row.
  std::vector<std::vector<uint8_t>> widened{plane};
  // Copies are made on demand, each from the one before: 0 0 9 0 0 becomes 0 9 9 9 0. The
  // reference holds until a later call adds another copy.
  const auto widened_by = [&](int k) -> const std::vector<uint8_t>& {
    while (std::ssize(widened) <= k) {
      const std::vector<uint8_t>& narrower = widened.back();
      std::vector<uint8_t> wider(narrower.size());
      for (int y = 0; y < plane_height; ++y) {
        const uint8_t* from = &narrower[static_cast<size_t>(y) * plane_width];
        uint8_t* to = &wider[static_cast<size_t>(y) * plane_width];
        to[0] = std::max(from[0], from[1]);
        for (int x = 1; x < plane_width - 1; ++x) to[x] = std::max({from[x - 1], from[x], from[x + 1]});
        to[plane_width - 1] = std::max(from[plane_width - 2], from[plane_width - 1]);
      }
      widened.push_back(std::move(wider));
    }
    return widened[k];
  };

  const int result_width = width + 2 * reach;
  const int result_height = height + 2 * reach;
  std::vector<uint8_t> alpha(static_cast<size_t>(result_width) * result_height);
  // Raises the result to `shaded` of the plane moved by (dx, dy).
  const auto take = [&](const std::vector<uint8_t>& from, int dx, int dy, auto&& shaded) {
    for (int y = 0; y < result_height; ++y) {
      // Stays inside the plane's margin of two reaches: the result's own border uses one, the
      // offset at most the other.
      const uint8_t* source = &from[static_cast<size_t>(y + reach + dy) * plane_width + reach + dx];
      uint8_t* target = &alpha[static_cast<size_t>(y) * result_width];
      for (int x = 0; x < result_width; ++x) target[x] = std::max(target[x], shaded(source[x]));
    }
  };
  for (int dy = -reach; dy <= reach; ++dy) {
    // Stays -1 where not even the middle of the disc's row is fully covered. For a radius of 1.5,
    // rows -1 to 1 get 1, three pixels wide, and rows -2 and 2 are all rim.
    int flat = -1;
    while (flat < reach && cover_at(flat + 1, dy) >= 1) ++flat;
    if (flat >= 0) take(widened_by(flat), 0, dy, [](uint8_t value) { return value; });
    for (int dx = -reach; dx <= reach; ++dx) {
      const float cover = cover_at(dx, dy);
      if (cover <= 0 || cover >= 1) continue;
      std::array<uint8_t, 256> faded;
      for (int value = 0; value < 256; ++value) faded[value] = static_cast<uint8_t>(value * cover);
      take(plane, dx, dy, [&](uint8_t value) { return faded[value]; });
    }
  }

  Bitmap result(result_width, result_height, kClearWhite);
  for (size_t i = 0; i < alpha.size(); ++i) result.pixels[i].a = alpha[i];
  return result;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels, and saving only reads them, hence the cast. Freeing it leaves
  // them in place.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                            width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
