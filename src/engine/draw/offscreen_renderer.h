#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/fill_count.h"

namespace engine {

// Threads kept for painting, so that a frame neither starts nor ends any, nor gives them new room.
class PaintingThreads {
 public:
  PaintingThreads() = default;
  PaintingThreads(const PaintingThreads&) = delete;
  PaintingThreads& operator=(const PaintingThreads&) = delete;
  ~PaintingThreads();

  // Runs job(index) for each index below `count`, each on a thread of its own, and returns once all are done.
  void Run(int count, const std::function<void(int)>& job);

 private:
  void Work(int index);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::thread> threads_;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0;
  int running_ = 0;
  uint64_t round_ = 0;
  bool stopping_ = false;
};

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
  // The texels of the tile that holds (x, y), kTileStride a row, kTileSize + 1 rows of them, or null where all of
  // them are `fill`.
  const Pixel* TileAt(int x, int y, Pixel& fill) const {
    const Tile& tile = TileOf(x, y);
    fill = tile.fill;
    return tile.texels.get();
  }
  // Small, so that the clear room between and around the sprites of a page holds no texels: on pages filled by a
  // battle it is a third of what was written, which tiles four times as wide keep almost whole.
  static constexpr int kTileShift = 4;
  static constexpr int kTileSize = 1 << kTileShift;
  // Texels in a row of a tile, with the one that the tile to its right begins with.
  static constexpr int kTileStride = kTileSize + 1;
  // Where (x, y) lies among the texels of its tile.
  static constexpr int Within(int x, int y) { return (y & (kTileSize - 1)) * kTileStride + (x & (kTileSize - 1)); }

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
  static constexpr int kTilesAcross = Atlas::kPageWidth / kTileSize;
  static constexpr int kTilesDown = Atlas::kPageHeight / kTileSize;
  static constexpr int kTileTexels = kTileStride * (kTileSize + 1);
  static_assert(Atlas::kPageWidth % kTileSize == 0 && Atlas::kPageHeight % kTileSize == 0);

  struct Tile {
    std::unique_ptr<Pixel[]> texels;
    Pixel fill;
  };
  const Tile& TileOf(int x, int y) const { return tiles_[(y >> kTileShift) * kTilesAcross + (x >> kTileShift)]; }

  std::vector<Tile> tiles_ = std::vector<Tile>(kTilesAcross * kTilesDown);
  int height_ = 0;
};

// Turns draw lists into bitmaps without a display, with the filtering and blending that a graphics card gives a
// window. It must see every frame of the list it serves, because it keeps that list's atlas pages.
class OffscreenRenderer {
 public:
  // Exact filtering gives the same picture on every machine, for pictures that are saved and compared; quick
  // filtering, for a window, may differ from it by a shade here and there and takes a fraction of the time.
  enum class Filtering { Exact, Quick };

  // Told on a painting thread of rows [top, bottom) of the picture once they are finished. In the quick mode
  // `over`, where it is given, is what lies over the world, to be laid over the picture (see LayOver); the picture
  // then holds the world alone.
  using RowsPainted = std::function<void(const PixelRows& picture, const Bitmap* over, int top, int bottom)>;

  Bitmap Render(DrawList& list, Filtering filtering = Filtering::Exact, const RowsPainted& painted = {});
  // As Render, into a picture that is kept from frame to frame when its size stays the same.
  void RenderInto(Bitmap& picture, DrawList& list, Filtering filtering, const RowsPainted& painted = {});
  // In the quick mode onto rows held elsewhere, of the list's size, such as a window's own pixels, which need not be
  // kept from frame to frame.
  void RenderOnto(const PixelRows& picture, DrawList& list, const RowsPainted& painted);

  // In the quick mode what lies over the world is kept from frame to frame in tiles of this many pixels a side, and
  // only the tiles that its triangles reach differently are painted again.
  static constexpr int kKeptTile = 32;
  // The tiles painted again for the last frame.
  const Repainted& repainted() const { return repainted_; }
  // The threads that will paint the next frame of the quick mode; none before its first.
  int quick_threads() const { return quick_threads_; }
  // Each thread that paints a window's frame should be busy for about this long, leaving the rest of a frame at 60 a
  // second to the game.
  static constexpr float kQuickPaintMilliseconds = 7;
  // The threads for the next frame of the quick mode, after `threads` of at most `most` have lately taken `work`
  // milliseconds of processor time a frame between them: one more when each was busy too long, one fewer when the
  // others would still be done well in time.
  static int ThreadsAfter(int threads, float work, int most);

 private:
  struct Overlay;

  // A thread fewer is taken when the others would still be done within this share of that time, so that the count
  // does not go back and forth.
  static constexpr float kFewerThreadsShare = 0.9f;
  static constexpr float kWorkSmoothing = 0.05f;

  // Paints the list into the picture, clearing it first where `clear` says.
  void Paint(const PixelRows& picture, bool clear, DrawList& list, Filtering filtering, const RowsPainted& painted);
  void Store(const Atlas::Upload& upload);
  // From the processor time that the frame just painted took, in milliseconds, the number of threads for the next
  // one in the quick mode.
  void ChooseThreads(float work, int most);
  // Works out which tiles of what is kept over the world the list changes, and what reaches each row of tiles.
  void PrepareOverlay(const DrawList& list, Overlay& overlay);

  std::vector<TiledPage> pages_;
  std::unique_ptr<PaintingThreads> threads_ = std::make_unique<PaintingThreads>();
  // The first and last band of rows that each triangle of the list can reach.
  std::vector<std::array<int, 2>> bands_;
  // Where atlas pages were written since the last frame: page, left, top, right, bottom.
  std::vector<std::array<int, 5>> written_;
  // What lies over the world, its colours premultiplied by its alpha, and what reached each of its tiles.
  Bitmap over_;
  std::vector<uint64_t> tile_hashes_;
  Repainted repainted_;
  // The threads of the quick mode, none before its first frame, and the processor time in milliseconds that its
  // frames have taken lately.
  int quick_threads_ = 0;
  float quick_work_ = 0;
};

}  // namespace engine
