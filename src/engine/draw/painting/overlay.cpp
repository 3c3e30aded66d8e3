/*
 * Keeps a layer of what lies over the world from one call to the next and repaints the tiles of it
 * that changed. PrepareOverlay walks the draws in order, folds them into a hash for each tile they
 * reach, and marks tiles whose hash differs from the last call's or whose texels were rewritten.
 * RepaintOver then empties and paints the marked tiles, noting which hide the world and which hold
 * nothing. The draw list must stay unchanged until that is done, since the collected draws point
 * into it.
 */
#include "engine/draw/painting/overlay.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/draw/compose.h"

namespace engine::painting {
namespace {

uint64_t Mixed(uint64_t hash, uint64_t value) {
  // The old hash is folded in along with the value, so the order of the values counts, as the
  // order of draws does on the screen.
  hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
  return hash * 0xff51afd7ed558ccdull;
}

uint64_t HashOf(const void* data, size_t size, uint64_t hash) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  // Whole words of eight bytes come first, then the remainder padded with zeros: a size of 20
  // gives two words and four bytes. Copying with memcpy lets the data start at any address.
  for (size_t i = 0; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    hash = Mixed(hash, word);
  }
  uint64_t rest = 0;
  std::memcpy(&rest, bytes + (size & ~size_t{7}), size & 7);
  return Mixed(hash, rest);
}

// Texels that a rectangle may read for its whole area to be looked at, such as the stretched middle of a panel.
constexpr int kMostTexelsLookedAt = 1024;

// Whether the draw is a rectangle upright on the screen, wholly opaque, which hides what lies under it: of opaque
// colours and from opaque texels.
bool IsOpaqueRect(const DrawList::Batch& batch, const TiledPage& page, const Vertex* vertices,
                  const std::array<int, 4>& corners) {
  // A wrong true would drop draws that still show, while false costs some painting that ends up
  // hidden, so a rectangle that cannot be shown to be opaque gets false.
  if (batch.blend != Blend::Normal) return false;
  float least_u = 1, least_v = 1, most_u = 0, most_v = 0;
  for (const int corner : corners) {
    const Vertex& vertex = vertices[corner];
    if (vertex.color.a != 255) return false;
    least_u = std::min(least_u, vertex.uv.x), most_u = std::max(most_u, vertex.uv.x);
    least_v = std::min(least_v, vertex.uv.y), most_v = std::max(most_v, vertex.uv.y);
  }
  // The two triangles share the diagonal from the first corner to the third; the other two lie across from each other.
  const auto across = [&](int a, int b) {
    const Vec2 from = vertices[corners[a]].position, to = vertices[corners[b]].position;
    return from.x != to.x && from.y != to.y;
  };
  const auto beside = [&](int a, int b) {
    const Vec2 from = vertices[corners[a]].position, to = vertices[corners[b]].position;
    // Neighbouring corners must share exactly one coordinate. The corners (0, 0), (10, 0), (10,
    // 5), (0, 5) pass, while a rectangle without width or height fails here or in `across`.
    return (from.x == to.x) != (from.y == to.y);
  };
  if (!(across(0, 2) && across(1, 3) && beside(0, 1) && beside(1, 2) && beside(2, 3) && beside(3, 0))) return false;
  // Filtering reads the texels on either side of the texel position, which steps in fixed point.
  constexpr float kStray = 1.f / 64;
  const auto first = [](float at, int size) {
    // From texel position 10 to 20 the texels looked at are 9 to 20: 9.48 rounds down to 9, and
    // 19.52 to 19, plus its right neighbour. The stray matters where a position falls on a texel's
    // centre: 10.5 would give 10, but a slightly lower step reads 9 as well.
    return std::max(static_cast<int>(std::floor(at * size - 0.5f - kStray)), 0);
  };
  const auto last = [](float at, int size) {
    return std::min(static_cast<int>(std::floor(at * size - 0.5f + kStray)) + 1, size - 1);
  };
  const int left = first(least_u, Atlas::kPageWidth), right = last(most_u, Atlas::kPageWidth);
  const int top = first(least_v, Atlas::kPageHeight), bottom = last(most_v, Atlas::kPageHeight);
  // Tested before any texel is read, so a large picture costs nothing here: 32 by 32 texels are
  // looked at, 33 by 32 are not.
  if ((right - left + 1) * (bottom - top + 1) > kMostTexelsLookedAt) return false;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (page.At(x, y).a != 255) return false;
    }
  }
  return true;
}

}  // namespace

void RunsOf(const uint8_t* flags, int count, bool marked, std::vector<std::array<int, 2>>& runs) {
  runs.clear();
  // Runs are half open. Flags 0 1 1 0 1 give {1, 3} and {4, 5} when `marked` is true, and {0, 1}
  // and {3, 4} when it is false.
  for (int x = 0; x < count;) {
    if ((flags[x] != 0) != marked) {
      ++x;
      continue;
    }
    const int first = x;
    while (x < count && (flags[x] != 0) == marked) ++x;
    runs.push_back({first, x});
  }
}

void RepaintOver(Bitmap& over, const std::vector<TiledPage>& pages, const std::vector<OverDraw>& draws,
                 const std::vector<int>& first_shown, Repainted& repainted, int first, int step) {
  constexpr int kTile = OffscreenRenderer::kKeptTile;
  // One per thread, so calls may run side by side. With a common `step` and different `first`
  // below it, they also write to separate rows of tiles.
  thread_local Room room;
  std::vector<std::array<int, 2>> runs;
  const PixelRows layer(over);
  std::vector<int> shown_from;
  for (int row = first; row < repainted.down; row += step) {
    RunsOf(&repainted.tiles[static_cast<size_t>(row) * repainted.across], repainted.across, true, runs);
    if (runs.empty()) continue;
    const int top = row * kTile, bottom = std::min(top + kTile, over.height);
    for (const auto [from, to] : runs) {
      const int left = from * kTile, right = std::min(to * kTile, over.width);
      // Emptied first, because the draws are blended over what is there and the old picture would
      // show through.
      for (int y = top; y < bottom; ++y) FillPixels(&over.At(left, y), right - left, Pixel{});
    }
    // What is hidden in every tile of a run is not painted there.
    shown_from.clear();
    for (const auto [from, to] : runs) {
      // A run is painted as one piece, so it starts from the earliest draw that shows in any of
      // its tiles: 5, 0 and 7 give 0. Draws hidden in the other tiles are painted there again and
      // then covered by the later ones.
      const int* firsts = &first_shown[static_cast<size_t>(row) * repainted.across];
      shown_from.push_back(*std::min_element(firsts + from, firsts + to));
    }
    for (int index = 0; index < std::ssize(draws); ++index) {
      const OverDraw& draw = draws[index];
      if (row < draw.top || row > draw.bottom) continue;
      for (size_t run = 0; run < runs.size(); ++run) {
        const auto [from, to] = runs[run];
        // `draw.right` is the last column reached, while `to` lies one past the run, hence the two
        // different comparisons.
        if (draw.right < from || draw.left >= to || index < shown_from[run]) continue;
        // A copy, since the list's own batch serves other runs and threads. The narrower clip
        // keeps the draw out of unmarked tiles, which still hold their finished picture and would
        // be blended over a second time.
        DrawList::Batch batch = *draw.batch;
        batch.clip = Intersection(batch.clip, {static_cast<float>(from * kTile), static_cast<float>(top),
                                               static_cast<float>((to - from) * kTile), static_cast<float>(kTile)});
        PaintDraw(layer, pages[batch.page], batch, draw.vertices, draw.index, draw.pair, room);
      }
    }
    // Which of the tiles painted hide the world wholly, and which hold nothing.
    for (const auto [from, to] : runs) {
      for (int column = from; column < to; ++column) {
        const int left = column * kTile, right = std::min(left + kTile, over.width);
        // Both hold until a pixel disproves them, and the rows are read until neither can be true
        // any more.
        bool opaque = true, clear = true;
        for (int y = top; y < bottom && (opaque || clear); ++y) {
          const Pixel* pixel = &over.At(left, y);
          opaque = opaque && std::all_of(pixel, pixel + (right - left), [](Pixel one) { return one.a == 255; });
          clear = clear && std::all_of(pixel, pixel + (right - left), [](Pixel one) { return one == Pixel{}; });
        }
        const size_t tile = static_cast<size_t>(row) * repainted.across + column;
        // Tiles that are not repainted keep these two flags from an earlier call, which still hold
        // because their pixels have not changed.
        repainted.covered[tile] = opaque ? 1 : 0;
        repainted.clear[tile] = clear ? 1 : 0;
      }
    }
  }
}

}  // namespace engine::painting

namespace engine {

using namespace painting;

void OffscreenRenderer::PrepareOverlay(const DrawList& list, Overlay& overlay) {
  const int width = static_cast<int>(list.size().x), height = static_cast<int>(list.size().y);
  Repainted& tiles = repainted_;
  const int across = (width + kKeptTile - 1) / kKeptTile, down = (height + kKeptTile - 1) / kKeptTile;
  const bool resized = over_.width != width || over_.height != height;
  if (resized) {
    // A new layer has nothing to keep, so every tile is marked further down, and painting sets the
    // flags that start at 0 here.
    over_ = Bitmap(width, height, Pixel{0, 0, 0, 0});
    tile_hashes_.assign(static_cast<size_t>(across) * down, 0);
    tiles.covered.assign(tile_hashes_.size(), 0);
    tiles.clear.assign(tile_hashes_.size(), 0);
  }
  tiles.tile = kKeptTile, tiles.across = across, tiles.down = down, tiles.laid_over = true;
  // Each tile's hash takes in every draw that reaches it, in order.
  constexpr uint64_t kNothing = 0x2545f4914f6cdd1dull;
  constexpr uint64_t kHidden = 0x9e6c63d0676a9a99ull;
  std::vector<uint64_t>& hashes = overlay.hashes;
  // A tile that no draw reaches keeps this value, so one whose last draw has gone differs from its
  // old hash and is emptied.
  hashes.assign(static_cast<size_t>(across) * down, kNothing);
  tiles.tiles.assign(hashes.size(), resized ? 1 : 0);
  // Whether texels were written where a draw that shows in the tile reads.
  std::vector<uint8_t>& rewritten_under = overlay.rewritten_under;
  rewritten_under.assign(hashes.size(), 0);
  overlay.draws.clear();
  overlay.first_shown.assign(hashes.size(), 0);
  // What was drawn before in the tiles that an opaque rectangle covers wholly is hidden: their hash, the texels they
  // read and what is painted in them start again.
  const auto hide = [&](float left, float right, float top, float bottom) {
    // Rounding inwards leaves the tiles that are covered wholly. Were tiles 64 pixels wide, a
    // rectangle from 10 to 200 would cover columns 1 to 2, which is 64 to 192. For a narrower one
    // the last column comes before the first and nothing is hidden.
    const auto first_within = [](float from) { return std::max(static_cast<int>(std::ceil(from / kKeptTile)), 0); };
    // A tile at the screen's edge ends there.
    const auto last_within = [](float to, int size, int count) {
      return to >= static_cast<float>(size) ? count - 1 : static_cast<int>(std::floor(to / kKeptTile)) - 1;
    };
    const int bottom_row = last_within(bottom, height, down), right_column = last_within(right, width, across);
    for (int row = first_within(top); row <= bottom_row; ++row) {
      for (int column = first_within(left); column <= right_column; ++column) {
        const size_t tile = static_cast<size_t>(row) * across + column;
        hashes[tile] = kHidden, rewritten_under[tile] = 0;
        // The index that the next draw kept will have. An opaque rectangle calls this before it is
        // added itself, so it is the first one shown.
        overlay.first_shown[tile] = static_cast<int>(overlay.draws.size());
      }
    }
  };
  const std::vector<DrawList::Cover>& covers = list.covers();
  auto cover = covers.begin();
  for (int batch_number = 0; batch_number < std::ssize(list.batches()); ++batch_number) {
    const DrawList::Batch& batch = list.batches()[batch_number];
    const Vertex* vertices = &list.vertices()[batch.first_vertex];
    const int* indices = &list.indices()[batch.first_index];
    const Rect seen = Intersection(batch.clip, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    if (seen.width <= 0 || seen.height <= 0) continue;
    // Clip, page and blend change the picture without changing a vertex, so they go into the hash
    // of each draw in the batch.
    const uint64_t batch_hash =
        HashOf(&batch.clip, sizeof batch.clip, Mixed(batch.page, static_cast<uint64_t>(batch.blend)));
    for (int i = batch.overlay_index; i + 3 <= batch.index_count; i += 3) {
      // The covers are walked once alongside the triangles, so they must be sorted by batch and
      // then index. One takes effect before the triangle at its index, and those of a skipped
      // batch are caught up with at the next triangle looked at.
      for (; cover != covers.end() && std::pair(cover->batch, cover->index) <= std::pair(batch_number, i); ++cover) {
        const Rect& rect = cover->rect;
        hide(rect.x, rect.x + rect.width, rect.y, rect.y + rect.height);
      }
      const int* index = indices + i;
      // Indices 0 1 2 0 2 3 are a pair with corners 0, 1, 2, 3. A lone triangle repeats its third
      // corner, which leaves its bounds as they are.
      const bool pair = i + 6 <= batch.index_count && index[3] == index[0] && index[4] == index[2];
      const std::array<int, 4> corners{index[0], index[1], index[2], pair ? index[5] : index[2]};
      float least_x = kFarthest, least_y = kFarthest, most_x = -kFarthest, most_y = -kFarthest;
      float least_u = 1, least_v = 1, most_u = 0, most_v = 0;
      uint64_t hash = batch_hash;
      for (const int corner : corners) {
        const Vertex& vertex = vertices[corner];
        least_x = std::min(least_x, vertex.position.x), most_x = std::max(most_x, vertex.position.x);
        least_y = std::min(least_y, vertex.position.y), most_y = std::max(most_y, vertex.position.y);
        least_u = std::min(least_u, vertex.uv.x), most_u = std::max(most_u, vertex.uv.x);
        least_v = std::min(least_v, vertex.uv.y), most_v = std::max(most_v, vertex.uv.y);
        hash = HashOf(&vertex, sizeof vertex, hash);
      }
      // Steps over the second triangle. It has to come before the `continue` below, or that
      // triangle would be looked at again alone.
      if (pair) i += 3;
      // A pixel to spare on every side, for pixels whose centres lie just inside.
      const float left = std::max(least_x - 1, seen.x), right = std::min(most_x + 1, seen.x + seen.width - 1);
      // Ending one pixel short of the far side keeps the tile numbers in range: on a screen 640
      // wide, `right` is at most 639, while 640 could fall in a column past the last.
      const float top = std::max(least_y - 1, seen.y), bottom = std::min(most_y + 1, seen.y + seen.height - 1);
      if (!(left <= right && top <= bottom)) continue;
      // What was written to the page where it reads, a texel to spare around, has it painted again.
      const int texel_left = static_cast<int>(least_u * Atlas::kPageWidth) - 1;
      const int texel_right = static_cast<int>(most_u * Atlas::kPageWidth) + 1;
      const int texel_top = static_cast<int>(least_v * Atlas::kPageHeight) - 1;
      const int texel_bottom = static_cast<int>(most_v * Atlas::kPageHeight) + 1;
      // The hash knows texel positions but not the texels, so rewritten ones are looked for here.
      // The written areas end one past their last texel, while the draw's bounds include theirs.
      const bool rewritten = std::ranges::any_of(written_, [&](const std::array<int, 5>& area) {
        const auto [page, from_x, from_y, to_x, to_y] = area;
        return page == batch.page && from_x <= texel_right && texel_left < to_x && from_y <= texel_bottom &&
               texel_top < to_y;
      });
      OverDraw draw{&batch,
                    vertices,
                    index,
                    pair,
                    static_cast<int>(left) / kKeptTile,
                    static_cast<int>(top) / kKeptTile,
                    static_cast<int>(right) / kKeptTile,
                    static_cast<int>(bottom) / kKeptTile};
      // Hiding comes before the rectangle's own hash is mixed in and before it is added to the
      // draws, so the restarted tiles count it as their first.
      if (pair && IsOpaqueRect(batch, pages_[batch.page], vertices, corners)) {
        // The bounds without the spare pixel are used here: reaching a tile may be overestimated,
        // but covering it may not.
        hide(std::max(least_x, seen.x), std::min(most_x, seen.x + seen.width), std::max(least_y, seen.y),
             std::min(most_y, seen.y + seen.height));
      }
      for (int row = draw.top; row <= draw.bottom; ++row) {
        for (int column = draw.left; column <= draw.right; ++column) {
          const size_t tile = static_cast<size_t>(row) * across + column;
          hashes[tile] = Mixed(hashes[tile], hash);
          rewritten_under[tile] |= rewritten ? 1 : 0;
        }
      }
      overlay.draws.push_back(draw);
    }
  }
  // The mark left by a change of size is kept, and either a new hash or rewritten texels adds one.
  for (size_t i = 0; i < hashes.size(); ++i) tiles.tiles[i] |= hashes[i] != tile_hashes_[i] || rewritten_under[i];
  // The new hashes become the ones to compare with next time, so the marked tiles must be painted
  // before the next call, or their change is forgotten. The old ones leave their room for reuse.
  std::swap(tile_hashes_, hashes);
}

}  // namespace engine
