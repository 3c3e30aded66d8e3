/*
 * Works out which bands of rows each triangle can reach, then paints one thread's bands with the
 * triangles that reach them. The table of reaches has an entry for each triangle in the order of
 * the batches, and both painters walk it in step with the indices, so it must come from the same
 * list and height. One painter goes through the list once for all its bands, the other once for
 * each band that still shows some of the world.
 */
#include "engine/draw/painting/bands.h"

#include <algorithm>

#include "engine/draw/offscreen_renderer.h"
#include "engine/draw/painting/overlay.h"

namespace engine::painting {

void FindBands(const DrawList& list, int height, std::vector<std::array<int, 2>>& bands) {
  bands.clear();
  for (const DrawList::Batch& batch : list.batches()) {
    const Vertex* vertices = &list.vertices()[batch.first_vertex];
    const int* index = &list.indices()[batch.first_index];
    const float clip_top = batch.clip.y, clip_bottom = batch.clip.y + batch.clip.height;
    for (const int* end = index + batch.index_count; index < end; index += 3) {
      const auto [highest, lowest] =
          std::minmax({vertices[index[0]].position.y, vertices[index[1]].position.y, vertices[index[2]].position.y});
      // A row to spare on either side of what the triangle covers.
      const float top = std::max(highest, clip_top) - 1, bottom = std::min(lowest, clip_bottom) + 1;
      // The negated test also catches a NaN before it could be cast to int. {1, 0}, its first past
      // its last, keeps the triangle's place in the table and says that no band needs it.
      if (!(top <= bottom) || bottom < 0 || top >= static_cast<float>(height)) {
        bands.push_back({1, 0});
        continue;
      }
      // Were a band 16 rows, a triangle from y 20 to 40 would be widened to 19 and 41 and get
      // bands 1 to 2.
      bands.push_back({static_cast<int>(std::max(top, 0.f)) / Rows::kBandRows,
                       static_cast<int>(std::min(bottom, static_cast<float>(height - 1))) / Rows::kBandRows});
    }
  }
}

void PaintRows(const PixelRows& target, const std::vector<TiledPage>& pages, const DrawList& list,
               const std::vector<std::array<int, 2>>& bands, Rows rows, bool quick, bool world_only) {
  // For each band, the first of these rows' bands at or after it.
  const int band_count = target.height / Rows::kBandRows + 1;
  // One lookup then tells whether a triangle's span holds a band of this thread. With 5 bands, 3
  // threads and index 1 the entries are 1 1 4 4 4 5: a span of bands 2 to 3 finds 4, past its end,
  // and is skipped.
  std::vector<int> own_from(band_count + 1, band_count);
  for (int band = band_count - 1; band >= 0; --band) {
    own_from[band] = band % rows.count == rows.index ? band : own_from[band + 1];
  }
  const std::array<int, 2>* reach = bands.data();
  thread_local Room room;
  for (const DrawList::Batch& batch : list.batches()) {
    const Vertex* vertices = &list.vertices()[batch.first_vertex];
    const int* index = &list.indices()[batch.first_index];
    const TiledPage& page = pages[batch.page];
    const int* const over = index + (world_only ? batch.overlay_index : batch.index_count);
    for (const int* end = index + batch.index_count; index < end; index += 3, ++reach) {
      if (index >= over) {
        // The triangles left out have entries too; without this step later batches would read the
        // wrong ones.
        reach += (end - index) / 3;
        break;
      }
      if ((*reach)[0] > (*reach)[1] || own_from[(*reach)[0]] > (*reach)[1]) continue;
#ifdef __SSE2__
      // Two triangles that make a rectangle share its first corner and their diagonal.
      if (quick && over - index >= 6 && index[3] == index[0] && index[4] == index[2] &&
          FillRect(target, page, batch, vertices[index[0]], vertices[index[1]], vertices[index[2]], vertices[index[5]],
                   rows, room.scratch)) {
        // The second triangle is painted already. Where FillRect returns false, each of the two is
        // filled as a triangle instead.
        index += 3, ++reach;
        continue;
      }
#endif
      FillTriangle(target, page, batch, vertices + index[0], vertices + index[1], vertices + index[2], rows, quick,
                   room.rows);
    }
  }
}

void PaintUncovered(const PixelRows& target, const std::vector<TiledPage>& pages, const DrawList& list,
                    const std::vector<std::array<int, 2>>& bands, Rows rows, const Repainted& repainted) {
  constexpr int kTile = OffscreenRenderer::kKeptTile;
  // A band then lies within one row of tiles, so a single row of flags holds for all its rows.
  static_assert(kTile % Rows::kBandRows == 0);
  thread_local Room room;
  std::vector<std::array<int, 2>> runs;
  for (int top = rows.From(0); top < target.height; top = rows.From(top + Rows::kBandRows)) {
    const int band = top / Rows::kBandRows, bottom = std::min(top + Rows::kBandRows, target.height);
    RunsOf(&repainted.covered[static_cast<size_t>(top / kTile) * repainted.across], repainted.across, false, runs);
    if (runs.empty()) continue;
    const std::array<int, 2>* reach = bands.data();
    for (const DrawList::Batch& batch : list.batches()) {
      const Vertex* vertices = &list.vertices()[batch.first_vertex];
      const int* index = &list.indices()[batch.first_index];
      const TiledPage& page = pages[batch.page];
      const int* const over = index + batch.overlay_index;
      for (const int* end = index + batch.index_count; index < end; index += 3, ++reach) {
        if (index >= over) {
          reach += (end - index) / 3;
          break;
        }
        if ((*reach)[0] > band || (*reach)[1] < band) continue;
        const bool pair = over - index >= 6 && index[3] == index[0] && index[4] == index[2];
        for (const auto [from, to] : runs) {
          // A copy, since the batch serves the other runs too: for the run [2, 5) of tiles of 32
          // its clip is narrowed to x from 64 to 160.
          DrawList::Batch within = batch;
          within.clip =
              Intersection(batch.clip, {static_cast<float>(from * kTile), static_cast<float>(top),
                                        static_cast<float>((to - from) * kTile), static_cast<float>(bottom - top)});
          PaintDraw(target, page, within, vertices, index, pair, room);
        }
        // Done only after the last run, as each run paints from the same indices.
        if (pair) index += 3, ++reach;
      }
    }
  }
}

}  // namespace engine::painting
