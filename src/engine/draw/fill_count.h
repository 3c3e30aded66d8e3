#pragma once

#include <string>
#include <vector>

class DrawList;

namespace engine {

// Pixels that the triangles of a list cover inside their clips, each layer counted: what a renderer fills.
double PixelsFilled(const DrawList& list);

struct LayerFill {
  std::string layer;
  // Empty for plain colour, text and panels.
  std::string sprite;
  // Pixels filled over the pixels of the screen.
  double screens = 0;
};
// The pixels filled by each layer and sprite, most first.
std::vector<LayerFill> FillByLayer(const DrawList& list);
// The same as a table, one line a row and each layer's sum before its rows, leaving out rows under `least` screens.
std::string FillTable(const DrawList& list, double least = 0.01);

}  // namespace engine
