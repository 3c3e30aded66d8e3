#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/fill_count.h"
#include "engine/draw/painting_threads.h"
#include "engine/draw/tiled_page.h"

namespace engine {

// Turns draw lists into bitmaps without a display, with the filtering and blending that a graphics card gives a
// window. It must see every frame of the list it serves, because it keeps that list's atlas pages.
class OffscreenRenderer {
 public:
  // Exact filtering gives the same picture on every machine, for pictures that are saved and compared; quick
  // filtering, for a window, may differ from it by a shade here and there and takes a fraction of the time.
  enum class Filtering { Exact, Quick };

  OffscreenRenderer();
  ~OffscreenRenderer();
  OffscreenRenderer(OffscreenRenderer&&) noexcept;
  OffscreenRenderer& operator=(OffscreenRenderer&&) noexcept;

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

  // Lays what lies over the world in the last frame of the quick mode over rows [top, bottom) of its picture.
  void LayOverRows(const PixelRows& picture, int top, int bottom) const;

  // Runs job(top, bottom) on the threads of the quick mode for rows [0, rows), each with a run of its own, for work
  // that follows a frame's painting, such as scaling it up to a window.
  void RunOnThreads(int rows, const std::function<void(int top, int bottom)>& job);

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
  // The draws over the world of the frame being painted, kept with their room from frame to frame.
  std::unique_ptr<Overlay> overlay_;
  std::vector<uint64_t> tile_hashes_;
  Repainted repainted_;
  // The threads of the quick mode, none before its first frame, and the processor time in milliseconds that its
  // frames have taken lately.
  int quick_threads_ = 0;
  float quick_work_ = 0;
};

}  // namespace engine
