#pragma once

#include <vector>

#include "engine/draw/draw_list.h"

namespace engine {

// Turns draw lists into bitmaps without a display, with the filtering and blending that a graphics card gives a
// window. It must see every frame of the list it serves, because it keeps that list's atlas pages.
class OffscreenRenderer {
 public:
  Bitmap Render(DrawList& list);

 private:
  void Store(const Atlas::Upload& upload);

  std::vector<Bitmap> pages_;
};

}  // namespace engine
