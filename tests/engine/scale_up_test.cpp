#include "engine/draw/scale_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using engine::Bitmap;
using engine::Pixel;

// The window's word for red, green, blue and alpha: blue in the lowest byte.
uint32_t Shown(int r, int g, int b, int a) {
  return static_cast<uint32_t>(b) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(r) << 16 |
         static_cast<uint32_t>(a) << 24;
}

std::vector<uint32_t> Scaled(const Bitmap& from, int width, int height, const std::vector<int>& splits = {}) {
  engine::ScaleUp scale;
  scale.Prepare(from.width, from.height, width, height);
  std::vector<uint32_t> shown(static_cast<size_t>(width) * height, 0xdeadbeef);
  const auto rows = [&](int top, int bottom) {
    scale.Rows(from, top, bottom, reinterpret_cast<uint8_t*>(&shown[static_cast<size_t>(top) * width]),
               static_cast<ptrdiff_t>(width) * 4);
  };
  int top = 0;
  for (const int split : splits) rows(top, split), top = split;
  rows(top, height);
  return shown;
}

TEST(ScaleUpTest, FiltersBetweenTheNearestPixelsAndKeepsTheEdges) {
  Bitmap from(2, 2);
  from.At(0, 0) = {0, 0, 200, 255};
  from.At(1, 0) = {200, 0, 0, 255};
  from.At(0, 1) = {0, 100, 0, 255};
  from.At(1, 1) = {0, 0, 0, 255};
  const std::vector<uint32_t> shown = Scaled(from, 4, 4);
  // Pixel centres of the larger picture fall at -1/4, 1/4, 3/4 and 5/4 of the smaller one's, held to its edge.
  const std::vector<uint32_t> expected = {
      Shown(0, 0, 200, 255),  Shown(50, 0, 150, 255),  Shown(150, 0, 50, 255), Shown(200, 0, 0, 255),
      Shown(0, 25, 150, 255), Shown(38, 19, 113, 255), Shown(113, 6, 38, 255), Shown(150, 0, 0, 255),
      Shown(0, 75, 50, 255),  Shown(13, 56, 38, 255),  Shown(38, 19, 13, 255), Shown(50, 0, 0, 255),
      Shown(0, 100, 0, 255),  Shown(0, 75, 0, 255),    Shown(0, 25, 0, 255),   Shown(0, 0, 0, 255)};
  EXPECT_EQ(shown, expected);
}

// Filtered pixel by pixel: across each of the two rows, then between them, each step rounded in 1/256ths.
std::vector<uint32_t> ScaledOneByOne(const Bitmap& from, int width, int height) {
  const auto tap = [](int i, int from_size, int to_size) {
    const double at = std::clamp((i + 0.5) * from_size / to_size - 0.5, 0.0, from_size - 1.0);
    const long fixed = std::lround(at * 256);
    const int first = std::min(static_cast<int>(fixed / 256), from_size - 2);
    return std::pair{first, static_cast<int>(fixed - first * 256)};
  };
  const auto mix = [](int a, int b, int weight) { return (a * (256 - weight) + b * weight + 128) >> 8; };
  std::vector<uint32_t> shown;
  for (int y = 0; y < height; ++y) {
    const auto [row, down] = tap(y, from.height, height);
    for (int x = 0; x < width; ++x) {
      const auto [column, across] = tap(x, from.width, width);
      const auto channel = [&](uint8_t Pixel::*part) {
        const auto at = [&](int dx, int dy) { return int{from.At(column + dx, row + dy).*part}; };
        return mix(mix(at(0, 0), at(1, 0), across), mix(at(0, 1), at(1, 1), across), down);
      };
      shown.push_back(Shown(channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)));
    }
  }
  return shown;
}

TEST(ScaleUpTest, AWidePictureScalesAsPixelByPixelInRunsOfRowsOfAnyLength) {
  // Wide enough for eights of pixels at a time, and rows that end in fewer.
  for (const auto [from_width, from_height, width, height] :
       std::vector<std::array<int, 4>>{{61, 9, 68, 10}, {7, 5, 13, 11}, {45, 6, 64, 12}, {20, 20, 20, 20}}) {
    Bitmap from(from_width, from_height);
    for (int y = 0; y < from.height; ++y) {
      for (int x = 0; x < from.width; ++x) {
        from.At(x, y) = {static_cast<uint8_t>(x * 37 + y), static_cast<uint8_t>(y * 51 + x * 3),
                         static_cast<uint8_t>(x * y * 9), static_cast<uint8_t>(255 - x - y)};
      }
    }
    const std::vector<uint32_t> whole = Scaled(from, width, height);
    EXPECT_EQ(whole, ScaledOneByOne(from, width, height)) << from_width << " x " << from_height;
    for (const std::vector<int>& splits : std::vector<std::vector<int>>{{1}, {2, 3}, {5, 6, 9}}) {
      EXPECT_EQ(Scaled(from, width, height, splits), whole) << from_width << " x " << from_height;
    }
  }
}

TEST(ScaleUpTest, LeavesTheRowsAloneForAPictureOfAnotherSize) {
  Bitmap from(3, 3, {10, 20, 30, 255});
  engine::ScaleUp scale;
  scale.Prepare(4, 4, 8, 8);
  std::vector<uint32_t> shown(64, 7);
  scale.Rows(from, 0, 8, reinterpret_cast<uint8_t*>(shown.data()), 32);
  EXPECT_EQ(shown, std::vector<uint32_t>(64, 7));
}

}  // namespace
