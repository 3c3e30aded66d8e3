#pragma once

#include <algorithm>
#include <optional>

#include "base/callback.h"
#include "base/run_local.h"
#include "engine/math.h"

class DrawList;

// What the game is drawn on. Screen points are pixels from the top left corner, y down.
struct Screen {
  static constexpr Vec2 kDesignSize{1920, 1080};

  static Screen& Get() { return RunLocal<Screen>(); }

  // Pixels to one unit of a canvas. The design size always fits; a window of another shape shows more.
  float CanvasScale() const { return std::min(size.x / kDesignSize.x, size.y / kDesignSize.y); }
  Vec2 CanvasSize() const { return {size.x / CanvasScale(), size.y / CanvasScale()}; }

  // The part of the screen that no notch or rounded corner takes, in pixels from the bottom left corner. A desktop
  // window has no insets, and the whole screen is safe.
  Rect SafeArea() const { return safe_area.value_or(Rect{0, 0, size.x, size.y}); }

  // A window or device point, in its own pixels, as a point of the picture.
  Vec2 FromDisplay(Vec2 point) const { return {point.x * size.x / display.x, point.y * size.y / display.y}; }

  // What a desktop display that does not tell its density is taken to have.
  static constexpr float kNominalDpi = 96;

  // The pixels that the game is drawn in.
  Vec2 size = kDesignSize;
  // The display's dots per inch.
  float dpi = kNominalDpi;
  // The pixels of the window that shows the picture, scaled up to fill it when it is drawn at a lower resolution.
  Vec2 display = kDesignSize;
  std::optional<Rect> safe_area;
  // Raised when the display has changed size; the picture is then drawn at the display's own resolution.
  Event<> display_resized;
  // Raised for each frame that is drawn, before the canvases.
  Event<DrawList&> draw_world;
};
