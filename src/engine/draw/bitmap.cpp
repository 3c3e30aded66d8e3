#include "engine/draw/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How much of the pixel `index` lies between `from` and `to`.
float Overlap(int index, float from, float to) { return std::min<float>(index + 1, to) - std::max<float>(index, from); }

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
  const float step_x = static_cast<float>(width) / new_width;
  const float step_y = static_cast<float>(height) / new_height;
  for (int y = 0; y < new_height; ++y) {
    for (int x = 0; x < new_width; ++x) {
      result.At(x, y) = Average(*this, x * step_x, y * step_y, (x + 1) * step_x, (y + 1) * step_y);
    }
  }
  return result;
}

Bitmap Bitmap::Thickened(float radius) const {
  const int reach = static_cast<int>(std::ceil(radius));
  Bitmap result(width + 2 * reach, height + 2 * reach, kClearWhite);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const float cover = std::min(radius + 1 - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 1.f);
      if (cover <= 0) continue;
      for (int y = 0; y < height; ++y) {
        const Pixel* from = &At(0, y);
        Pixel* to = &result.At(reach + dx, y + reach + dy);
        for (int x = 0; x < width; ++x) to[x].a = std::max(to[x].a, static_cast<uint8_t>(from[x].a * cover));
      }
    }
  }
  return result;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                            width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
