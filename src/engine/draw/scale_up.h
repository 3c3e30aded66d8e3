#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/draw/painting/laying.h"

namespace engine {

// Scales a picture up to a larger one, each pixel filtered between the four of the picture nearest its centre, and
// gives the rows in the usual X window's order of channels (blue, green, red and alpha from the lowest byte up), so
// that scaling and showing are one pass over the window's pixels.
class ScaleUp {
 public:
  // Ready for pictures of `from`'s size to rows of `width` x `height`; what was worked out for the last sizes is
  // kept.
  void Prepare(int from_width, int from_height, int width, int height);
  // Rows [top, bottom) of the scaled picture, into rows `pitch` bytes apart from the first of them. May run on
  // several threads at once, each with rows of its own. Nothing is written for a picture of another size than
  // prepared, or one less than two pixels either way.
  void Rows(const Bitmap& from, int top, int bottom, uint8_t* to, ptrdiff_t pitch) const;
  // The rows [first, last) of the scaled picture made from rows of the smaller one in [top, bottom) alone, so that
  // they can be made as soon as those are painted; each row of the scaled picture is made from two neighbours.
  std::array<int, 2> Within(int top, int bottom) const;

 private:
  // Where a pixel of the larger picture falls between two neighbours of the smaller one: the first, and the weight of
  // the second in 1/256ths.
  struct Tap {
    int first;
    uint32_t weight;
  };
  static std::vector<Tap> Spread(int from, int to);
  // Row `row` of the picture scaled across, in the window's order of channels.
  void Across(const Bitmap& from, int row, Pixel* out) const;

  int from_width_ = 0, from_height_ = 0, width_ = 0, height_ = 0;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
#ifdef __SSE2__
  // The columns as the row filter takes them.
  painting::Across across_;
#endif
#ifdef __x86_64__
  // Where the processor has wide registers, the columns up to `wide_columns_` are made eight at a time, each eight
  // reading at most nine neighbouring pixels from its first column on: the first columns and the weights of the
  // second pixels times 64, spread over the lanes that the eight's channels take.
  struct alignas(32) WideWeights {
    int16_t lanes[16];
  };
  int wide_columns_ = 0;
  std::vector<int32_t> firsts_;
  std::vector<WideWeights> wide_weights_;
#endif
};

}  // namespace engine
