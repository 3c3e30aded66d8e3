#pragma once

#include "engine/input/input_event.h"

// What the player is doing. Any number of components can read an edge: it holds for the frame in which it happened,
// and inside fixed steps for the first step after it.
class Input {
 public:
  // Escape, unless it ended the editing of a text.
  static bool BackPressed();
  // Any key, also one that a text field took; a held key repeats.
  static bool KeyPressed();
  static bool PointerPressed();
  static bool PointerReleased();
  static bool PointerHeld();
  // The fingers on a touch screen; the mouse is none.
  static int TouchCount();

  // Queues an event for the next frame, at whose start the widgets get it.
  static void Post(InputEvent event);

  // How far, in pixels of the picture, a press must move before it drags.
  static int DragThreshold();
  // Makes it half a centimetre on the display, by the screen's dots per inch.
  static void ResetDragThreshold();
};
