#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/atlas.h"
#include "engine/draw/bitmap.h"

namespace engine {

// An atlas page in square tiles. A tile whose texels are all alike keeps only one, so that the clear room around
// glows and rings and below the part of the page in use takes no memory. Each tile keeps as well the first column of
// the tile to its right and the first row of the one below, so that the four texels that a pixel is filtered between
// lie in the tile that holds the first of them.
class TiledPage {
 public:
  const Pixel& At(int x, int y) const {
    const Tile& tile = TileOf(x, y);
    return tile.texels ? tile.texels[Within(x, y)] : tile.fill;
  }
  // The texels at (x, y), to its right, below it and below to the right.
  [[gnu::always_inline]] void Square(int x, int y, const Pixel* (&texels)[4]) const {
    const Tile& tile = TileOf(x, y);
    if (!tile.texels) {
      texels[0] = texels[1] = texels[2] = texels[3] = &tile.fill;
      return;
    }
    const Pixel* corner = &tile.texels[Within(x, y)];
    texels[0] = corner, texels[1] = corner + 1, texels[2] = corner + kTileStride, texels[3] = corner + kTileStride + 1;
  }
  // Small, so that the clear room between and around the sprites of a page holds no texels: on pages filled by a
  // battle it is a third of what was written, which tiles four times as wide keep almost whole.
  static constexpr int kTileShift = 4;
  static constexpr int kTileSize = 1 << kTileShift;
  // Texels in a row of a tile, with the one that the tile to its right begins with.
  static constexpr int kTileStride = kTileSize + 1;
  // Where (x, y) lies among the texels of its tile.
  static constexpr int Within(int x, int y) { return (y & (kTileSize - 1)) * kTileStride + (x & (kTileSize - 1)); }
  static constexpr int kTilesAcross = Atlas::kPageWidth / kTileSize;
  // The texels of every tile, kTilesAcross a row of tiles, laid out as a tile's own: a tile that keeps one texel has
  // them all the same in a tile shared by every tile of that texel. Read without asking which tiles keep one.
  const Pixel* const* tile_texels() const { return tile_texels_.data(); }
  // For every tile, laid out as tile_texels(), whether it keeps one texel: four pixels whose squares all lie in such
  // tiles of one texel are that texel, filtered or not.
  const uint8_t* tiles_alike() const { return tiles_alike_.data(); }

  // Copies `count` texels of row y from x on.
  void CopyRow(int x, int y, int count, Pixel* to) const;
  // The same texels where they lie side by side in the page, else copied into `room`.
  const Pixel* Row(int x, int y, int count, Pixel* room) const;
  // Row y's texels from x on to the end of their tile, of which there are kTileSize - (x & (kTileSize - 1)), or
  // null where all of that tile's texels are `fill`.
  const Pixel* RowInTile(int x, int y, Pixel& fill) const {
    const Tile& tile = TileOf(x, y);
    fill = tile.fill;
    return tile.texels ? &tile.texels[Within(x, y)] : nullptr;
  }
  // The rows down to the lowest that has been written.
  int height() const { return height_; }
  // The texels held apart from the tiles that keep only one.
  int64_t held_texels() const;
  void Write(int left, int top, const Bitmap& bitmap);

 private:
  static constexpr int kTilesDown = Atlas::kPageHeight / kTileSize;
  static constexpr int kTileTexels = kTileStride * (kTileSize + 1);
  static_assert(Atlas::kPageWidth % kTileSize == 0 && Atlas::kPageHeight % kTileSize == 0);

  struct Tile {
    std::unique_ptr<Pixel[]> texels;
    Pixel fill;
  };
  const Tile& TileOf(int x, int y) const { return tiles_[(y >> kTileShift) * kTilesAcross + (x >> kTileShift)]; }

  // All of one texel, the same for every tile that keeps only that one.
  const Pixel* AllOf(Pixel texel);

  std::vector<Tile> tiles_ = std::vector<Tile>(kTilesAcross * kTilesDown);
  static constexpr Pixel kClear[kTileTexels]{};
  std::vector<const Pixel*> tile_texels_ = std::vector<const Pixel*>(kTilesAcross * kTilesDown, kClear);
  std::vector<uint8_t> tiles_alike_ = std::vector<uint8_t>(kTilesAcross * kTilesDown, 1);
  std::unordered_map<uint32_t, std::unique_ptr<Pixel[]>> all_of_;
  int height_ = 0;
};

}  // namespace engine
