#pragma once

#include <string>

#include "engine/math.h"

// The desktop's input method and clipboard. Without a window the clipboard is the game's own.
namespace engine {

// `area` (pixels) tells the input method where to show its candidates.
void BeginTextEntry(const Rect& area);
void EndTextEntry();

std::string ClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace engine
