#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Surface;

namespace engine {

// Red, green, blue and straight (not premultiplied) alpha.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  // As one word, which the four channels are compared in at once.
  constexpr bool operator==(const Pixel& other) const {
    return std::bit_cast<uint32_t>(*this) == std::bit_cast<uint32_t>(other);
  }
};

inline constexpr Pixel kClearWhite{255, 255, 255, 0};

// Pixels in main memory, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  // Copies the surface and frees it; no surface gives an empty bitmap.
  static Bitmap Take(SDL_Surface* surface);

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool empty() const { return pixels.empty(); }

  Bitmap Cropped(int left, int top, int new_width, int new_height) const;
  // Averages the pixels that fall together.
  Bitmap Shrunk(int new_width, int new_height) const;
  // The shape in white, thickened by `radius` and larger by that, rounded up, on every side.
  Bitmap Thickened(float radius) const;
  bool SavePng(const std::filesystem::path& file) const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// Rows of pixels that something else holds, a bitmap or a window, `stride` pixels from the start of one row to the
// start of the next.
struct PixelRows {
  PixelRows() = default;
  explicit PixelRows(Bitmap& bitmap)
      : pixels(bitmap.pixels.data()), width(bitmap.width), height(bitmap.height), stride(bitmap.width) {}
  PixelRows(Pixel* pixels, int width, int height, ptrdiff_t stride)
      : pixels(pixels), width(width), height(height), stride(stride) {}

  Pixel& At(int x, int y) const { return pixels[static_cast<ptrdiff_t>(y) * stride + x]; }

  Pixel* pixels = nullptr;
  int width = 0;
  int height = 0;
  ptrdiff_t stride = 0;
};

}  // namespace engine
