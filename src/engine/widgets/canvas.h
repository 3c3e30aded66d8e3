#pragma once

#include <vector>

#include "engine/scene/component.h"

class DrawList;

// A layer of widgets that covers the screen. Higher orders lie on top and get taps first.
class Canvas : public Component {
 public:
  void Configure(const Attributes& attributes) override;

  // The active canvases, the lowest first.
  static std::vector<Canvas*> InOrder();
  // The topmost node that stops a tap at this screen point, if any.
  static Node* NodeAt(Vec2 point);

  int sort_order = 0;

 protected:
  void OnCreate() override;
};

namespace engine {

// Makes the display this many pixels large. The game is drawn at its size until SetResolution picks another.
void ResizeScreen(Vec2 size);
// Draws the game this many pixels large, scaled to fill the display.
void SetResolution(Vec2 size);
// Fills the list with the world and every canvas. What is not rasterised yet is drawn at another size, or left out
// for a frame or two.
void DrawFrame(DrawList& list);
// The same, but waits for everything that the frame shows, rasterised in parallel.
void DrawCompleteFrame(DrawList& list);

}  // namespace engine
