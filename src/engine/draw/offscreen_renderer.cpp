#include "engine/draw/offscreen_renderer.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <thread>

#include "engine/draw/compose.h"
#include "engine/draw/painting/bands.h"
#include "engine/draw/painting/overlay.h"

namespace engine {
namespace {

using namespace painting;

// Bands of rows are dealt out in turn to a few threads, so that each gets its share of the busy parts of the picture.
// Pictures smaller than two threads' worth of rows are painted at once.
constexpr int kLeastRowsEach = 64;
constexpr int kMostThreads = 8;
// The world is left out under what hides it when that is at least one in this many of the screen's tiles.
constexpr int64_t kLeastCoveredShare = 10;

}  // namespace

OffscreenRenderer::OffscreenRenderer() : overlay_(std::make_unique<Overlay>()) {}
OffscreenRenderer::~OffscreenRenderer() = default;
OffscreenRenderer::OffscreenRenderer(OffscreenRenderer&&) noexcept = default;
OffscreenRenderer& OffscreenRenderer::operator=(OffscreenRenderer&&) noexcept = default;

Bitmap OffscreenRenderer::Render(DrawList& list, Filtering filtering, const RowsPainted& painted) {
  Bitmap picture;
  RenderInto(picture, list, filtering, painted);
  return picture;
}

void OffscreenRenderer::RenderInto(Bitmap& target, DrawList& list, Filtering filtering, const RowsPainted& painted) {
  const int width = static_cast<int>(list.size().x), height = static_cast<int>(list.size().y);
  // A kept picture is cleared by the threads, each its own rows just before it paints them.
  const bool kept = target.width == width && target.height == height;
  if (!kept) target = Bitmap(width, height, {0, 0, 0, 255});
  Paint(PixelRows(target), kept, list, filtering, painted);
}

void OffscreenRenderer::RenderOnto(const PixelRows& target, DrawList& list, const RowsPainted& painted) {
  Paint(target, true, list, Filtering::Quick, painted);
}

void OffscreenRenderer::Paint(const PixelRows& target, bool clear, DrawList& list, Filtering filtering,
                              const RowsPainted& painted) {
  const bool quick = filtering == Filtering::Quick;
  written_.clear();
  for (const Atlas::Upload& upload : list.atlas().TakeUploads()) Store(upload);
  pages_.resize(list.atlas().page_count());

  // The list gathers its batches when they are first read, which must not happen on several threads at once.
  list.batches();
  // Each pixel sees the triangles in the list's order whichever thread paints it, so the picture does not depend on
  // the number of threads.
  // Asking for the processor count reads the system's files, which costs more than is worth doing every frame.
  static const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int most_threads = std::clamp(target.height / kLeastRowsEach, 1, std::min(kMostThreads, cores));
  const int threads = quick && quick_threads_ > 0 ? std::min(quick_threads_, most_threads) : most_threads;
  std::atomic<int64_t> work_nanoseconds = 0;
  FindBands(list, target.height, bands_);
  // In the quick mode what lies over the world is painted into a layer of its own, in the tiles that changed, and
  // laid over the world once both are done.
  const bool layered = quick && std::ranges::any_of(list.batches(), [](const DrawList::Batch& batch) {
                         return batch.overlay_index < batch.index_count;
                       });
  Overlay& overlay = *overlay_;
  if (layered) {
    PrepareOverlay(list, overlay);
  } else {
    over_ = {};
    repainted_ = {};
  }
  // Painting the world band by band around what hides it sets each of its triangles up again in every band, which
  // pays only where a good part of the world is hidden.
  bool covering = false;
  std::barrier overlay_done(threads, [&]() noexcept {
    covering = std::ranges::count(repainted_.covered, 1) * kLeastCoveredShare >= std::ssize(repainted_.covered);
    repainted_.world_left_out = covering;
  });
  const auto paint = [&](Rows rows) {
    for (int top = rows.From(0); clear && top < target.height; top = rows.From(top + Rows::kBandRows)) {
      const int bottom = std::min(top + Rows::kBandRows, target.height);
      if (target.stride == target.width) {
        FillPixels(&target.At(0, top), static_cast<ptrdiff_t>(bottom - top) * target.width, Pixel{0, 0, 0, 255});
        continue;
      }
      for (int y = top; y < bottom; ++y) FillPixels(&target.At(0, y), target.width, Pixel{0, 0, 0, 255});
    }
    if (layered) {
      RepaintOver(over_, pages_, overlay.draws, overlay.first_shown, repainted_, rows.index, rows.count);
      overlay_done.arrive_and_wait();
    }

    if (!layered) {
      PaintRows(target, pages_, list, bands_, rows, quick, false);
    } else if (covering) {
      PaintUncovered(target, pages_, list, bands_, rows, repainted_);
    } else {
      PaintRows(target, pages_, list, bands_, rows, quick, true);
    }
    if (!painted && !layered) return;
    for (int top = rows.From(0); top < target.height; top = rows.From(top + Rows::kBandRows)) {
      const int bottom = std::min(top + Rows::kBandRows, target.height);
      if (painted) {
        painted(target, layered ? &over_ : nullptr, top, bottom);
      } else {
        LayOverRows(target, top, bottom);
      }
    }
  };
  // The picture is painted wholly beside the game's thread, which only waits for it, as it would for a graphics card.
  threads_->Run(threads, [&](int index) {
    const int64_t before = ThreadNanoseconds();
    paint({index, threads});
    work_nanoseconds += ThreadNanoseconds() - before;
  });
  if (quick) ChooseThreads(static_cast<float>(work_nanoseconds.load()) * 1e-6f, most_threads);
}

void OffscreenRenderer::LayOverRows(const PixelRows& picture, int top, int bottom) const {
  for (int y = top; y < bottom; ++y) {
    repainted_.RowRuns(y, picture.width, [&](int left, int right, bool clear) {
      if (!clear) LayOver(&picture.At(left, y), &over_.At(left, y), right - left, &picture.At(left, y));
    });
  }
}

void OffscreenRenderer::RunOnThreads(int rows, const std::function<void(int top, int bottom)>& job) {
  const int threads = std::clamp(std::max(quick_threads_, 1), 1, std::max(rows, 1));
  threads_->Run(threads, [&](int index) { job(rows * index / threads, rows * (index + 1) / threads); });
}

// Every thread sets up each triangle that reaches its rows, and threads that share a core slow each other, so more
// threads cost more in all: a window's frame is painted by as few as paint it in good time.
void OffscreenRenderer::ChooseThreads(float work, int most) {
  quick_work_ = quick_threads_ == 0 ? work : quick_work_ + (work - quick_work_) * kWorkSmoothing;
  quick_threads_ = ThreadsAfter(quick_threads_ == 0 ? most : quick_threads_, quick_work_, most);
}

int OffscreenRenderer::ThreadsAfter(int threads, float work, int most) {
  if (work > kQuickPaintMilliseconds * static_cast<float>(threads)) return std::min(threads + 1, most);
  if (threads > 1 && work < kQuickPaintMilliseconds * kFewerThreadsShare * static_cast<float>(threads - 1)) {
    --threads;
  }
  return std::min(threads, most);
}

void OffscreenRenderer::Store(const Atlas::Upload& upload) {
  if (upload.page >= std::ssize(pages_)) pages_.resize(upload.page + 1);
  // The atlas starts a page over with an upload at its corner; what the page held goes, and its memory with it.
  if (upload.x == 0 && upload.y == 0) {
    pages_[upload.page] = TiledPage{};
    written_.push_back({upload.page, 0, 0, Atlas::kPageWidth, Atlas::kPageHeight});
  } else {
    written_.push_back(
        {upload.page, upload.x, upload.y, upload.x + upload.bitmap.width, upload.y + upload.bitmap.height});
  }
  pages_[upload.page].Write(upload.x, upload.y, upload.bitmap);
}

}  // namespace engine
