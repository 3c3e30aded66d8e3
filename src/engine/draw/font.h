#pragma once

#include <string>

#include "engine/draw/atlas.h"

// The game's one typeface with its fallbacks. Font files are opened when first needed.
namespace engine::font {

// In multiples of the font size.
inline constexpr float kLineHeight = 1.25f;
inline constexpr float kBaseline = 0.97f;
float Advance(char32_t code);

// Any thread may call these.

// Whether the character is drawn in its own colours, by the emoji font.
bool IsEmoji(char32_t code);

// The glyph in white, placed relative to the pen on the baseline.
Stamp RasteriseGlyph(char32_t code, int pixel_size, float outline);

inline constexpr int kEmojiSize = 136;
// A square picture, at most kEmojiSize wide.
Bitmap RasteriseEmoji(const std::string& emoji, int pixel_size);
bool HasEmoji(char32_t code);

}  // namespace engine::font
