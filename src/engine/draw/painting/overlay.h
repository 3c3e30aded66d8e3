// What lies over the world, kept from frame to frame in tiles: which tiles a frame changes, and their painting.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/draw/offscreen_renderer.h"
#include "engine/draw/painting/filling.h"

namespace engine::painting {

// A draw over the world: the two triangles of what may be a rectangle, or one triangle, and the tiles it can reach.
struct OverDraw {
  const DrawList::Batch* batch;
  const Vertex* vertices;
  const int* index;
  bool pair;
  // Tiles, inclusive.
  int left, top, right, bottom;
};

// The runs [first, end) of the `count` tiles whose flags are `marked`.
void RunsOf(const uint8_t* flags, int count, bool marked, std::vector<std::array<int, 2>>& runs);

// Paints again the tiles of `over` that `repainted` names, in every `step`th row of tiles from `first` on.
void RepaintOver(Bitmap& over, const std::vector<TiledPage>& pages, const std::vector<OverDraw>& draws,
                 const std::vector<int>& first_shown, Repainted& repainted, int first, int step);

}  // namespace engine::painting

namespace engine {

struct OffscreenRenderer::Overlay {
  std::vector<painting::OverDraw> draws;
  // For each tile, the first of the draws that shows in it: what an opaque rectangle drawn later covers wholly is
  // hidden.
  std::vector<int> first_shown;
  // Room for working out which tiles change: each tile's hash, and whether texels were written under what it shows.
  std::vector<uint64_t> hashes;
  std::vector<uint8_t> rewritten_under;
};

}  // namespace engine
