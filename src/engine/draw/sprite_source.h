#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/draw/bitmap.h"
#include "engine/math.h"

namespace engine {

// An SVG file or an emoji, which any number of sprites may share. Any thread may rasterise it.
class Drawing {
 public:
  Drawing(uint32_t id, std::filesystem::path file, std::string emoji)
      : id_(id), file_(std::move(file)), emoji_(std::move(emoji)) {}

  uint32_t id() const { return id_; }
  Vec2 Size() const;
  // The longest side beyond which rasterising adds no detail.
  int LargestSize() const;
  Bitmap Rasterise(int longest_side) const;
  // The same, made in this many bands at once (or whole, when the drawing's frame cannot be cut).
  Bitmap RasteriseInBands(int longest_side, int bands) const;

 private:
  uint32_t id_;
  std::filesystem::path file_;
  std::string emoji_;
  mutable std::once_flag sized_;
  mutable Vec2 size_{0, 0};
  mutable std::once_flag measured_largest_;
  mutable int largest_ = 0;
};

struct SpriteSource {
  std::string name;
  const Drawing* drawing;
  Color tint;
};

}  // namespace engine
