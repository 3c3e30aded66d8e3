// Which bands of rows each triangle of a list reaches, and the painting of one thread's bands.
#pragma once

#include <array>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/fill_count.h"
#include "engine/draw/painting/filling.h"

namespace engine::painting {

// The first and last band of rows that each triangle can reach, worked out once for all threads.
void FindBands(const DrawList& list, int height, std::vector<std::array<int, 2>>& bands);

// Paints the list's triangles in the rows, or only those below what lies over the world where `world_only` says.
void PaintRows(const PixelRows& target, const std::vector<TiledPage>& pages, const DrawList& list,
               const std::vector<std::array<int, 2>>& bands, Rows rows, bool quick, bool world_only);

// As PaintRows for the world alone, leaving out the tiles that what lies over it hides: band by band, each triangle
// is painted in the runs of tiles of the band that show the world.
void PaintUncovered(const PixelRows& target, const std::vector<TiledPage>& pages, const DrawList& list,
                    const std::vector<std::array<int, 2>>& bands, Rows rows, const Repainted& repainted);

}  // namespace engine::painting
