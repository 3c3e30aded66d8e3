#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/draw/bitmap.h"
#include "engine/math.h"

namespace engine {

// An SVG file or an emoji, which any number of sprites may share.
class Drawing {
 public:
  Drawing(uint32_t id, std::filesystem::path file, std::string emoji)
      : id_(id), file_(std::move(file)), emoji_(std::move(emoji)) {}

  uint32_t id() const { return id_; }
  Vec2 Size() const;
  // The longest side beyond which rasterising adds no detail.
  int LargestSize() const;
  Bitmap Rasterise(int longest_side) const;

 private:
  uint32_t id_;
  std::filesystem::path file_;
  std::string emoji_;
  mutable std::optional<Vec2> size_;
  mutable std::optional<int> largest_;
};

struct SpriteSource {
  std::string name;
  const Drawing* drawing;
  Color tint;
};

}  // namespace engine
