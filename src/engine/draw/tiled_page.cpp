/*
 * Keeps an atlas page in tiles of 16 by 16 texels and shrinks a tile to one texel when all it
 * holds is alike. Write expands the tiles that a bitmap meets, copies its texels in, shrinks those
 * that came out alike and renews the two tables that readers index without asking how a tile is
 * kept. Row reads gather their texels across tiles where they have to.
 */
#include "engine/draw/tiled_page.h"

#include <algorithm>
#include <bit>

#include "engine/draw/compose.h"

namespace engine {

const Pixel* TiledPage::Row(int x, int y, int count, Pixel* room) const {
  const Tile& tile = TileOf(x, y);
  // A row's last texel may be the first of the next tile's, which this tile keeps too.
  if (tile.texels && (x & (kTileSize - 1)) + count <= kTileStride) return &tile.texels[Within(x, y)];
  // At x = 20 a row of 13 texels still fits in the tile, as 4 + 13 = 17; a row of 14 is copied.
  CopyRow(x, y, count, room);
  return room;
}

void TiledPage::CopyRow(int x, int y, int count, Pixel* to) const {
  while (count > 0) {
    const Tile& tile = TileOf(x, y);
    const int taken = std::min(count, kTileSize - (x & (kTileSize - 1)));
    if (tile.texels) {
      std::copy_n(&tile.texels[Within(x, y)], taken, to);
    } else {
      FillPixels(to, taken, tile.fill);
    }
    x += taken, to += taken, count -= taken;
  }
}

int64_t TiledPage::held_texels() const {
  return std::ranges::count_if(tiles_, [](const Tile& tile) { return tile.texels != nullptr; }) * kTileTexels;
}

// The arrays stay put when the map grows and no entry is removed, so tile_texels_ can keep
// pointing at them.
const Pixel* TiledPage::AllOf(Pixel texel) {
  if (texel == Pixel{}) return kClear;
  std::unique_ptr<Pixel[]>& texels = all_of_[std::bit_cast<uint32_t>(texel)];
  if (!texels) {
    texels = std::make_unique_for_overwrite<Pixel[]>(kTileTexels);
    std::fill_n(texels.get(), kTileTexels, texel);
  }
  return texels.get();
}

void TiledPage::Write(int left, int top, const Bitmap& bitmap) {
  height_ = std::max(height_, top + bitmap.height);
  const int right = left + bitmap.width, bottom = top + bitmap.height;
  // Every tile whose texels, with the column and row that it keeps of its neighbours, meet the bitmap.
  const int first_x = std::max((left - 1) >> kTileShift, 0),
            last_x = std::min((right - 1) >> kTileShift, kTilesAcross - 1);
  const int first_y = std::max((top - 1) >> kTileShift, 0),
            last_y = std::min((bottom - 1) >> kTileShift, kTilesDown - 1);
  // A bitmap from x = 32 up to 48 meets tiles 1 and 2, as tile 1 repeats column 32.
  for (int tile_y = first_y; tile_y <= last_y; ++tile_y) {
    for (int tile_x = first_x; tile_x <= last_x; ++tile_x) {
      Tile& tile = tiles_[tile_y * kTilesAcross + tile_x];
      // The bitmap may cover only part of the tile, so the rest must hold the fill first.
      if (!tile.texels) {
        tile.texels = std::make_unique_for_overwrite<Pixel[]>(kTileTexels);
        std::fill_n(tile.texels.get(), kTileTexels, tile.fill);
      }
      const int tile_left = tile_x << kTileShift, tile_top = tile_y << kTileShift;
      const int from_x = std::max(left, tile_left), to_x = std::min(right, tile_left + kTileStride);
      const int from_y = std::max(top, tile_top), to_y = std::min(bottom, tile_top + kTileSize + 1);
      for (int y = from_y; y < to_y; ++y) {
        std::copy_n(&bitmap.At(from_x - left, y - top), to_x - from_x,
                    &tile.texels[(y - tile_top) * kTileStride + (from_x - tile_left)]);
      }
      const Pixel* texels = tile.texels.get();
      // The repeated column and row must agree too, or filtering at the tile's edge would miss a
      // neighbour's different texel.
      if (std::all_of(texels, texels + kTileTexels, [&](Pixel texel) { return texel == texels[0]; })) {
        tile.fill = texels[0];
        tile.texels.reset();
      }
      tile_texels_[tile_y * kTilesAcross + tile_x] = tile.texels ? tile.texels.get() : AllOf(tile.fill);
      tiles_alike_[tile_y * kTilesAcross + tile_x] = tile.texels ? 0 : 1;
    }
  }
}

}  // namespace engine
