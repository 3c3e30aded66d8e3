#pragma once

#include <cstdint>
#include <string>

#include "engine/math.h"

// The keys that mean something to the game; letters arrive as text, and every other key as `Other`.
enum class InputKey { None, Back, Enter, Backspace, Delete, Left, Right, Home, End, Copy, Cut, Paste, Other };

// Something the player did, from the window or from the driver.
struct InputEvent {
  // A touch screen's fingers come both as touches and, the first of them, as the pointer.
  enum class Kind { PointerMove, PointerDown, PointerUp, TouchDown, TouchUp, Wheel, Key, Text, Composition };

  Kind kind = Kind::PointerMove;
  // In pixels from the top left corner.
  Vec2 position{0, 0};
  // Notches, positive away from the player.
  float wheel = 0;
  InputKey key = InputKey::None;
  // Finished text, or the letters that an input method is still composing.
  std::string text{};
  // Which finger touched or lifted.
  int64_t finger = 0;
  // For a press, the number of the scene whose picture was on screen when it was made; 0 where that is not known.
  int scene = 0;
};
