#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/draw/bitmap.h"

namespace engine {

// Lays `count` pixels of a layer whose colours are premultiplied by its alpha over as many of an opaque picture,
// into `to`: over + (1 - over's alpha) x below. Added light may leave a clear pixel of the layer brighter than black;
// it is added to what is below, each channel up to its brightest.
void LayOver(const Pixel* below, const Pixel* over, int count, Pixel* to);
// The same into the usual X window's pixels, which hold blue, green, red and alpha from the lowest byte up.
void LayOverSwapped(const Pixel* below, const Pixel* over, int count, uint32_t* to);
// An opaque picture into the same.
void SwapRedAndBlue(const Pixel* from, int count, uint32_t* to);
// Sets `count` pixels to `value`, several at a store.
void FillPixels(Pixel* to, ptrdiff_t count, Pixel value);

}  // namespace engine
