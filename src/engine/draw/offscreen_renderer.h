#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/draw/draw_list.h"

namespace engine {

// An atlas page in square tiles. A tile whose texels are all alike keeps only one, so that the clear room around
// glows and rings and below the part of the page in use takes no memory.
class TiledPage {
 public:
  const Pixel& At(int x, int y) const {
    const Tile& tile = tiles_[(y >> kTileShift) * kTilesAcross + (x >> kTileShift)];
    return tile.texels ? tile.texels[(y & (kTileSize - 1)) * kTileSize + (x & (kTileSize - 1))] : tile.fill;
  }
  // The texels at (x, y), to its right, below it and below to the right.
  [[gnu::always_inline]] void Square(int x, int y, const Pixel* (&texels)[4]) const {
    constexpr int kLast = kTileSize - 1;
    if ((x & kLast) == kLast || (y & kLast) == kLast) {
      texels[0] = &At(x, y), texels[1] = &At(x + 1, y), texels[2] = &At(x, y + 1), texels[3] = &At(x + 1, y + 1);
      return;
    }
    const Tile& tile = tiles_[(y >> kTileShift) * kTilesAcross + (x >> kTileShift)];
    if (!tile.texels) {
      texels[0] = texels[1] = texels[2] = texels[3] = &tile.fill;
      return;
    }
    const Pixel* corner = &tile.texels[(y & kLast) * kTileSize + (x & kLast)];
    texels[0] = corner, texels[1] = corner + 1, texels[2] = corner + kTileSize, texels[3] = corner + kTileSize + 1;
  }
  // Copies `count` texels of row y from x on.
  void CopyRow(int x, int y, int count, Pixel* to) const;
  // The same texels where they lie side by side in the page, else copied into `room`.
  const Pixel* Row(int x, int y, int count, Pixel* room) const;
  // The rows down to the lowest that has been written.
  int height() const { return height_; }
  // The texels held apart from the tiles that keep only one.
  int64_t held_texels() const;
  void Write(int left, int top, const Bitmap& bitmap);

 private:
  // Small, so that the clear room between and around the sprites of a page holds no texels: on pages filled by a
  // battle it is a third of what was written, which tiles four times as wide keep almost whole.
  static constexpr int kTileShift = 4;
  static constexpr int kTileSize = 1 << kTileShift;
  static constexpr int kTilesAcross = Atlas::kPageWidth / kTileSize;
  static_assert(Atlas::kPageWidth % kTileSize == 0 && Atlas::kPageHeight % kTileSize == 0);

  struct Tile {
    std::unique_ptr<Pixel[]> texels;
    Pixel fill;
  };
  std::vector<Tile> tiles_ = std::vector<Tile>(kTilesAcross * (Atlas::kPageHeight / kTileSize));
  int height_ = 0;
};

// Turns draw lists into bitmaps without a display, with the filtering and blending that a graphics card gives a
// window. It must see every frame of the list it serves, because it keeps that list's atlas pages.
class OffscreenRenderer {
 public:
  // Exact filtering gives the same picture on every machine, for pictures that are saved and compared; quick
  // filtering, for a window, may differ from it by a shade here and there and takes a fraction of the time.
  enum class Filtering { Exact, Quick };

  // Told on a painting thread of rows [top, bottom) of the picture once they are finished.
  using RowsPainted = std::function<void(const Bitmap& picture, int top, int bottom)>;

  Bitmap Render(DrawList& list, Filtering filtering = Filtering::Exact, const RowsPainted& painted = {});
  // As Render, into a picture that is kept from frame to frame when its size stays the same.
  void RenderInto(Bitmap& picture, DrawList& list, Filtering filtering, const RowsPainted& painted = {});

 private:
  void Store(const Atlas::Upload& upload);

  std::vector<TiledPage> pages_;
  // The first and last band of rows that each triangle of the list can reach.
  std::vector<std::array<int, 2>> bands_;
};

}  // namespace engine
