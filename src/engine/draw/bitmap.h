#pragma once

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

  bool operator==(const Pixel&) const = default;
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

}  // namespace engine
