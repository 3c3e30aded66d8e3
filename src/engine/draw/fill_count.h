#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class DrawList;

namespace engine {

// Pixels that the triangles of a list cover inside their clips, each layer counted: what a renderer fills.
double PixelsFilled(const DrawList& list);

// The square tiles of what lies over the world that a renderer which keeps it from frame to frame painted again for
// the last frame, row after row.
struct Repainted {
  int tile = 0;
  int across = 0;
  int down = 0;
  std::vector<uint8_t> tiles;
  // The tiles that hide the world wholly, and whether the world was left out under them.
  std::vector<uint8_t> covered;
  bool world_left_out = false;
  // The tiles that hold nothing, where the world is shown as it is.
  std::vector<uint8_t> clear;
  // Whether the last frame kept anything over the world, which is then laid over it in the tiles that hold something.
  bool laid_over = false;

  // Calls show(left, right, clear) for the runs of row y's first `width` pixels, left to right, that lie in tiles
  // that hold nothing or in tiles that hold something.
  template <class Show>
  void RowRuns(int y, int width, const Show& show) const {
    const uint8_t* flags = &clear[static_cast<size_t>(y / tile) * across];
    for (int column = 0; column * tile < width;) {
      const int first = column;
      while (column * tile < width && flags[column] == flags[first]) ++column;
      show(first * tile, std::min(column * tile, width), flags[first] != 0);
    }
  }
};
// What such a renderer filled: the world's triangles where they reach a tile that shows it, those over it where they
// reach a tile painted again, and the tiles that hold something once more, where the two are laid together.
double PixelsFilled(const DrawList& list, const Repainted& repainted);

struct LayerFill {
  std::string layer;
  // Empty for plain colour, text and panels.
  std::string sprite;
  // Pixels filled over the pixels of the screen.
  double screens = 0;
};
// The pixels filled by each layer and sprite, most first.
std::vector<LayerFill> FillByLayer(const DrawList& list);
// The same as a table, one line a row and each layer's sum before its rows, leaving out rows under `least` screens.
std::string FillTable(const DrawList& list, double least = 0.01);

}  // namespace engine
