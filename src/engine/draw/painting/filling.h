// Filling triangles and upright rectangles of a draw list, in the rows that one painting thread owns.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/painting/laying.h"
#include "engine/draw/tiled_page.h"

namespace engine::painting {

using Vertex = DrawList::Vertex;

// Positions are rounded to this fraction of a pixel, so that neighbouring triangles agree exactly on their edge.
constexpr int64_t kSubpixels = 256;
constexpr float kFarthest = 1e6f;

struct Point {
  int64_t x;
  int64_t y;
};

// std::llround without the call, for values within 2^52: in double a float plus a half is exact wherever the sum can
// reach 1, so cutting off its fraction rounds halves away from zero as llround does.
[[gnu::always_inline]] inline int64_t RoundedFixed(float value) {
  return static_cast<int64_t>(static_cast<double>(value) + (value < 0 ? -0.5 : 0.5));
}

// std::llround without the call, for any double in the range of int64_t: its fraction, which the double holds
// exactly, says which way.
[[gnu::always_inline]] inline int64_t Rounded(double value) {
  const auto whole = static_cast<int64_t>(value);
  const double rest = value - static_cast<double>(whole);
  return whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
}

[[gnu::always_inline]] inline Point Fixed(Vec2 position) {
  const auto fix = [](float value) { return RoundedFixed(std::clamp(value, -kFarthest, kFarthest) * kSubpixels); };
  return {fix(position.x), fix(position.y)};
}

// Twice the area of the triangle; its sign tells the side of the edge that the point is on.
inline int64_t Side(Point from, Point to, Point point) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// Of two triangles that share an edge, one alone gets the pixels exactly on it.
inline int64_t LeastInside(Point from, Point to) { return to.y < from.y || (to.y == from.y && to.x > from.x) ? 0 : 1; }

// The rows of every `count`th band of kBandRows from band `index` on. Bands keep a small triangle to one thread or
// two, each of which works out its sides and texels anew.
struct Rows {
  static constexpr int kBandRows = 16;

  int index;
  int count;

  // The first row of these at or below `row`.
  int From(int row) const {
    const int band = row / kBandRows, ahead = (index - band % count + count) % count;
    return ahead == 0 ? row : (band + ahead) * kBandRows;
  }
  // The row after `row` among these.
  int After(int row) const { return (row + 1) % kBandRows != 0 ? row + 1 : row + 1 + (count - 1) * kBandRows; }
};

// Room that a painting thread reuses, for rectangles and for triangles.
struct Room {
#ifdef __SSE2__
  Scratch scratch;
  std::vector<Pixel>& rows = scratch.pixels;
#else
  std::vector<Pixel> rows;
#endif
};

// Paints the part of the triangle that lies in the rows, in the quick way where `quick` says.
void FillTriangle(const PixelRows& target, const TiledPage& page, const DrawList::Batch& batch, const Vertex* first,
                  const Vertex* second, const Vertex* third, Rows rows, bool quick, std::vector<Pixel>& scratch);

#ifdef __SSE2__
// A rectangle upright on the screen whose texels run along its rows and columns: two triangles (a, b, c) and
// (a, c, d). Painted a row at a time: the two rows of texels that a row of pixels falls between are blended once,
// then stepped across, which covers the pixels the two triangles would and filters as the quick triangles do.
// False where it is not such a rectangle, or its texels reach the page's edge, which the triangles handle.
bool FillRect(const PixelRows& target, const TiledPage& page, const DrawList::Batch& batch, const Vertex& a,
              const Vertex& b, const Vertex& c, const Vertex& d, Rows rows, Scratch& scratch);
#endif

// Paints in the quick way, in all rows, the two triangles of what may be a rectangle from `index` on, or one triangle.
void PaintDraw(const PixelRows& target, const TiledPage& page, const DrawList::Batch& batch, const Vertex* vertices,
               const int* index, bool pair, Room& room);

}  // namespace engine::painting
