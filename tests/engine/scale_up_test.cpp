#include "engine/draw/scale_up.h"

#include <gtest/gtest.h>

#include <cstdint>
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

TEST(ScaleUpTest, RowsMadeInRunsOfAnyLengthMatchTheWholePicture) {
  Bitmap from(7, 5);
  for (int y = 0; y < from.height; ++y) {
    for (int x = 0; x < from.width; ++x) {
      from.At(x, y) = {static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 51), static_cast<uint8_t>(x * y * 9),
                       255};
    }
  }
  const std::vector<uint32_t> whole = Scaled(from, 13, 11);
  for (const std::vector<int>& splits : std::vector<std::vector<int>>{{1}, {2, 3}, {5, 6, 9}, {1, 2, 3, 4, 10}}) {
    EXPECT_EQ(Scaled(from, 13, 11, splits), whole);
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
